#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"

namespace engine {

InputState& Input::State() {
    Runtime& runtime = Runtime::Current();
    InputSystem* system = runtime.GetSystem<InputSystem>();
    if (!system) system = &runtime.AddSystem<InputSystem>();
    return system->State();
}

} // namespace engine
