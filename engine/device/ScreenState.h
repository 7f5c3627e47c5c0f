#pragma once

#include "engine/math/Rect.h"

#include <optional>

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

struct Resolution {
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    bool operator==(const Resolution&) const = default;
};

// The screen as the game sees it, in pixels with the origin at the bottom left.
// The window backend reports the drawable size through OnResize and applies
// resolution requests it takes from here; headless runs keep the initial size
// (1280 x 720 at 96 dpi) unless a test or the runtime reports another.
class ScreenState {
public:
    int Width() const { return width; }
    int Height() const { return height; }
    float Dpi() const { return dpi; }
    // The part of the screen clear of cut-outs and rounded corners; the whole
    // screen unless the backend or a test says otherwise.
    Rect SafeArea() const { return safeArea; }
    ScreenOrientation Orientation() const { return width >= height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait; }

    // The last resolution asked for, or the reported size when none is pending.
    Resolution CurrentResolution() const { return pending ? *pending : Resolution{width, height, fullscreen}; }
    // Recorded for the window backend, which applies it later and then reports
    // the outcome through OnResize. Sizes below 1 are refused with a warning.
    void SetResolution(int width, int height, bool fullscreen);
    std::optional<Resolution> TakePendingResolution();

    // The drawable size changed (window resized, resolution applied); resets the
    // safe area to the whole screen. Sizes below 1 (a minimised window) are ignored.
    void OnResize(int width, int height, bool fullscreen);
    void OnResize(int width, int height) { OnResize(width, height, fullscreen); }
    // Kept as reported, 0 or NaN included: callers pick their own fallback.
    void SetDpi(float dpi_) { dpi = dpi_; }
    void SetSafeArea(Rect area) { safeArea = area; }

private:
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    float dpi = 96.0f;
    Rect safeArea{0.0f, 0.0f, 1280.0f, 720.0f};
    std::optional<Resolution> pending;
};

} // namespace engine
