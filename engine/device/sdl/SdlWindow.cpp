/*
 * Opens the SDL window with its OpenGL context and keeps it in step with the device's ScreenState
 * and vertical-sync setting. Settings flow in through ApplySettings, at construction and after
 * each event pump; sizes flow back through UpdateDrawableSize. A Device must be installed before
 * Open, because the constructor already uses both paths.
 */
#include "engine/device/sdl/SdlWindow.h"

#include "engine/device/Device.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine {

// Each failure undoes the steps that succeeded before it, so a nullptr result leaves no window or
// subsystem reference behind.
std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads the buffer attributes when it creates the window, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // 4.3 core where the driver has it (compute shaders), else 3.3 core,
    // which is all the renderer itself needs.
    SDL_GLContext context = nullptr;
    for (int major : {4, 3}) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        context = SDL_GL_CreateContext(window);
        if (context) break;
    }
    if (!context) {
        Log::Error(std::string("Cannot make an OpenGL 3.3 core context: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    auto result = std::unique_ptr<SdlWindow>(new SdlWindow(window, context));
    Log::Info(std::string("Window open: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return result;
}

SdlWindow::SdlWindow(SDL_Window* window_, void* context_) : window(window_), context(context_) {
    UpdateDrawableSize();
    ApplySettings();
}

// Tears down in reverse order of creation: the context needs its window, and the window needs the
// video system.
SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::UpdateDrawableSize() {
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test covers
    // both kinds of fullscreen.
    bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    Device::Current().Display().OnResize(drawableWidth, drawableHeight, fullscreen);
}

void SdlWindow::ApplySettings() {
    ScreenState& screen = Device::Current().Display();
    if (auto wanted = screen.TakePendingResolution()) {
        SDL_SetWindowFullscreen(window, wanted->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // Desktop fullscreen takes the desktop's size, so the requested width and height count
        // only for a windowed request.
        if (!wanted->fullscreen) SDL_SetWindowSize(window, wanted->width, wanted->height);
        UpdateDrawableSize();
    }
    int interval = Device::Current().App().VSyncCount() > 0 ? 1 : 0;
    // appliedSwapInterval starts at -1, which matches neither 0 nor 1, so the first call sets the
    // interval whatever the setting is. Later calls reach SDL only on a change; a VSyncCount of 2
    // still gives interval 1.
    if (interval != appliedSwapInterval) {
        SDL_GL_SetSwapInterval(interval);
        appliedSwapInterval = interval;
    }
}

void SdlWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) closeRequested = true;
        // Runs before the listeners, so they see the new screen size when they handle the same
        // event.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateDrawableSize();
        for (auto& listener : listeners) listener(event);
    }
    // Comes after the event loop, so a resolution asked for by a listener is applied in the same
    // pump.
    ApplySettings();
}

void SdlWindow::BeginDraw() {
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0.16f, 0.18f, 0.2f, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window); }

// The event only joins SDL's queue; closeRequested turns true when a later PumpEvents reads it.
void SdlWindow::PostQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

} // namespace engine
