#pragma once

#include <cstdint>

namespace game {

// Where one chunk of the world is in its load cycle. Activating is counted as
// busy and as a state a chunk can get stuck in, but nothing enters it.
enum class ChunkState : int32_t {
    Unloaded = 0,
    Loading = 1,
    Loaded = 2,
    Unloading = 3,
    Activating = 4,
};

// The state's name as logged ("Loading").
inline const char* ChunkStateName(ChunkState state) {
    switch (state) {
    case ChunkState::Unloaded: return "Unloaded";
    case ChunkState::Loading: return "Loading";
    case ChunkState::Loaded: return "Loaded";
    case ChunkState::Unloading: return "Unloading";
    case ChunkState::Activating: return "Activating";
    }
    return "Unknown";
}

} // namespace game
