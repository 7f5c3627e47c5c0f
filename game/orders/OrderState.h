#pragma once

#include <cstdint>

namespace game {

// The life of one order.
enum class OrderState : int32_t {
    Generated = 0,
    Available = 1,
    Taken = 2,
    InProgress = 3,
    // Never assigned: readiness is Order::readyToTurnIn.
    ReadyToTurnIn = 4,
    Completed = 5,
    Failed = 6,
};

// The progress of one objective. The game itself sets only Loaded and
// TurnedIn; 3..6 count as on the way to (or at) the destination.
enum class ObjectiveState : int32_t {
    None = 0,
    SpawnRequested = 1,
    Spawned = 2,
    Loaded = 3,
    Attached = 4,
    Delivered = 5,
    TurnedIn = 6,
};

const char* ToString(OrderState state);
const char* ToString(ObjectiveState state);

} // namespace game
