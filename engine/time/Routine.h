#pragma once

#include "engine/time/RoutineState.h"

#include <coroutine>
#include <utility>

namespace engine {

// The return type of a routine: a C++ coroutine that waits with co_await on
// the Wait awaitables (engine/time/Wait.h) or on another Routine (nested: it
// starts at once and the caller goes on when it has finished).
//
//     Routine Blink() {
//         co_await Wait::Seconds(0.5f);
//         ...
//     }
//     StartCoroutine(Blink());
//
// A Routine does nothing until a component starts it. Capture nothing by
// reference that may die before the routine ends: the coroutine frame keeps
// only its parameters (by value) and locals.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    // Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() { return std::exchange(handle, {}); }

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    // Awaiting a routine runs it inside the caller's routine.
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle}; }

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }

    Handle handle;
};

} // namespace engine
