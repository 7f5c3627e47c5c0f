#pragma once

#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Scene loading for game code, on the current runtime. Loads and unloads
// happen in frame step 9 (see runtime/FrameLoop.h). Activation builds the objects,
// runs Awake and OnEnable, then raises SceneLoaded.
class SceneManager {
public:
    // nullptr (and an error in the log) for an unknown scene or a load that
    // cannot start.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Parses the scene's file on a worker thread for a load asked for later
    // (see SceneSystem::Prefetch).
    static void PrefetchScene(std::string_view name);
    // Loads at the end of this frame, whatever the load cost. False (and an
    // error in the log) for an unknown scene or a load that cannot start.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // nullptr (and an error) when the scene is not loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    // The first scene of that name in the list, or an invalid scene.
    static Scene GetSceneByName(std::string_view name);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // Scenes in the list (loading ones included), not counting the scene of
    // the kept objects.
    static int SceneCount();
    static Scene GetSceneAt(int index);
    static Event<Scene, LoadSceneMode>& SceneLoaded();

    // Scenes defined in memory (tests): a builder, or the text of a scene file.
    static void DefineScene(std::string name, SceneBuilder builder);
    static void DefineSceneJson(std::string name, std::string json);
    static bool SceneExists(std::string_view name);

    // Test hooks: frames a load takes (slow loads), and faults.
    static void SetLoadCost(std::string name, int frames);
    static void SetDefaultLoadCost(int frames);
    static void SetLoadFault(std::string name, SceneLoadFault fault);

private:
    static SceneSystem& Scenes();
};

} // namespace engine
