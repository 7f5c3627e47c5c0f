/*
 * Ties an objective's state to the cargo bed of the car that is current at Init. Init subscribes
 * to the bed's add and remove events, UpdateItem turns them into state changes, and Unsubscribe
 * ends the link on destruction or before a new Init.
 */
#include "game/orders/TrunkObjectiveView.h"

#include "engine/object/GameObject.h"
#include "game/core/GameWorld.h"
#include "game/player/PickableObject.h"
#include "game/vehicles/CarTrunkController.h"
#include "game/vehicles/CarView.h"

namespace game {

void TrunkObjectiveView::Init() {
    OrderObjectiveView::Init();
    // Drops the earlier subscriptions first, so a repeated Init does not handle each bed event
    // twice.
    Unsubscribe();
    // A state of Loaded or later is not stored; otherwise taking the item out would return the
    // objective to Loaded.
    if (state < ObjectiveState::Loaded) pickUpState = state;
    GameWorld* world = GameWorld::Self;
    CarView* car = world ? world->currentCarView.Get() : nullptr;
    if (car && car->trunkController) {
        bedCar = car;
        // The handlers capture a raw this pointer, so they must be unsubscribed before the view is
        // destroyed.
        addedToken = car->trunkController->OnItemAdded.Subscribe([this](PickableObject* p) { UpdateItem(p, true); });
        removedToken = car->trunkController->OnItemRemoved.Subscribe([this](PickableObject* p) { UpdateItem(p, false); });
    } else if (world) {
        world->NotifyTrunkOrderAttemptedWithoutTrunk();
    }
}

PickableObject* TrunkObjectiveView::OwnPickable() const {
    return const_cast<TrunkObjectiveView*>(this)->GetGameObject().GetComponentInChildren<PickableObject>(true);
}

void TrunkObjectiveView::UpdateItem(PickableObject* item, bool added) {
    // Once turned in, taking the item out of the bed must not put the objective back to its
    // pick-up state.
    if (state == ObjectiveState::TurnedIn) return;
    // Another item in the same bed says nothing about this objective.
    if (!item || item != OwnPickable()) return;
    if (added)
        state = item->isHeld ? oldState : ObjectiveState::Loaded;
    else
        state = pickUpState;
}

void TrunkObjectiveView::Unsubscribe() {
    if (CarView* car = bedCar.Get(); car && car->trunkController) {
        car->trunkController->OnItemAdded.Unsubscribe(addedToken);
        car->trunkController->OnItemRemoved.Unsubscribe(removedToken);
    }
    bedCar = nullptr;
    addedToken = removedToken = 0;
}

void TrunkObjectiveView::OnDestroy() { Unsubscribe(); }

} // namespace game
