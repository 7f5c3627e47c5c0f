/*
 * Answers queries on a Scene by looking its handle up again in the installed SceneSystem, so a
 * handle that is no longer found gives false, zero or an empty value.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Installed.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneData.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

// Null also when no scene system is installed.
SceneData* Scene::Data() const {
    SceneSystem* scenes = Installed<SceneSystem>::Get();
    return scenes ? scenes->Find(handle) : nullptr;
}

// Declared with GameObject, defined here so that the object layer needs no scene.
Scene GameObject::GetScene() const { return Scene(scene ? scene->handle : 0); }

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
    // The list is a copy, so roots may come and go while a caller walks it.
    return data ? data->roots : std::vector<GameObject*>();
}

int Scene::RootCount() const {
    SceneData* data = Data();
    return data ? static_cast<int>(data->roots.size()) : 0;
}

} // namespace engine
