#pragma once

#include "engine/runtime/CommandLine.h"

#include <functional>

namespace engine {

class Runtime;

// Runs the game from its command line: a runtime (headless on the virtual
// clock, or with an SDL window), its render system (GL in the window, the
// null backend headless), the boot scene named by content/project.json,
// then frames until --frames is reached or the application quits (closing the
// window does). In a window, frames are paced to the target frame rate when
// vertical sync is off. When the frames end it raises Application::Quitting,
// with everything still running; with --screenshot the last frame is then
// written as a PNG. Returns the process exit code: the one given to
// Application::Quit, 0 for a plain end. The environment variable
// OFFROAD_CONTENT_OVERRIDE names a folder searched before the content folders
// (for tests of the program with broken content).
class MainLoop {
public:
    // Called once the runtime and its window and render systems exist, before
    // the boot scene loads: the place to add frame systems.
    using Setup = std::function<void(Runtime& runtime)>;

    static int Run(const CommandLineOptions& options, const Setup& setup = {});
};

} // namespace engine
