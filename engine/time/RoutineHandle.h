#pragma once

#include "engine/time/RoutineState.h"

namespace engine {

// Refers to a started routine; stays safe to query after the routine ended.
// An empty handle is what StartCoroutine returns when nothing was started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineState* state);
    RoutineHandle(const RoutineHandle& other);
    RoutineHandle(RoutineHandle&& other) noexcept;
    RoutineHandle& operator=(RoutineHandle other) noexcept;
    ~RoutineHandle();

    // False once the routine finished, was stopped, or for an empty handle.
    bool IsRunning() const;
    bool IsEmpty() const { return state == nullptr; }
    explicit operator bool() const { return state != nullptr; }
    bool operator==(const RoutineHandle& other) const { return state == other.state; }

    RoutineState* State() const { return state; }

private:
    RoutineState* state = nullptr;
};

} // namespace engine
