#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The persistent data folder of the installed Device: saved game, settings,
// preferences, logs.
class DataFolder {
public:
    static const std::filesystem::path& Path();
    // A file in the data folder.
    static std::filesystem::path Join(std::string_view name);

    // The folder to use: the explicit one when given, else "offroad" under
    // XDG_DATA_HOME when that is an absolute path, else ~/.local/share/offroad.
    // Null or empty texts count as unset.
    static std::filesystem::path Resolve(const std::filesystem::path& explicitFolder, const char* xdgDataHome,
                                         const char* home);
    // Resolve from the environment (HOME, or the user database when HOME is unset).
    static std::filesystem::path FromEnvironment();
};

} // namespace engine
