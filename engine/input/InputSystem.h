#pragma once

#include "engine/input/InputState.h"
#include "engine/time/FrameSystem.h"

namespace engine {

// Owns the runtime's input state and ends its frame (step 9). Backends poll in
// their own OnFrameBegin and feed the state; so do scripted input and tests.
class InputSystem : public FrameSystem {
public:
    InputState& State() { return state; }
    void OnEndOfFrame() override { state.EndFrame(); }

private:
    InputState state;
};

} // namespace engine
