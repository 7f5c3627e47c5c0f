#pragma once

#include "engine/device/ScreenState.h"

namespace engine {

// The installed device's screen, in pixels with the origin at the bottom left.
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static Rect SafeArea();
    static ScreenOrientation Orientation();
    static Resolution CurrentResolution();
    // Recorded; the window backend applies it.
    static void SetResolution(int width, int height, bool fullscreen);
};

} // namespace engine
