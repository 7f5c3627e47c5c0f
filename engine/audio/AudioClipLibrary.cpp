/*
 * Loads sounds by name from an ordered list of folders and keeps the outcome of each lookup, so a
 * repeated name costs only a map search.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/WavReader.h"
#include "engine/log/Log.h"

namespace engine {

AudioClipLibrary::AudioClipLibrary() : AudioClipLibrary(DefaultFolders()) {}

AudioClipLibrary::AudioClipLibrary(std::vector<std::filesystem::path> folders_) : folders(std::move(folders_)) {}

std::vector<std::filesystem::path> AudioClipLibrary::DefaultFolders() {
    return {std::filesystem::path(OFFROAD_CONTENT_DIR) / "sounds",
            std::filesystem::path(OFFROAD_GENERATED_CONTENT_DIR) / "sounds"};
}

AudioClipPtr AudioClipLibrary::Get(const std::string& name) {
    if (auto it = clips.find(name); it != clips.end()) return it->second;

    AudioClipPtr clip;
    bool found = false;
    for (const auto& folder : folders) {
        std::filesystem::path path = folder / (name + ".wav");
        std::error_code ec;
        // The error code overload treats a path that cannot be examined as absent instead of
        // throwing.
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        found = true;
        AudioClipResult result = WavReader::ReadFile(path, name);
        if (result)
            clip = result.clip;
        else
            Log::Error(result.error);
        // The search ends even if decoding failed, so a malformed file hides a good one in a later
        // folder.
        break;
    }
    if (!found) Log::Error("Sound clip '" + name + "' not found");
    // A null clip is stored too, which keeps a failure from being retried and logged again before
    // Clear.
    clips.emplace(name, clip);
    return clip;
}

} // namespace engine
