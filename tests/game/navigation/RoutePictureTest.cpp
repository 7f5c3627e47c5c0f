// The route line in the generated world, drawn by the GL renderer in a window
// (Xvfb in CTest): with an order to the village taken at the start base, the
// ribbon of arrows lies on the ground from the car out through the gate.
// Written to pictures/route-line.png of the build tree.
#include "engine/asset/Assets.h"
#include "engine/device/sdl/SdlWindow.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/WindowSystem.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/core/GameLayers.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/navigation/NavigationSplineController.h"
#include "game/orders/Order.h"
#include "game/orders/OrdersDataModel.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

std::string PicturePath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(OFFROAD_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// The line's colour in the picture: cyan, bluer and greener than it is red.
bool RouteCyan(const uint8_t* p) { return p[2] > 150 && p[1] > 150 && p[0] < 110 && p[2] > p[0] + 80; }

class RoutePicture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
        harness = std::make_unique<test::EngineHarness>();
        game::RegisterGameTypes();
        window = SdlWindow::Open("route picture", 1280, 720);
        ASSERT_TRUE(window);
        harness->GetRuntime().AddSystem<WindowSystem>(*window);
    }
    // The GL backend frees its objects while the window's context exists.
    void TearDown() override { harness.reset(); }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<test::EngineHarness> harness;
};

} // namespace

TEST_F(RoutePicture, TheRouteLineLiesOnTheGroundAheadOfTheCar) {
    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->gameConfig = Assets::Load<game::GameConfig>("config/GameConfig");
    ASSERT_NE(world->gameConfig, nullptr);
    world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
    world->currentGameData->TutorialPassed = true;
    ASSERT_TRUE(harness->LoadScene("GameWorld").IsValid());
    auto* host = Object::FindObjectOfType<game::GameManager>();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return host->allControllersInitialized; }, 1200));
    ASSERT_TRUE(harness->StepUntil([&] { return world->IsInitialCarSpawnComplete; }, 1200));
    ASSERT_TRUE(harness->StepUntil([&] { return !game::FrostkarrCameraView::IsStartupAnimationPendingOrPlaying(); }, 600));
    game::NavigationSplineController* line = host->NavigationSpline();
    ASSERT_NE(line, nullptr);

    // An order from the base to the village is active.
    if (!world->dataModelOrders)
        world->dataModelOrders = std::make_shared<game::OrdersDataModel>(std::make_shared<game::OrdersConfig>());
    auto order = std::make_shared<game::Order>();
    order->OrderId = "order_village_supplies";
    order->SourceZoneId = "pz_loc_main_base";
    order->DestinationZoneId = "dz_loc_village";
    world->dataModelOrders->ActiveOrders = {order};
    ASSERT_TRUE(harness->StepUntil([&] { return line->ActiveRouteWorldPositionCount() > 100 && !line->IsBlending(); }, 120));
    harness->Step(30);

    // Every point over the streamed chunks is just above the ground under it.
    std::vector<Vector3> points(static_cast<size_t>(line->ActiveRouteWorldPositionCount()));
    int count = 0;
    ASSERT_TRUE(line->TryCopyRouteWorldPositionsTo(points, count));
    int onGround = 0, checked = 0;
    for (int i = 0; i < count; i += 5) {
        PhysicsHit hit;
        if (!Physics::Raycast(points[static_cast<size_t>(i)] + Vector3(0, 10, 0), Vector3(0, -1, 0), hit, 30.0f,
                              1u << game::GameLayers::Ground))
            continue;
        ++checked;
        if (std::fabs(points[static_cast<size_t>(i)].y - hit.point.y - 0.2f) < 0.05f) ++onGround;
    }
    EXPECT_GT(checked, 10);
    EXPECT_EQ(onGround, checked);

    auto backend = GlRenderBackend::Create();
    ASSERT_TRUE(backend);
    RenderSystem& render = harness->GetRuntime().AddSystem<RenderSystem>(std::move(backend));
    harness->Step(3);
    render.CaptureNextFrame();
    harness->Step();
    ASSERT_NE(render.LastCapture(), nullptr);
    const RgbaImage& picture = *render.LastCapture();
    picture.SavePng(PicturePath("route-line.png"));

    // The ribbon shows ahead of the car: above it in the picture, in the
    // middle third, below the horizon (rows count from the bottom).
    int cyan = 0, elsewhere = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            if (!RouteCyan(picture.Pixel(x, y))) continue;
            const bool ahead = x > picture.Width() / 3 && x < picture.Width() * 2 / 3 && y > picture.Height() * 45 / 100 &&
                               y < picture.Height() * 80 / 100;
            ++(ahead ? cyan : elsewhere);
        }
    EXPECT_GT(cyan, 500) << "no route line ahead of the car";
    EXPECT_LT(elsewhere, cyan / 10);
}
