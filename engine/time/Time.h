#pragma once

#include <cstdint>

namespace engine {

// The clocks of the current runtime (see Clock). Inside a fixed step,
// DeltaTime is the fixed delta and GameTime the fixed time. The target frame
// rate and vertical sync are application settings (engine/device/Application.h).
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled seconds since start.
    static float GameTime();
    static double GameTimeAsDouble();
    // Unscaled seconds since start, as of this frame.
    static float UnscaledTime();
    static double UnscaledTimeAsDouble();
    static float FixedTime();
    // Read at the call (virtual in headless runs).
    static double RealtimeSinceStartup();

    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static int64_t FrameCount();
    static bool InFixedStep();
};

} // namespace engine
