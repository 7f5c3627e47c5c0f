/*
 * Moves an order through its states and judges from its objective views whether it can be handed
 * in. Take must come before Start, as each accepts exactly one starting state and otherwise leaves
 * State alone. readyToTurnIn looks at the views and not at State, so its answer says nothing about
 * whether the order was taken.
 */
#include "game/orders/Order.h"

#include "engine/log/Log.h"
#include "game/orders/OrderObjectiveView.h"

namespace game {

bool Order::readyToTurnIn() const {
    for (const auto& view : ObjectiveViews)
        // A view destroyed with its scene no longer holds anything to hand in.
        if (view && view->state != ObjectiveState::TurnedIn) return false;
    return true;
}

void Order::Take() {
    engine::Log::Info("[Order] Take() - " + OrderId + ", Current state: " + ToString(State));
    // A second Take on the same order ends here, so an order already under way is not set back to
    // Taken.
    if (State != OrderState::Available) {
        engine::Log::Warning("[Order] Cannot take order " + OrderId + " - current state is " + ToString(State) +
                             " (expected Available)");
        return;
    }
    State = OrderState::Taken;
    engine::Log::Info("[Order] Order " + OrderId + " state changed: Available \u2192 Taken");
}

void Order::Start() {
    engine::Log::Info("[Order] Start() - " + OrderId + ", Current state: " + ToString(State));
    if (State != OrderState::Taken) {
        engine::Log::Warning("[Order] Cannot start order " + OrderId + " - current state is " + ToString(State) +
                             " (expected Taken)");
        return;
    }
    State = OrderState::InProgress;
    engine::Log::Info("[Order] Order " + OrderId + " state changed: Taken \u2192 InProgress");
}

void Order::Fail() {
    // Logged before the assignment so that the message still shows the state being left.
    engine::Log::Warning("[Order] Fail() - " + OrderId + ", State: " + ToString(State) + " \u2192 Failed");
    State = OrderState::Failed;
}

} // namespace game
