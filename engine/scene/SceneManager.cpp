/*
 * Forwards each static call of game code to the SceneSystem installed for the current runtime and
 * keeps no state of its own. The system is looked up again on every call, so nothing here holds on
 * to one that has been replaced. Load and unload calls check the request and queue it; the objects
 * are built or destroyed later, in SceneSystem::Advance.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Installed.h"

namespace engine {

SceneSystem& SceneManager::Scenes() { return Installed<SceneSystem>::Require(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Scenes().LoadAsync(name, mode);
}
void SceneManager::PrefetchScene(std::string_view name) { Scenes().Prefetch(name); }
// Returns before the scene is built: true means only that the load was queued.
bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { return Scenes().Load(name, mode); }
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return Scenes().UnloadAsync(name);
}
// Takes the one scene the handle names, where the overload by name takes the first loaded scene of
// that name.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) { return Scenes().UnloadAsync(scene); }
Scene SceneManager::GetSceneByName(std::string_view name) { return Scenes().GetByName(name); }
Scene SceneManager::GetActiveScene() { return Scenes().Active(); }
bool SceneManager::SetActiveScene(Scene scene) { return Scenes().SetActive(scene); }
int SceneManager::SceneCount() { return Scenes().Count(); }
Scene SceneManager::GetSceneAt(int index) { return Scenes().At(index); }
Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() { return Scenes().SceneLoaded(); }
void SceneManager::DefineScene(std::string name, SceneBuilder builder) {
    Scenes().Define(std::move(name), std::move(builder));
}
void SceneManager::DefineSceneJson(std::string name, std::string json) {
    Scenes().DefineJson(std::move(name), std::move(json));
}
bool SceneManager::SceneExists(std::string_view name) { return Scenes().Exists(name); }
void SceneManager::SetLoadCost(std::string name, int frames) { Scenes().SetLoadCost(std::move(name), frames); }
void SceneManager::SetDefaultLoadCost(int frames) { Scenes().SetDefaultLoadCost(frames); }
void SceneManager::SetLoadFault(std::string name, SceneLoadFault fault) {
    Scenes().SetLoadFault(std::move(name), fault);
}

} // namespace engine
