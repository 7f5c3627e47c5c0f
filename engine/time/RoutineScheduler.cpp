/*
 * Drives coroutines from the frame loop: Start resumes a new routine at once, a co_await on a Wait
 * calls back into Register, and the three passes resume the routines whose wait is met. Resume is
 * the one place here that resumes a coroutine, and it hands over to Finish when the routine has
 * ended or was told to stop. Finished states stay in the list while a walk over it is on, because
 * the walks go by index. The list holds one reference on a state and handles hold the others, so a
 * state may outlive its coroutine.
 */
#include "engine/time/RoutineScheduler.h"

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {
// Timed waits resume when their time is reached within this slack, so that a
// wait of exactly n frame deltas resumes after n frames despite rounding.
constexpr double TimeSlack = 1e-6;
} // namespace

RoutineScheduler::RoutineScheduler(Clock& clock_) : clock(clock_) {}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
    for (RoutineState* s : routines) Release(s);
    routines.clear();
}

void RoutineScheduler::Release(RoutineState* state) {
    if (--state->refs == 0) delete state;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto* state = new RoutineState();
    state->scheduler = this;
    state->owner = owner;
    state->refs = 1; // the scheduler's own reference
    Routine::Handle top = routine.Release();
    top.promise().state = state;
    state->top = top;
    state->current = top;
    routines.push_back(state);
    if (owner) ++owner->runningRoutines;
    // Taken before the first resume: a routine that ends without waiting can be finished and
    // compacted away inside Resume, and this reference keeps its state alive for the return.
    RoutineHandle handle(state);
    Resume(state);
    return handle;
}

void RoutineScheduler::Register(RoutineState* state, std::coroutine_handle<> h, WaitKind kind, double amount,
                                const std::function<bool()>* predicate) {
    state->current = h;
    state->wait = kind;
    state->waitFrame = clock.FrameCount();
    state->predicate = predicate;
    switch (kind) {
    // Frames(3) registered in frame 10 gives target frame 13.
    case WaitKind::Frames: state->targetFrame = state->waitFrame + static_cast<int64_t>(amount); break;
    case WaitKind::GameSeconds: state->targetTime = clock.FrameGameTime() + amount; break;
    case WaitKind::RealSeconds: state->targetTime = clock.RealtimeSinceStartup() + amount; break;
    default: break;
    }
}

void RoutineScheduler::Resume(RoutineState* state) {
    // The old wait is cleared before resuming because the coroutine records its next one through
    // Register while it runs; clearing it afterwards would wipe that out. The predicate belongs to
    // the Wait that ends here.
    state->wait = WaitKind::None;
    state->predicate = nullptr;
    state->running = true;
    state->current.resume();
    state->running = false;
    if (state->finished || state->stopRequested) Finish(state);
}

void RoutineScheduler::Finish(RoutineState* state) {
    state->stopRequested = true;
    if (state->top) {
        std::coroutine_handle<> top = state->top;
        // Emptied before the destroy, so that a destructor in the frame that stops this routine
        // again does not destroy it twice. Nested routines go with the top frame, since their
        // Routine objects live in the callers' frames.
        state->top = {};
        state->current = {};
        top.destroy();
    }
    state->finished = true;
    if (state->owner) {
        --state->owner->runningRoutines;
        state->owner = nullptr;
    }
    needsCompact = true;
    if (passDepth == 0) Compact();
}

void RoutineScheduler::Stop(RoutineState* state) {
    if (!state || state->finished) return;
    state->stopRequested = true;
    // A routine that stops itself ends at its next wait, when control is back here.
    if (state->running) return;
    Finish(state);
}

void RoutineScheduler::StopAllOf(Component* owner) {
    if (!owner || owner->runningRoutines == 0) return;
    PassScope pass(*this);
    // The size is read anew each turn and elements are reached by index, because destructors run
    // by Stop may start routines and grow the vector.
    for (size_t i = 0; i < routines.size(); ++i)
        if (routines[i]->owner == owner) Stop(routines[i]);
}

void RoutineScheduler::StopAll() {
    PassScope pass(*this);
    for (size_t i = 0; i < routines.size(); ++i) Stop(routines[i]);
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
    const int64_t frame = clock.FrameCount();
    switch (s.wait) {
    case WaitKind::NextFrame: return frame > s.waitFrame;
    case WaitKind::Frames: return frame >= s.targetFrame;
    // A wait of 0.5 s registered at game time 2.0 is due at 2.5. The frame test keeps a zero or
    // negative wait from ending in the frame that registered it.
    case WaitKind::GameSeconds: return frame > s.waitFrame && clock.FrameGameTime() + TimeSlack >= s.targetTime;
    case WaitKind::RealSeconds:
        return frame > s.waitFrame && clock.RealtimeSinceStartup() + TimeSlack >= s.targetTime;
    case WaitKind::Until:
    case WaitKind::While: {
        if (frame <= s.waitFrame) return false;
        if (!s.predicate || !*s.predicate) return true;
        bool value = (*s.predicate)();
        return s.wait == WaitKind::Until ? value : !value;
    }
    default: return false;
    }
}

template <class Predicate>
void RoutineScheduler::Pass(Predicate ready) {
    PassScope pass(*this);
    // Fixed at the start: routines started during the pass have already run to their first wait
    // and are left for a later pass.
    const size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState* s = routines[i];
        if (s->finished || s->stopRequested || s->running) continue;
        bool go = false;
        try {
            go = ready(*s);
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine stopped by an exception in its wait condition: ") + e.what());
            Stop(s);
            continue;
        }
        if (go) Resume(s);
    }
}

void RoutineScheduler::ResumeFixedStep() {
    Pass([](const RoutineState& s) { return s.wait == WaitKind::FixedStep; });
}

void RoutineScheduler::ResumeFrame() {
    Pass([this](const RoutineState& s) { return Ready(s); });
}

void RoutineScheduler::ResumeEndOfFrame() {
    Pass([](const RoutineState& s) { return s.wait == WaitKind::EndOfFrame; });
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(routines.begin(), routines.end(), [](const RoutineState* s) { return !s->finished; }));
}

void RoutineScheduler::Compact() {
    if (!needsCompact) return;
    needsCompact = false;
    // Keeps the order of the remaining routines, and with it the order in which they resume.
    std::erase_if(routines, [](RoutineState* s) {
        if (!s->finished) return false;
        Release(s);
        return true;
    });
}

} // namespace engine
