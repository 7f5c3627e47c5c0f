/*
 * Gathers ground map stamps during a frame and draws them in one go at its end. An enqueue appends
 * to the queue under the lock and starts a coroutine unless one is already waiting; that coroutine
 * swaps the queue out under the lock and draws from the swapped list. Queue, flag and counters are
 * static, so they outlast the scheduler object until Reset clears them.
 */
#include "game/ground/MudDrawScheduler.h"

#include "engine/core/StaticReset.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/time/Wait.h"
#include "game/ground/GroundPaintRuntimeSettings.h"

#include <algorithm>

namespace game {

std::mutex MudDrawScheduler::pendingLock;
std::vector<DrawOp> MudDrawScheduler::_pending;
std::vector<DrawOp> MudDrawScheduler::_processing;
bool MudDrawScheduler::_drainScheduled = false;
uint64_t MudDrawScheduler::targetSwitches = 0;
uint64_t MudDrawScheduler::stampsDrawn = 0;

namespace {

engine::Ref<MudDrawScheduler> instance;

// Stamp images made ready once per picture and version.
struct StampCache {
    uint64_t id = 0;
    uint32_t version = 0;
    engine::GroundStamp stamp;
};
// In order of insertion, at most 16 entries.
std::vector<StampCache> stamps;

// The reference points into the vector and holds only until the next call, which may erase or move
// entries; DrawAll uses it up within one Stamp call. A picture whose version went from 3 to 4 is
// rebuilt in its old slot.
const engine::GroundStamp& StampOf(const engine::Texture2D& picture) {
    for (StampCache& c : stamps)
        if (c.id == picture.Id()) {
            if (c.version != picture.Version()) {
                c.stamp = engine::GroundStamp::From(picture);
                c.version = picture.Version();
            }
            return c.stamp;
        }
    // The seventeenth picture pushes out the one added first, even if that was used a moment ago,
    // since a hit does not move its entry.
    if (stamps.size() >= 16) stamps.erase(stamps.begin());
    stamps.push_back({picture.Id(), picture.Version(), engine::GroundStamp::From(picture)});
    return stamps.back().stamp;
}

} // namespace

MudDrawScheduler* MudDrawScheduler::Instance() { return instance.Get(); }

void MudDrawScheduler::EnqueueDrawStatic(const std::shared_ptr<engine::GroundMap>& rt,
                                         const std::shared_ptr<engine::Texture2D>& splash, int res, float posX,
                                         float posY, float scaledSize) {
    if (!instance) {
        engine::StaticReset::Register(&MudDrawScheduler::Reset);
        engine::GameObject* object = engine::GameObject::Create("MudDrawScheduler");
        engine::Object::KeepAcrossSceneLoads(object);
        instance = object->AddComponent<MudDrawScheduler>();
        // A drain that waited on a scheduler since destroyed never runs.
        _drainScheduled = false;
    }
    instance->EnqueueDraw(rt, splash, res, posX, posY, scaledSize);
}

void MudDrawScheduler::EnqueueDraw(const std::shared_ptr<engine::GroundMap>& rt,
                                   const std::shared_ptr<engine::Texture2D>& splash, int res, float posX, float posY,
                                   float scaledSize) {
    // Stamps that arrive while drawing is off are dropped, not held back for later.
    if (!GroundPaintRuntimeSettings::DrawEnabled || !rt) return;
    if (!splash || res <= 0) return;
    {
        std::lock_guard lock(pendingLock);
        if (_pending.capacity() < 32) _pending.reserve(32);
        _pending.push_back({rt, splash, res, posX, posY, scaledSize});
    }
    // One drain serves the whole frame: three stamps queue three ops but start one coroutine.
    if (!_drainScheduled) {
        _drainScheduled = true;
        StartCoroutine(DrainAtEndOfFrame());
    }
}

void MudDrawScheduler::DropQueuedFor(const std::shared_ptr<engine::GroundMap>& rt) {
    if (!rt) return;
    std::lock_guard lock(pendingLock);
    // Matches by identity of the map. Queued ops share ownership of it, so they would not go away
    // by themselves when the surface lets go.
    std::erase_if(_pending, [&](const DrawOp& op) { return op.rt == rt; });
}

size_t MudDrawScheduler::PendingCount() {
    std::lock_guard lock(pendingLock);
    return _pending.size();
}

std::vector<DrawOp> MudDrawScheduler::PendingOps() {
    std::lock_guard lock(pendingLock);
    return _pending;
}

engine::Routine MudDrawScheduler::DrainAtEndOfFrame() {
    co_await engine::Wait::EndOfFrame();
    // Cleared before drawing, so that a stamp queued from here on starts a drain of its own.
    _drainScheduled = false;
    DrawPending();
}

void MudDrawScheduler::DrawPending() {
    {
        std::lock_guard lock(pendingLock);
        if (_pending.empty()) return;
        // Must come before the swap, or the ops of the last drain would return to the queue and be
        // drawn again. Until this point they also keep their maps and pictures alive.
        _processing.clear();
        // Swapped, not copied: both lists keep their storage.
        std::swap(_processing, _pending);
    }
    // Runs after the lock is released, so enqueuing does not wait for the drawing.
    DrawAll(_processing);
}

void MudDrawScheduler::DrawAll(const std::vector<DrawOp>& ops) {
    // These two only serve the switch count: ops on maps A, A, B, A give 3 switches, and a new res
    // on the same map counts too.
    const engine::GroundMap* current = nullptr;
    int currentRes = 0;
    for (const DrawOp& op : ops) {
        if (!op.rt || !op.rt->IsValid() || !op.rt->GetTexture()->IsCreated() || !op.splash || op.res <= 0) continue;
        // Written as a negation so that NaN is skipped along with zero and negative sizes; the
        // size is a divisor below.
        if (!(op.scaledSize > 0.0f)) continue;
        if (op.rt.get() != current || op.res != currentRes) {
            current = op.rt.get();
            currentRes = op.res;
            ++targetSwitches;
        }
        const float w = static_cast<float>(op.splash->Width()), h = static_cast<float>(op.splash->Height());
        // A divisor, so a larger value gives a smaller stamp: a picture 64 wide with size 2 at
        // posX 100 covers 84 to 116.
        const float s = op.scaledSize;
        // Centred on (posX, posY) in the map's rows, bottom first.
        op.rt->Stamp(StampOf(*op.splash), engine::Rect(op.posX - w / (2.0f * s), op.posY - h / (2.0f * s), w / s, h / s));
        ++stampsDrawn;
    }
}

void MudDrawScheduler::Reset() {
    instance = nullptr;
    std::lock_guard lock(pendingLock);
    _pending.clear();
    // Also lets go of the maps and pictures held since the last drain.
    _processing.clear();
    _drainScheduled = false;
    targetSwitches = 0;
    stampsDrawn = 0;
    stamps.clear();
}

} // namespace game
