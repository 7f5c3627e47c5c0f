/*
 * Tests how a few maps are shared among more surfaces than can have one. Most tests build a
 * PaintWorld, step it once, start the pool and then call Execute by hand, moving the camera or the
 * clock between passes to change the outcome. The last test drives the static map pool directly,
 * without a controller. Pool and controller are reached through static members, so each test ends
 * by disposing the controller or shutting the pool down.
 */
#include "GroundPaintFixture.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/ground/GroundPaintRenderTexturePool.h"
#include "game/ground/MudDrawScheduler.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using engine::LogLevel;
using game::GroundPaint;
using game::GroundPaintRenderTexturePool;
using groundtest::PaintWorld;

namespace {

// Counts from the surfaces' side, as a check that is independent of the pool's own InUseCount.
int Holding(const std::vector<GroundPaint*>& surfaces) {
    int n = 0;
    for (GroundPaint* s : surfaces)
        if (s->IsInteractable()) ++n;
    return n;
}

TEST(GroundPaintPool, TheNearestSurfacesHoldTheMapsAndANearerOneTakesOverOnTheNextPass) {
    PaintWorld w(4);
    std::vector<GroundPaint*> s;
    const char* names[] = {"S0", "S1", "S2", "S3", "S4", "S5"};
    // The surfaces stand at z = 0, 5, 10, 15, 20 and 25, so index order is also distance order
    // from the camera's starting place.
    for (int i = 0; i < 6; ++i) s.push_back(w.Surface(names[i], {0.0f, 0.0f, 5.0f * i}));
    w.harness.Step();
    w.StartPool();
    EXPECT_EQ(w.pool->RegisteredCount(), 6);
    EXPECT_EQ(w.pool->UpdateInterval, 0.4f);
    w.pool->Execute();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s[i]->IsInteractable(), i < 4) << i;
    EXPECT_EQ(GroundPaintRenderTexturePool::InUseCount(), 4);

    // The camera goes to the far end: the two surfaces without maps are now
    // the nearest, and take the maps of the two ranked after the pool's size.
    w.camera->GetTransform().SetPosition({0.0f, 0.0f, 25.0f});
    w.pool->Execute();
    // Seen from z = 25, S5 to S2 are 0, 5, 10 and 15 m away, while S1 and S0 are 20 and 25 m away
    // and lose their maps. One pass both takes and gives.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s[i]->IsInteractable(), i >= 2) << i;
    EXPECT_EQ(GroundPaintRenderTexturePool::InUseCount(), 4);
    EXPECT_EQ(GroundPaintRenderTexturePool::AvailableCount(), 0);

    // Nothing within the render distance: every map goes back, no fade tick.
    w.camera->GetTransform().SetPosition({500.0f, 0.0f, 0.0f});
    w.pool->Execute();
    EXPECT_EQ(Holding(s), 0);
    EXPECT_EQ(GroundPaintRenderTexturePool::AvailableCount(), 4);
    w.pool->Dispose();
}

TEST(GroundPaintPool, AStampWithoutAMapTakesOnlyAFartherSurfacesMap) {
    PaintWorld w(2);
    GroundPaint* near0 = w.Surface("Near0", {0.0f, 0.0f, 2.0f});
    GroundPaint* near1 = w.Surface("Near1", {0.0f, 0.0f, 4.0f});
    GroundPaint* far = w.Surface("Far", {0.0f, 0.0f, 30.0f});
    w.harness.Step();
    w.StartPool();
    w.pool->Execute();
    ASSERT_TRUE(near0->IsInteractable() && near1->IsInteractable());
    ASSERT_FALSE(far->IsInteractable());

    // The far surface stamped: both maps are with nearer surfaces.
    LogCapture log;
    // A stamp on a surface without a map first tries to get one. The holders are 2 and 4 m from
    // the camera and this surface 30 m, so neither gives way and the stamp is dropped with a
    // warning.
    far->FoldSnowInPointWithUV({0.5f, 0.5f}, 0.3f);
    EXPECT_FALSE(far->IsInteractable());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[MUD] [GROUNDPAINT] FoldSnowInPointWithUV skipped: not interactable. Obj='Far'"));

    // The camera moves past the far one: now a near surface's map is the farthest.
    w.camera->GetTransform().SetPosition({0.0f, 0.0f, 40.0f});
    // From z = 40 the distances are 10 m for Far, 36 m for Near1 and 38 m for Near0, so Near0
    // gives up its map. No Execute runs in between: the stamp itself causes the exchange.
    far->FoldSnowInPointWithUV({0.5f, 0.5f}, 0.3f);
    EXPECT_TRUE(far->IsInteractable());
    EXPECT_FALSE(near0->IsInteractable());
    EXPECT_TRUE(near1->IsInteractable());
    // Only the second stamp was queued; the refused one left nothing behind.
    EXPECT_EQ(game::MudDrawScheduler::PendingCount(), 1u);
    w.pool->Dispose();
}

TEST(GroundPaintPool, FadeTicksFollowTheConfigurationAndBadIntervalsFallBack) {
    PaintWorld w(1);
    // Neither 0 nor a negative number is usable as an interval, so the pool must replace both with
    // its own defaults.
    w.world->gameConfig->groundPaintPool.catchUpIntervalSeconds = 0.0f;
    w.world->gameConfig->groundPaintPool.fadeTickIntervalSeconds = -1.0f;
    GroundPaint* s = w.Surface("S", {0.0f, 0.0f, 3.0f});
    w.harness.Step();
    w.StartPool();
    w.pool->Execute();
    ASSERT_TRUE(s->IsInteractable());
    // Blackens the map after the first pass, so that any later rise in a texel comes from a fade
    // tick alone.
    s->rendText->Clear(0);
    // The first pass faded once; the next within a second does not.
    w.pool->Execute();
    EXPECT_EQ(s->rendText->At(5, 5), 0);
    w.harness.StepSeconds(1.1);
    w.pool->Execute();
    // One tick raises a texel from 0 to 13 out of 255, and 1.1 s is enough for just one.
    EXPECT_EQ(s->rendText->At(5, 5), 13);
    // A surface that keeps its tracks ignores the tick.
    PaintWorld::Buffer(s)->fadeSnow = false;
    w.harness.StepSeconds(1.1);
    w.pool->Execute();
    EXPECT_EQ(s->rendText->At(5, 5), 13);

    // A surface the list lost is found again at the next catch-up scan, 3 s
    // after the first here (an interval of 0 falls back to 3 s).
    GroundPaint* later = w.Surface("Later", {0.0f, 0.0f, 6.0f});
    // No pass has run since the surface was made, so it registered itself.
    EXPECT_EQ(w.pool->RegisteredCount(), 2);
    w.pool->Unregister(PaintWorld::Buffer(later));
    w.pool->Execute();
    // About 2.2 s have gone by since the first scan, less than the 3 s needed, so this pass does
    // not find the surface again.
    EXPECT_EQ(w.pool->RegisteredCount(), 1);
    // Brings the total to about 3.2 s (1.1 + 1.1 + 1.0), past the 3 s mark.
    w.harness.StepSeconds(1.0);
    w.pool->Execute();
    EXPECT_EQ(w.pool->RegisteredCount(), 2);
    w.pool->Dispose();
}

TEST(GroundPaintPool, ASecondControllerStaysIdle) {
    PaintWorld w(2);
    w.Surface("S", {0.0f, 0.0f, 3.0f});
    w.harness.Step();
    w.StartPool();
    game::GroundPaintPoolController second;
    second.Initialize();
    EXPECT_EQ(game::GroundPaintPoolController::Instance, w.pool.get());
    // Disposing the idle controller must not clear Instance or shut down the pool that the first
    // one runs; the pass below still hands out a map.
    second.Dispose();
    EXPECT_EQ(game::GroundPaintPoolController::Instance, w.pool.get());
    w.pool->Execute();
    EXPECT_EQ(GroundPaintRenderTexturePool::InUseCount(), 1);
    w.pool->Dispose();
    EXPECT_EQ(game::GroundPaintPoolController::Instance, nullptr);
    EXPECT_FALSE(GroundPaintRenderTexturePool::IsInitialized());
}

TEST(GroundPaintRenderTexturePool, RefusalsAreWarnings) {
    PaintWorld w(1);
    LogCapture log;
    game::GroundPaintPoolConfig config;
    GroundPaintRenderTexturePool::Initialize(nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[MUD] [RTPOOL] Initialize called with null config."));
    // A default configuration lists no maps, which leaves the pool uninitialized.
    GroundPaintRenderTexturePool::Initialize(&config);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "No RenderTextures assigned in GroundPaintPoolConfig.poolRenderTextures. Pool disabled."));
    EXPECT_FALSE(GroundPaintRenderTexturePool::IsInitialized());

    config.poolRenderTextures = {"", "groundmaps/Map0"};
    GroundPaintRenderTexturePool::Initialize(&config);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[RTPOOL] Null RenderTexture at index 0 in poolRenderTextures."));
    // The entry without a texture is skipped and reported by its index; the remaining map still
    // makes a working pool and sets its resolution.
    EXPECT_EQ(GroundPaintRenderTexturePool::Resolution(), 64);
    auto map = GroundPaintRenderTexturePool::Get();
    ASSERT_TRUE(map);
    // The only map is already lent out, so Get returns an empty pointer and the warning gives the
    // counts.
    EXPECT_FALSE(GroundPaintRenderTexturePool::Get());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[RTPOOL] Get() failed. Initialized=True, Available=0, InUse=1"));
    GroundPaintRenderTexturePool::Return(map);
    // The first Return took the map out of use, so this one is refused instead of making it
    // available twice.
    GroundPaintRenderTexturePool::Return(map);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[RTPOOL] Return() called with RT not in use: groundmaps/Map0"));
    GroundPaintRenderTexturePool::Return(nullptr);
    GroundPaintRenderTexturePool::ClearToWhite(nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[RTPOOL] Return(null) called."));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[RTPOOL] ClearToWhite(null) called."));
    // No controller was started here, so the test has to shut the pool down itself.
    GroundPaintRenderTexturePool::Shutdown();
}

} // namespace
