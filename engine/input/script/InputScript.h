#pragma once

#include "engine/core/Result.h"
#include "engine/input/script/ScriptCommand.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

// Scripted input: one command a line, at a frame.
//
//   # a comment; blank lines are skipped
//   FRAME COMMAND ARGUMENTS...
//
// Frames count from 1, the first frame the script plays. Commands of one
// frame play in the order of their lines, whatever order the lines are in.
// A point is X Y in pixels from the bottom left, or per axis a percentage of
// the screen ("50%"). Commands:
//   keydown KEY | keyup KEY | key KEY FRAMES        (held for FRAMES frames)
//   move X Y                                        (the mouse)
//   mousedown [BUTTON] | mouseup [BUTTON]           (left, right or middle; left by default)
//   click X Y [BUTTON]                              (moves there, down, up the next frame)
//   tap X Y                                         (a finger down, up the next frame)
//   drag X1 Y1 X2 Y2 FRAMES                         (one finger, A to B over FRAMES frames, up the frame after)
//   pinch X Y FROM TO FRAMES                        (two fingers level about the centre, FROM to TO pixels apart)
//   wheel NOTCHES                                   (+ scrolls up)
//   quit
// KEY is a key name (see KeyNames).
class InputScript {
public:
    // A failure names the source and line: "moves.txt:3: unknown command \"jump\"".
    static Result<InputScript> Parse(std::string_view text, std::string_view sourceName);
    static Result<InputScript> Load(const std::filesystem::path& path);

    // By frame, and by line within a frame.
    const std::vector<ScriptCommand>& Commands() const { return commands; }

private:
    std::vector<ScriptCommand> commands;
};

} // namespace engine
