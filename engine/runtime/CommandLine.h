#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct CommandLineOptions {
    // --help or -h: print the help and exit 0; what follows it is not read.
    bool help = false;
    bool headless = false;
    // Stop after this many frames; none: run until quit.
    std::optional<int64_t> frames;
    // Frame delta in seconds, above 0 and at most MaxFrameDelta.
    double frameDelta = 1.0 / 30.0;
    // --dt was given: a window run then steps that frame time on the virtual
    // clock too, so a scripted window run plays as the headless one does.
    bool frameDeltaGiven = false;
    std::filesystem::path dataDir;
    // An input script (InputScript), played from the first frame.
    std::filesystem::path inputFile;
    std::filesystem::path screenshotFile;
    // Development: the scene the game's start-up goes to in place of its first menu.
    std::string scene;
    // Development (--dev NAME, repeatable): switches the game reads by name to
    // turn on what it ships switched off. Names are letters, digits, _ and -.
    std::vector<std::string> devSwitches;
};

// The game's command line:
//   offroad [--help] [--headless] [--frames N] [--dt SECONDS] [--data-dir DIR] [--input FILE]
//           [--screenshot FILE] [--scene NAME] [--dev NAME]...
class CommandLine {
public:
    // The arguments after the program name. A failure names the bad argument.
    static Result<CommandLineOptions> Parse(const std::vector<std::string>& arguments);
    // The one-line usage printed with a command-line error.
    static const char* Usage();
    // The usage and a line per option, for --help.
    static const char* Help();
    // The longest headless frame --dt accepts, in seconds: longer frames only
    // make the game's timers fire in bursts.
    static constexpr double MaxFrameDelta = 1.0;
    // What a run exits with when the command line is wrong.
    static constexpr int UsageExitCode = 2;
};

} // namespace engine
