/*
 * Rolls an object about its own X axis in proportion to a body's speed.
 */
#include "game/util/RigidbodyRotator.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace game {

void RigidbodyRotator::Start() {
    // With the search off, targetRigidbody stays as it is; otherwise the result replaces it, even
    // when null.
    if (!autoFindRigidbody) return;
    targetRigidbody = GetComponentInParent<engine::Rigidbody>();
    if (!targetRigidbody) engine::Log::Warning("Rigidbody not found in parent.");
}

void RigidbodyRotator::FixedUpdate() {
    if (!targetRigidbody || !objectToRotate) return;
    // Speed 10, rotationSpeed 5 and a 0.02 s step give 1 degree; only rotationSpeed's sign sets
    // the direction.
    const float degrees = targetRigidbody->Velocity().Magnitude() * rotationSpeed * engine::Time::FixedDeltaTime();
    objectToRotate->Rotate(engine::Vector3(degrees, 0.0f, 0.0f), engine::Space::Self);
}

} // namespace game
