/*
 * Translates SDL events into calls on the input state, one event at a time through HandleEvent.
 * Attach stores an instance inside the window's listener, and that instance keeps the finger table
 * and the last mouse position between events. Mouse events pass through MouseToScreen and then
 * MoveMouse, while finger events first go through FingerIdFor, which maps SDL's ids to small ones.
 * Losing the focus resets the input state and this bookkeeping together, so the two still agree
 * when events resume.
 */
#include "engine/input/sdl/SdlInput.h"

#include "engine/device/Device.h"
#include "engine/device/sdl/SdlWindow.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

// Needs a current Device, as it writes to its facts straight away.
void SdlInput::Attach(SdlWindow& window) {
    Device::Current().Facts().touchSupported = SDL_GetNumTouchDevices() > 0;
    // The lambda owns the backend, and is mutable because HandleEvent changes the captured fingers
    // and mouse position.
    window.AddEventListener([input = SdlInput()](const SDL_Event& event) mutable { input.HandleEvent(event); });
}

// The range cases add an offset, so Key must declare its letters, Alpha1 to Alpha9 and F1 to F12
// as unbroken runs in SDL's order. SDL_SCANCODE_C, two past A, gives the key two past Key::A.
Key SdlInput::KeyFromScancode(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + scancode - SDL_SCANCODE_A);
    // The number row runs 1 .. 9, 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + scancode - SDL_SCANCODE_1);
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + scancode - SDL_SCANCODE_F1);
    switch (scancode) {
    // SDL numbers 0 after 9, so the offset used for the other digits would run past Alpha9.
    case SDL_SCANCODE_0: return Key::Alpha0;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: return Key::Return;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_LEFT: return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT: return Key::RightArrow;
    case SDL_SCANCODE_UP: return Key::UpArrow;
    case SDL_SCANCODE_DOWN: return Key::DownArrow;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_PAGEUP: return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    default: return Key::None;
    }
}

namespace {

// 0 left, 1 right, 2 middle; -1 for the others.
int ButtonIndex(uint8_t button) {
    // SDL numbers the middle button before the right one, so subtracting one from its value would
    // swap the two.
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

} // namespace

Vector2 SdlInput::MouseToScreen(uint32_t windowId, int x, int y) const {
    // The scale stays 1 when the window is not found or a size is zero, which also keeps the
    // divisions below from dividing by zero.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int width = 0, height = 0, drawableWidth = 0, drawableHeight = 0;
        SDL_GetWindowSize(window, &width, &height);
        SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
        if (width > 0 && height > 0 && drawableWidth > 0 && drawableHeight > 0) {
            scaleX = static_cast<float>(drawableWidth) / static_cast<float>(width);
            scaleY = static_cast<float>(drawableHeight) / static_cast<float>(height);
        }
    }
    const float screenHeight = static_cast<float>(Device::Current().Display().Height());
    // The extra 1 puts the bottom row at 0 rather than the row count at the top. With a window of
    // 800 by 600 points on a 1600 by 1200 drawable and screen, the point (400, 0) becomes (800,
    // 1199).
    return {static_cast<float>(x) * scaleX, screenHeight - 1.0f - static_cast<float>(y) * scaleY};
}

// The movement is the difference from the last known position, so it has to be worked out before
// that position is overwritten. With no known position it is zero, and the next event measures
// from here.
void SdlInput::MoveMouse(Vector2 position) {
    Input::State().SetMousePosition(position, hasMousePosition ? position - mousePosition : Vector2{});
    mousePosition = position;
    hasMousePosition = true;
}

// A finger is identified by touch device and finger id together. The search comes first even when
// allocating, so a finger already in the table keeps its id instead of getting a second entry.
int SdlInput::FingerIdFor(int64_t touchId, int64_t fingerId, bool allocate) {
    for (const Finger& finger : fingers)
        if (finger.touchId == touchId && finger.fingerId == fingerId) return finger.id;
    if (!allocate) return -1;
    // With ids 0 and 2 held, a new finger gets 1.
    int id = 0;
    while (std::any_of(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.id == id; })) ++id;
    fingers.push_back({touchId, fingerId, id});
    return id;
}

void SdlInput::ReleaseFinger(int id) {
    std::erase_if(fingers, [&](const Finger& f) { return f.id == id; });
}

void SdlInput::HandleEvent(const SDL_Event& event) {
    InputState& state = Input::State();
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.repeat == 0) state.SetKey(KeyFromScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        state.AddText(event.text.text);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) MoveMouse(MouseToScreen(event.motion.windowID, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        // The pointer is moved before the button changes, so a press lands where the event says
        // even if no motion event came first.
        MoveMouse(MouseToScreen(event.button.windowID, event.button.x, event.button.y));
        state.SetMouseButton(ButtonIndex(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        // SDL marks wheel values as flipped when the system reverses the scroll direction; the
        // sign turns them back.
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        state.AddMouseWheel(Vector2{event.wheel.preciseX, event.wheel.preciseY} * sign);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        if (touch.touchId == SDL_MOUSE_TOUCHID) break;
        const ScreenState& screen = Device::Current().Display();
        // SDL measures touch.y from the top as a fraction, so 0.25 on a screen 1000 high becomes
        // 750 from the bottom.
        const Vector2 position{touch.x * static_cast<float>(screen.Width()),
                               (1.0f - touch.y) * static_cast<float>(screen.Height())};
        // Only a finger going down may claim an id; a motion or lift of an unknown finger gets -1
        // and is dropped.
        const int id = FingerIdFor(touch.touchId, touch.fingerId, event.type == SDL_FINGERDOWN);
        if (id < 0) break;  // a finger that was down when the focus went
        if (event.type == SDL_FINGERDOWN) {
            Device::Current().Facts().touchSupported = true;
            state.BeginTouch(id, position);
        } else if (event.type == SDL_FINGERMOTION) {
            state.MoveTouch(id, position);
        } else {
            // The lift event carries a position of its own, so the touch is moved there before it
            // ends. The id is freed last, once the touch that used it is over.
            state.MoveTouch(id, position);
            state.EndTouch(id);
            ReleaseFinger(id);
        }
        break;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            state.ReleaseAll();
            // A finger still on the glass is forgotten here, so its later motion and lift events
            // are ignored until it goes down again.
            fingers.clear();
            hasMousePosition = false;
        } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
            // Held keys and buttons are left alone; only the origin of movement is dropped. A
            // pointer that leaves at x 10 and returns at 700 then reports no movement instead of
            // 690.
            hasMousePosition = false;
        }
        break;
    default:
        break;
    }
}

} // namespace engine
