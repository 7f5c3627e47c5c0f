#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
struct SceneData;

// A value naming one scene of the current runtime. It stays safe to hold
// after the scene is unloaded: it then reads as not valid.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle_) : handle(handle_) {}

    // In the runtime's scene list (loading, loaded or being unloaded).
    bool IsValid() const;
    // Activated and not being unloaded.
    bool IsLoaded() const;
    // Empty for an invalid scene.
    std::string Name() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    int RootCount() const;
    int Handle() const { return handle; }

    bool operator==(const Scene& other) const { return handle == other.handle; }

private:
    SceneData* Data() const;

    int handle = 0;
};

} // namespace engine
