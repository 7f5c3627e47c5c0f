#include "engine/time/Routine.h"

#include "engine/log/Log.h"

#include <exception>
#include <string>

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    RoutineState* state = p.state;
    if (p.continuation && state && !state->stopRequested) {
        state->current = p.continuation;
        return p.continuation;
    }
    // The top routine ended (or an exception abandons the whole chain): the
    // scheduler destroys the frames once control is back with it.
    if (state && !p.continuation) state->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Routine stopped by an exception: " + what);
    if (state) state->stopRequested = true;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& p = child.promise();
    p.state = parent.promise().state;
    p.continuation = parent;
    if (p.state) p.state->current = child;
    return child;
}

} // namespace engine
