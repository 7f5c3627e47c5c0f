/*
 * Hands each call to its own coroutine on this component.
 */
#include "game/util/DelayedMethodInvoker.h"

#include "engine/time/Wait.h"

#include <utility>

namespace game {

void DelayedMethodInvoker::StartMethodDelayed(std::function<void()> method, float delay) {
    StartCoroutine(CallAfter(std::move(method), delay));
}

// Parameters are taken by value so that the coroutine owns them throughout the wait.
engine::Routine DelayedMethodInvoker::CallAfter(std::function<void()> method, float delay) {
    co_await engine::Wait::Seconds(delay);
    // An empty function is skipped, since calling it would throw.
    if (method) method();
}

} // namespace game
