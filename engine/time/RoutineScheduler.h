#pragma once

#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "engine/time/RoutineState.h"

#include <vector>

namespace engine {

class Clock;
class Component;

// Runs the routines of one runtime. A routine belongs to a component; the
// object store stops a component's routines when its object is deactivated or
// the component is destroyed. Waiting routines cost no allocation per frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineState* state);
    void StopAllOf(Component* owner);
    void StopAll();

    // The three resumption points of the frame.
    void ResumeFixedStep();
    void ResumeFrame();
    void ResumeEndOfFrame();

    size_t RunningCount() const;

    // Called by the Wait awaitables.
    void Register(RoutineState* state, std::coroutine_handle<> h, WaitKind kind, double amount,
                  const std::function<bool()>* predicate);

    static void Release(RoutineState* state);

private:
    // While a walk over the routines is on: those that finish meanwhile are
    // dropped once the outermost walk is over.
    struct PassScope {
        RoutineScheduler& scheduler;
        explicit PassScope(RoutineScheduler& s) : scheduler(s) { ++scheduler.passDepth; }
        ~PassScope() {
            if (--scheduler.passDepth == 0) scheduler.Compact();
        }
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;
    };

    bool Ready(const RoutineState& state) const;
    void Resume(RoutineState* state);
    void Finish(RoutineState* state);
    template <class Predicate>
    void Pass(Predicate ready);
    void Compact();

    Clock& clock;
    std::vector<RoutineState*> routines;
    int passDepth = 0;
    bool needsCompact = false;
};

} // namespace engine
