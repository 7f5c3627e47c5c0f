/*
 * Counts references to a routine's state: a handle that holds a state adds one to its refs, so the
 * state can still be queried after the scheduler has dropped its own reference.
 */
#include "engine/time/RoutineHandle.h"

#include "engine/time/RoutineScheduler.h"

#include <utility>

namespace engine {

RoutineHandle::RoutineHandle(RoutineState* state_) : state(state_) {
    if (state) ++state->refs;
}

RoutineHandle::RoutineHandle(const RoutineHandle& other) : state(other.state) {
    if (state) ++state->refs;
}

RoutineHandle::RoutineHandle(RoutineHandle&& other) noexcept : state(std::exchange(other.state, nullptr)) {}

// The by-value parameter brings its own count; after the swap its destructor releases the old
// state.
RoutineHandle& RoutineHandle::operator=(RoutineHandle other) noexcept {
    std::swap(state, other.state);
    return *this;
}

RoutineHandle::~RoutineHandle() {
    if (state) RoutineScheduler::Release(state);
}

bool RoutineHandle::IsRunning() const { return state && !state->finished && !state->stopRequested; }

} // namespace engine
