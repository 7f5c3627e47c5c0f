/*
 * Turns the command line into options, registers the engine's types and then the game's, and hands
 * control to the main loop, whose result becomes the exit code. A command line that fails to
 * parse, or a request for help, ends the program before any type is registered.
 */
#include "engine/log/Log.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/MainLoop.h"
#include "game/core/GameTypes.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Starts past argv[0], the program's own name, so argc must be at least 1.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    engine::Result<engine::CommandLineOptions> options = engine::CommandLine::Parse(arguments);
    if (!options) {
        engine::Log::Error(options.Error());
        std::fprintf(stderr, "%s\n", engine::CommandLine::Usage());
        return engine::CommandLine::UsageExitCode;
    }
    if (options.Value().help) {
        std::printf("%s\n", engine::CommandLine::Help());
        // The game's development switches for --dev.
        std::printf("%s\n", "                     NAME tutorial: the guided first drive (spotlight, camera guides), shipped off");
        return 0;
    }
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    return engine::MainLoop::Run(options.Value());
}
