/*
 * Shares a limited set of ground maps among registered surfaces by their distance to the camera.
 * Execute looks for new surfaces when due, takes maps back from far and low-ranked buffers, lends
 * them to the nearest and then ticks the fade; PrioritizeBuffer serves a single request outside
 * that pass. Both do nothing until Initialize has found a configuration. The list holds plain
 * pointers it does not own, so a buffer has to leave through Unregister or Forget before it is
 * destroyed.
 */
#include "game/ground/GroundPaintPoolController.h"

#include "engine/core/StaticReset.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "game/core/GameWorld.h"
#include "game/data/GroundPaintPoolConfig.h"
#include "game/ground/GroundPaintRenderTexturePool.h"
#include "game/ground/GroundPaintRuntimeSettings.h"
#include "game/ground/MudLog.h"
#include "game/ground/SnowBuffer.h"

#include <algorithm>

namespace game {

GroundPaintPoolController* GroundPaintPoolController::Instance = nullptr;

namespace {

float SqrDistance(IGroundPaintBuffer* buffer, engine::Vector3 p) {
    engine::Transform* t = buffer ? buffer->transform() : nullptr;
    // A buffer without a transform gets distance 0, so it counts as near and sorts to the front.
    if (!t) return 0.0f;
    return (t->Position() - p).SqrMagnitude();
}

} // namespace

GroundPaintPoolController::~GroundPaintPoolController() {
    // Destroying a controller that is not the current one must not unset the one in use.
    if (Instance == this) Instance = nullptr;
}

// Resets static state only; unlike Dispose, it does not ask the buffers to release their maps.
void GroundPaintPoolController::ResetStatics() {
    Instance = nullptr;
    GroundPaintRenderTexturePool::Shutdown();
    GroundPaintRuntimeSettings::Reset();
}

bool GroundPaintPoolController::CameraPosition(engine::Vector3& out) {
    GameWorld* world = GameWorld::Self;
    engine::Transform* cam = world ? world->currentCameraTransform.Get() : nullptr;
    if (!cam) return false;
    out = cam->Position();
    return true;
}

void GroundPaintPoolController::Initialize() {
    // A second controller stops here with no _config, so its Execute does nothing.
    if (Instance) return;
    engine::StaticReset::Register(&GroundPaintPoolController::ResetStatics);
    Instance = this;
    _registered.reserve(64);
    GameWorld* world = GameWorld::Self;
    if (world && world->gameConfig) {
        // Points into the world's configuration without copying it, so that object must outlive
        // this use.
        _config = &world->gameConfig->groundPaintPool;
        GroundPaintRenderTexturePool::Initialize(_config);
        // Squared once so that distances can be compared without a square root: 50 becomes 2500.
        _renderDistanceSq = _config->renderDistance * _config->renderDistance;
        UpdateInterval = _config->distanceCheckInterval;
    } else {
        MudLog::LogWarning("[POOL] GameWorld.Instance or gameConfig is null in Initialize().");
    }
    for (SnowBuffer* buffer : engine::Object::FindObjectsOfType<SnowBuffer>()) Register(buffer);
}

void GroundPaintPoolController::CatchUp(float now) {
    const float catchUp = _config && _config->catchUpIntervalSeconds > 0.0f ? _config->catchUpIntervalSeconds
                                                                             : DefaultCatchUpInterval;
    _nextCatchUpTime = now + catchUp;
    _didFirstCatchUp = true;
    // Rescanning is harmless for surfaces already listed, since Register ignores duplicates.
    for (SnowBuffer* buffer : engine::Object::FindObjectsOfType<SnowBuffer>()) Register(buffer);
}

void GroundPaintPoolController::Execute() {
    // Switching the pool off only stops the work; maps already lent stay where they are.
    if (!_config || !GroundPaintRuntimeSettings::PoolEnabled) return;
    engine::Vector3 p;
    if (!CameraPosition(p)) {
        MudLog::LogWarning("[POOL] Execute() skipped, camera transform is null.");
        return;
    }
    const float now = engine::Time::GameTime();
    const float fadeTick = _config->fadeTickIntervalSeconds > 0.0f ? _config->fadeTickIntervalSeconds
                                                                    : DefaultFadeTickInterval;
    if (!_didFirstCatchUp || now >= _nextCatchUpTime) CatchUp(now);
    if (_registered.empty()) return;

    // Counts the configured names, although the pool skips those it can't use. The loop below
    // therefore counts a buffer only once it is active.
    const int capacity = static_cast<int>(_config->poolRenderTextures.size());
    auto near = [&](IGroundPaintBuffer* b) { return b && SqrDistance(b, p) <= _renderDistanceSq; };

    // Far buffers release first, so their maps are free before any are handed out below.
    for (IGroundPaintBuffer* b : _registered)
        if (b && !near(b)) b->ReleaseRenderTextureFromPool();
    int nearCount = 0;
    for (IGroundPaintBuffer* b : _registered)
        if (near(b)) ++nearCount;
    // Also skips the fade, so this run ticks nothing when every surface is out of range.
    if (nearCount == 0) return;

    // Sorts the list itself. Stability keeps equally distant surfaces in their order, so ties do
    // not swap maps from run to run.
    std::stable_sort(_registered.begin(), _registered.end(), [&](IGroundPaintBuffer* a, IGroundPaintBuffer* b) {
        if (!a || !b) return false;
        return SqrDistance(a, p) < SqrDistance(b, p);
    });

    // Maps go to the nearest surfaces: a surface ranked at or past the pool's
    // size gives its map back first, so a nearer one can have it below.
    int rank = 0;
    for (IGroundPaintBuffer* b : _registered) {
        if (!near(b)) continue;
        // With 4 maps and 6 near surfaces, ranks 4 and 5 give theirs back. Rank counts near
        // surfaces with and without a map.
        if (rank >= capacity && b->IsActive()) b->ReleaseRenderTextureFromPool();
        ++rank;
    }
    int assigned = 0;
    for (IGroundPaintBuffer* b : _registered) {
        if (assigned >= capacity) break;
        if (!near(b)) continue;
        if (b->IsActive()) {
            ++assigned;
            continue;
        }
        b->EnsureHasRenderTextureFromPool();
        if (b->IsActive()) ++assigned;
    }

    if (GroundPaintRuntimeSettings::FadeEnabled && now - _lastFadeTime >= fadeTick && _config->fadeSnow) {
        _lastFadeTime = now;
        for (IGroundPaintBuffer* b : _registered)
            if (b) b->TickFade(now);
    }
}

void GroundPaintPoolController::Dispose() {
    if (Instance != this) return;
    // Cleared before the releases, so code they call finds no current controller.
    Instance = nullptr;
    // Must come before Shutdown: Return accepts only maps still listed as in use, and Shutdown
    // empties that list.
    for (auto it = _registered.rbegin(); it != _registered.rend(); ++it)
        if (*it) (*it)->ReleaseRenderTextureFromPool();
    _registered.clear();
    GroundPaintRenderTexturePool::Shutdown();
}

void GroundPaintPoolController::Register(IGroundPaintBuffer* buffer) {
    if (!buffer) return;
    if (std::find(_registered.begin(), _registered.end(), buffer) == _registered.end()) _registered.push_back(buffer);
}

void GroundPaintPoolController::Unregister(IGroundPaintBuffer* buffer) {
    if (!buffer) return;
    // Calls into the buffer, so it must still be intact; Forget is the way out for one being
    // destroyed.
    buffer->ReleaseRenderTextureFromPool();
    Forget(buffer);
}

void GroundPaintPoolController::Forget(IGroundPaintBuffer* buffer) {
    std::erase(_registered, buffer);
}

void GroundPaintPoolController::PrioritizeBuffer(IGroundPaintBuffer* buffer) {
    if (!buffer || buffer->IsActive() || !_config) return;
    Register(buffer);
    if (_config->poolRenderTextures.empty()) return;
    // A free map is lent without checking the render distance; a later Execute can take it back if
    // the buffer is out of range.
    if (GroundPaintRenderTexturePool::AvailableCount() > 0) {
        buffer->EnsureHasRenderTextureFromPool();
        return;
    }
    engine::Vector3 p;
    if (!CameraPosition(p)) return;
    const float d = SqrDistance(buffer, p);
    IGroundPaintBuffer* farthest = nullptr;
    // Starting from the requester's own distance means only a strictly farther buffer can lose its
    // map. For a requester at squared distance 100 and active ones at 64 and 225, the one at 225
    // gives way; with only the one at 64, nothing changes.
    float farthestSq = d;
    for (IGroundPaintBuffer* b : _registered) {
        if (!b || b == buffer || !b->IsActive()) continue;
        const float sq = SqrDistance(b, p);
        if (sq > farthestSq) {
            farthestSq = sq;
            farthest = b;
        }
    }
    if (!farthest) return;
    farthest->ReleaseRenderTextureFromPool();
    buffer->EnsureHasRenderTextureFromPool();
}

void GroundPaintPoolController::ForceCatchUp() {
    _nextCatchUpTime = engine::Time::GameTime() - 1.0f;
    CatchUp(engine::Time::GameTime());
}

// Ignores FadeEnabled, fadeSnow and the interval. Since the last fade is set one second back,
// Execute may tick again straight away when the interval is a second or less.
void GroundPaintPoolController::ForceFadeTick() {
    const float now = engine::Time::GameTime();
    _lastFadeTime = now - 1.0f;
    for (IGroundPaintBuffer* b : _registered)
        if (b) b->TickFade(now);
}

} // namespace game
