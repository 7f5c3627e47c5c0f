#pragma once

#include "engine/time/Routine.h"

#include <functional>

namespace engine {

// What a routine can wait for with co_await. Every wait suspends: even a wait
// of 0 seconds or a condition that already holds resumes next frame at the
// earliest, never at once.
//
// Resumption places in the frame (see runtime/FrameLoop.h): the fixed step in step 2
// after the physics step; NextFrame, Frames, Seconds, RealSeconds, Until and
// While in step 5; EndOfFrame in step 9. Routines resume in the order they
// were started.
class Wait {
public:
    // The next frame's step 5.
    static Wait NextFrame() { return Wait(WaitKind::NextFrame); }
    // Step 5 of the frame count frames later (at least one).
    static Wait Frames(int count);
    // Game (scaled) seconds: stops while the time scale is 0.
    static Wait Seconds(double seconds);
    // Real (unscaled) seconds on the real-time clock.
    static Wait RealSeconds(double seconds);
    // Until the condition holds / while it holds, checked once per frame.
    static Wait Until(std::function<bool()> condition);
    static Wait While(std::function<bool()> condition);
    // After the next fixed step's physics step.
    static Wait FixedStep() { return Wait(WaitKind::FixedStep); }
    // The end of this frame (step 9); from step 9 itself, of the next frame.
    static Wait EndOfFrame() { return Wait(WaitKind::EndOfFrame); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}

private:
    explicit Wait(WaitKind kind_, double amount_ = 0.0) : kind(kind_), amount(amount_) {}

    WaitKind kind;
    double amount;
    std::function<bool()> predicate;
};

} // namespace engine
