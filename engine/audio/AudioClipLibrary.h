#pragma once

#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Finds clips by name as <folder>/<name>.wav in a list of folders, the first
// folder that has the file winning. Each name is read once; a missing or
// malformed file is logged as an error once and gives no clip.
class AudioClipLibrary {
public:
    // The authored sounds (content/sounds), then the generated ones.
    AudioClipLibrary();
    explicit AudioClipLibrary(std::vector<std::filesystem::path> folders);

    static std::vector<std::filesystem::path> DefaultFolders();

    AudioClipPtr Get(const std::string& name);
    // Forgets what was read, so files are read again.
    void Clear() { clips.clear(); }

private:
    std::vector<std::filesystem::path> folders;
    std::map<std::string, AudioClipPtr, std::less<>> clips;
};

} // namespace engine
