#pragma once

#include <vector>

namespace engine {

struct SceneData;

// What an object store needs of the scenes that hold its objects. The scene
// system provides it; the object layer knows no more of scenes than this.
class ObjectScenes {
public:
    virtual ~ObjectScenes() = default;

    // Where new objects go when no scene is being built.
    virtual SceneData* SceneForNewObjects() = 0;
    // The scene of the objects kept across scene loads.
    virtual SceneData& PersistentScene() = 0;
    virtual const std::vector<SceneData*>& AllInLoadOrder() const = 0;
};

} // namespace engine
