/*
 * Keeps the list of scene records and moves each through loading, loaded and unloading. A request
 * only checks, records and queues: StartLoad adds a record in the Loading state and a PendingLoad,
 * UnloadAsync marks the record and adds a PendingUnload. Advance does the work, removing scenes
 * first and then passing due loads to Activate, which builds the objects, wakes them and raises
 * sceneLoaded. Scene files reach a load through Document, which takes the cached parse, a
 * prefetch's result or the content file, in that order. Nothing here is locked, so calls belong on
 * one thread; prefetch workers touch only the text they share.
 */
#include "engine/scene/SceneSystem.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/ContentFiles.h"
#include "engine/log/Log.h"
#include "engine/object/ObjectStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/serial/JsonSerializer.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {
std::string ScenePath(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }
constexpr float HeldProgress = 0.9f;
} // namespace

SceneSystem::SceneSystem(ObjectStore& objects_, AssetStore& assets_, ContentFiles& content_)
    : objects(objects_), assets(assets_), content(content_) {
    objects.SetScenes(*this);
}

SceneSystem::~SceneSystem() {
    // Only the records go here; UnloadEverything is what destroys the objects. The futures left in
    // prefetches and abandoned come from std::async, so destroying them waits for their workers.
    for (SceneData* scene : scenes) delete scene;
}

void SceneSystem::Define(std::string name, SceneBuilder builder) {
    // A cached or prefetched file of this name is dropped, while loads already queued keep the
    // builder or document they hold.
    documents.erase(name);
    Abandon(name);
    builders[std::move(name)] = std::move(builder);
}

void SceneSystem::DefineJson(std::string name, std::string json) {
    // StartLoad prefers a builder and Document prefers a cached or prefetched parse, so all three
    // must go or the new text would not be read.
    builders.erase(name);
    documents.erase(name);
    Abandon(name);
    content.Add(ScenePath(name), std::move(json));
}

bool SceneSystem::IsValidName(std::string_view name) {
    if (name.empty()) return false;
    // Plain ASCII ranges do not depend on the locale, and the bytes of multi-byte UTF-8 characters
    // are refused.
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-') return false;
    }
    return true;
}

bool SceneSystem::Exists(std::string_view name) const {
    if (!IsValidName(name)) return false;
    return builders.find(name) != builders.end() || content.Exists(ScenePath(name));
}

SceneSystem::Parsed SceneSystem::Parse(const std::string& text) {
    Result<JsonValue> json = JsonSerializer::ParseJson(text);
    if (!json) return {nullptr, json.Error()};
    // Anything but an object is no scene at all: refused like a file that does not parse.
    if (!json.Value().is_object()) return {nullptr, "the file must hold a JSON object"};
    if (std::string problem = SceneLoader::Check(json.Value()); !problem.empty()) return {nullptr, problem};
    // Shared and const, so the cache and the loads in progress use one tree without copying it.
    return {std::make_shared<const JsonValue>(std::move(json).Value()), {}};
}

void SceneSystem::Prefetch(std::string_view name) {
    if (!IsValidName(name) || builders.find(name) != builders.end()) return;
    if (documents.find(name) != documents.end() || prefetches.find(name) != prefetches.end()) return;
    // Read here: content files may change on this thread (DefineJson); parsing touches nothing shared.
    std::optional<std::string> text = content.Read(ScenePath(name));
    if (!text) return;
    // Destroying a std::async future blocks until its worker ends, so only finished ones are
    // removed.
    std::erase_if(abandoned, [](const std::future<Parsed>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The worker and the map entry share the text: the worker may finish after Abandon erases the
    // entry, and Document can parse the same text itself.
    auto shared = std::make_shared<const std::string>(std::move(*text));
    // std::launch::async is required: a deferred task would never report ready to the zero-second
    // waits.
    prefetches.emplace(std::string(name),
                       Prefetched{shared, std::async(std::launch::async, [shared] { return Parse(*shared); })});
}

void SceneSystem::Abandon(std::string_view name) {
    auto it = prefetches.find(name);
    if (it == prefetches.end()) return;
    // Moved out first, since erasing the entry with its future inside would wait for the worker.
    abandoned.push_back(std::move(it->second.result));
    prefetches.erase(it);
}

std::shared_ptr<const JsonValue> SceneSystem::Document(const std::string& name) {
    if (auto it = documents.find(name); it != documents.end()) return it->second;
    Parsed parsed;
    if (auto it = prefetches.find(name); it != prefetches.end()) {
        if (it->second.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            // get() empties the future, so the entry has to go with it.
            parsed = it->second.result.get();
            prefetches.erase(it);
        } else {
            // Keeps the text alive once Abandon erases the entry.
            const std::shared_ptr<const std::string> text = it->second.text;
            Abandon(name);
            parsed = Parse(*text);
        }
    } else {
        std::optional<std::string> text = content.Read(ScenePath(name));
        if (!text) return nullptr;
        parsed = Parse(*text);
    }
    // A failure is not cached: the next load reads the file and reports the problem again.
    if (!parsed.document) {
        Log::Error("Scene \"" + name + "\" cannot be loaded: " + parsed.problem);
        return nullptr;
    }
    documents[name] = parsed.document;
    return parsed.document;
}

SceneData* SceneSystem::NewScene(std::string name, SceneState state) {
    auto* scene = new SceneData();
    // Handles start at 1 and are not reused, so a Scene kept after its removal finds nothing
    // instead of a newer scene. Appending below keeps the list in load order.
    scene->handle = ++lastHandle;
    scene->loadOrder = ++lastLoadOrder;
    scene->name = std::move(name);
    scene->state = state;
    scenes.push_back(scene);
    return scene;
}

// Everything that can refuse the load comes before NewScene, so a refusal leaves no record behind.
// An immediate load takes its document now and ignores the load cost and the Stall fault, but it
// still activates in Advance.
std::shared_ptr<AsyncOperation> SceneSystem::StartLoad(std::string_view name, LoadSceneMode mode, bool immediate) {
    std::string key(name);
    if (!IsValidName(key)) {
        Log::Error("Scene \"" + key + "\" cannot be loaded: a scene name has only letters, digits, _ and -");
        return nullptr;
    }
    if (HasFault(key, SceneLoadFault::FailToStart)) {
        Log::Error("Scene \"" + key + "\" failed to start loading");
        return nullptr;
    }
    PendingLoad load;
    if (auto builder = builders.find(key); builder != builders.end()) {
        load.builder = builder->second;
    } else if (!immediate && prefetches.find(key) != prefetches.end()) {
        // Taken when it activates, whether or not the worker is done by now:
        // what happens then does not depend on the threads' timing.
        load.awaitingDocument = true;
    } else if (content.Exists(ScenePath(key))) {
        load.document = Document(key);
        if (!load.document) return nullptr;
    } else {
        Log::Error("Scene \"" + key + "\" cannot be loaded: there is no such scene");
        return nullptr;
    }
    load.operation = std::make_shared<AsyncOperation>();
    load.scene = NewScene(key, SceneState::Loading);
    load.mode = mode;
    if (immediate) {
        load.cost = 0;
    } else {
        auto cost = loadCosts.find(key);
        load.cost = cost != loadCosts.end() ? cost->second : defaultLoadCost;
        load.stalled = HasFault(key, SceneLoadFault::Stall);
    }
    std::shared_ptr<AsyncOperation> operation = load.operation;
    loads.push_back(std::move(load));
    return operation;
}

bool SceneSystem::HasFault(std::string_view name, SceneLoadFault fault) const {
    // A name has one fault at a time: setting another replaces it, which is also a way to lift a
    // stall.
    auto it = faults.find(name);
    return it != faults.end() && it->second == fault;
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadAsync(std::string_view name, LoadSceneMode mode) {
    return StartLoad(name, mode, false);
}

bool SceneSystem::Load(std::string_view name, LoadSceneMode mode) { return StartLoad(name, mode, true) != nullptr; }

std::shared_ptr<AsyncOperation> SceneSystem::UnloadAsync(Scene scene) {
    SceneData* data = Find(scene.Handle());
    if (!data) {
        Log::Error("Cannot unload a scene that is not valid");
        return nullptr;
    }
    if (data->persistent) {
        Log::Error("The scene of the objects kept across loads cannot be unloaded");
        return nullptr;
    }
    if (data->state != SceneState::Loaded) {
        Log::Error("Cannot unload scene \"" + data->name + "\": it is not loaded");
        return nullptr;
    }
    if (HasFault(data->name, SceneLoadFault::FailToUnload)) {
        Log::Error("Scene \"" + data->name + "\" failed to start unloading");
        return nullptr;
    }
    // Marked at once, though the objects live until Advance: a second unload or SetActive is
    // refused, and new objects go to another scene.
    data->state = SceneState::Unloading;
    auto operation = std::make_shared<AsyncOperation>();
    unloads.push_back({operation, data});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadAsync(std::string_view name) {
    // Several loaded scenes may share a name; the one requested first goes.
    for (SceneData* scene : scenes)
        if (!scene->persistent && scene->name == name && scene->state == SceneState::Loaded)
            return UnloadAsync(Scene(scene->handle));
    Log::Error("Cannot unload scene \"" + std::string(name) + "\": it is not loaded");
    return nullptr;
}

void SceneSystem::Advance() {
    std::vector<PendingUnload> dueUnloads;
    // Swapped out because destroying objects can run code that asks for more unloads; those land
    // in the emptied list instead of the one being walked.
    dueUnloads.swap(unloads);
    for (PendingUnload& unload : dueUnloads) {
        RemoveScene(unload.scene);
        unload.operation->Finish();
    }

    // Loads started by what runs here wait for the next frame.
    const size_t count = loads.size();
    for (size_t i = 0; i < count; ++i) {
        PendingLoad& load = loads[i];
        // A stalled load goes on once its fault is lifted, as a very slow one would.
        if (load.stalled && !HasFault(load.scene->name, SceneLoadFault::Stall)) load.stalled = false;
        if (load.stalled || load.operation->done) continue;
        // Counted before the test below, so a cost of 1 activates in the first Advance, just as 0
        // does. A cost of 3 takes three, with progress 0.3, 0.6 and 0.9. While activation is held
        // the count stays at the cost.
        if (load.framesDone < load.cost) ++load.framesDone;
        // Exactly the held value once the cost is paid: callers wait for it.
        load.operation->progress = load.framesDone >= load.cost
                                       ? HeldProgress
                                       : HeldProgress * static_cast<float>(load.framesDone) / static_cast<float>(load.cost);
        if (load.framesDone >= load.cost && load.operation->allowActivation) {
            if (load.awaitingDocument) {
                load.awaitingDocument = false;
                load.document = Document(load.scene->name);
                // Checked before anything is cancelled or removed, so a Single load with a bad
                // file leaves the present scenes alone.
                if (!load.document) {
                    std::erase(scenes, load.scene);
                    delete load.scene;
                    load.scene = nullptr;
                    load.operation->cancelled = true;
                    load.operation->Finish();
                    continue;
                }
            }
            // Moved to a local because waking objects can start loads, and a push_back may
            // reallocate the vector under the reference.
            PendingLoad activating = std::move(load);
            // The slot needs its operation back: CancelLoadsBefore and the final erase read done
            // through it.
            load.operation = activating.operation;
            if (activating.mode == LoadSceneMode::Single) CancelLoadsBefore(i);
            Activate(activating);
        }
    }
    std::erase_if(loads, [](const PendingLoad& load) { return load.operation->done; });
}

// A Single load replaces the world as it was when it was asked for. Additive
// loads asked for earlier and not yet in would otherwise land in the new
// world (a leaving world's chunks in the menu) or not, by timing alone.
void SceneSystem::CancelLoadsBefore(size_t index) {
    // Entries are finished but not erased, because Advance is still walking the vector by index.
    // With additive A and B, single C at index 2 and additive D after it, A and B are cancelled
    // and D stays.
    for (size_t i = 0; i < index; ++i) {
        PendingLoad& earlier = loads[i];
        if (earlier.operation->done || earlier.mode != LoadSceneMode::Additive) continue;
        Log::Info("Loading scene \"" + earlier.scene->name + "\" was cancelled by a single scene load");
        std::erase(scenes, earlier.scene);
        delete earlier.scene;
        earlier.scene = nullptr;
        earlier.operation->cancelled = true;
        earlier.operation->Finish();
    }
}

void SceneSystem::Activate(PendingLoad& load) {
    SceneData* scene = load.scene;
    if (load.mode == LoadSceneMode::Single) {
        // Collected first, since RemoveScene erases from the list this loop walks. Scenes still
        // loading stay: they belong to other queued loads.
        std::vector<SceneData*> old;
        for (SceneData* other : scenes)
            if (other != scene && !other->persistent && other->state != SceneState::Loading) old.push_back(other);
        for (SceneData* other : old) {
            // An unload asked for during this Advance may still point to the scene. It is finished
            // and dropped here, or the next Advance would use a deleted record.
            std::erase_if(unloads, [&](const PendingUnload& unload) {
                if (unload.scene != other) return false;
                unload.operation->Finish();
                return true;
            });
            RemoveScene(other);
        }
    }
    // While activation is held, objects are built without waking, so Awake code finds the whole
    // scene in place.
    objects.HoldActivation();
    objects.SetBuildScene(scene);
    try {
        if (load.builder)
            load.builder(Scene(scene->handle));
        else if (load.document)
            SceneLoader::Build(*load.document, scene->name, objects, assets);
    } catch (const std::exception& e) {
        // The scene keeps what was built before the exception and still becomes loaded; going on
        // from here is what undoes the build scene and the activation hold.
        Log::Error("Scene \"" + scene->name + "\" failed while being built: " + e.what());
    }
    objects.SetBuildScene(nullptr);
    // Set before ReleaseActivation so that waking objects see a loaded scene. An additive scene
    // becomes active only when there is no active one.
    scene->state = SceneState::Loaded;
    if (load.mode == LoadSceneMode::Single || !active) active = scene;
    objects.ReleaseActivation();
    load.operation->Finish();
    if (Find(scene->handle)) sceneLoaded.Invoke(Scene(scene->handle), load.mode);
}

void SceneSystem::RemoveScene(SceneData* scene) {
    // No longer Loaded, so objects created while this scene's objects are destroyed go elsewhere
    // through SceneForNewObjects.
    scene->state = SceneState::Unloading;
    objects.DestroyScene(*scene);
    // The list and both pointers let go of the record before it is deleted; an active scene hands
    // over to the first loaded one left.
    std::erase(scenes, scene);
    if (persistent == scene) persistent = nullptr;
    if (active == scene) PickActiveAfterRemoval();
    delete scene;
}

void SceneSystem::PickActiveAfterRemoval() {
    // May stay null; SceneForNewObjects then makes a scene when one is needed.
    active = nullptr;
    for (SceneData* scene : scenes) {
        if (!scene->persistent && scene->state == SceneState::Loaded) {
            active = scene;
            return;
        }
    }
}

void SceneSystem::UnloadEverything() {
    for (PendingUnload& unload : unloads) unload.operation->done = true;
    unloads.clear();
    loads.clear();
    // Objects go while their scene records still exist. Builders, parsed documents and the handle
    // counter stay, so old handles remain invalid if scenes are loaded again.
    objects.DestroyEverything();
    for (SceneData* scene : scenes) delete scene;
    scenes.clear();
    active = nullptr;
    persistent = nullptr;
}

Scene SceneSystem::GetByName(std::string_view name) const {
    // Scenes still loading or already unloading are found too, so a match does not mean the
    // objects exist.
    for (SceneData* scene : scenes)
        if (!scene->persistent && scene->name == name) return Scene(scene->handle);
    return Scene();
}

Scene SceneSystem::Active() const { return active ? Scene(active->handle) : Scene(); }

bool SceneSystem::SetActive(Scene scene) {
    SceneData* data = Find(scene.Handle());
    if (!data || data->state != SceneState::Loaded || data->persistent) {
        Log::Error("Only a loaded scene can be made the active scene");
        return false;
    }
    active = data;
    return true;
}

int SceneSystem::Count() const {
    return static_cast<int>(std::count_if(scenes.begin(), scenes.end(), [](SceneData* s) { return !s->persistent; }));
}

Scene SceneSystem::At(int index) const {
    int i = 0;
    // With Menu, the persistent scene and Level in the list, index 1 gives Level. A negative or
    // too large index matches nothing.
    for (SceneData* scene : scenes) {
        if (scene->persistent) continue;
        if (i++ == index) return Scene(scene->handle);
    }
    return Scene();
}

SceneData* SceneSystem::Find(int handle) const {
    if (handle == 0) return nullptr;
    for (SceneData* scene : scenes)
        if (scene->handle == handle) return scene;
    return nullptr;
}

SceneData* SceneSystem::SceneForNewObjects() {
    // The active scene may be waiting to be unloaded, so being set is not enough. Asking here can
    // therefore change the active scene.
    if (active && active->state == SceneState::Loaded) return active;
    PickActiveAfterRemoval();
    if (!active) active = NewScene("Untitled", SceneState::Loaded);
    return active;
}

SceneData& SceneSystem::PersistentScene() {
    if (!persistent) {
        persistent = NewScene("Persistent", SceneState::Loaded);
        // The flag keeps it out of Count, At and GetByName, and makes Single loads and unload
        // requests pass it by.
        persistent->persistent = true;
    }
    return *persistent;
}

} // namespace engine
