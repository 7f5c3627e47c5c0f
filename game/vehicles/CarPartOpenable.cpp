/*
 * Runs a door as a small state machine: Open and Close only set request flags, and Update does the
 * swinging over the following frames. The two flags exclude each other, so a new request reverses
 * a swing midway. IsOpen changes only on arrival, which is also when the inside pointer is
 * switched.
 */
#include "game/vehicles/CarPartOpenable.h"

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "game/core/GameWorld.h"
#include "game/util/Clog.h"
#include "game/vehicles/CarView.h"
#include "game/vehicles/TagEnterVehicleTrigger.h"

#include <cmath>

namespace game {

float CarPartOpenable::AngleBetween(engine::Quaternion a, engine::Quaternion b) {
    // A quaternion and its negation describe the same rotation, so the sign of the dot product is
    // dropped.
    const float dot = std::fabs(engine::Quaternion::Dot(a, b));
    if (dot > 0.999999f) return 0.0f;
    return 2.0f * std::acos(engine::Mathf::Min(dot, 1.0f)) * engine::Mathf::Rad2Deg;
}

void CarPartOpenable::Start() {
    closedRotation = GetTransform().LocalRotation();
    openedRotation = engine::Quaternion::Euler(OpenedAngle);
    carView = GetComponentInParent<CarView>(true);
    gameWorld = GameWorld::Self;
    if (outsidePointer) outsidePointer->SetActive(false);
    if (insidePointer) insidePointer->SetActive(false);
}

// The trigger goes on at once, not at the end of the swing; Close leaves it on until Update has
// finished closing.
void CarPartOpenable::Open() {
    isTryOpen = true;
    isTryClose = false;
    SetTriggerActive(true);
}

void CarPartOpenable::Close() {
    isTryOpen = false;
    isTryClose = true;
}

void CarPartOpenable::SetTriggerActive(bool active) {
    if (carView && carView->enterVehicleTrigger) carView->enterVehicleTrigger->GetGameObject().SetActive(active);
}

// Reads gameWorld unchecked, so it relies on Update having returned early when there is none.
bool CarPartOpenable::IsLookedAt() const {
    const engine::PhysicsCollider* hit = gameWorld->PlayerInputs.raycastHit.collider;
    if (!hit) return false;
    for (engine::Collider* own : GetComponents<engine::Collider>())
        if (own->Simulated() == hit) return true;
    return false;
}

bool CarPartOpenable::SwingTowards(engine::Quaternion target, float delta) {
    engine::Transform& transform = GetTransform();
    // At OpenSpeed 0.25 and a 0.02 s frame the step is 0.005 of the way left, so about 90 degrees
    // shrinks to 89.55. Steps keep getting smaller, and the snap below is what ends the swing.
    const engine::Quaternion next =
        engine::Quaternion::Lerp(transform.LocalRotation(), target, OpenSpeed * delta);
    if (AngleBetween(next, target) < SnapAngle) {
        transform.SetLocalRotation(target);
        return true;
    }
    transform.SetLocalRotation(next);
    return false;
}

void CarPartOpenable::Update() {
    if (!gameWorld) return;
    if (IsLookedAt()) Clog::LogGreen("Looking at car part openable!");

    const float delta = engine::Time::DeltaTime();
    if (isTryOpen) {
        if (!SwingTowards(openedRotation, delta)) return;
        IsOpen = true;
        isTryOpen = false;
        if (insidePointer) insidePointer->SetActive(true);
    } else if (isTryClose) {
        if (!SwingTowards(closedRotation, delta)) return;
        isTryClose = false;
        IsOpen = false;
        if (insidePointer) insidePointer->SetActive(false);
        if (!carView || !carView->isAllDoorsClosed()) return;
        // A part still on its way open has not set IsOpen yet; switching the
        // trigger off under it would leave an open door on a car nobody can enter.
        for (const engine::Ref<CarPartOpenable>& door : carView->doors)
            if (door && door->isTryOpen) return;
        SetTriggerActive(false);
    }
}

} // namespace game
