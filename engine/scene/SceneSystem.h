#pragma once

#include "engine/core/Event.h"
#include "engine/object/ObjectScenes.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Scene.h"
#include "engine/object/SceneData.h"
#include "engine/serial/JsonValue.h"

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetStore;
class ContentFiles;
class ObjectStore;

// Builds a scene's objects in code (a scene defined in memory). Objects it
// creates go into the scene being built; they wake once it returns.
using SceneBuilder = std::function<void(Scene scene)>;

// The scenes of one runtime: where they come from (content files
// "scenes/<Name>.json" or builders defined in memory), loads and unloads,
// the active scene, the scene of the objects kept across loads. The static
// facade SceneManager is what game code calls. It builds into the object
// store it is given and tells that store where its objects live.
class SceneSystem final : public ObjectScenes {
public:
    SceneSystem(ObjectStore& objects, AssetStore& assets, ContentFiles& content);
    ~SceneSystem() override;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    // Letters, digits, '_' and '-' only: a name becomes a file name, so
    // anything else ("../x", "a/b", "") is refused by every load by name.
    static bool IsValidName(std::string_view name);

    void Define(std::string name, SceneBuilder builder);
    void DefineJson(std::string name, std::string json);
    bool Exists(std::string_view name) const;

    // Reads a scene file and parses and checks it on a worker thread, so
    // that a later load of it finds it ready instead of parsing it in that
    // frame. An asynchronous load of a prefetched scene takes the parsed file
    // when it activates (so a headless run's frames are the same whatever the
    // threads do); a file that does not parse is logged then and that load
    // ends cancelled (done, no scene). A load at once (Load) takes it at the
    // start. When the worker is not done by then (a busy machine), the file
    // is parsed there as without a prefetch, so a frame never costs more than
    // it would have. Nothing for built scenes, names that are not scene files
    // and files already parsed or on their way.
    void Prefetch(std::string_view name);

    std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name, LoadSceneMode mode);
    // False when the load cannot start.
    bool Load(std::string_view name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> UnloadAsync(Scene scene);
    std::shared_ptr<AsyncOperation> UnloadAsync(std::string_view name);

    Scene GetByName(std::string_view name) const;
    Scene Active() const;
    bool SetActive(Scene scene);
    int Count() const;
    Scene At(int index) const;
    Event<Scene, LoadSceneMode>& SceneLoaded() { return sceneLoaded; }

    void SetLoadCost(std::string name, int frames) { loadCosts[std::move(name)] = frames < 0 ? 0 : frames; }
    void SetDefaultLoadCost(int frames) { defaultLoadCost = frames < 0 ? 0 : frames; }
    void SetLoadFault(std::string name, SceneLoadFault fault) { faults[std::move(name)] = fault; }

    // Frame step 9: unloads, then load progress and activation.
    void Advance();
    // Shutting down: every scene goes, with its objects.
    void UnloadEverything();

    SceneData* Find(int handle) const;
    // Where new objects go: the active scene (an empty "Untitled" one is made
    // when there is none).
    SceneData* SceneForNewObjects() override;
    SceneData& PersistentScene() override;
    const std::vector<SceneData*>& AllInLoadOrder() const override { return scenes; }

private:
    struct PendingLoad {
        std::shared_ptr<AsyncOperation> operation;
        SceneData* scene = nullptr;
        LoadSceneMode mode = LoadSceneMode::Single;
        int cost = 1;
        int framesDone = 0;
        bool stalled = false;
        SceneBuilder builder;
        std::shared_ptr<const JsonValue> document;
        // Its file was still being parsed by a prefetch when the load began.
        bool awaitingDocument = false;
    };
    struct PendingUnload {
        std::shared_ptr<AsyncOperation> operation;
        SceneData* scene = nullptr;
    };

    std::shared_ptr<AsyncOperation> StartLoad(std::string_view name, LoadSceneMode mode, bool immediate);
    std::shared_ptr<const JsonValue> Document(const std::string& name);
    // A scene file parsed and checked, or why it is no scene (thread-safe).
    struct Parsed {
        std::shared_ptr<const JsonValue> document;
        std::string problem;
    };
    static Parsed Parse(const std::string& text);
    SceneData* NewScene(std::string name, SceneState state);
    bool HasFault(std::string_view name, SceneLoadFault fault) const;
    void Activate(PendingLoad& load);
    void CancelLoadsBefore(size_t index);

    void RemoveScene(SceneData* scene);
    void PickActiveAfterRemoval();

    ObjectStore& objects;
    AssetStore& assets;
    ContentFiles& content;
    std::vector<SceneData*> scenes;
    SceneData* active = nullptr;
    SceneData* persistent = nullptr;
    int lastHandle = 0;
    uint32_t lastLoadOrder = 0;
    std::vector<PendingLoad> loads;
    std::vector<PendingUnload> unloads;
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::map<std::string, std::shared_ptr<const JsonValue>, std::less<>> documents;
    struct Prefetched {
        std::shared_ptr<const std::string> text;
        std::future<Parsed> result;
    };
    // Drops a prefetch without waiting for its worker.
    void Abandon(std::string_view name);
    std::map<std::string, Prefetched, std::less<>> prefetches;
    // Workers whose result is no longer wanted, waited for when they are done
    // (or when the scenes go away).
    std::vector<std::future<Parsed>> abandoned;
    std::map<std::string, int, std::less<>> loadCosts;
    std::map<std::string, SceneLoadFault, std::less<>> faults;
    int defaultLoadCost = 1;
    Event<Scene, LoadSceneMode> sceneLoaded;
};

} // namespace engine
