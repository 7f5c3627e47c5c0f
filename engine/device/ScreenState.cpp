/*
 * Keeps a requested resolution apart from the reported size until the window backend takes the
 * request and reports the outcome.
 */
#include "engine/device/ScreenState.h"

#include "engine/log/Log.h"

#include <string>

namespace engine {

void ScreenState::SetResolution(int width_, int height_, bool fullscreen_) {
    if (width_ < 1 || height_ < 1) {
        Log::Warning("Resolution " + std::to_string(width_) + " x " + std::to_string(height_) + " refused");
        return;
    }
    // A second request made before the first is taken replaces it.
    pending = Resolution{width_, height_, fullscreen_};
}

// Hands a request over once: a second call returns nullopt, and CurrentResolution goes back to the
// reported size.
std::optional<Resolution> ScreenState::TakePendingResolution() {
    std::optional<Resolution> taken = pending;
    pending.reset();
    return taken;
}

void ScreenState::OnResize(int width_, int height_, bool fullscreen_) {
    if (width_ < 1 || height_ < 1) return;
    width = width_;
    height = height_;
    fullscreen = fullscreen_;
    // Overwrites an area given to SetSafeArea, so a custom area must be set again after each
    // resize.
    safeArea = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}


} // namespace engine
