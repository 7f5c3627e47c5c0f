#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class Component;
class RoutineScheduler;

enum class WaitKind : uint8_t {
    None,
    NextFrame,
    Frames,
    GameSeconds,
    RealSeconds,
    Until,
    While,
    FixedStep,
    EndOfFrame,
};

// Book-keeping of one started routine (the top coroutine and the nested ones it
// awaits). Shared by the scheduler and the handles through a plain count: the
// engine runs on one thread.
struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    std::coroutine_handle<> top;
    // The innermost suspended coroutine: the one a satisfied wait resumes.
    std::coroutine_handle<> current;

    WaitKind wait = WaitKind::None;
    int64_t waitFrame = 0;
    int64_t targetFrame = 0;
    double targetTime = 0.0;
    const std::function<bool()>* predicate = nullptr;

    uint32_t refs = 0;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

} // namespace engine
