/*
 * Picks the folder for persistent files and builds paths inside it. Path and Join ask the current
 * Device, while FromEnvironment gathers the home folder and XDG_DATA_HOME and hands them to
 * Resolve, which reads no environment itself and so gives the same answer for the same arguments.
 */
#include "engine/device/DataFolder.h"

#include "engine/device/Device.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace engine {

const std::filesystem::path& DataFolder::Path() { return Device::Current().DataFolderPath(); }

// The name should be relative: joining an absolute path drops the folder in front of it.
std::filesystem::path DataFolder::Join(std::string_view name) { return Path() / std::filesystem::path(name); }

std::filesystem::path DataFolder::Resolve(const std::filesystem::path& explicitFolder, const char* xdgDataHome,
                                          const char* home) {
    if (!explicitFolder.empty()) return explicitFolder;
    // Relative XDG paths are invalid by that convention and are ignored.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "offroad";
    }
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "offroad";
    return std::filesystem::path(".local") / "share" / "offroad";
}

std::filesystem::path DataFolder::FromEnvironment() {
    const char* home = std::getenv("HOME");
    // Keeps the looked-up text alive, because home points into it until Resolve has run.
    std::string userHome;
    if (!home || !*home) {
        passwd entry{};
        passwd* found = nullptr;
        std::vector<char> buffer(16384);
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
            userHome = found->pw_dir;
            home = userHome.c_str();
        }
    }
    return Resolve({}, std::getenv("XDG_DATA_HOME"), home);
}

} // namespace engine
