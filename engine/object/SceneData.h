#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class SceneState { Loading, Loaded, Unloading };

// One scene in a runtime's list. Game code holds Scene values instead.
struct SceneData {
    int handle = 0;
    // Position in the load order: the order of per-frame callbacks and finds.
    uint32_t loadOrder = 0;
    std::string name;
    SceneState state = SceneState::Loading;
    // The scene of the objects kept across scene loads.
    bool persistent = false;
    // Root objects in sibling order.
    std::vector<GameObject*> roots;
    // Every object of the scene in creation order.
    std::vector<GameObject*> objects;
};

} // namespace engine
