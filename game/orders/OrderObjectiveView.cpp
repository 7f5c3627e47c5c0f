/*
 * Finds an objective's physics body and brings the objective back when it drops out of the world,
 * checking its height on each update.
 */
#include "game/orders/OrderObjectiveView.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace game {

void OrderObjectiveView::Init() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
}

void OrderObjectiveView::OnEnteredTurnInZone() {
    engine::Log::Info("[OrderObjectiveView] OnEnteredTurnInZone() - " + GetGameObject().GetName() +
                      ", ObjectiveId: " + ObjectiveId + ", Current state: " + ToString(state));
}

void OrderObjectiveView::Update() {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 position = transform.Position();
    // A height of exactly -50 already counts as fallen.
    if (position.y > FallThroughY) return;
    engine::Log::Warning("[OrderObjectiveView] " + GetGameObject().GetName() +
                         " fell below safe threshold. Resetting position.");
    engine::Rigidbody* body = rb.Get();
    if (body) {
        // Clearing both velocities keeps the speed of the fall from carrying on after the reset.
        // The body is kinematic during the move, so forces do not act on it, and dynamic again
        // afterwards.
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->SetKinematic(true);
    }
    // Only the height changes: (12, -51, 7) becomes (12, 5, 7).
    transform.SetPosition({position.x, ResetY, position.z});
    if (body) {
        body->SetPosition(transform.Position());
        body->SetKinematic(false);
    }
}

} // namespace game
