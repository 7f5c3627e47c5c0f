#pragma once

namespace game {

// Pausing and the frame's deltas, over the engine's clocks.
class GameTime {
public:
    static inline bool GamePaused = false;
    static inline float _timeScale = 1.0f;

    // Pausing sets the engine's time scale to 0; resuming sets it to 1,
    // whatever it was before.
    static void PauseGameTime(bool pause);
    // The frame's scaled delta.
    static float DeltaTime();
    static float MoveDeltaTime();
    // The frame's unscaled delta (a duration, not a clock).
    static float UnscaledTime();
    // The fixed physics step.
    static float FixedDelta();
};

} // namespace game
