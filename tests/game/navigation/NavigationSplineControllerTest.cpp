#include "game/navigation/NavigationSplineController.h"

#include "game/core/GameLayers.h"
#include "game/core/GameWorld.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/orders/Order.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/TurnInOrderZoneView.h"

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "support/EngineHarness.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using engine::Vector3;
using game::NavigationSplineConfig;
using game::NavigationSplineController;
using game::NavigationZoneRoutePointCache;

namespace {

std::vector<Vector3> Straight(int controlPoints, float step, float y = 0.0f) {
    std::vector<Vector3> points;
    for (int i = 0; i < controlPoints; ++i) points.push_back({0.0f, y, i * step});
    return points;
}

// A route line over flat ground whose top is at y = 1 for z in [-10, 100],
// with the orders' data model of the world state giving its target.
class RouteLine : public testing::Test {
protected:
    engine::test::EngineHarness harness;
    game::GameWorld* world = game::GameWorld::GetOrMake();
    std::shared_ptr<NavigationSplineConfig> config = std::make_shared<NavigationSplineConfig>();
    std::shared_ptr<NavigationZoneRoutePointCache> cache = std::make_shared<NavigationZoneRoutePointCache>();
    std::shared_ptr<game::OrdersDataModel> orders;
    NavigationSplineController* line = nullptr;
    engine::LineRenderer* renderer = nullptr;

    void SetUp() override {
        auto* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(game::GameLayers::Ground);
        ground->GetTransform().SetPosition({0.0f, 0.0f, 45.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({60.0f, 2.0f, 110.0f});

        auto material = std::make_shared<engine::Material>("Particles");
        material->SetMainTexture(engine::Texture2D::WhiteTexture());
        config->lineMaterial = engine::AssetRef<engine::Material>("tests/RouteLine", material);
        cache->entries.push_back({"pz_loc_main_base", "dz_loc_sawmill", Straight(3, 30.0f), false, ""});
        cache->entries.push_back({"loc_farm", "dz_loc_farm", Straight(3, 20.0f), false, ""});
        cache->entries.push_back({"loc_farm", "far", Straight(4, 50.0f), false, ""});
        cache->entries.push_back({"loc_long", "long", Straight(60, 1.5f), false, ""});
        cache->entries.push_back({"loc_one", "one", {{0, 0, 0}}, false, ""});

        auto ordersConfig = std::make_shared<game::OrdersConfig>();
        ordersConfig->MaxSimultaneousOrders = 1;
        orders = std::make_shared<game::OrdersDataModel>(ordersConfig);
        world->dataModelOrders = orders;

        auto* object = engine::GameObject::Create("Route line");
        renderer = object->AddComponent<engine::LineRenderer>();
        line = object->AddComponent<NavigationSplineController>();
        line->configOverride = engine::AssetRef<NavigationSplineConfig>("tests/RouteConfig", config);
        line->routePointCache = engine::AssetRef<NavigationZoneRoutePointCache>("tests/RouteCache", cache);
        harness.Step();
        line->Initialize();
    }

    void Target(const std::string& source, const std::string& destination) {
        auto order = std::make_shared<game::Order>();
        order->OrderId = "test_order";
        order->SourceZoneId = source;
        order->DestinationZoneId = destination;
        orders->ActiveOrders = {order};
    }

    bool Shown() const { return renderer->IsEnabled() && renderer->PositionCount() > 1; }
    // Frames until the rebuild in progress is on screen.
    int StepUntilLaid() {
        int frames = 0;
        do {
            harness.Step();
            ++frames;
        } while (line->IsRebuildPending() && frames < 100);
        return frames;
    }
    // ... and any blend onto it has ended.
    void StepUntilSettled() {
        StepUntilLaid();
        for (int i = 0; i < 200 && line->IsBlending(); ++i) harness.Step();
    }
};

} // namespace

TEST_F(RouteLine, LiesOnTheGroundAheadAndTheWorkIsSpreadOverFrames) {
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(line->IsInitialized());
    // Lit by the settings: world-space points on a flat ribbon, the config's width and colour.
    EXPECT_TRUE(renderer->useWorldSpace);
    EXPECT_EQ(renderer->alignment, engine::LineAlignment::TransformZ);
    EXPECT_EQ(renderer->startColor, config->lineColor);
    EXPECT_FLOAT_EQ(renderer->widthCurve.Evaluate(0.0f), 0.45f);

    // 60 control points: 59 x 12 + 1 = 709 samples, laid a batch a frame.
    Target("loc_long", "long");
    harness.Step();
    EXPECT_TRUE(line->IsRebuildPending());
    EXPECT_FALSE(Shown()) << "only a finished route is shown";
    const int frames = 1 + StepUntilLaid();
    EXPECT_EQ(frames, (709 + NavigationSplineController::DrapeRaysPerFrame - 1) / NavigationSplineController::DrapeRaysPerFrame);
    ASSERT_TRUE(Shown());
    ASSERT_EQ(renderer->PositionCount(), 709);
    EXPECT_EQ(line->ActiveRouteWorldPositionCount(), 709);
    // 0.2 m over the ground where there is ground (z up to 100), else over its own height.
    for (int i = 0; i < renderer->PositionCount(); ++i) {
        const Vector3 p = renderer->GetPosition(i);
        EXPECT_NEAR(p.y, p.z <= 99.9f ? 1.2f : 0.2f, 1e-3f) << "z " << p.z;
    }
    // Laid flat along its direction (pitch 90: the ribbon's object looks down).
    testsupport::ExpectNear(renderer->GetTransform().Forward(), {0.0f, -1.0f, 0.0f}, 1e-3f);
    // One texture repeat per 12 m of the 88.5 m line.
    EXPECT_NEAR(line->RuntimeLineMaterial()->MainTextureScale().x, 88.5f / 12.0f, 0.05f);

    std::vector<Vector3> copy(708);
    int written = -1;
    EXPECT_FALSE(line->TryCopyRouteWorldPositionsTo(copy, written)) << "buffer too short";
    EXPECT_EQ(written, 0);
    copy.resize(800);
    EXPECT_TRUE(line->TryCopyRouteWorldPositionsTo(copy, written));
    EXPECT_EQ(written, 709);
    testsupport::ExpectNear(copy[708], renderer->GetPosition(708));
}

TEST_F(RouteLine, DrapingSettings) {
    struct Case {
        const char* name;
        bool snap;
        float offset;
        uint32_t mask;
        float expectedY; // of a point over the ground
    };
    const Case cases[] = {
        {"default", true, 0.2f, engine::AllLayers, 1.2f},
        {"offset below the minimum", true, 0.0f, engine::AllLayers, 1.02f},
        {"empty mask is every layer", true, 0.5f, 0u, 1.5f},
        {"a mask without the ground misses it", true, 0.2f, 1u << game::GameLayers::Water, 0.2f},
        {"no snapping: raised by the offset", false, 0.3f, engine::AllLayers, 0.3f},
    };
    for (const Case& c : cases) {
        config->snapToGround = c.snap;
        config->lineHeightOffset = c.offset;
        config->groundMask = c.mask;
        Target("loc_farm", "dz_loc_farm");
        StepUntilSettled();
        ASSERT_TRUE(Shown()) << c.name;
        for (int i = 0; i < renderer->PositionCount(); ++i)
            EXPECT_NEAR(renderer->GetPosition(i).y, c.expectedY, 1e-3f) << c.name << " point " << i;
    }
}

TEST_F(RouteLine, TheTargetComesFromTheFirstActiveOrderAndAMissingRouteHidesTheLine) {
    // The world scene's zone ids find the route baked under the configuration keys.
    Target("Base_Zone1", "Delivery_Zone3");
    StepUntilSettled();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(renderer->PositionCount(), 25);
    EXPECT_EQ(line->LastSourceId(), "Base_Zone1");
    EXPECT_EQ(line->LastDestinationId(), "Delivery_Zone3");

    // The order's turn-in zone, once resolved, names the destination.
    auto* zone = engine::GameObject::Create("Turn-in zone")->AddComponent<game::TurnInOrderZoneView>();
    zone->ZoneId = "Delivery_Zone3";
    Target("loc_farm", "dz_loc_farm");
    orders->ActiveOrders.front()->SetTurnInOrderZone(zone);
    orders->ActiveOrders.front()->SourceZoneId = "pz_loc_main_base";
    StepUntilSettled();
    EXPECT_EQ(line->LastDestinationId(), "Delivery_Zone3");
    EXPECT_EQ(renderer->PositionCount(), 25);

    struct Case {
        const char* source;
        const char* destination;
    };
    // No route for the pair, a route of one point, an empty destination.
    for (const Case c : {Case{"loc_farm", "nowhere"}, Case{"loc_one", "one"}, Case{"loc_farm", ""}}) {
        Target("Base_Zone1", "Delivery_Zone3");
        StepUntilSettled();
        ASSERT_TRUE(Shown());
        Target(c.source, c.destination);
        harness.Step(2);
        EXPECT_FALSE(Shown()) << c.source << " " << c.destination;
        EXPECT_EQ(line->ActiveRouteWorldPositionCount(), 0);
    }
    // No order: hidden, and the target forgotten.
    Target("loc_farm", "dz_loc_farm");
    StepUntilSettled();
    orders->ActiveOrders.clear();
    harness.Step();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(line->LastDestinationId().empty());
    // Switched off by the config, or during the tutorial.
    Target("loc_farm", "dz_loc_farm");
    StepUntilSettled();
    config->enabled = false;
    harness.Step();
    EXPECT_FALSE(Shown());
    config->enabled = true;
    StepUntilSettled();
    EXPECT_TRUE(Shown());
    world->currentGameData = std::make_shared<game::GameData>();
    world->currentGameData->TutorialPassed = false;
    harness.Step();
    EXPECT_FALSE(Shown());
    world->currentGameData->TutorialPassed = true;
    StepUntilSettled();
    EXPECT_TRUE(Shown());
    // Disposed with the world scene's controllers.
    line->DisposeController();
    harness.Step();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(line->IsInitialized());
}

TEST_F(RouteLine, ANewTargetOfAsManyPointsBlendsInAlsoWhileTheGameIsPaused) {
    Target("pz_loc_main_base", "dz_loc_sawmill");
    StepUntilLaid();
    ASSERT_EQ(renderer->PositionCount(), 25);
    const float offsetBefore = line->LineUvOffsetX();
    engine::Time::SetTimeScale(0.0f);
    // Another route of three control points: 25 samples, so the old line moves onto the new one.
    Target("loc_farm", "dz_loc_farm");
    harness.Step();
    EXPECT_TRUE(line->IsBlending());
    const Vector3 end = renderer->GetPosition(24);
    EXPECT_GT(end.z, 40.0f) << "still near the old end";
    EXPECT_LT(end.z, 60.0f) << "already moving";
    ASSERT_TRUE(harness.StepUntil([&] { return !line->IsBlending(); }, 120));
    EXPECT_NEAR(renderer->GetPosition(24).z, 40.0f, 1e-4f);
    // The texture scrolls on unscaled time: 1.2 units a second.
    EXPECT_LT(line->LineUvOffsetX(), offsetBefore - 0.1f);
    EXPECT_FLOAT_EQ(line->RuntimeLineMaterial()->MainTextureOffset().x, line->LineUvOffsetX());

    // On game time a paused game holds the blend and the scroll.
    config->useUnscaledTimeForLineAnimation = false;
    harness.Step();
    Target("pz_loc_main_base", "dz_loc_sawmill");
    harness.Step(5);
    EXPECT_TRUE(line->IsBlending());
    const float held = line->LineUvOffsetX();
    harness.Step(5);
    EXPECT_FLOAT_EQ(line->LineUvOffsetX(), held);
    engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(harness.StepUntil([&] { return !line->IsBlending(); }, 120));

    // A route of another length replaces the line at once.
    Target("loc_farm", "far");
    StepUntilLaid();
    EXPECT_FALSE(line->IsBlending());
    EXPECT_EQ(renderer->PositionCount(), 37);
}

TEST_F(RouteLine, AChangedSettingIsAppliedAndRebuildsTheLineOnce) {
    Target("loc_farm", "dz_loc_farm");
    StepUntilLaid();
    harness.Step(3);
    const int applied = line->SettingsApplyCount();
    const int rebuilds = line->RebuildCount();
    config->lineColor = engine::Color(1.0f, 0.2f, 0.1f, 1.0f);
    harness.Step();
    EXPECT_EQ(line->SettingsApplyCount(), applied + 1);
    EXPECT_EQ(renderer->startColor, config->lineColor);
    EXPECT_EQ(renderer->endColor, config->lineColor);
    // The same route is laid again, once.
    EXPECT_EQ(line->RebuildCount(), rebuilds + 1);
    harness.Step(10);
    EXPECT_EQ(line->RebuildCount(), rebuilds + 1);
    EXPECT_EQ(line->SettingsApplyCount(), applied + 1);
    EXPECT_TRUE(Shown());

    // A route of 700 samples with at most 20 rendered points shows 32.
    config->maxRenderedPoints = 20;
    Target("loc_long", "long");
    StepUntilLaid();
    EXPECT_EQ(renderer->PositionCount(), 32);
}

TEST_F(RouteLine, ALoadedSceneLaysTheShownLineOnItsGroundAgain) {
    Target("loc_farm", "far");
    StepUntilLaid();
    ASSERT_TRUE(Shown());
    EXPECT_NEAR(renderer->GetPosition(36).y, 0.2f, 1e-3f) << "the end is beyond the ground";
    // A chunk comes in with ground under the end of the line.
    auto* hill = engine::GameObject::Create("Hill");
    hill->GetTransform().SetPosition({0.0f, 3.0f, 140.0f});
    hill->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 2.0f, 30.0f});
    harness.Step();
    harness.DefineSceneJson("Chunk_Test", R"({"objects": []})");
    ASSERT_TRUE(harness.LoadScene("Chunk_Test", engine::LoadSceneMode::Additive).IsValid());
    harness.Step(2);
    EXPECT_NEAR(renderer->GetPosition(36).y, 4.2f, 1e-3f);
    EXPECT_NEAR(renderer->GetPosition(0).y, 1.2f, 1e-3f) << "the rest stays where it was";
    // A second load does not raise points that found no ground.
    const Vector3 gap = renderer->GetPosition(26);
    ASSERT_GT(gap.z, 101.0f);
    ASSERT_LT(gap.z, 124.0f);
    EXPECT_NEAR(gap.y, 0.2f, 1e-3f);
    harness.DefineSceneJson("Chunk_Test2", R"({"objects": []})");
    ASSERT_TRUE(harness.LoadScene("Chunk_Test2", engine::LoadSceneMode::Additive).IsValid());
    harness.Step(2);
    EXPECT_NEAR(renderer->GetPosition(26).y, 0.2f, 1e-4f);
}
