/*
 * Builds wait descriptions and, when a routine suspends on one, hands it to the scheduler that
 * runs the routine.
 */
#include "engine/time/Wait.h"

#include "engine/time/RoutineScheduler.h"

namespace engine {

// Frames(0) and Frames(-2) both become a wait of one frame.
Wait Wait::Frames(int count) { return Wait(WaitKind::Frames, count < 1 ? 1 : count); }
Wait Wait::Seconds(double seconds) { return Wait(WaitKind::GameSeconds, seconds); }
Wait Wait::RealSeconds(double seconds) { return Wait(WaitKind::RealSeconds, seconds); }

Wait Wait::Until(std::function<bool()> condition) {
    Wait w(WaitKind::Until);
    w.predicate = std::move(condition);
    return w;
}

Wait Wait::While(std::function<bool()> condition) {
    Wait w(WaitKind::While);
    w.predicate = std::move(condition);
    return w;
}

void Wait::await_suspend(Routine::Handle h) {
    RoutineState* state = h.promise().state;
    if (!state || !state->scheduler) return;
    // Passes the predicate's address, not a copy: the awaited Wait stays in the suspended
    // coroutine's frame until the routine resumes.
    state->scheduler->Register(state, h, kind, amount, &predicate);
}

} // namespace engine
