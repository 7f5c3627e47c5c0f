/*
 * Streams a world cut into chunks, each a terrain scene with optional dirt, tree and environment
 * scenes. Init sizes the per-chunk arrays and picks the start chunk. Update then ticks at
 * intervals to choose the current chunk and rebuild the target mask and queues, and on each frame
 * settles late scenes, recovers stuck chunks and starts queued routines. The load and unload
 * coroutines share chunk states, routine handles and activeLoadCount with those steps. Rigid
 * bodies are held kinematic while the ground of their chunk is missing.
 */
#include "game/world/ChunkStreamingSystem.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "game/core/GameWorld.h"
#include "game/vehicles/CarView.h"
#include "game/world/ChunkStreamingSettings.h"
#include "game/world/LoadingStatusKeys.h"

#include <algorithm>
#include <cstdlib>

namespace game {

using engine::AsyncOperation;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::Log;
using engine::Rigidbody;
using engine::Scene;
using engine::SceneManager;
using engine::TextFormat;
using engine::Vector3;
using engine::Wait;
using Settings = ChunkStreamingSettings;

// Set by the latest instance to awake; OnDestroy clears it just when it still points to the dying
// one.
ChunkStreamingSystem* ChunkStreamingSystem::Instance = nullptr;

namespace {

void ResetInstance() { ChunkStreamingSystem::Instance = nullptr; }

// Longest wait of EnsureChunkLoadedAtPosition, real seconds.
constexpr double EnsureChunkTimeoutSeconds = 60.0;
// The start area may load this many chunks at once, whatever the limit.
constexpr int StartUpConcurrentLoads = 3;
// A tree scene held before activation stops at this progress.
constexpr float HeldLoadProgress = 0.9f;

// The clock for operation time-outs, stuck checks and leftover retries. Ticks, view grace and the
// start-area time use Time::UnscaledTime instead, so stamps from the two must not be compared.
double Now() { return engine::Time::RealtimeSinceStartup(); }

// Not done yet, and the time-out has not passed since t0.
bool Pending(const AsyncOperation& operation, double t0, double timeout) {
    // Turns false on completion and on time-out alike, so a caller that needs to know which must
    // test IsDone afterwards.
    return !operation.IsDone() && Now() - t0 < timeout;
}

// Any scene of that name is loaded (a second copy may be on its way).
bool IsSceneLoaded(const std::string& name) {
    // An empty name stands for a layer the chunk does not have, so it counts as not loaded.
    if (name.empty()) return false;
    for (int i = 0; i < SceneManager::SceneCount(); ++i) {
        Scene scene = SceneManager::GetSceneAt(i);
        if (scene.IsLoaded() && scene.Name() == name) return true;
    }
    return false;
}

void UnloadIfLoaded(const std::string& name) {
    if (IsSceneLoaded(name)) SceneManager::UnloadSceneAsync(name);
}

// Real seconds between two tries at unloading scenes an unload left behind.
constexpr double LeftoverRetrySeconds = 2.0;

Rigidbody* VehicleRigidbody(const CarView* car) { return car ? car->GetVehicleRigidbody() : nullptr; }

// Every rigid body under a root, inactive ones included.
std::vector<Rigidbody*> BodiesUnder(const GameObject& root) { return root.GetComponentsInChildren<Rigidbody>(true); }

// Calls visit(body) for every body of every loaded scene.
template <class F>
void ForEachBodyInLoadedScenes(F visit) {
    // The visitor runs in the middle of the walk over scenes and roots, so it should change bodies
    // and not load or unload scenes.
    for (int i = 0; i < SceneManager::SceneCount(); ++i) {
        Scene scene = SceneManager::GetSceneAt(i);
        if (!scene.IsValid() || !scene.IsLoaded()) continue;
        for (GameObject* root : scene.GetRootGameObjects())
            if (root)
                for (Rigidbody* body : BodiesUnder(*root)) visit(body);
    }
}

} // namespace

// ---------------------------------------------------------------- lifecycle

void ChunkStreamingSystem::Awake() {
    Instance = this;
    engine::StaticReset::Register(&ResetInstance);
}

void ChunkStreamingSystem::OnEnable() {
    // The world subscribed to is remembered, because GameWorld::Self may be a different one by the
    // time of OnDisable.
    qualitySource = GameWorld::Self;
    if (qualitySource)
        qualityToken = qualitySource->OnGraphicsQualityChanged.Subscribe(
            [this](int32_t quality) { OnGraphicsQualityChanged(quality); });
}

void ChunkStreamingSystem::OnDisable() {
    // The remembered world is called just while it is still GameWorld::Self, so one that has been
    // replaced is left alone.
    if (qualitySource && qualitySource == GameWorld::Self) qualitySource->OnGraphicsQualityChanged.Unsubscribe(qualityToken);
    qualitySource = nullptr;
    qualityToken = 0;
    // Switched off, the streamer loads nothing more: a caller waiting for a
    // chunk would wait in vain, or lose its answer with the stopped routine.
    AnswerChunkWaitsNow();
}

void ChunkStreamingSystem::OnDestroy() {
    // Cleared before the waits are answered, so their callbacks no longer find this streamer
    // through Instance.
    if (Instance == this) Instance = nullptr;
    AnswerChunkWaitsNow();
    for (size_t i = 0; i < chunkSceneNames.size(); ++i) {
        // Layers go before the terrain they stand on. The unloads are started here and not waited
        // for.
        const int index = static_cast<int>(i);
        UnloadIfLoaded(LayerName(dirtSceneNames, index));
        UnloadIfLoaded(LayerName(environmentSceneNames, index));
        UnloadIfLoaded(LayerName(treeSceneNames, index));
        UnloadIfLoaded(chunkSceneNames[i]);
    }
}

void ChunkStreamingSystem::OnGraphicsQualityChanged(int32_t quality) {
    // The range matches the ring sizes of ChunkGrid: away from the edges, quality 1 gives 4
    // neighbours, 2 gives 8 and 3 gives 24.
    currentQualityGraphics = std::clamp(quality, 1, 3);
    // The rings depend on the quality and the mask reads the rings, so they are rebuilt in this
    // order. Before Init the mask arrays have no size yet, hence the check below.
    if (!chunkCenters.empty()) PrecomputeNeighbors();
    if (isInitialized) UpdateTargetMask();
}

// ---------------------------------------------------------------- queries

ChunkGrid ChunkStreamingSystem::Grid() const {
    // Built anew at each call from the current width setting, whereas neighborIndices keeps the
    // rings as of the last PrecomputeNeighbors.
    return ChunkGrid(static_cast<int>(chunkCenters.size()), Settings::ChunksPerRow());
}

int ChunkStreamingSystem::GetChunkIndexAtPosition(Vector3 position) const {
    return ChunkGrid::Nearest(chunkCenters, position);
}

ChunkState ChunkStreamingSystem::GetChunkState(int index) const {
    // An index outside the world reads as Unloaded, so callers cannot tell it from a real chunk
    // that is not loaded.
    return IsValidChunkIndex(index) ? chunkStates[static_cast<size_t>(index)] : ChunkState::Unloaded;
}

bool ChunkStreamingSystem::HasChunkRoutine(int index) const {
    // Tests the size of the handle array itself, which is empty until Init has run.
    return index >= 0 && index < static_cast<int>(activeChunkCoroutines.size()) &&
           activeChunkCoroutines[static_cast<size_t>(index)].IsRunning();
}

const std::vector<int32_t>& ChunkStreamingSystem::NeighborIndices(int index) const {
    // The static empty list gives the returned reference something lasting to refer to. A
    // reference to a real ring holds until the next PrecomputeNeighbors.
    static const std::vector<int32_t> none;
    if (index < 0 || index >= static_cast<int>(neighborIndices.size())) return none;
    return neighborIndices[static_cast<size_t>(index)];
}

std::vector<int32_t> ChunkStreamingSystem::InitialAreaRequiredChunks() const { return initialAreaRequiredIndices; }

const std::string& ChunkStreamingSystem::LayerName(const std::vector<std::string>& names, int index) {
    static const std::string none;
    // Name lists may be shorter than the chunk list; a chunk past the end simply has no such
    // layer.
    if (index < 0 || index >= static_cast<int>(names.size())) return none;
    return names[static_cast<size_t>(index)];
}

// Ties together what the load code needs to treat the three layers alike. The entries are pointers
// to members, so one static table serves whichever instance is used with this->*.
struct ChunkStreamingSystem::LayerInfo {
    std::vector<std::string> ChunkStreamingSystem::*names;
    std::vector<bool> ChunkStreamingSystem::*flags;
    bool ChunkStreamingSystem::*disabled;
    // How log lines name the layer's scene.
    const char* label;
    const char* statusKey;
};

const ChunkStreamingSystem::LayerInfo& ChunkStreamingSystem::Info(Layer layer) {
    // The layer's value is the index into this table, so the rows must stay in the order of the
    // Layer values.
    static const LayerInfo Layers[] = {
        {&ChunkStreamingSystem::dirtSceneNames, &ChunkStreamingSystem::hasDirtLoaded,
         &ChunkStreamingSystem::debugDisableDirt, "Dirt", LoadingStatusKeys::Dirt},
        {&ChunkStreamingSystem::treeSceneNames, &ChunkStreamingSystem::hasTreesLoaded,
         &ChunkStreamingSystem::debugDisableTrees, "Tree", LoadingStatusKeys::Trees},
        {&ChunkStreamingSystem::environmentSceneNames, &ChunkStreamingSystem::hasEnvironmentLoaded,
         &ChunkStreamingSystem::debugDisableEnvironment, "Environment", LoadingStatusKeys::Environment},
    };
    return Layers[static_cast<int>(layer)];
}

bool ChunkStreamingSystem::LayersInPlace(int index) const {
    for (Layer layer : {Layer::Trees, Layer::Dirt, Layer::Environment}) {
        const LayerInfo& info = Info(layer);
        // A layer without a scene name is in place by definition. The flag is also set for a layer
        // that is disabled or failed to load, so true does not prove that its scene is there.
        if (!LayerName(this->*info.names, index).empty() && !Flag(this->*info.flags, index)) return false;
    }
    return true;
}

bool ChunkStreamingSystem::IsChunkFullyLoaded(int index) const {
    // The state turns Loaded as soon as the terrain is in, while the routine goes on with layers
    // and the closing delay. The routine check is what makes this answer wait for the end.
    return IsValidChunkIndex(index) && chunkStates[static_cast<size_t>(index)] == ChunkState::Loaded &&
           LayersInPlace(index) && !HasChunkRoutine(index);
}

bool ChunkStreamingSystem::IsChunkStreamingBusy() const {
    if (chunkStates.empty()) return false;
    // Covers a chunk that already reads Loaded while its routine still adds layers. The scan below
    // covers the opposite case, a chunk left in Loading by a routine that gave up.
    if (activeLoadCount > 0) return true;
    return std::any_of(chunkStates.begin(), chunkStates.end(), [](ChunkState s) {
        return s == ChunkState::Loading || s == ChunkState::Unloading || s == ChunkState::Activating;
    });
}

void ChunkStreamingSystem::NotifyLoadingStatusChanged(std::string key) {
    // Stored before the event goes out, so a listener that reads the current key sees the new one.
    // An empty key means there is no status.
    currentLoadingStatusKey = key;
    OnLoadingStatusChanged.Invoke(std::move(key));
}

// ---------------------------------------------------------------- set-up

void ChunkStreamingSystem::PrecomputeNeighbors() {
    const ChunkGrid grid = Grid();
    neighborIndices.assign(static_cast<size_t>(grid.Count()), {});
    // Each ring is worked out once here, so a lookup during mask building or sorting is a plain
    // array read.
    for (int i = 0; i < grid.Count(); ++i) neighborIndices[static_cast<size_t>(i)] = grid.Neighbors(i, currentQualityGraphics);
}

void ChunkStreamingSystem::BuildInitialAreaRequiredChunks() {
    initialAreaRequiredIndices.clear();
    // Without a valid start chunk the area is empty, and IsInitialAreaComplete then stays false.
    if (!IsValidChunkIndex(initialChunkIndex)) {
        initialAreaRequiredMask.clear();
        return;
    }
    initialAreaRequiredMask.assign(chunkStates.size(), false);
    // With 16 chunks in rows of 4 and start chunk 8, the area is 4, 8, 9 and 12; there is no left
    // cell because 8 sits in column 0.
    initialAreaRequiredIndices = Grid().CrossAround(initialChunkIndex);
    for (int32_t index : initialAreaRequiredIndices) initialAreaRequiredMask[static_cast<size_t>(index)] = true;
}

// Prepares the streamer but starts no load itself: it fills the mask and the queues, and the next
// Update starts the routines. Update ignores the streamer until isInitialized is set at the end,
// so a failed check below leaves it idle.
void ChunkStreamingSystem::Init() {
    currentChunkIndex = -1;
    initialChunkIndex = -1;
    GameWorld* world = GameWorld::Self;
    const GameData* data = world ? world->currentGameData.get() : nullptr;
    // Quality 2 stands in when there is no save data.
    currentQualityGraphics = data ? std::clamp(data->QualityGraphics, 1, 3) : 2;

    if (chunkSceneNames.empty()) {
        Log::Error("No chunk scenes assigned!");
        SetEnabled(false);
        return;
    }
    if (chunkCenters.empty()) {
        Log::Error("Chunk centers not assigned! Run 'Calculate Chunk Centers Automatically' in editor.");
        SetEnabled(false);
        return;
    }
    // An index found among the centres is used directly on the scene names and states, so the two
    // lists must match one to one.
    if (chunkCenters.size() != chunkSceneNames.size()) {
        Log::Error("Chunk centers count does not match chunk scenes count!");
        SetEnabled(false);
        return;
    }

    // From here on the per-chunk arrays share this length, and one valid index fits them all.
    const size_t n = chunkSceneNames.size();
    chunkStates.assign(n, ChunkState::Unloaded);
    loadingOperations.assign(n, nullptr);
    activeChunkCoroutines.assign(n, engine::RoutineHandle());
    recoveringChunks.assign(n, false);
    chunksToLoadMask.assign(n, false);
    preloadMask.assign(n, false);
    permanentlyFailed.assign(n, false);
    chunkOperationStartTime.assign(n, 0.0);
    hasTreesLoaded.assign(n, false);
    hasDirtLoaded.assign(n, false);
    hasEnvironmentLoaded.assign(n, false);
    // Starting from now gives each chunk a full grace period before it can be culled as out of
    // view.
    lastVisibleTime.assign(n, engine::Time::UnscaledTime());
    physicsDisabledForChunk.assign(n, {});
    leftoverScenes.assign(n, false);
    leftoverRetryTime.assign(n, 0.0);

    // Comes after physicsDisabledForChunk has been sized, because freezing writes into it. It
    // takes in the scenes that are already loaded.
    if (!initialPhysicsFrozen) {
        FreezeAllChunkPhysicsInitially();
        initialPhysicsFrozen = true;
    }

    for (int32_t index : Settings::PreloadChunkIndexes()) {
        if (!IsValidChunkIndex(index))
            Log::Warning(TextFormat::Format("Preload index {0} is out of range. Ignored.", index));
        else
            preloadMask[static_cast<size_t>(index)] = true;
    }

    PrecomputeNeighbors();
    // The first tick waits one interval, but the queue filled below is served from the first
    // Update on.
    nextUpdateTime = engine::Time::UnscaledTime() + Settings::UpdateInterval();

    // Start where the selected car was left out in the world, if it was.
    const VehicleData* record = nullptr;
    const GameConfig* config = world ? world->gameConfig.get() : nullptr;
    // The saved selection is checked against the car list before it is used as an index.
    if (config && data && data->SelectedVehicleIndex >= 0 &&
        data->SelectedVehicleIndex < static_cast<int32_t>(config->cars.size()))
        record = GameWorld::GetVehicleDataFromID(
            static_cast<int32_t>(config->cars[static_cast<size_t>(data->SelectedVehicleIndex)].CarID));
    // A squared length of 0.01 is a distance of 0.1 from the origin; anything closer counts as no
    // stored position.
    const bool leftOutside = record && record->isOutside && record->lastPosition.SqrMagnitude() > 0.01f;
    if (leftOutside) {
        // Also moves the current chunk, so the camera chunk and the start chunk agree from the
        // first mask on.
        currentChunkIndex = GetChunkIndexAtPosition(record->lastPosition);
        if (IsValidChunkIndex(currentChunkIndex)) initialChunkIndex = currentChunkIndex;
    }
    // The car's chunk comes first, then the configured one. The configured index may be out of
    // range too, so later code still tests initialChunkIndex.
    if (!IsValidChunkIndex(initialChunkIndex)) initialChunkIndex = Settings::DefaultInitialChunkIndex();
    if (!IsValidChunkIndex(currentChunkIndex)) currentChunkIndex = initialChunkIndex;

    BuildInitialAreaRequiredChunks();
    if (leftOutside)
        initialLoadPosition = record->lastPosition;
    else
        initialLoadPosition = IsValidChunkIndex(initialChunkIndex) ? chunkCenters[static_cast<size_t>(initialChunkIndex)]
                                                                    : Vector3::Zero();
    // Needs the rings, the start area and initialLoadPosition, so it comes after them.
    UpdateTargetMask();
    isInitialized = true;
}

// ---------------------------------------------------------------- the tick

void ChunkStreamingSystem::Update() {
    if (!isInitialized) return;
    const GameWorld* world = GameWorld::Self;
    // Once the start area has been reported, the camera is what the streamer follows; without it
    // there is nothing to follow and it switches itself off. Before that, initialLoadPosition does
    // the job and a missing camera is no obstacle.
    if (initialAreaFullyLoadedFired && (!world || !world->currentCameraTransform)) {
        SetEnabled(false);
        return;
    }
    const float now = engine::Time::UnscaledTime();
    if (now >= nextUpdateTime) Tick(now);
    // Before anything can look at a scene that arrived last frame.
    SettleArrivedScenes();
    // Runs before the queues, so a chunk put into recovery in this frame is already marked and is
    // not loaded again at once.
    RecoverStuckChunks();
    ProcessQueues();
}

bool ChunkStreamingSystem::CameraReady(float now) const {
    // With a delay of 1 s, a start area reported at 10 s lets the camera lead from 11 s on.
    return initialAreaFullyLoadedFired && initialAreaFullyLoadedTime >= 0.0f &&
           now - initialAreaFullyLoadedTime >= Settings::CameraCatchUpDelaySeconds();
}

Vector3 ChunkStreamingSystem::ReferencePosition(bool cameraReady) const {
    const GameWorld* world = GameWorld::Self;
    if (cameraReady && world && world->currentCameraTransform) return world->currentCameraTransform->Position();
    // Used until the camera is ready: the parked car's place, or else the centre of the start
    // chunk.
    return initialLoadPosition;
}

void ChunkStreamingSystem::Tick(float now) {
    // Counted from now and not from the planned time, so a long frame is followed by one tick, not
    // a burst of them.
    nextUpdateTime = now + Settings::UpdateInterval();
    const bool cameraReady = CameraReady(now);
    const int chunk = GetChunkIndexAtPosition(ReferencePosition(cameraReady));
    // Until the camera is ready the current chunk is pinned to the start chunk. With a delay of 1
    // s and a window of 3 s, moves within the start area count from 1 s and moves elsewhere from 3
    // s after the area was reported.
    if (!cameraReady) {
        if (IsValidChunkIndex(initialChunkIndex)) currentChunkIndex = initialChunkIndex;
    } else if (chunk != currentChunkIndex &&
               (now - initialAreaFullyLoadedTime >= Settings::SpawnSafeguardWindowSeconds() || InInitialArea(chunk))) {
        // Right after spawning the camera may still be settling: only moves
        // inside the start area count until the safeguard window is over.
        currentChunkIndex = chunk;
    }
    // Rebuilt on each tick during the first phase; after that, the tick rebuilds it when the
    // current chunk has changed.
    if (!initialPhaseComplete || currentChunkIndex != lastMaskChunkIndex) {
        UpdateTargetMask();
        lastMaskChunkIndex = currentChunkIndex;
    }
    if (initialPhaseComplete && !initialAreaFullyLoadedFired && IsInitialAreaComplete()) {
        // Flag and time are set before the event, so a listener already sees the new phase and the
        // event goes out once. The flag also lowers the concurrency limit.
        initialAreaFullyLoadedFired = true;
        initialAreaFullyLoadedTime = now;
        OnInitialAreaFullyLoaded.Invoke();
    }
    SweepLeftovers();
}

bool ChunkStreamingSystem::IsInitialAreaComplete() const {
    // An empty list must not count as complete, or the event would go out with nothing loaded.
    if (!IsValidChunkIndex(initialChunkIndex) || initialAreaRequiredIndices.empty()) return false;
    // Routines are not looked at here, unlike in IsChunkFullyLoaded: a chunk still in its closing
    // delay already counts.
    for (int32_t index : initialAreaRequiredIndices) {
        if (!IsValidChunkIndex(index) || chunkStates[static_cast<size_t>(index)] != ChunkState::Loaded ||
            !LayersInPlace(index))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- targets

void ChunkStreamingSystem::UpdateTargetMask() {
    // The mask and both queues are rebuilt from scratch, so entries from an earlier position do
    // not linger. Nothing is started here; ProcessQueues does that.
    std::fill(chunksToLoadMask.begin(), chunksToLoadMask.end(), false);
    const int n = ChunkCount();
    // With chunks disabled nothing is wanted: the load queue stays empty and loaded chunks go to
    // the unload queue.
    if (debugDisableChunks) {
        loadQueue.clear();
        unloadQueue.clear();
        for (int i = 0; i < n; ++i)
            if (!permanentlyFailed[static_cast<size_t>(i)] && chunkStates[static_cast<size_t>(i)] == ChunkState::Loaded)
                unloadQueue.push_back(i);
        return;
    }

    // A preloaded chunk is wanted only where it would be anyway; the preload
    // mark matters when a finished layer decides whether it is still wanted.
    if (initialPhaseComplete || !IsValidChunkIndex(initialChunkIndex)) {
        // The normal case: the current chunk and its ring. A neighbour index fits the mask because
        // rings are built from the same number of chunks.
        if (IsValidChunkIndex(currentChunkIndex)) {
            chunksToLoadMask[static_cast<size_t>(currentChunkIndex)] = true;
            for (int32_t neighbor : NeighborIndices(currentChunkIndex)) chunksToLoadMask[static_cast<size_t>(neighbor)] = true;
        }
    } else {
        // Until the start chunk has finished, just the start area is wanted, whatever the quality.
        for (int32_t index : initialAreaRequiredIndices)
            if (IsValidChunkIndex(index)) chunksToLoadMask[static_cast<size_t>(index)] = true;
    }

    // Must run between filling the mask and building the queues, since it takes chunks out of the
    // mask.
    CullChunksBehindCamera();

    loadQueue.clear();
    unloadQueue.clear();
    for (int i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (permanentlyFailed[k]) continue;
        // Chunks that are Loading or Unloading fit neither test and are left to their routines; a
        // later rebuild looks at them again.
        if (chunksToLoadMask[k] && chunkStates[k] == ChunkState::Unloaded)
            loadQueue.push_back(i);
        else if (!chunksToLoadMask[k] && chunkStates[k] == ChunkState::Loaded)
            unloadQueue.push_back(i);
    }
    // Sorting needs at least two entries, and SortLoadQueue reads the world without a null check,
    // so this test has to stay in front of it.
    if (loadQueue.size() <= 1 || !GameWorld::Self) return;
    SortLoadQueue();
}

// Takes chunks out of the mask when they have been out of view for the grace time. The current
// chunk and the cells touching it are spared, so it bears on the outer ring that quality 3 adds.
void ChunkStreamingSystem::CullChunksBehindCamera() {
    const GameWorld* world = GameWorld::Self;
    if (!initialPhaseComplete || currentQualityGraphics < 2 || !IsValidChunkIndex(currentChunkIndex) || !world ||
        !world->currentCameraTransform || chunksToLoadMask.size() != chunkCenters.size())
        return;
    const engine::Transform& camera = *world->currentCameraTransform;
    const Vector3 position = camera.Position();
    const Vector3 forward = camera.Forward().Normalized();
    const float grace = Settings::ViewCullGraceSeconds();
    const float now = engine::Time::UnscaledTime();
    // Limits for the cosine between view direction and chunk centre: -0.05 is about 93 degrees,
    // just behind the camera, and 0.26 is about 75 degrees, which already drops chunks at the
    // side.
    const float behindBelow = Settings::UnloadOnlyWhenBehindCamera() ? -0.05f : 0.26f;
    const ChunkGrid grid = Grid();
    const int row = grid.Row(currentChunkIndex);
    const int column = grid.Column(currentChunkIndex);
    for (int i = 0; i < ChunkCount(); ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!chunksToLoadMask[k] || i == currentChunkIndex) continue;
        // The larger of the row and column distances counts. A diagonal neighbour gives 1 and
        // stays; a chunk 2 rows and 1 column away gives 2 and is tested.
        if (std::max(std::abs(grid.Row(i) - row), std::abs(grid.Column(i) - column)) < 2) continue;
        const Vector3 toCenter = chunkCenters[k] - position;
        // Practically on top of the centre, the direction to it says nothing.
        if (toCenter.SqrMagnitude() < 1.0f) continue;
        const float dot = Vector3::Dot(forward, toCenter.Normalized());
        if (dot < behindBelow) {
            // With a grace of 2.5 s, a chunk last seen at 100 s can be dropped from 102.5 s on.
            // The stamp moves just when this method finds the chunk in view, so the time runs from
            // that rebuild.
            if (now - lastVisibleTime[k] >= grace) chunksToLoadMask[k] = false;
        } else {
            lastVisibleTime[k] = now;
        }
    }
}

void ChunkStreamingSystem::SortLoadQueue() {
    loadQueueSorted.assign(loadQueue.begin(), loadQueue.end());
    // Squared distances order the same way as real ones and save the root.
    auto distanceFrom = [this](Vector3 from, int index) {
        return Vector3::SqrDistance(from, chunkCenters[static_cast<size_t>(index)]);
    };
    if (initialPhaseComplete) {
        const Vector3 from = ReferencePosition(CameraReady(engine::Time::UnscaledTime()));
        // The queue was filled in index order and the sort is stable, so chunks at equal distance
        // keep the lower index first.
        std::stable_sort(loadQueueSorted.begin(), loadQueueSorted.end(),
                         [&](int a, int b) { return distanceFrom(from, a) < distanceFrom(from, b); });
        // Load first where the car will be soon, when it is already coming up.
        const GameWorld* world = GameWorld::Self;
        const Rigidbody* body = VehicleRigidbody(world->currentCarView.Get());
        const Vector3 velocity = body ? body->Velocity() : Vector3::Zero();
        const float lookAhead = Settings::PredictiveLoadSeconds();
        // A squared speed of 0.5 is about 0.7 units per second; a slower car counts as standing,
        // and its direction is ignored.
        if (lookAhead > 0.0f && velocity.SqrMagnitude() > 0.5f) {
            // At 20 units per second and a look-ahead of 2 s, this asks for the chunk 40 units
            // further along the car's path. The rotation below moves it to the front and keeps the
            // others in order: a, b, p, c becomes p, a, b, c.
            const int predicted = GetChunkIndexAtPosition(from + velocity * lookAhead);
            auto it = std::find(loadQueueSorted.begin(), loadQueueSorted.end(), predicted);
            if (IsValidChunkIndex(predicted) && predicted != currentChunkIndex && it != loadQueueSorted.end() &&
                it != loadQueueSorted.begin())
                std::rotate(loadQueueSorted.begin(), it, it + 1);
        }
    } else {
        // The start chunk ranks 0, its ring 1 and the rest 2. The start chunk comes first because
        // the first phase ends when its own routine has finished the layers.
        auto rank = [this](int index) {
            if (!IsValidChunkIndex(initialChunkIndex)) return 2;
            if (index == initialChunkIndex) return 0;
            const std::vector<int32_t>& ring = NeighborIndices(initialChunkIndex);
            return std::find(ring.begin(), ring.end(), index) != ring.end() ? 1 : 2;
        };
        std::stable_sort(loadQueueSorted.begin(), loadQueueSorted.end(), [&](int a, int b) {
            const int ra = rank(a);
            const int rb = rank(b);
            if (ra != rb) return ra < rb;
            // Within one rank, the chunk nearer to the start position wins.
            return distanceFrom(initialLoadPosition, a) < distanceFrom(initialLoadPosition, b);
        });
    }
    loadQueue.assign(loadQueueSorted.begin(), loadQueueSorted.end());
}

// ---------------------------------------------------------------- queues

int ChunkStreamingSystem::EffectiveConcurrencyLimit() const {
    // A configured limit of 1 becomes 3 until the start area is reported and then drops back to 1;
    // a limit of 5 stays 5 throughout.
    const int limit = Settings::MaxConcurrentLoads();
    return initialAreaFullyLoadedFired ? limit : std::max(limit, StartUpConcurrentLoads);
}

// Starts queued routines up to the limit. Loads and unloads draw on the same activeLoadCount,
// which RoutineSlot raises while the routine starts, so the loop conditions see the new value at
// once.
void ChunkStreamingSystem::ProcessQueues() {
    activeLoadCount = std::max(activeLoadCount, 0);
    const int limit = EffectiveConcurrencyLimit();
    while (!loadQueue.empty() && activeLoadCount < limit) {
        // An entry may be out of date by now, so the chunk's condition is checked again. A skipped
        // entry is dropped; a later mask rebuild or the end of a recovery cooldown can queue it
        // anew.
        const int index = loadQueue.front();
        loadQueue.pop_front();
        const size_t k = static_cast<size_t>(index);
        if (chunkStates[k] != ChunkState::Unloaded || permanentlyFailed[k] || loadingOperations[k] ||
            recoveringChunks[k] || HasChunkRoutine(index))
            continue;
        StartChunkRoutine(index, LoadChunk(index));
    }
    // Unloads wait until no load is pending.
    if (!loadQueue.empty() || activeLoadCount >= limit) return;
    // Shares the limit with loads. The state and routine checks keep an unload from starting while
    // the chunk's own load routine is still adding layers.
    while (!unloadQueue.empty() && activeLoadCount < limit) {
        const int index = unloadQueue.front();
        unloadQueue.pop_front();
        if (chunkStates[static_cast<size_t>(index)] == ChunkState::Loaded && !HasChunkRoutine(index))
            StartChunkRoutine(index, UnloadChunk(index));
    }
}

void ChunkStreamingSystem::StartChunkRoutine(int index, engine::Routine routine) {
    // StartCoroutine runs the routine up to its first wait, so chunk state and activeLoadCount may
    // already have changed when it returns.
    engine::RoutineHandle handle = StartCoroutine(std::move(routine));
    // A routine that ended before its first wait has already finished itself.
    if (handle.IsRunning()) activeChunkCoroutines[static_cast<size_t>(index)] = handle;
}

// A load or unload routine's place in activeLoadCount, held for as long as
// the routine's frame lives: it is given back exactly once, whether the
// routine finishes, gives up, or is stopped from outside.
struct ChunkStreamingSystem::RoutineSlot {
    ChunkStreamingSystem& owner;
    size_t index;
    RoutineSlot(ChunkStreamingSystem& owner_, int index_) : owner(owner_), index(static_cast<size_t>(index_)) {
        ++owner.activeLoadCount;
    }
    // Clearing the handle here makes HasChunkRoutine turn false as the frame goes, on each way
    // out, including an early co_return.
    ~RoutineSlot() {
        --owner.activeLoadCount;
        owner.activeChunkCoroutines[index] = engine::RoutineHandle();
    }
    // A copy would give the same place back twice.
    RoutineSlot(const RoutineSlot&) = delete;
    RoutineSlot& operator=(const RoutineSlot&) = delete;
};

// Held by a routine while it waits for a scene load.
struct ChunkStreamingSystem::AwaitedLoad {
    ChunkStreamingSystem& owner;
    std::shared_ptr<AsyncOperation> operation;
    // Marks the load as awaited, which tells SettleArrivedScenes to leave the scene to the waiting
    // routine.
    AwaitedLoad(ChunkStreamingSystem& owner_, std::shared_ptr<AsyncOperation> operation_)
        : owner(owner_), operation(std::move(operation_)) {
        for (SceneLoad& load : owner.scenesInFlight)
            if (load.operation == operation) load.awaited = true;
    }
    // Runs on arrival, on time-out and when the routine is stopped, so a load that is still under
    // way is handed back in each case.
    ~AwaitedLoad() { owner.ReleaseSceneLoad(operation); }
    AwaitedLoad(const AwaitedLoad&) = delete;
    AwaitedLoad& operator=(const AwaitedLoad&) = delete;
};

// ---------------------------------------------------------------- load and unload

engine::Routine ChunkStreamingSystem::LayerSpacing() {
    // The two waits follow one another: with 4 frames and 0.15 s, four frames pass first and then
    // 0.15 s. Zero or less skips the wait concerned.
    const int frames = Settings::FramesBetweenLayers();
    if (frames > 0) co_await Wait::Frames(frames);
    const float delay = Settings::DelayBetweenLayersSeconds();
    if (delay > 0.0f) co_await Wait::RealSeconds(delay);
}

// Brings in the terrain, releases the bodies waiting for it, then adds the layers one by one. The
// chunk reads Loaded from the terrain on, so whoever needs the finished chunk must also look at
// the routine.
engine::Routine ChunkStreamingSystem::LoadChunk(int index) {
    const size_t k = static_cast<size_t>(index);
    // A copy held in the coroutine frame, so it lasts across the waits.
    const std::string name = chunkSceneNames[k];
    // Taken before the first wait, so ProcessQueues counts this load when it decides on the next
    // one.
    RoutineSlot slot(*this, index);
    chunkStates[k] = ChunkState::Loading;
    // RecoverStuckChunks measures from this stamp; setting Loading without it would let an old
    // time trigger a recovery.
    chunkOperationStartTime[k] = Now();
    NotifyLoadingStatusChanged(LoadingStatusKeys::Terrain);
    // What an unload left behind is taken as it is by this load.
    leftoverScenes[k] = false;
    // The layers' files parse on worker threads while the terrain comes in.
    for (Layer layer : {Layer::Dirt, Layer::Trees, Layer::Environment}) {
        const LayerInfo& info = Info(layer);
        const std::string layerName = LayerName(this->*info.names, index);
        if (!(this->*info.disabled) && !layerName.empty() && !IsSceneLoaded(layerName))
            SceneManager::PrefetchScene(layerName);
    }

    // A terrain scene still loaded from an unload that could not start is
    // taken as it is rather than loaded a second time.
    if (!IsSceneLoaded(name)) {
        std::shared_ptr<AsyncOperation> operation = StartSceneLoad(index, name);
        // No operation means the load could not even start. The mark keeps the chunk out of the
        // queues until Init clears it, instead of trying again on each rebuild.
        if (!operation) {
            NotifyLoadingStatusChanged({});
            Log::Error("Failed to load chunk: " + name + " — marking as permanently failed.");
            permanentlyFailed[k] = true;
            chunkStates[k] = ChunkState::Unloaded;
            co_return;
        }
        operation->SetAllowSceneActivation(true);
        // While this is set, ProcessQueues will not start another load for the chunk.
        loadingOperations[k] = operation;
        AwaitedLoad awaited(*this, operation);
        const double t0 = Now();
        const float timeout = Settings::LoadTimeoutSeconds();
        while (Pending(*operation, t0, timeout)) co_await Wait::NextFrame();
        // Which limit acts first depends on the settings: with the fallbacks, the stuck check at
        // 10 s stops this routine before the load time-out of 20 s is reached.
        if (!operation->IsDone()) {
            // Left Loading: the stuck check resets the chunk later.
            NotifyLoadingStatusChanged({});
            Log::Warning(TextFormat::Format(
                "Chunk '{0}' did not finish loading in {1}s (add to Build Settings?). Marking failed.", name, timeout));
            permanentlyFailed[k] = true;
            loadingOperations[k].reset();
            co_return;
        }
    }

    // Set before the layers arrive; from here on the stuck check no longer applies to this chunk.
    chunkStates[k] = ChunkState::Loaded;
    chunkOperationStartTime[k] = Now();
    Scene terrain = SceneManager::GetSceneByName(name);
    if (!terrain.IsValid()) {
        NotifyLoadingStatusChanged({});
        Log::Error("Loaded scene " + name + " is invalid!");
        chunkStates[k] = ChunkState::Unloaded;
        loadingOperations[k].reset();
        co_return;
    }
    // Bodies stay kinematic from here until the release two frames later, so none of them falls
    // while the terrain and its mud are being set up.
    FreezePhysicsInScene(terrain, index);
    co_await Wait::NextFrame();
    InitMudForTerrain(index, terrain);
    co_await Wait::NextFrame();
    // Also frees bodies listed for this chunk earlier, such as those frozen at set-up or cars that
    // spawned before the ground was there.
    EnablePhysicsForObjectsInChunk(index);
    co_await Wait::NextFrame();
    // Goes out when terrain and physics are ready but before the layers, so listeners must not
    // count on dirt, trees or environment objects yet.
    OnChunkLoaded.Invoke(index);
    co_await LayerSpacing();

    for (Layer layer : {Layer::Dirt, Layer::Trees, Layer::Environment}) {
        // One layer at a time, with a pause after each, so their activation costs do not fall into
        // the same frame.
        co_await LoadLayer(index, layer);
        co_await LayerSpacing();
    }

    if (!initialPhaseComplete && index == initialChunkIndex) {
        // Widens the target from the start area to the current chunk and its ring. It is set
        // before the event so that listeners already see the new phase.
        initialPhaseComplete = true;
        OnInitialChunkLoaded.Invoke();
    }
    const float closingDelay = Settings::DelayAfterChunkLoaded();
    // The routine keeps its place in activeLoadCount during this delay, so it also holds back the
    // next load when the limit is reached.
    if (closingDelay > 0.0f) co_await Wait::RealSeconds(closingDelay);
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();

    NotifyLoadingStatusChanged({});
    loadingOperations[k].reset();
    // Bodies listed while the layers loaded (a car spawned meanwhile) would
    // otherwise wait for a release step that has already run.
    EnablePhysicsForObjectsInChunk(index);
}

// Loads one layer scene and records it as in place. It runs inside LoadChunk, which holds the
// chunk's slot, so it takes none of its own.
engine::Routine ChunkStreamingSystem::LoadLayer(int index, Layer layer) {
    const LayerInfo& info = Info(layer);
    const size_t k = static_cast<size_t>(index);
    NotifyLoadingStatusChanged(info.statusKey);
    const std::string name = LayerName(this->*info.names, index);
    if (this->*info.disabled || name.empty()) {
        (this->*info.flags)[k] = true;
        // A layer that is switched off or has no scene counts as in place, or the start area would
        // wait for it without end.
        co_return;
    }
    // A layer an unload could not remove, or one that arrived late for a
    // loaded chunk, is taken as it is rather than loaded a second time.
    std::shared_ptr<AsyncOperation> operation = IsSceneLoaded(name) ? nullptr : StartSceneLoad(index, name);
    if (operation) {
        // Lives to the end of this block, so the load is handed back before the flag is set below.
        AwaitedLoad awaited(*this, operation);
        const float timeout = Settings::LoadTimeoutSeconds();
        const bool defer = layer == Layer::Trees && Settings::DeferTreeSceneActivation();
        // Set right after the start, so that a deferred tree scene is held and cannot activate on
        // its own.
        operation->SetAllowSceneActivation(!defer);
        // One start time serves both loops, so the time spent holding the trees back counts
        // against the same time-out.
        const double t0 = Now();
        if (defer) {
            // Load in the background, then activate a little later, to spread
            // the cost of the heaviest layer over more frames.
            while (operation->Progress() < HeldLoadProgress && Now() - t0 < timeout) co_await Wait::NextFrame();
            const int frames = Settings::FramesBeforeTreeActivation();
            if (frames > 0) co_await Wait::Frames(frames);
            const float delay = Settings::DelayBeforeTreeActivationSeconds();
            if (delay > 0.0f) co_await Wait::RealSeconds(delay);
            // Reached after a time-out as well: a load that stays held could not become done.
            operation->SetAllowSceneActivation(true);
        }
        while (Pending(*operation, t0, timeout)) co_await Wait::NextFrame();
        if (!operation->IsDone()) {
            // The scene may still arrive later. SettleArrivedScenes then keeps it if the chunk is
            // loaded and wanted, and unloads it otherwise.
            Log::Warning(TextFormat::Format("{0} scene '{1}' did not finish loading in {2}s (add to Build Settings?).",
                                            info.label, name, timeout));
        } else if (layer == Layer::Dirt) {
            // The dirt objects can be looked up just once the scene is in.
            Scene scene = SceneManager::GetSceneByName(name);
            if (scene.IsValid()) InitMud(scene.GetRootGameObjects());
        }
    } else if (layer == Layer::Dirt && IsSceneLoaded(name)) {
        // No load was started here because the scene was there already; its mud still needs the
        // set-up step.
        InitMud(SceneManager::GetSceneByName(name).GetRootGameObjects());
    }
    // A layer that could not load is counted as in place all the same, so one
    // bad layer scene cannot keep its chunk, and the start area, waiting.
    if (IsChunkWanted(index)) (this->*info.flags)[k] = true;
}

// Takes a chunk down in the reverse sense of loading: physics first, then the layers, then the
// terrain. The slot blocks a new load of the same chunk until the routine has ended.
engine::Routine ChunkStreamingSystem::UnloadChunk(int index) {
    const size_t k = static_cast<size_t>(index);
    RoutineSlot slot(*this, index);
    chunkStates[k] = ChunkState::Unloading;
    chunkOperationStartTime[k] = Now();
    // Cleared before the first wait, so LayersInPlace does not report layers that are about to go.
    hasTreesLoaded[k] = false;
    hasDirtLoaded[k] = false;
    hasEnvironmentLoaded[k] = false;
    NotifyLoadingStatusChanged(LoadingStatusKeys::Unloading);
    // Must come before the terrain goes, or bodies standing on the chunk would fall once the
    // ground is gone.
    DisablePhysicsForObjectsInChunk(index);

    struct Part {
        const char* label;
        std::string name;
    };
    const Part parts[] = {
        {"Environment", LayerName(environmentSceneNames, index)},
        {"Tree", LayerName(treeSceneNames, index)},
        {"Dirt", LayerName(dirtSceneNames, index)},
        {"Chunk", chunkSceneNames[k]},
    };
    for (const Part& part : parts) {
        // The terrain is recognised by its position as the last entry, so the order of the table
        // matters.
        const bool terrain = &part == &parts[3];
        // Also skips layers the chunk does not have, since an empty name counts as not loaded.
        if (!IsSceneLoaded(part.name)) continue;
        std::shared_ptr<AsyncOperation> operation = SceneManager::UnloadSceneAsync(part.name);
        if (!operation) {
            // Left behind: taken as it is by the next load, or unloaded
            // later if the chunk is not wanted meanwhile.
            leftoverScenes[k] = true;
            continue;
        }
        // Just the terrain's operation is published; as long as it is set, ProcessQueues will not
        // load the chunk.
        if (terrain) loadingOperations[k] = operation;
        const double t0 = Now();
        // Each scene gets its own time-out, while the stuck check measures the whole unload from
        // the stamp at the top.
        const float timeout = Settings::UnloadTimeoutSeconds();
        while (Pending(*operation, t0, timeout)) co_await Wait::NextFrame();
        if (!operation->IsDone())
            Log::Warning(TextFormat::Format("{0} scene '{1}' did not unload in {2}s.", part.label, part.name, timeout));
    }
    NotifyLoadingStatusChanged({});
    // Unloaded even when the terrain could not be unloaded: its layers are
    // gone, and the next load takes the terrain as it is and adds them again.
    chunkStates[k] = ChunkState::Unloaded;
    loadingOperations[k].reset();
}

// ---------------------------------------------------------------- recovery

void ChunkStreamingSystem::RecoverStuckChunks() {
    if (chunkOperationStartTime.empty() || chunkSceneNames.empty() || chunkStates.empty()) return;
    const double now = Now();
    const float stuckAfter = Settings::StuckStateTimeoutSeconds();
    for (int i = 0; i < ChunkCount(); ++i) {
        const size_t k = static_cast<size_t>(i);
        const ChunkState state = chunkStates[k];
        // A chunk that reads Loaded is passed over, even if its routine is still busy with layers.
        if (state != ChunkState::Loading && state != ChunkState::Unloading && state != ChunkState::Activating) continue;
        const double stuckFor = now - chunkOperationStartTime[k];
        // With a limit of 10 s, a load stamped at 50 s is recovered from 60 s on.
        if (stuckFor < stuckAfter) continue;
        const std::string& name = chunkSceneNames[k];
        Log::Warning(TextFormat::Format("Chunk {0} ({1}) stuck in {2} for {3:F1}s — recovering.", i, name,
                                        ChunkStateName(state), stuckFor));
        // A stopped routine gives its place in activeLoadCount back itself;
        // one that already gave up (a load time-out) is not counted twice.
        if (HasChunkRoutine(i)) StopCoroutine(activeChunkCoroutines[k]);
        // A stopped routine has cleared its handle already; this covers one that had ended before.
        activeChunkCoroutines[k] = engine::RoutineHandle();
        // Without this reset ProcessQueues would skip the chunk for good, since it treats a set
        // operation as work under way.
        loadingOperations[k].reset();
        chunkStates[k] = ChunkState::Unloaded;
        if (state == ChunkState::Unloading) {
            // The interrupted unload may have left layers behind; the next
            // load would bring in a second copy of them.
            for (const std::string& scene : ScenesOfChunk(i)) UnloadLeftover(i, scene);
            // The cooldown marks the chunk as recovering in its first step, so no separate mark is
            // needed in this branch.
            StartCoroutine(StartRecoveryCooldown(i));
        } else {
            // Marked here because the branch that unloads first reaches the cooldown, which sets
            // the mark itself, just after its wait. Without it a new load could start during the
            // unload.
            recoveringChunks[k] = true;
            if (IsSceneLoaded(name))
                StartCoroutine(RecoveryUnloadThenCooldown(i));
            else
                StartCoroutine(StartRecoveryCooldown(i));
        }
    }
}

// Removes a terrain scene that arrived although its load was given up, then lets the cooldown run.
engine::Routine ChunkStreamingSystem::RecoveryUnloadThenCooldown(int index) {
    const size_t k = static_cast<size_t>(index);
    std::shared_ptr<AsyncOperation> operation = SceneManager::UnloadSceneAsync(chunkSceneNames[k]);
    // The unload could not start, so SweepLeftovers tries again later, unless the next load takes
    // the scene as it is.
    if (!operation) leftoverScenes[k] = true;
    if (operation) {
        const double t0 = Now();
        const float timeout = Settings::UnloadTimeoutSeconds();
        while (Pending(*operation, t0, timeout)) co_await Wait::NextFrame();
    }
    // Runs after a time-out or a refused unload too, as this is what clears the recovering mark.
    co_await StartRecoveryCooldown(index);
}

// Keeps ProcessQueues away from the chunk for a while after a failure, then appends it to the end
// of the load queue if it is still wanted and not queued yet.
engine::Routine ChunkStreamingSystem::StartRecoveryCooldown(int index) {
    const size_t k = static_cast<size_t>(index);
    recoveringChunks[k] = true;
    co_await Wait::RealSeconds(Settings::RecoveryCooldownSeconds());
    recoveringChunks[k] = false;
    // Still wanted: back in the queue, not left until the view moves on.
    if (Flag(chunksToLoadMask, index) && chunkStates[k] == ChunkState::Unloaded && !permanentlyFailed[k] &&
        std::find(loadQueue.begin(), loadQueue.end(), index) == loadQueue.end())
        loadQueue.push_back(index);
}

// ---------------------------------------------------------------- scenes in flight

std::shared_ptr<AsyncOperation> ChunkStreamingSystem::StartSceneLoad(int index, const std::string& name) {
    // A load whose routine gave up or was stopped carries on in the engine. Asking for the same
    // scene joins that load, since a second one would bring in a second copy.
    for (SceneLoad& load : scenesInFlight) {
        if (load.name != name || load.operation->IsDone()) continue;
        // The scene now belongs to whoever asked last; SettleArrivedScenes judges it by this
        // chunk.
        load.chunk = index;
        return load.operation;
    }
    std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
    // Starts out as not awaited; the calling routine creates its AwaitedLoad before its first
    // wait, so the record is not settled in between.
    if (operation) scenesInFlight.push_back({name, index, operation, false});
    return operation;
}

// Ends a routine's claim on a load. A finished one is struck off the list, and an unfinished one
// stays there for SettleArrivedScenes.
void ChunkStreamingSystem::ReleaseSceneLoad(const std::shared_ptr<AsyncOperation>& operation) {
    auto it = std::find_if(scenesInFlight.begin(), scenesInFlight.end(),
                           [&](const SceneLoad& load) { return load.operation == operation; });
    if (it == scenesInFlight.end()) return;
    if (operation->IsDone()) {
        // It arrived while waited for: the routine has taken it.
        scenesInFlight.erase(it);
        return;
    }
    it->awaited = false;
    // A load held before activation would never arrive to be settled.
    operation->SetAllowSceneActivation(true);
}

// Deals with scenes that arrived after their routine had stopped waiting: a late layer may stay,
// other scenes are unloaded.
void ChunkStreamingSystem::SettleArrivedScenes() {
    for (size_t i = 0; i < scenesInFlight.size();) {
        const SceneLoad& load = scenesInFlight[i];
        if (load.awaited || !load.operation->IsDone()) {
            ++i;
            continue;
        }
        // Copied because the erase below would leave the reference pointing at another entry. The
        // index is not advanced after it, as the next entry has moved into this place.
        const SceneLoad arrived = load;
        scenesInFlight.erase(scenesInFlight.begin() + static_cast<std::ptrdiff_t>(i));
        if (arrived.operation->IsCancelled() || !IsSceneLoaded(arrived.name) || !IsValidChunkIndex(arrived.chunk))
            continue;
        const size_t k = static_cast<size_t>(arrived.chunk);
        // Late terrain is not kept: the routine that would have frozen its bodies, set up its mud
        // and added its layers is gone.
        const bool terrain = arrived.name == chunkSceneNames[k];
        // A late layer of a loaded chunk that still wants it is where it belongs.
        if (!terrain && chunkStates[k] == ChunkState::Loaded && IsChunkWanted(arrived.chunk)) continue;
        Log::Warning(TextFormat::Format("Scene '{0}' arrived after chunk {1} stopped waiting for it; unloading it.",
                                        arrived.name, arrived.chunk));
        UnloadLeftover(arrived.chunk, arrived.name);
    }
}

// Returns true when the scene is absent or its unload has started. Otherwise it marks the chunk,
// so that SweepLeftovers tries again.
bool ChunkStreamingSystem::UnloadLeftover(int index, const std::string& name) {
    if (!IsSceneLoaded(name) || SceneManager::UnloadSceneAsync(name)) return true;
    leftoverScenes[static_cast<size_t>(index)] = true;
    return false;
}

std::vector<std::string> ChunkStreamingSystem::ScenesOfChunk(int index) const {
    std::vector<std::string> names;
    // Layers come first and the terrain last, the same order as in UnloadChunk. The pointers refer
    // to stored names, so just the names that are kept get copied.
    for (const std::string* name : {&LayerName(environmentSceneNames, index), &LayerName(treeSceneNames, index),
                                    &LayerName(dirtSceneNames, index), &chunkSceneNames[static_cast<size_t>(index)]})
        if (!name->empty()) names.push_back(*name);
    return names;
}

void ChunkStreamingSystem::SweepLeftovers() {
    const double now = Now();
    for (int i = 0; i < ChunkCount(); ++i) {
        const size_t k = static_cast<size_t>(i);
        // The retry time spaces the attempts: after a sweep at 30 s, the next one for this chunk
        // comes at 32 s or later.
        if (!leftoverScenes[k] || now < leftoverRetryTime[k]) continue;
        // A load or unload under way, or one to come, deals with them.
        if (chunkStates[k] != ChunkState::Unloaded || HasChunkRoutine(i) || recoveringChunks[k]) continue;
        // A wanted chunk will be loaded again and takes the scenes as they are. One that failed
        // for good will not, so its scenes are cleared away.
        if (IsChunkWanted(i) && !permanentlyFailed[k]) continue;
        // Cleared before the attempts, because UnloadLeftover sets it again for a scene that still
        // refuses to go.
        leftoverScenes[k] = false;
        for (const std::string& name : ScenesOfChunk(i)) UnloadLeftover(i, name);
        leftoverRetryTime[k] = now + LeftoverRetrySeconds;
    }
}

// ---------------------------------------------------------------- public operations

void ChunkStreamingSystem::EnsureChunkLoadedAtPosition(Vector3 worldPos, std::function<void()> onLoaded,
                                                       float delayAfterFullyLoaded) {
    // Steers the streamer to the chunk at a position and calls back when it is ready. Where
    // waiting makes no sense, the callback runs at once, inside this call, so the caller must be
    // prepared for that.
    if (!onLoaded) return;
    if (chunkCenters.empty() || chunkStates.empty() || !isInitialized) {
        onLoaded();
        return;
    }
    const int index = GetChunkIndexAtPosition(worldPos);
    if (!IsValidChunkIndex(index)) {
        onLoaded();
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning(TextFormat::Format("The chunk streamer is switched off; not waiting for chunk {0} ({1}).", index,
                                        chunkSceneNames[static_cast<size_t>(index)]));
        onLoaded();
        return;
    }
    // Makes the chunk the centre of the target mask, which puts it into the load queue if it is
    // not loaded yet.
    currentChunkIndex = index;
    UpdateTargetMask();
    // An id is used because positions in chunkWaits shift when other waits are removed.
    const uint64_t id = ++lastChunkWaitId;
    // The callback is kept in this list and not in the coroutine, so it can still be answered when
    // the routine is stopped.
    chunkWaits.push_back({id, index, std::move(onLoaded)});
    StartCoroutine(WaitForChunkThenCall(index, id, delayAfterFullyLoaded));
}

engine::Routine ChunkStreamingSystem::WaitForChunkThenCall(int index, uint64_t waitId, float delay) {
    // Requires the routine to have ended, so the callback comes after the layers and the closing
    // delay, not right after the terrain.
    auto ready = [this, index] {
        return chunkStates[static_cast<size_t>(index)] == ChunkState::Loaded && !HasChunkRoutine(index);
    };
    // True once the wait has left the list, which happens when AnswerChunkWaitsNow has already
    // called back.
    auto answered = [this, waitId] {
        return std::none_of(chunkWaits.begin(), chunkWaits.end(), [&](const ChunkWait& w) { return w.id == waitId; });
    };
    const double t0 = Now();
    while (!ready() && !answered() && Now() - t0 < EnsureChunkTimeoutSeconds) co_await Wait::NextFrame();
    // Leaves without a second call when the wait was answered from elsewhere.
    if (answered()) co_return;
    if (!ready())
        Log::Warning(TextFormat::Format("Chunk {0} ({1}) did not load within {2}s; going on without it.", index,
                                        chunkSceneNames[static_cast<size_t>(index)], EnsureChunkTimeoutSeconds));
    // Applies after a time-out as well.
    if (delay > 0.0f) co_await Wait::RealSeconds(delay);
    co_await Wait::NextFrame();
    // Taken from the list again because the wait may have been answered during the delay; the
    // function is then empty and nothing is called.
    if (std::function<void()> onLoaded = TakeChunkWait(waitId)) onLoaded();
}

// Removes the wait before its callback runs, so a callback that adds a new wait does not disturb
// the entry being answered. An unknown id gives an empty function.
std::function<void()> ChunkStreamingSystem::TakeChunkWait(uint64_t id) {
    auto it = std::find_if(chunkWaits.begin(), chunkWaits.end(), [&](const ChunkWait& w) { return w.id == id; });
    if (it == chunkWaits.end()) return {};
    std::function<void()> onLoaded = std::move(it->onLoaded);
    chunkWaits.erase(it);
    return onLoaded;
}

void ChunkStreamingSystem::AnswerChunkWaitsNow() {
    // Taken first: a callback may ask for another chunk.
    std::vector<ChunkWait> waits;
    // Emptying the list first also makes the waiting routines see themselves as answered, so none
    // of these callbacks runs twice.
    waits.swap(chunkWaits);
    for (ChunkWait& wait : waits) {
        Log::Warning(TextFormat::Format(
            "The chunk streamer was switched off while waiting for chunk {0} ({1}); going on without it.", wait.chunk,
            chunkSceneNames[static_cast<size_t>(wait.chunk)]));
        if (wait.onLoaded) wait.onLoaded();
    }
}

// ---------------------------------------------------------------- mud

std::vector<GameObject*> ChunkStreamingSystem::CollectMudContainers(const std::vector<GameObject*>& roots) {
    // Looks among direct children and tries "Dirts" on all of them before "Dirt", so the plural
    // wins when both exist.
    auto containerUnder = [](const engine::Transform& parent) -> GameObject* {
        for (const char* name : {"Dirts", "Dirt"})
            for (engine::Transform* child : parent.Children())
                if (child->GetGameObject().GetName() == name) return &child->GetGameObject();
        return nullptr;
    };
    std::vector<GameObject*> out;
    for (GameObject* root : roots) {
        if (!root) continue;
        // Tells whether this root added a container through its children. If not, the root's own
        // dirt child is used, or else the root itself, so each non-null root gives at least one
        // entry.
        const size_t before = out.size();
        for (engine::Transform* child : root->GetTransform().Children())
            if (GameObject* container = containerUnder(*child)) out.push_back(container);
        if (out.size() != before) continue;
        GameObject* own = containerUnder(root->GetTransform());
        out.push_back(own ? own : root);
    }
    return out;
}

void ChunkStreamingSystem::InitMud(const std::vector<GameObject*>& roots) {
    // The per-container set-up is empty for now: the mud surfaces set
    // themselves up. This is where chunk-wide mud preparation would go.
    for ([[maybe_unused]] GameObject* container : CollectMudContainers(roots)) {
    }
}

void ChunkStreamingSystem::InitMudForTerrain(int index, Scene terrain) {
    if (terrain.IsValid()) InitMud(terrain.GetRootGameObjects());
    // Also covers an object named after the chunk scene, which may lie outside the terrain scene's
    // roots.
    if (GameObject* named = GameObject::Find(chunkSceneNames[static_cast<size_t>(index)])) InitMud({named});
    // For the start chunk the active scene is searched too, as it may hold mud that belongs to no
    // chunk scene.
    if (index == initialChunkIndex) {
        Scene active = SceneManager::GetActiveScene();
        if (active.IsValid()) InitMud(active.GetRootGameObjects());
    }
}

// Static, so callers need no streamer at hand; it works through Instance and returns quietly when
// there is no streamer, no dirt layer or no loaded dirt scene at that position.
void ChunkStreamingSystem::ForceInitMudAtPosition(Vector3 worldPos) {
    ChunkStreamingSystem* streamer = Instance;
    if (!streamer || streamer->chunkSceneNames.empty()) return;
    const int index = streamer->GetChunkIndexAtPosition(worldPos);
    if (!streamer->IsValidChunkIndex(index)) return;
    const std::string name = LayerName(streamer->dirtSceneNames, index);
    if (name.empty()) return;
    Scene scene = SceneManager::GetSceneByName(name);
    if (!scene.IsValid() || !scene.IsLoaded()) return;
    InitMud(scene.GetRootGameObjects());
    // Marks the dirt as in place, which LayersInPlace and thus the start-area check take into
    // account.
    streamer->hasDirtLoaded[static_cast<size_t>(index)] = true;
}

void ChunkStreamingSystem::InitAllMudInActiveScene() {
    Scene active = SceneManager::GetActiveScene();
    if (active.IsValid()) InitMud(active.GetRootGameObjects());
}

// ---------------------------------------------------------------- physics freezing

std::vector<Rigidbody*> ChunkStreamingSystem::FrozenBodiesOfChunk(int index) const {
    // Builds a list of plain pointers and leaves out bodies destroyed since they were frozen.
    std::vector<Rigidbody*> out;
    if (index < 0 || index >= static_cast<int>(physicsDisabledForChunk.size())) return out;
    for (const engine::Ref<Rigidbody>& body : physicsDisabledForChunk[static_cast<size_t>(index)])
        if (body) out.push_back(body.Get());
    return out;
}

void ChunkStreamingSystem::ListFrozenBody(int index, Rigidbody* body) {
    std::vector<engine::Ref<Rigidbody>>& list = physicsDisabledForChunk[static_cast<size_t>(index)];
    // One entry per body is enough, as a release frees the body and empties the list in one go.
    if (std::find(list.begin(), list.end(), engine::Ref<Rigidbody>(body)) == list.end()) list.emplace_back(body);
}

void ChunkStreamingSystem::UnlistFrozenBody(int index, Rigidbody* body) {
    std::erase(physicsDisabledForChunk[static_cast<size_t>(index)], engine::Ref<Rigidbody>(body));
}

void ChunkStreamingSystem::FreezeAllChunkPhysicsInitially() {
    ForEachBodyInLoadedScenes([this](Rigidbody* body) {
        // A body that is kinematic by design must stay out of the list, or the release would make
        // it dynamic.
        if (body->IsKinematic()) return;
        const int index = GetChunkIndexAtPosition(body->GetTransform().Position());
        if (!IsValidChunkIndex(index)) return;
        body->SetKinematic(true);
        // No check for duplicates is needed: a body that has been listed is kinematic now and
        // would be skipped above.
        physicsDisabledForChunk[static_cast<size_t>(index)].emplace_back(body);
    });
}

void ChunkStreamingSystem::FreezePhysicsInScene(Scene scene, int index) {
    if (!scene.IsValid()) return;
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (!root) continue;
        for (Rigidbody* body : BodiesUnder(*root)) {
            // Skips bodies that are kinematic by design and those frozen before.
            if (body->IsKinematic()) continue;
            body->SetKinematic(true);
            // Listed under the chunk whose scene holds it, not by position, so a body near the
            // border is freed together with its own terrain.
            ListFrozenBody(index, body);
        }
    }
}

void ChunkStreamingSystem::DisablePhysicsForObjectsInChunk(int index) {
    if (!IsValidChunkIndex(index)) return;
    // Bodies still frozen for this chunk stay listed, so that its next load
    // frees them; dropping them would leave them frozen for good.
    std::erase_if(physicsDisabledForChunk[static_cast<size_t>(index)],
                  [](const engine::Ref<Rigidbody>& body) { return !body || !body->IsKinematic(); });
    // Goes by position over all loaded scenes, so a car from another scene that stands on this
    // chunk is held as well.
    ForEachBodyInLoadedScenes([this, index](Rigidbody* body) {
        // Bodies that are kinematic already are passed over, so the list gains just those that
        // were moving freely.
        if (body->IsKinematic() || GetChunkIndexAtPosition(body->GetTransform().Position()) != index) return;
        body->SetKinematic(true);
        ListFrozenBody(index, body);
    });
}

void ChunkStreamingSystem::EnablePhysicsForObjectsInChunk(int index) {
    if (index < 0 || index >= static_cast<int>(physicsDisabledForChunk.size())) return;
    std::vector<engine::Ref<Rigidbody>> list;
    // The list is emptied before the bodies are freed, so a second call, as at the end of
    // LoadChunk, touches just those added since.
    list.swap(physicsDisabledForChunk[static_cast<size_t>(index)]);
    for (const engine::Ref<Rigidbody>& body : list)
        if (body) body->SetKinematic(false);
}

// Decides whether a new car may move: the player's car is freed at once, other cars when the
// ground below them is fully loaded.
void ChunkStreamingSystem::OnCarSpawned(CarView* car, bool isPlayerCar) {
    Rigidbody* body = VehicleRigidbody(car);
    if (!body) return;
    body->SetKinematic(true);
    if (!Instance || chunkCenters.empty()) return;
    if (isPlayerCar) {
        body->SetKinematic(false);
        return;
    }
    const int index = GetChunkIndexAtPosition(body->GetTransform().Position());
    if (!IsValidChunkIndex(index)) return;
    // A fully loaded chunk has no routine left to release the car, so it is freed here. Otherwise
    // it is listed, and the chunk's load routine frees it, at the latest in its last step.
    if (IsChunkFullyLoaded(index)) {
        body->SetKinematic(false);
        // Drops an entry left from an earlier freeze, so the list keeps no body that is free to
        // move.
        UnlistFrozenBody(index, body);
    } else {
        ListFrozenBody(index, body);
    }
}

} // namespace game
