#pragma once

namespace engine {

// Single replaces every loaded scene (kept objects survive); Additive adds.
enum class LoadSceneMode { Single, Additive };

// Test hooks for a scene's loads and unloads.
enum class SceneLoadFault {
    None,
    // The load starts but gets nowhere (progress stays 0) until the fault is lifted.
    Stall,
    // The load cannot start: no operation, an error is logged.
    FailToStart,
    // Loads work, but an unload cannot start: no operation, an error is logged.
    FailToUnload,
};

} // namespace engine
