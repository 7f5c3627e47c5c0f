/*
 * Forwards the frame callbacks to a Window it holds only by reference, so the window must outlive
 * the system.
 */
#include "engine/runtime/WindowSystem.h"

#include "engine/device/Application.h"
#include "engine/device/Window.h"

namespace engine {

WindowSystem::WindowSystem(Window& window_) : window(window_) {}

void WindowSystem::OnFrameBegin() {
    window.PumpEvents();
    if (window.CloseRequested()) Application::Quit();
}

void WindowSystem::OnRender() { window.BeginDraw(); }

void WindowSystem::OnEndOfFrame() { window.Present(); }

} // namespace engine
