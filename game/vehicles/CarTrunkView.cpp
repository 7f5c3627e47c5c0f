/*
 * Turns physics contacts on the cargo bed into OnItemDetected events: both contact callbacks hand
 * the touching object to Detect, which stays silent unless it finds a PickableObject.
 */
#include "game/vehicles/CarTrunkView.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/player/PickableObject.h"
#include "game/util/Clog.h"

#include <string>

namespace game {

void CarTrunkView::Detect(engine::GameObject* other) {
    // A collision can arrive without a game object.
    if (!other) return;
    if (PickableObject* pickable = other->GetComponentInParent<PickableObject>(true)) OnItemDetected.Invoke(pickable);
}

void CarTrunkView::OnCollisionEnter(const engine::Collision& collision) {
    Detect(collision.gameObject);
    Clog::LogGreen("OnCollisionEnter from CarTrunkView " + (collision.gameObject ? collision.gameObject->GetName() : std::string()));
}

void CarTrunkView::OnTriggerEnter(engine::Collider& other) {
    Detect(&other.GetGameObject());
    Clog::LogGreen("OnTriggerEnter from CarTrunkView " + other.GetGameObject().GetName());
}

void CarTrunkView::GetCargoPositions() {
    // Emptying the list first keeps a repeated run from doubling the slots.
    cargoPositions.clear();
    engine::Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) cargoPositions.emplace_back(t.GetChild(i));
}

} // namespace game
