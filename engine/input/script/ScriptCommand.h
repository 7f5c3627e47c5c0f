#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

#include <array>
#include <cstdint>

namespace engine {

// A point of a script: pixels from the bottom left, or per axis a fraction
// of the screen's width or height, worked out when the command plays.
struct ScriptPoint {
    Vector2 value;
    bool xFraction = false;
    bool yFraction = false;

    Vector2 Resolve(int screenWidth, int screenHeight) const {
        return {xFraction ? value.x * static_cast<float>(screenWidth) : value.x,
                yFraction ? value.y * static_cast<float>(screenHeight) : value.y};
    }
};

// One line of an input script.
struct ScriptCommand {
    enum class Kind { KeyDown, KeyUp, KeyHold, MouseMove, MouseDown, MouseUp, Click, Tap, Drag, Pinch, Wheel, Quit };

    Kind kind = Kind::Quit;
    int64_t frame = 1;   // the frame it starts on, from 1
    int line = 0;        // in the script's text, from 1
    Key key = Key::None;
    int button = 0;      // 0 left, 1 right, 2 middle
    int frames = 0;      // how long a key is held, or a drag or pinch moves
    std::array<ScriptPoint, 2> points{};  // the point; a drag's start and end; a pinch's centre
    std::array<float, 2> distances{};     // a pinch's start and end distance, pixels
    float notches = 0.0f;                 // wheel, + up

    // Frames after its first on which it still acts: a key is let go after
    // it was held, a click's button and a tap's finger come up the frame after,
    // a drag's or pinch's fingers lift the frame after they arrive.
    int64_t LastStep() const {
        switch (kind) {
        case Kind::KeyHold: return frames;
        case Kind::Click:
        case Kind::Tap: return 1;
        case Kind::Drag:
        case Kind::Pinch: return frames + 1;
        default: return 0;
        }
    }
    // Fingers it puts on the screen.
    int FingerCount() const {
        return kind == Kind::Pinch ? 2 : (kind == Kind::Tap || kind == Kind::Drag ? 1 : 0);
    }
};

} // namespace engine
