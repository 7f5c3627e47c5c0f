#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace engine {

class SdlWindow;

// The window's input backend: turns SDL's keyboard, text, mouse and finger
// events into the current runtime's input state, as they are pumped at the
// frame's begin.
//
// - Keys by physical position (scancodes), so the game's W A S D sit where
//   they do on any layout; repeats of a held key are not new presses.
// - Mouse positions in pixels of the drawable (high-density windows scale the
//   window's points), y flipped so that 0 is the bottom row. The "Mouse X" and
//   "Mouse Y" axes follow the movement SDL reports, so a pointer that comes
//   back into the window elsewhere does not jump the view.
// - Fingers: SDL's normalised coordinates scaled by the screen's size, origin
//   bottom left; each finger gets the lowest id not held by another one, as
//   the game's per-finger bookkeeping expects small ids.
// - The mouse events SDL makes up from touches are ignored (a finger is
//   already a pointer of its own), and no touches are made up from the mouse.
// - Losing the focus lets go of every key, button and finger.
//
// The window itself reports resizes to the device's screen (size, and a safe
// area over the whole window) and turns a quit event into Application::Quit.
class SdlInput {
public:
    // Feeds every event the window pumps through a new backend, and records
    // whether the system has a touch device.
    static void Attach(SdlWindow& window);

    void HandleEvent(const SDL_Event& event);

    // The game's key at a scancode's position; Key::None for keys it has not.
    static Key KeyFromScancode(int scancode);

private:
    struct Finger {
        int64_t touchId;
        int64_t fingerId;
        int id;
    };
    Vector2 MouseToScreen(uint32_t windowId, int x, int y) const;
    void MoveMouse(Vector2 position);
    // -1 for a finger not down; allocate: a new finger takes the lowest free id.
    int FingerIdFor(int64_t touchId, int64_t fingerId, bool allocate);
    void ReleaseFinger(int id);

    std::vector<Finger> fingers;
    Vector2 mousePosition;
    bool hasMousePosition = false;
};

} // namespace engine
