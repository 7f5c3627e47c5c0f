/*
 * Ties a particle effect's playback rate to a body looked up once at start.
 */
#include "game/util/ParticleSpeedController.h"

#include <algorithm>

namespace game {

void ParticleSpeedController::Start() { targetRigidbody = GetComponentInParent<engine::Rigidbody>(); }

void ParticleSpeedController::Update() {
    if (!particle || !targetRigidbody) return;
    // At the defaults, speed 6 gives 3, while speed 1 gives the floor of 1.
    particle->main.simulationSpeed = std::max(minSpeed, targetRigidbody->Velocity().Magnitude() * factor);
}

} // namespace game
