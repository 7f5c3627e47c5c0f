#include "GroundPaintFixture.h"

#include "game/ground/GroundPaintRuntimeSettings.h"
#include "game/ground/MudDrawScheduler.h"

#include <gtest/gtest.h>

using game::MudDrawScheduler;
using groundtest::PaintWorld;

namespace {

std::shared_ptr<engine::Texture2D> Grey(float value) {
    auto t = std::make_shared<engine::Texture2D>(8, 8, engine::TextureFormat::R8, false);
    t->Fill(engine::Color(value, value, value, 1));
    return t;
}

TEST(MudDrawScheduler, AFramesStampsAreDrawnAtItsEndInQueueOrderWithASwitchPerMapChange) {
    engine::test::EngineHarness harness;
    auto a = std::make_shared<engine::GroundMap>(64);
    auto b = std::make_shared<engine::GroundMap>(64);
    // Ten stamps on one texel of one map: the last one drawn is the one seen.
    for (int i = 0; i < 10; ++i) MudDrawScheduler::EnqueueDrawStatic(a, Grey(i / 10.0f), 64, 20, 20, 1.0f);
    EXPECT_EQ(MudDrawScheduler::PendingCount(), 10u);
    EXPECT_EQ(a->At(20, 20), 255);
    ASSERT_TRUE(MudDrawScheduler::Instance());
    EXPECT_EQ(MudDrawScheduler::Instance()->GetGameObject().GetName(), "MudDrawScheduler");
    harness.Step();
    EXPECT_EQ(MudDrawScheduler::PendingCount(), 0u);
    EXPECT_EQ(MudDrawScheduler::TargetSwitches(), 1u);
    EXPECT_EQ(MudDrawScheduler::StampsDrawn(), 10u);
    EXPECT_EQ(a->At(20, 20), std::lround(0.9f * 255));
    // The stamp is the picture's size over the scaled size, centred on the point.
    EXPECT_EQ(a->At(16, 16), std::lround(0.9f * 255));
    EXPECT_EQ(a->At(15, 20), 255);
    EXPECT_EQ(a->At(24, 20), 255);

    // Alternating maps: a switch at every change.
    for (int i = 0; i < 6; ++i) MudDrawScheduler::EnqueueDrawStatic(i % 2 ? b : a, Grey(0), 64, 40, 40, 2.0f);
    harness.Step();
    EXPECT_EQ(MudDrawScheduler::TargetSwitches(), 7u);
    EXPECT_EQ(b->At(40, 40), 0);
    // A half-size stamp: 4 texels across.
    EXPECT_EQ(b->At(38, 38), 0);
    EXPECT_EQ(b->At(37, 40), 255);
}

TEST(MudDrawScheduler, RefusedStampsNeverReachTheQueue) {
    engine::test::EngineHarness harness;
    auto map = std::make_shared<engine::GroundMap>(32);
    MudDrawScheduler::EnqueueDrawStatic(map, Grey(0), 0, 5, 5, 1.0f);
    MudDrawScheduler::EnqueueDrawStatic(map, nullptr, 32, 5, 5, 1.0f);
    MudDrawScheduler::EnqueueDrawStatic(nullptr, Grey(0), 32, 5, 5, 1.0f);
    game::GroundPaintRuntimeSettings::DrawEnabled = false;
    MudDrawScheduler::EnqueueDrawStatic(map, Grey(0), 32, 5, 5, 1.0f);
    game::GroundPaintRuntimeSettings::DrawEnabled = true;
    EXPECT_EQ(MudDrawScheduler::PendingCount(), 0u);
    harness.Step();
    EXPECT_EQ(MudDrawScheduler::StampsDrawn(), 0u);
    // A scheduler destroyed with its object is made again by the next stamp.
    engine::Object::Destroy(&MudDrawScheduler::Instance()->GetGameObject());
    harness.Step();
    EXPECT_FALSE(MudDrawScheduler::Instance());
    MudDrawScheduler::EnqueueDrawStatic(map, Grey(0), 32, 5, 5, 1.0f);
    harness.Step();
    EXPECT_EQ(MudDrawScheduler::StampsDrawn(), 1u);
    EXPECT_EQ(map->At(5, 5), 0);
}

TEST(MudDrawScheduler, StampsOfAMapGivenBackDoNotLandOnItsNextBorrower) {
    PaintWorld w(1);
    game::GroundPaint* first = w.Surface("First", {0.0f, 0.0f, 2.0f});
    game::GroundPaint* second = w.Surface("Second", {0.0f, 0.0f, 30.0f});
    w.harness.Step();
    w.StartPool();
    w.pool->Execute();
    ASSERT_TRUE(first->IsInteractable());
    first->FoldSnowInPointWithUV({0.5f, 0.5f}, 0.3f);
    const auto map = first->rendText;
    // In the same frame the camera moves and the map goes to the other surface.
    w.camera->GetTransform().SetPosition({0.0f, 0.0f, 45.0f});
    w.pool->Execute();
    ASSERT_TRUE(second->IsInteractable());
    ASSERT_EQ(second->rendText, map);
    w.harness.Step();
    EXPECT_EQ(map->At(32, 32), 255);
    EXPECT_EQ(MudDrawScheduler::StampsDrawn(), 0u);
    w.pool->Dispose();
}

} // namespace
