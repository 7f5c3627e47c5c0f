/*
 * Guards the reported density so that Scale can never give zero, a negative number or NaN.
 */
#include "game/cameras/ScreenDensity.h"

#include "engine/device/Screen.h"

#include <cmath>

namespace game {

float ScreenDensity::Dpi() {
    const float dpi = engine::Screen::Dpi();
    return std::isfinite(dpi) && dpi > 0.0f ? dpi : ReferenceDpi;
}

} // namespace game
