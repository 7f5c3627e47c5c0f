#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "engine/time/RoutineHandle.h"
#include "game/world/ChunkGrid.h"
#include "game/world/ChunkState.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Rigidbody;
} // namespace engine

namespace game {

class CarView;
class GameWorld;

// Streams the world as a grid of chunks around the view. Each chunk is a
// terrain scene plus optional dirt, tree and environment layer scenes, all
// loaded additively. The streamer picks the wanted chunks (the start area
// first, then the current chunk and its quality-dependent ring), loads and
// unloads them a few at a time with spacing between the heavy layers, gives
// up on loads that time out, recovers chunks stuck half-way, and keeps the
// rigid bodies lying on missing ground frozen until their chunk is in place.
//
// Settings come from ChunkStreamingSettings. Times: ticks and visibility run
// on the frame's unscaled time; operation start times, time-outs and waits on
// the real-time clock read at the call.
class ChunkStreamingSystem : public engine::Component {
public:
    // The streamer of the world scene, or none.
    static ChunkStreamingSystem* Instance;

    // Authored per chunk, by chunk index. The terrain list sets the chunk
    // count; a layer name that is missing or empty means no such layer.
    std::vector<std::string> chunkSceneNames;
    std::vector<std::string> treeSceneNames;
    std::vector<std::string> environmentSceneNames;
    std::vector<std::string> dirtSceneNames;
    std::vector<engine::Vector3> chunkCenters;
    // Stream nothing: every loaded chunk is unloaded.
    bool debugDisableChunks = false;
    bool debugDisableTrees = false;
    bool debugDisableEnvironment = false;
    bool debugDisableDirt = false;

    // A chunk got through its terrain, mud and release steps (chunk index).
    engine::Event<int32_t> OnChunkLoaded;
    // The start chunk finished loading.
    engine::Event<> OnInitialChunkLoaded;
    // The start chunk and its side neighbours are in place with their layers; once.
    engine::Event<> OnInitialAreaFullyLoaded;
    // A new status key (LoadingStatusKeys), or empty for none.
    engine::Event<std::string> OnLoadingStatusChanged;

    template <class V>
    void Fields(V& v) {
        v.Field("chunkSceneNames", chunkSceneNames);
        v.Field("treeSceneNames", treeSceneNames);
        v.Field("environmentSceneNames", environmentSceneNames);
        v.Field("dirtSceneNames", dirtSceneNames);
        v.Field("chunkCenters", chunkCenters);
        v.Field("debugDisableChunks", debugDisableChunks);
        v.Field("debugDisableTrees", debugDisableTrees);
        v.Field("debugDisableEnvironment", debugDisableEnvironment);
        v.Field("debugDisableDirt", debugDisableDirt);
    }

    // Checks the authored lists (logging and disabling itself when they are
    // unusable), freezes the bodies of the loaded scenes once, picks the
    // start chunk (where the selected car was left outside, else the
    // configured default) and queues the start area. Subscribe to
    // OnInitialAreaFullyLoaded first.
    void Init();

    // Freezes a spawned car's body and releases it as its chunk allows: the
    // player's car at once, another car when its chunk is fully loaded.
    void OnCarSpawned(CarView* car, bool isPlayerCar);

    // Makes the chunk at the position the current one and calls onLoaded once
    // it is loaded and its load has finished, the delay (real seconds) has
    // passed and one more frame has run; at once when nothing streams or the
    // position has no chunk. After 60 s of real time it calls anyway and
    // logs a warning; so it does, at once, when the streamer is switched off
    // or destroyed during the wait.
    void EnsureChunkLoadedAtPosition(engine::Vector3 worldPos, std::function<void()> onLoaded,
                                     float delayAfterFullyLoaded);
    // Runs the mud set-up on the loaded dirt layer of the chunk at the
    // position and marks that layer in place.
    static void ForceInitMudAtPosition(engine::Vector3 worldPos);
    // Developer unload buttons' targets (bound only by the HUD's debug
    // binding, which nothing calls): they do nothing.
    static void DebugUnloadAllChunks() {}
    static void DebugUnloadAllDirt() {}
    static void DebugUnloadAllEnvironments() {}
    static void DebugUnloadAllTrees() {}
    // Runs the mud set-up on the active scene's roots.
    void InitAllMudInActiveScene();

    // A load or unload is running or a chunk is between states.
    bool IsChunkStreamingBusy() const;
    // The last status key sent, empty for none.
    const std::string& CurrentLoadingStatusKey() const { return currentLoadingStatusKey; }
    void NotifyLoadingStatusChanged(std::string key);

    // Recomputes the wanted chunks and refills the load and unload queues.
    void UpdateTargetMask();

    // The mud containers under these roots: for each root, the child "Dirts"
    // (else "Dirt") of each direct child; when no direct child has one, the
    // root's own "Dirts" or "Dirt" child, else the root itself.
    static std::vector<engine::GameObject*> CollectMudContainers(const std::vector<engine::GameObject*>& roots);

    // Queries.
    int ChunkCount() const { return static_cast<int>(chunkStates.size()); }
    ChunkGrid Grid() const;
    // The chunk with the nearest centre, -1 without centres.
    int GetChunkIndexAtPosition(engine::Vector3 position) const;
    bool IsValidChunkIndex(int index) const { return index >= 0 && index < ChunkCount(); }
    // Loaded, every present layer in place, and no routine running for it.
    bool IsChunkFullyLoaded(int index) const;
    ChunkState GetChunkState(int index) const;
    bool HasTreesLoaded(int index) const { return Flag(hasTreesLoaded, index); }
    bool HasDirtLoaded(int index) const { return Flag(hasDirtLoaded, index); }
    bool HasEnvironmentLoaded(int index) const { return Flag(hasEnvironmentLoaded, index); }
    bool IsPermanentlyFailed(int index) const { return Flag(permanentlyFailed, index); }
    bool IsRecovering(int index) const { return Flag(recoveringChunks, index); }
    // Wanted by the last target computation.
    bool IsChunkTargeted(int index) const { return Flag(chunksToLoadMask, index); }
    bool HasChunkRoutine(int index) const;
    const std::vector<int32_t>& NeighborIndices(int index) const;
    // The start chunk and its side neighbours, in build order.
    std::vector<int32_t> InitialAreaRequiredChunks() const;
    int CurrentChunkIndex() const { return currentChunkIndex; }
    int InitialChunkIndex() const { return initialChunkIndex; }
    int CurrentQualityGraphics() const { return currentQualityGraphics; }
    int ActiveLoadCount() const { return activeLoadCount; }
    bool IsInitialized() const { return isInitialized; }
    bool IsInitialPhaseComplete() const { return initialPhaseComplete; }
    bool HasInitialAreaFullyLoadedFired() const { return initialAreaFullyLoadedFired; }
    engine::Vector3 InitialLoadPosition() const { return initialLoadPosition; }
    const std::deque<int>& LoadQueue() const { return loadQueue; }
    const std::deque<int>& UnloadQueue() const { return unloadQueue; }
    // The bodies frozen on behalf of a chunk.
    std::vector<engine::Rigidbody*> FrozenBodiesOfChunk(int index) const;
    // Scene loads the streamer started that have not arrived (or not been
    // looked at since), waited for or not.
    int ScenesInFlight() const { return static_cast<int>(scenesInFlight.size()); }
    // Scenes of the chunk were left loaded by an unload that could not start;
    // they are unloaded once the chunk is idle and not wanted.
    bool HasLeftoverScenes(int index) const { return Flag(leftoverScenes, index); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Layer { Dirt, Trees, Environment };
    struct LayerInfo;
    static const LayerInfo& Info(Layer layer);

    static bool Flag(const std::vector<bool>& flags, int index) {
        return index >= 0 && index < static_cast<int>(flags.size()) && flags[static_cast<size_t>(index)];
    }
    // Empty when the list has no name at that index. Routines that wait keep a copy.
    static const std::string& LayerName(const std::vector<std::string>& names, int index);
    // Every layer of the chunk is absent or flagged in place.
    bool LayersInPlace(int index) const;

    void OnGraphicsQualityChanged(int32_t quality);
    void PrecomputeNeighbors();
    void BuildInitialAreaRequiredChunks();
    bool IsInitialAreaComplete() const;
    bool InInitialArea(int index) const { return Flag(initialAreaRequiredMask, index); }
    bool IsChunkWanted(int index) const { return Flag(preloadMask, index) || Flag(chunksToLoadMask, index); }
    bool CameraReady(float now) const;
    engine::Vector3 ReferencePosition(bool cameraReady) const;
    void Tick(float now);
    void CullChunksBehindCamera();
    void SortLoadQueue();
    int EffectiveConcurrencyLimit() const;
    void ProcessQueues();
    void StartChunkRoutine(int index, engine::Routine routine);
    struct RoutineSlot;
    void RecoverStuckChunks();

    // Scene loads in flight. A chunk's scene is loaded at most once: a load
    // asked for while one of the same scene is on its way waits for that one.
    // A load nobody waits for any more (timed out, or its routine stopped) is
    // settled when it arrives: kept for a loaded chunk that still wants it,
    // unloaded otherwise.
    struct SceneLoad {
        std::string name;
        int chunk = -1;
        std::shared_ptr<engine::AsyncOperation> operation;
        bool awaited = false;
    };
    struct AwaitedLoad;
    // The load of the scene on its way, else a new one (none when it cannot start).
    std::shared_ptr<engine::AsyncOperation> StartSceneLoad(int index, const std::string& name);
    void ReleaseSceneLoad(const std::shared_ptr<engine::AsyncOperation>& operation);
    void SettleArrivedScenes();
    // Unloads the chunk's scene when loaded; false when that cannot start,
    // which marks the chunk as having leftovers.
    bool UnloadLeftover(int index, const std::string& name);
    void SweepLeftovers();
    // The terrain and layer scene names of the chunk, empty where absent.
    std::vector<std::string> ScenesOfChunk(int index) const;

    // Callers of EnsureChunkLoadedAtPosition still waiting.
    struct ChunkWait {
        uint64_t id = 0;
        int chunk = -1;
        std::function<void()> onLoaded;
    };
    std::function<void()> TakeChunkWait(uint64_t id);
    void AnswerChunkWaitsNow();

    engine::Routine LoadChunk(int index);
    engine::Routine LoadLayer(int index, Layer layer);
    engine::Routine UnloadChunk(int index);
    engine::Routine LayerSpacing();
    engine::Routine RecoveryUnloadThenCooldown(int index);
    engine::Routine StartRecoveryCooldown(int index);
    engine::Routine WaitForChunkThenCall(int index, uint64_t waitId, float delay);

    // The mud set-up of freshly loaded scenes.
    static void InitMud(const std::vector<engine::GameObject*>& roots);
    void InitMudForTerrain(int index, engine::Scene terrain);

    // Physics freezing.
    void FreezeAllChunkPhysicsInitially();
    void FreezePhysicsInScene(engine::Scene scene, int index);
    void DisablePhysicsForObjectsInChunk(int index);
    void EnablePhysicsForObjectsInChunk(int index);
    void ListFrozenBody(int index, engine::Rigidbody* body);
    void UnlistFrozenBody(int index, engine::Rigidbody* body);

    int initialChunkIndex = -1;
    std::vector<ChunkState> chunkStates;
    std::vector<std::shared_ptr<engine::AsyncOperation>> loadingOperations;
    std::vector<engine::RoutineHandle> activeChunkCoroutines;
    std::vector<bool> recoveringChunks;
    std::vector<std::vector<int32_t>> neighborIndices;
    std::vector<bool> chunksToLoadMask;
    std::vector<bool> preloadMask;
    std::vector<bool> permanentlyFailed;
    int currentQualityGraphics = 2;
    int currentChunkIndex = -1;
    float nextUpdateTime = 0.0f;
    int lastMaskChunkIndex = -1;
    std::deque<int> loadQueue;
    std::deque<int> unloadQueue;
    std::vector<int> loadQueueSorted;
    int activeLoadCount = 0;
    bool isInitialized = false;
    bool initialPhaseComplete = false;
    bool initialAreaFullyLoadedFired = false;
    float initialAreaFullyLoadedTime = -1.0f;
    engine::Vector3 initialLoadPosition;
    std::vector<double> chunkOperationStartTime;
    std::vector<bool> hasTreesLoaded;
    std::vector<bool> hasDirtLoaded;
    std::vector<bool> hasEnvironmentLoaded;
    std::vector<float> lastVisibleTime;
    std::vector<int32_t> initialAreaRequiredIndices;
    std::vector<bool> initialAreaRequiredMask;
    std::vector<std::vector<engine::Ref<engine::Rigidbody>>> physicsDisabledForChunk;
    bool initialPhysicsFrozen = false;
    std::string currentLoadingStatusKey;
    std::vector<SceneLoad> scenesInFlight;
    std::vector<bool> leftoverScenes;
    std::vector<double> leftoverRetryTime;
    std::vector<ChunkWait> chunkWaits;
    uint64_t lastChunkWaitId = 0;

    GameWorld* qualitySource = nullptr;
    engine::EventToken qualityToken = 0;
};

} // namespace game
