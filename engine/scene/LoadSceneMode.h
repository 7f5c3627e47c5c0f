#pragma once

namespace engine {

// Single replaces every loaded scene (kept objects survive); Additive adds.
enum class LoadSceneMode { Single, Additive };

// Test hooks for a scene's loads and unloads.
enum class SceneLoadFault {
    None,
    // The load starts but never gets anywhere (progress stays 0).
    Stall,
    // The load cannot start: no operation, an error is logged.
    FailToStart,
    // Loads work, but an unload cannot start: no operation, an error is logged.
    FailToUnload,
};

} // namespace engine
