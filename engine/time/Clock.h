#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// The clocks of one runtime. Times are kept in double and handed out as float
// where callers compare frame times; the real-time clock stays double.
//
// Headless runs use a virtual real-time clock: it advances with the frames and
// tests may move it on without running a frame (AdvanceRealtime). Window runs
// read the wall clock.
class Clock {
public:
    explicit Clock(bool virtualRealtime);

    // Frame step 1: the frame's unscaled delta; the scaled delta is it times the
    // time scale, at most the maximum delta, and goes to the game time and the
    // fixed-step accumulator. The unscaled delta and real time are not capped.
    void BeginFrame(double unscaledDelta);
    // Frame step 2: true while the accumulator holds another fixed step; then
    // the fixed time has advanced by one step and InFixedStep() is true until
    // EndFixedStep().
    bool BeginFixedStep();
    void EndFixedStep();

    float DeltaTime() const { return inFixedStep ? fixedDeltaTime : static_cast<float>(deltaTime); }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime); }
    // Scaled seconds since start (the fixed time inside a fixed step).
    double GameTime() const { return inFixedStep ? fixedTime : gameTime; }
    // Scaled seconds since start at this frame, ignoring the fixed-step view.
    double FrameGameTime() const { return gameTime; }
    double UnscaledTime() const { return unscaledTime; }
    double FixedTime() const { return fixedTime; }
    // What the fixed-step accumulator holds, as a fraction 0..1 of a fixed
    // step: after the frame's steps, how far the frame is past the last one.
    float FixedStepFraction() const;
    // Seconds since the runtime started, read now (virtual in headless runs).
    double RealtimeSinceStartup() const;
    void AdvanceRealtime(double seconds);

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale);
    float FixedDeltaTime() const { return fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds);
    // The longest scaled frame delta (default 1/3 s).
    float MaximumDeltaTime() const { return maximumDeltaTime; }
    void SetMaximumDeltaTime(float seconds);

    int64_t FrameCount() const { return frameCount; }
    bool InFixedStep() const { return inFixedStep; }

private:
    bool virtualRealtime;
    double virtualNow = 0.0;
    std::chrono::steady_clock::time_point wallStart;

    double unscaledDeltaTime = 0.0;
    double deltaTime = 0.0;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double accumulator = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

} // namespace engine
