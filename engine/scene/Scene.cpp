#include "engine/scene/Scene.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneData.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

SceneData* Scene::Data() const {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->Scenes().Find(handle) : nullptr;
}

bool Scene::IsValid() const { return Data() != nullptr; }

bool Scene::IsLoaded() const {
    SceneData* data = Data();
    return data && data->state == SceneState::Loaded;
}

std::string Scene::Name() const {
    SceneData* data = Data();
    return data ? data->name : std::string();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    SceneData* data = Data();
    return data ? data->roots : std::vector<GameObject*>();
}

int Scene::RootCount() const {
    SceneData* data = Data();
    return data ? static_cast<int>(data->roots.size()) : 0;
}

} // namespace engine
