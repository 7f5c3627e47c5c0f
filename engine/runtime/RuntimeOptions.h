#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct RuntimeOptions {
    // Headless runs use the virtual real-time clock and advance every frame by
    // frameDelta; window runs read the wall clock.
    bool headless = true;
    double frameDelta = 1.0 / 30.0;
    // A window run on the virtual clock, frameDelta a frame, as headless.
    bool fixedFrameTime = false;
    // The persistent data folder; empty: $XDG_DATA_HOME/offroad, else
    // ~/.local/share/offroad. Made when missing.
    std::filesystem::path dataDir;
    // Content search path; empty: the source content folder, then the
    // generated one.
    std::vector<std::filesystem::path> contentRoots;
    // Development (--scene): the scene the game's start-up goes to in place of
    // its first menu. The engine only keeps it for the game to read.
    std::string startScene;
    // Development (--dev): switches the game reads by name. The engine only
    // keeps them; it gives them no meaning.
    std::vector<std::string> devSwitches;
    bool HasDevSwitch(const std::string& name) const {
        for (const std::string& s : devSwitches)
            if (s == name) return true;
        return false;
    }
};

} // namespace engine
