#pragma once

#include "engine/object/Component.h"
#include "engine/render/GroundMap.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Routine.h"
#include "game/ground/IGroundPaintBuffer.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace game {

// One queued stamp.
struct DrawOp {
    std::shared_ptr<engine::GroundMap> rt;
    std::shared_ptr<engine::Texture2D> splash;
    int res = 0;
    float posX = 0.0f;
    float posY = 0.0f;
    float scaledSize = 1.0f;
};

// Collects the stamps of a frame, from wherever they come, and draws them
// all at the end of the frame in queue order. It lives on its own object,
// "MudDrawScheduler", made on the first stamp and kept across scene loads.
class MudDrawScheduler : public engine::Component, public IGroundPaintDrawScheduler {
public:
    static void EnqueueDrawStatic(const std::shared_ptr<engine::GroundMap>& rt,
                                  const std::shared_ptr<engine::Texture2D>& splash, int res, float posX, float posY,
                                  float scaledSize);
    void EnqueueDraw(const std::shared_ptr<engine::GroundMap>& rt, const std::shared_ptr<engine::Texture2D>& splash,
                     int res, float posX, float posY, float scaledSize) override;
    // Forgets the stamps queued for a map, when its surface gives it back:
    // they belong to that surface, not to the map's next borrower.
    static void DropQueuedFor(const std::shared_ptr<engine::GroundMap>& rt);

    static MudDrawScheduler* Instance();
    static size_t PendingCount();
    // A copy of the queue, oldest first.
    static std::vector<DrawOp> PendingOps();
    // What the drains did, for tests: map switches and stamps drawn.
    static uint64_t TargetSwitches() { return targetSwitches; }
    static uint64_t StampsDrawn() { return stampsDrawn; }
    static void Reset();

    // Draws every op in order into its map (used by the drain).
    static void DrawAll(const std::vector<DrawOp>& ops);
    // Draws and empties the queue now (the end of frame does this).
    static void DrawPending();

private:
    engine::Routine DrainAtEndOfFrame();

    static std::mutex pendingLock;
    static std::vector<DrawOp> _pending;
    static std::vector<DrawOp> _processing;
    static bool _drainScheduled;
    static uint64_t targetSwitches;
    static uint64_t stampsDrawn;
};

} // namespace game
