#pragma once

namespace game {

// The screen's density for look and pinch thresholds, which are tuned for
// 160 dots per inch: a screen that reports 0 or less, or no finite number,
// counts as 160.
class ScreenDensity {
public:
    static constexpr float ReferenceDpi = 160.0f;
    static float Dpi();
    // Dpi() / 160.
    static float Scale() { return Dpi() / ReferenceDpi; }
};

} // namespace game
