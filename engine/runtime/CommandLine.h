#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct CommandLineOptions {
    bool headless = false;
    // Stop after this many frames; none: run until quit.
    std::optional<int64_t> frames;
    // Headless frame delta in seconds.
    double frameDelta = 1.0 / 30.0;
    std::filesystem::path dataDir;
    // An input script (InputScript), played from the first frame.
    std::filesystem::path inputFile;
    std::filesystem::path screenshotFile;
    // Development: the scene the game's start-up goes to in place of its first menu.
    std::string scene;
};

// The game's command line:
//   offroad [--headless] [--frames N] [--dt SECONDS] [--data-dir DIR] [--input FILE] [--screenshot FILE]
//           [--scene NAME]
class CommandLine {
public:
    // The arguments after the program name. A failure names the bad argument.
    static Result<CommandLineOptions> Parse(const std::vector<std::string>& arguments);
    static const char* Usage();
    // What a run exits with when the command line is wrong.
    static constexpr int UsageExitCode = 2;
};

} // namespace engine
