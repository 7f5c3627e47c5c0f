/*
 * Gives the order and objective states readable names, which the order code joins into its log
 * messages. The results are string literals, so callers neither free them nor check for null.
 */
#include "game/orders/OrderState.h"

namespace game {

const char* ToString(OrderState state) {
    switch (state) {
    case OrderState::Generated: return "Generated";
    case OrderState::Available: return "Available";
    case OrderState::Taken: return "Taken";
    case OrderState::InProgress: return "InProgress";
    case OrderState::ReadyToTurnIn: return "ReadyToTurnIn";
    case OrderState::Completed: return "Completed";
    case OrderState::Failed: return "Failed";
    }
    // Reached only by a number outside the enumeration, such as a bad cast. With no default label,
    // compilers can warn when a new state lacks a case.
    return "Unknown";
}

const char* ToString(ObjectiveState state) {
    switch (state) {
    case ObjectiveState::None: return "None";
    case ObjectiveState::SpawnRequested: return "SpawnRequested";
    case ObjectiveState::Spawned: return "Spawned";
    case ObjectiveState::Loaded: return "Loaded";
    case ObjectiveState::Attached: return "Attached";
    case ObjectiveState::Delivered: return "Delivered";
    case ObjectiveState::TurnedIn: return "TurnedIn";
    }
    return "Unknown";
}

} // namespace game
