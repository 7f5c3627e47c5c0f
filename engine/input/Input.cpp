/*
 * Finds the installed InputSystem on each call and returns its state by reference.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "engine/core/Installed.h"

namespace engine {

InputState& Input::State() {
    return Installed<InputSystem>::Require().State();
}

} // namespace engine
