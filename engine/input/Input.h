/*
 * Gives static access to the one InputState of the installed InputSystem, so feeding and reading
 * share the same object. Nothing is cached between calls.
 */
#pragma once

#include "engine/input/InputState.h"

#include <string_view>

namespace engine {

// The current runtime's input (see InputState). State() is where backends,
// scripted input and tests feed it.
class Input {
public:
    static InputState& State();

    static bool GetKey(Key key) { return State().GetKey(key); }
    static bool GetKeyDown(Key key) { return State().GetKeyDown(key); }
    static bool GetKeyUp(Key key) { return State().GetKeyUp(key); }
    static bool AnyKey() { return State().AnyKey(); }
    // Refers to the live text, which the frame's end clears; copy it to keep it longer.
    static const std::string& InputString() { return State().InputString(); }
    static Vector2 MousePosition() { return State().MousePosition(); }
    static Vector2 MouseScrollDelta() { return State().MouseScrollDelta(); }
    static bool GetMouseButton(int button) { return State().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
    static float GetAxis(std::string_view name) { return State().GetAxis(name); }
    static int TouchCount() { return State().TouchCount(); }
    // For a valid index this refers into the touch list, which a new touch or the frame's end can
    // change; copy what must last.
    static const Touch& GetTouch(int index) { return State().GetTouch(index); }
};

} // namespace engine
