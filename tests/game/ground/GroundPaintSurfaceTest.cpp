#include "GroundPaintFixture.h"

#include "engine/log/Log.h"
#include "engine/physics/PhysicsHit.h"
#include "game/ground/GroundPaintRenderTexturePool.h"
#include "game/ground/GroundPaintRuntimeSettings.h"
#include "game/ground/MudDrawScheduler.h"
#include "game/ground/MudRaycastProxy.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using engine::LogLevel;
using game::GroundPaint;
using game::GroundPaintRuntimeSettings;
using game::MudDrawScheduler;
using groundtest::PaintWorld;

namespace {

struct OneSurface : PaintWorld {
    GroundPaint* paint = nullptr;
    OneSurface() : PaintWorld(2) {
        paint = Surface("Mud", {0.0f, 0.0f, 3.0f});
        harness.Step();
        StartPool();
        pool->Execute();
    }
    ~OneSurface() { pool->Dispose(); }
};

TEST(GroundPaint, StampsWithinHalfAPixelOfTheLastAreDropped) {
    OneSurface w;
    ASSERT_TRUE(w.paint->IsInteractable());
    // 64 texels: uv 0.5 is pixel 32; the first stamp on a fresh surface always goes.
    w.paint->FoldSnowInPointWithUV({0.5f, 0.5f}, 0.3f);
    w.paint->FoldSnowInPointWithUV({0.5f + 0.4f / 64.0f, 0.5f}, 0.3f);
    EXPECT_EQ(MudDrawScheduler::PendingCount(), 1u);
    w.paint->FoldSnowInPointWithUV({0.5f + 0.6f / 64.0f, 0.5f}, 0.3f);
    EXPECT_EQ(MudDrawScheduler::PendingCount(), 2u);
    EXPECT_NEAR(w.paint->_lastDrawPixel.x, 32.6f, 1e-3f);
}

TEST(GroundPaint, StampSizeFollowsWidthAndBaseSizeAndIsCappedByTheSmallestSize) {
    OneSurface w;
    w.paint->splashBaseSize = 2.0f;
    w.paint->DrawSnowMap(10, 10, 0.0f);  // width 0 counts as 1
    w.paint->DrawSnowMap(20, 10, 0.5f);
    w.paint->minSplashPixels = 12;       // 64 / 12 = 5.33 at most
    w.paint->DrawSnowMap(30, 10, 5.0f);
    auto ops = MudDrawScheduler::PendingOps();
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_FLOAT_EQ(ops[0].scaledSize, 2.0f);
    EXPECT_FLOAT_EQ(ops[1].scaledSize, 1.0f);
    EXPECT_FLOAT_EQ(ops[2].scaledSize, 64.0f / 12.0f);
    EXPECT_EQ(ops[2].res, 64);
}

TEST(GroundPaint, SwitchesOffStopFoldingSilentlyAndDrawingAfterTheLastPixel) {
    OneSurface w;
    LogCapture log;
    GroundPaintRuntimeSettings::FoldingEnabled = false;
    w.paint->FoldSnowInPointWithUV({0.25f, 0.25f}, 0.3f);
    EXPECT_EQ(MudDrawScheduler::PendingCount(), 0u);
    EXPECT_FLOAT_EQ(w.paint->_lastDrawPixel.x, -999.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    GroundPaintRuntimeSettings::FoldingEnabled = true;
    GroundPaintRuntimeSettings::DrawEnabled = false;
    w.paint->FoldSnowInPointWithUV({0.25f, 0.25f}, 0.3f);
    EXPECT_EQ(MudDrawScheduler::PendingCount(), 0u);
    EXPECT_FLOAT_EQ(w.paint->_lastDrawPixel.x, 16.0f);
    GroundPaintRuntimeSettings::DrawEnabled = true;
}

TEST(GroundPaint, StampsLandAtTheHitsTextureCoordinateAtTheEndOfTheFrame) {
    OneSurface w;
    // A 64-texel picture over 0.3 m x 26.7: a stamp 8 texels wide.
    w.paint->splashBaseSize = 8.0f / 0.3f;
    // A hit on the plane without a texture coordinate: mapped by its bounds
    // (10 m across, centred on the object).
    engine::PhysicsHit hit;
    hit.point = {-2.5f, 0.0f, 3.0f + 2.5f};
    EXPECT_NEAR(w.paint->GetHitUV(hit).x, 0.25f, 1e-5f);
    EXPECT_NEAR(w.paint->GetHitUV(hit).y, 0.75f, 1e-5f);
    w.paint->FoldSnowInPoint(hit, 0.3f);
    EXPECT_EQ(w.paint->rendText->At(16, 48), 255);
    w.harness.Step();
    EXPECT_EQ(w.paint->rendText->At(16, 48), 0);
    EXPECT_EQ(w.paint->rendText->At(40, 48), 255);
    // A mesh hit brings its own coordinate.
    hit.textureCoord = {0.9f, 0.1f};
    EXPECT_EQ(w.paint->GetHitUV(hit), engine::Vector2(0.9f, 0.1f));
    // A stand-in collider maps onto its target by the target's bounds.
    auto* proxy = engine::GameObject::Create("Proxy")->AddComponent<game::MudRaycastProxy>();
    EXPECT_EQ(proxy->GetUV(hit), engine::Vector2(0.0f, 0.0f));
    proxy->targetPaint = w.paint;
    EXPECT_NEAR(proxy->GetUV(hit).x, 0.25f, 1e-5f);
}

TEST(GroundPaint, AReleasedSurfaceFindsItsBufferAgainAndBorrowsAFreshWhiteMap) {
    OneSurface w;
    w.paint->FoldSnowInPointWithUV({0.5f, 0.5f}, 0.3f);
    w.harness.Step();
    ASSERT_EQ(w.paint->rendText->At(32, 32), 0);
    game::SnowBuffer* buffer = PaintWorld::Buffer(w.paint);
    const auto instance = buffer->InstanceMaterial();
    ASSERT_TRUE(instance);
    auto* renderer = w.paint->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->SharedMaterial(), instance);
    EXPECT_EQ(instance->GetTexture("_GroundMap"), w.paint->rendText->GetTexture());

    buffer->ReleaseRenderTextureFromPool();
    EXPECT_FALSE(w.paint->buffer);
    EXPECT_EQ(renderer->SharedMaterial(), w.material);
    // Stamped again: the surface asks for a map for the buffer on its object.
    w.paint->FoldSnowInPointWithUV({0.25f, 0.25f}, 0.3f);
    ASSERT_TRUE(w.paint->IsInteractable());
    EXPECT_EQ(w.paint->rendText->At(32, 32), 255);
    // One material of its own, reused at every borrow.
    EXPECT_EQ(buffer->InstanceMaterial(), instance);
    EXPECT_EQ(renderer->SharedMaterial(), instance);
}

TEST(GroundPaint, RefusedStampsSayWhy) {
    OneSurface w;
    LogCapture log;
    w.paint->splash = {};
    w.paint->DrawSnowMap(1, 1, 0.3f);
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "[MUD] [GROUNDPAINT] DrawSnowMap skipped. splashNull=True, rtNull=False, bufferNull=False, bufferActive=True"));
    // No map left anywhere and nothing farther to take it from.
    game::GroundPaint* other = w.Surface("Other", {0.0f, 0.0f, 3.0f});
    game::GroundPaint* third = w.Surface("Third", {0.0f, 0.0f, 3.0f});
    other->FoldSnowInPointWithUV({0.5f, 0.5f}, 0.3f);
    engine::PhysicsHit hit;
    third->FoldSnowInPoint(hit, 0.3f);
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "[GROUNDPAINT] FoldSnowInPoint skipped: not interactable. Obj='Third', bufferNull=True"));
    // Only the surface that got the free map queued a stamp.
    EXPECT_TRUE(other->IsInteractable());
    EXPECT_EQ(MudDrawScheduler::PendingCount(), 1u);
}

} // namespace
