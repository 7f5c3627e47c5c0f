#pragma once

#include "engine/input/script/ScriptedInput.h"
#include "engine/time/FrameSystem.h"

#include <utility>

namespace engine {

// Plays an input script at every frame's begin (see ScriptedInput).
class ScriptedInputSystem : public FrameSystem {
public:
    explicit ScriptedInputSystem(InputScript script) : player(std::move(script)) {}
    void OnFrameBegin() override { player.PlayFrame(); }

private:
    ScriptedInput player;
};

} // namespace engine
