#pragma once

#include "engine/device/Window.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace engine {

// A resizable SDL window with an OpenGL 4.3 core context where the driver
// offers one (compute shaders), else 3.3 core (functions loaded
// through libepoxy). It reports its drawable size to the device's screen,
// applies the screen's pending resolution requests and the vertical-sync
// setting, and hands every event to its listeners (the input backend).
class SdlWindow final : public Window {
public:
    // nullptr, with an error in the log, when no window or context can be made.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void PumpEvents() override;
    bool CloseRequested() const override { return closeRequested; }
    void BeginDraw() override;
    void Present() override;
    int DrawableWidth() const override { return drawableWidth; }
    int DrawableHeight() const override { return drawableHeight; }

    using EventListener = std::function<void(const SDL_Event& event)>;
    void AddEventListener(EventListener listener) { listeners.push_back(std::move(listener)); }

    // Posts a quit event, as closing the window or a termination signal does.
    static void PostQuit();

private:
    SdlWindow(SDL_Window* window, void* context);
    void UpdateDrawableSize();
    void ApplySettings();

    SDL_Window* window;
    void* context;
    std::vector<EventListener> listeners;
    int drawableWidth = 0;
    int drawableHeight = 0;
    int appliedSwapInterval = -1;
    bool closeRequested = false;
};

} // namespace engine
