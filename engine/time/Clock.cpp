#include "engine/time/Clock.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
// Steps are compared with a little slack so that a frame delta equal to the
// fixed delta gives exactly one step despite rounding in the sums.
constexpr double StepSlack = 1e-9;
} // namespace

Clock::Clock(bool virtualRealtime_) : virtualRealtime(virtualRealtime_), wallStart(std::chrono::steady_clock::now()) {}

void Clock::BeginFrame(double unscaledDelta) {
    if (!(unscaledDelta >= 0.0)) unscaledDelta = 0.0;
    ++frameCount;
    unscaledDeltaTime = unscaledDelta;
    // A long frame (a stall, a debugger stop, a huge headless step) moves game
    // time and the fixed steps by at most the maximum delta: timers and
    // physics go on from where they were instead of catching up in a burst.
    deltaTime = std::min(unscaledDelta * timeScale, static_cast<double>(maximumDeltaTime));
    unscaledTime += unscaledDeltaTime;
    gameTime += deltaTime;
    accumulator += deltaTime;
    if (virtualRealtime) virtualNow += unscaledDelta;
}

bool Clock::BeginFixedStep() {
    if (accumulator + StepSlack < fixedDeltaTime) return false;
    accumulator = std::max(0.0, accumulator - fixedDeltaTime);
    fixedTime += fixedDeltaTime;
    inFixedStep = true;
    return true;
}

void Clock::EndFixedStep() { inFixedStep = false; }

float Clock::FixedStepFraction() const {
    if (!(fixedDeltaTime > 0.0f)) return 0.0f;
    return static_cast<float>(std::clamp(accumulator / fixedDeltaTime, 0.0, 1.0));
}

double Clock::RealtimeSinceStartup() const {
    if (virtualRealtime) return virtualNow;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
}

void Clock::AdvanceRealtime(double seconds) {
    if (!virtualRealtime) {
        Log::Warning("The real-time clock can only be advanced in headless runs");
        return;
    }
    if (seconds > 0.0) virtualNow += seconds;
}

void Clock::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        Log::Warning("Time scale must be 0 or more, ignored: " + std::to_string(scale));
        return;
    }
    timeScale = scale;
}

void Clock::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        Log::Warning("Fixed delta time must be above 0, ignored: " + std::to_string(seconds));
        return;
    }
    fixedDeltaTime = seconds;
}

void Clock::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        Log::Warning("Maximum delta time must be above 0, ignored: " + std::to_string(seconds));
        return;
    }
    maximumDeltaTime = seconds;
}

} // namespace engine
