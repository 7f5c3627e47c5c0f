/*
 * Polls the cars' trailer hitches every update to find out whether one of them holds this
 * objective's body. The current car's free hitch is offered the body when near, while attachment
 * is looked for on all cars. OnAttached and OnDetached run only when that result changes.
 */
#include "game/orders/TowingObjectiveView.h"

#include "engine/object/Transform.h"
#include "engine/vehicle/TrailerHitch.h"
#include "engine/vehicle/VehicleController.h"
#include "game/core/GameWorld.h"
#include "game/vehicles/CarView.h"

namespace game {

void TowingObjectiveView::Update() {
    OrderObjectiveView::Update();
    if (state == ObjectiveState::TurnedIn) return;
    engine::Rigidbody* body = truckTrailer ? truckTrailer.Get() : rb.Get();
    GameWorld* world = GameWorld::Self;
    if (!body || !world) return;
    bool attached = false;
    for (const auto& carRef : world->allCarViews) {
        CarView* car = carRef.Get();
        engine::vehicle::VehicleController* controller = car ? car->carController.Get() : nullptr;
        engine::vehicle::TrailerHitch* hitch = controller ? controller->trailerHitch.Get() : nullptr;
        if (!hitch) continue;
        // A hitch that already has a trailer set is left alone, so the offer never replaces
        // another one.
        if (!hitch->trailer && car == world->currentCarView.Get() &&
            engine::Vector3::Distance(car->GetTransform().Position(), GetTransform().Position()) <= offerDistance) {
            hitch->trailer = body;
            hitch->trailerPoint = couplingPoint;
        }
        if (hitch->AttachedTrailer() == body) attached = true;
    }
    // With attached reading false, true, true, false over four updates, OnAttached runs on the
    // second and OnDetached on the fourth.
    if (attached && !wasAttached) OnAttached();
    if (!attached && wasAttached) OnDetached();
    wasAttached = attached;
}

} // namespace game
