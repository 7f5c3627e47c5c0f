#pragma once

#include "engine/input/script/InputScript.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class InputState;

// Plays an input script into the current runtime's input, one frame a call:
// from the frame's begin (ScriptedInputSystem, in headless and window runs
// alike, where it adds to what the devices report) or a test's input hook.
// Percentages of the screen are worked out against the screen's size as the
// command plays.
//
// Scripted fingers take the lowest free id from kFirstFingerId up, clear of
// the ids real fingers get.
class ScriptedInput {
public:
    static constexpr int kFirstFingerId = 10;

    explicit ScriptedInput(InputScript script);

    // Plays the next frame: the commands that start on it, then the steps of
    // those still going (held keys, clicks, taps, drags, pinches).
    void PlayFrame();
    // Frames played so far.
    int64_t Frame() const { return frame; }

private:
    struct Running {
        const ScriptCommand* command;
        int64_t start;
        std::array<int, 2> fingers;
    };
    // False once the command has done its last step.
    bool Step(Running& running, InputState& state);
    int FreeFingerId(const std::array<int, 2>& alsoTaken) const;

    InputScript script;
    size_t next = 0;
    int64_t frame = 0;
    std::vector<Running> running;
};

} // namespace engine
