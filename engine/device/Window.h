#pragma once

namespace engine {

// The game's window and its event pump: an SDL window with an OpenGL 3.3
// core context, or nothing at all in headless runs (NullWindow).
class Window {
public:
    virtual ~Window() = default;

    // Handles the pending window and input events.
    virtual void PumpEvents() = 0;
    // The user (or the system) asked to close the window.
    virtual bool CloseRequested() const = 0;
    // Starts drawing a frame: viewport over the drawable, cleared.
    virtual void BeginDraw() = 0;
    // Shows the frame drawn since BeginDraw.
    virtual void Present() = 0;
    virtual int DrawableWidth() const = 0;
    virtual int DrawableHeight() const = 0;
};

} // namespace engine
