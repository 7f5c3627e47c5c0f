/*
 * Switches the camera on its own object by distance. Each frame Update measures the gap to the
 * target and writes the enabled flag only when it has to change.
 */
#include "game/cameras/OrthoCameraManager.h"

#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"

namespace game {

void OrthoCameraManager::Initialize(float distance, engine::Transform* newTarget) {
    target = newTarget;
    distanceThreshold = distance;
    initialized = true;
}

void OrthoCameraManager::Start() { orthoCamera = GetComponent<engine::Camera>(); }

void OrthoCameraManager::Update() {
    // A target from the scene data is not enough: the initialized flag must be set too, as
    // Initialize does.
    if (!initialized || !target) return;
    if (!orthoCamera) orthoCamera = GetComponent<engine::Camera>();
    engine::Camera* camera = orthoCamera.Get();
    if (!camera) return;
    const float distance = engine::Vector3::Distance(GetTransform().Position(), target->Position());
    // Equality counts as near: with a threshold of 10, a distance of 10 keeps the camera on.
    if (distance > distanceThreshold && camera->IsEnabled())
        camera->SetEnabled(false);
    else if (distance <= distanceThreshold && !camera->IsEnabled())
        camera->SetEnabled(true);
}

} // namespace game
