/*
 * Turns the zone's continuous objectiveInside flag into a single entry notice for the objective.
 * Tick compares the flag with its value from the previous tick, and OnObjectiveEnteredZone passes
 * the entry on if the objective has a linked order.
 */
#include "game/orders/TurnInOrderZoneView.h"

#include "engine/log/Log.h"
#include "game/orders/Order.h"
#include "game/orders/OrderObjectiveView.h"

namespace game {

void TurnInOrderZoneView::Initialize() {
    InteractionZone::Initialize();
    // Starting from false makes an objective that is already inside count as entering on the first
    // tick.
    _prevObjectiveInside = false;
}

void TurnInOrderZoneView::Tick() {
    InteractionZone::Tick();
    if (objectiveInside && !_prevObjectiveInside) OnObjectiveEnteredZone();
    // Stored after the comparison; without it, the notice or the warning would repeat on every
    // tick spent inside.
    _prevObjectiveInside = objectiveInside;
}

void TurnInOrderZoneView::OnObjectiveEnteredZone() {
    OrderObjectiveView* objective = FindObjective();
    if (!objective) return;
    if (objective->GetLinkedOrder())
        objective->OnEnteredTurnInZone();
    else
        engine::Log::Warning("[TurnInOrderZoneView] Objective " + objective->ObjectiveId + " has no linked order");
}

TurnInOrderZoneView* Order::TurnInOrderZone() const { return turnInOrderZone.Get(); }
void Order::SetTurnInOrderZone(TurnInOrderZoneView* zone) { turnInOrderZone = zone; }

} // namespace game
