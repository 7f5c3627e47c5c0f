#pragma once

namespace game {

// Localization keys of what the streamer is doing, shown by the loading screen.
struct LoadingStatusKeys {
    static constexpr const char* Terrain = "loading_terrain";
    static constexpr const char* Dirt = "loading_dirt";
    static constexpr const char* Trees = "loading_trees";
    static constexpr const char* Environment = "loading_environment";
    static constexpr const char* Unloading = "unloading_chunk";
};

} // namespace game
