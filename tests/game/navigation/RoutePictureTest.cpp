// The route line in the generated world, drawn by the GL renderer in a window
// (Xvfb in CTest): with an order to the village taken at the start base, the
// ribbon of arrows lies on the ground from the car out through the gate.
// Written to pictures/route-line.png of the build tree. And on the farm's
// track with a delivery for the farm in the bed: the line ahead, and over the
// farm the objective marker with its distance (pictures/route-marker.png).
#include "engine/asset/Assets.h"
#include "engine/device/sdl/SdlWindow.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/WindowSystem.h"
#include "game/cameras/FrostkarrCameraRotation.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/core/GameLayers.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/navigation/NavigationSplineController.h"
#include "game/services/RLM.h"
#include "game/orders/Order.h"
#include "game/orders/ObjectiveIconsController.h"
#include "game/orders/OrderObjectiveOverlayIcon.h"
#include "game/orders/OrdersController.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/data/ECarID.h"
#include "game/vehicles/CarView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tools/worldgen/WorldPlan.h"
#include "tools/worldgen/WorldSettings.h"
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

namespace {

// A pool of objective markers on a screen canvas, made as the HUD's are: the
// badge under a glyph, the distance below.
std::vector<Ref<game::OrderObjectiveOverlayIcon>> MakeMarkers(int count) {
    GameObject* root = GameObject::Create("Objective markers");
    root->AddComponent<Canvas>();
    std::vector<Ref<game::OrderObjectiveOverlayIcon>> markers;
    auto element = [](Transform& parent, const std::string& name, Vector2 at, Vector2 size) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform().SetParent(&parent, false);
        auto* rect = o->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return o;
    };
    for (int i = 0; i < count; ++i) {
        GameObject* m = element(root->GetTransform(), "Marker " + std::to_string(i), {0, 0}, {84, 84});
        auto* badge = m->AddComponent<Image>();
        badge->SetSprite("overlay/badge");
        auto* glyph = element(m->GetTransform(), "Glyph", {0, 0}, {66, 66})->AddComponent<Image>();
        auto* text = element(m->GetTransform(), "Distance", {0, -62}, {220, 40})->AddComponent<Label>();
        text->SetFontSize(30);
        text->SetHorizontalAlignment(HorizontalAlign::Center);
        text->SetVerticalAlignment(VerticalAlign::Middle);
        auto* icon = m->AddComponent<game::OrderObjectiveOverlayIcon>();
        icon->undercoat = badge;
        icon->icon = glyph;
        icon->text = text;
        m->SetActive(false);
        markers.emplace_back(icon);
    }
    return markers;
}

} // namespace

TEST_F(RoutePicture, OnTheFarmTrackTheLineLeadsOnAndTheMarkerShowsTheDistanceToTheFarm) {
    game::RLM::Init(game::ELanguage::English);
    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->gameConfig = Assets::Load<game::GameConfig>("config/GameConfig");
    ASSERT_NE(world->gameConfig, nullptr);
    world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
    world->currentGameData->TutorialPassed = true;
    // The truck with the cargo bed.
    world->currentGameData->SelectedVehicleIndex = static_cast<int32_t>(game::ECarID::GAZ66);
    ASSERT_TRUE(harness->LoadScene("GameWorld").IsValid());
    auto* host = Object::FindObjectOfType<game::GameManager>();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return host->allControllersInitialized; }, 1200));
    ASSERT_TRUE(harness->StepUntil([&] { return world->IsInitialCarSpawnComplete && world->currentCarView; }, 1200));
    ASSERT_TRUE(harness->StepUntil([&] { return !game::FrostkarrCameraView::IsStartupAnimationPendingOrPlaying(); }, 600));
    game::CarView* car = world->currentCarView.Get();
    ASSERT_TRUE(car->trunkController) << "the selected car has no bed";

    // The seed for the farm, taken at the base: both sacks go into the bed.
    game::OrdersController& orders = *host->OrdersController();
    ASSERT_TRUE(harness->StepUntil([&] { return dynamic_cast<game::TakeOrderZoneView*>(world->dataModelOrders->currentInteractionZone.Get()); }, 120));
    std::shared_ptr<game::Order> order;
    for (auto& offer : orders.GetAvailableOrdersForZone(world->dataModelOrders->currentInteractionZone->ZoneId))
        if (offer->OrderId == "order_farm_seed") order = offer;
    ASSERT_TRUE(order);
    world->dataModelOrders->RequestOrder(order);
    ASSERT_TRUE(harness->StepUntil([&] { return order->ObjectiveViews.size() == 2 && !orders.IsSpawning(); }, 300));
    game::TurnInOrderZoneView* barn = order->TurnInOrderZone();
    ASSERT_NE(barn, nullptr);

    // Some way along the farm's track (the fifth road of the plan), heading on along it.
    const worldgen::WorldPlan plan{worldgen::WorldSettings{}};
    ASSERT_GE(plan.Roads().size(), 5u);
    const auto& track = plan.Roads()[4];
    const size_t at = track.Points().size() / 2;
    const Vector2 spot = track.Points()[at], along = track.Direction(at);
    PhysicsHit ground;
    ASSERT_TRUE(Physics::Raycast({spot.x, 200.0f, spot.y}, Vector3(0, -1, 0), ground, 400.0f, 1u << game::GameLayers::Ground));
    const Vector3 target = ground.point + Vector3(0, 1.2f, 0);
    const Quaternion turn = Quaternion::LookRotation({along.x, 0, along.y}) * Quaternion::Inverse(car->GetTransform().Rotation());
    const Vector3 from = car->GetTransform().Position();
    std::vector<Rigidbody*> bodies;
    car->GetTeleportRigidbodies(bodies);
    for (Rigidbody* body : bodies) {
        Transform& t = body->GetTransform();
        t.SetPositionAndRotation(target + turn * (t.Position() - from), turn * t.Rotation());
        body->SetPosition(t.Position());
        body->SetRotation(t.Rotation());
        body->SetVelocity(Vector3::Zero());
        body->SetAngularVelocity(Vector3::Zero());
    }
    // The follow camera behind the car again, as after driving along the track.
    game::FrostkarrCameraView* view = game::FrostkarrCameraView::Instance();
    ASSERT_TRUE(view && view->cam_rotation);
    harness->Step();
    view->cam_rotation->SnapYawToVehicleForward();
    // Looking down a little more, over the truck onto the track ahead.
    view->cam_rotation->pitch = 24.0f;
    harness->StepSeconds(5.0);

    game::NavigationSplineController* line = host->NavigationSpline();
    ASSERT_NE(line, nullptr);
    ASSERT_GT(line->ActiveRouteWorldPositionCount(), 100);

    // The markers, refreshed every frame as the HUD does every few.
    auto markers = MakeMarkers(3);
    game::ObjectiveIconsController icons(markers, world);
    harness->SetInputHook([&] { icons.UpdateIcons(); });
    harness->Step(60);
    game::OrderObjectiveOverlayIcon& marker = *markers[0];
    ASSERT_TRUE(marker.GetGameObject().ActiveSelf());
    EXPECT_EQ(marker.icon->SpriteName(), "overlay/turn_in");
    // Both sacks are in the bed: both markers stand over the barn, with its distance.
    Camera* camera = host->GetActiveVehicleCamera();
    ASSERT_NE(camera, nullptr);
    const int metres = static_cast<int>(Vector3::Distance(camera->GetTransform().Position(),
                                                          barn->GetTransform().Position() + Vector3(0, 2, 0)));
    EXPECT_EQ(marker.text->Text(), std::to_string(metres) + " m");
    EXPECT_GT(metres, 60);
    const Vector3 onScreen = marker.GetTransform().Position();
    EXPECT_GT(onScreen.x, 0.0f);
    EXPECT_LT(onScreen.x, 1280.0f);
    EXPECT_GT(onScreen.y, 0.0f);
    EXPECT_LT(onScreen.y, 720.0f);

    auto backend = GlRenderBackend::Create();
    ASSERT_TRUE(backend);
    RenderSystem& render = harness->GetRuntime().AddSystem<RenderSystem>(std::move(backend));
    harness->Step(3);
    render.CaptureNextFrame();
    harness->Step();
    ASSERT_NE(render.LastCapture(), nullptr);
    const RgbaImage& picture = *render.LastCapture();
    picture.SavePng(PicturePath("route-marker.png"));
    harness->SetInputHook({});

    // The ribbon ahead of the car, and the marker's green where the marker is.
    int cyan = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (RouteCyan(picture.Pixel(x, y))) ++cyan;
    EXPECT_GT(cyan, 500) << "no route line";
    int green = 0;
    for (int y = static_cast<int>(onScreen.y) - 30; y < static_cast<int>(onScreen.y) + 30; ++y)
        for (int x = static_cast<int>(onScreen.x) - 30; x < static_cast<int>(onScreen.x) + 30; ++x) {
            if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) continue;
            const uint8_t* p = picture.Pixel(x, y);
            if (p[1] > 150 && p[1] > p[0] + 50 && p[1] > p[2] + 40) ++green;
        }
    EXPECT_GT(green, 100) << "no marker at " << onScreen.x << ", " << onScreen.y;
}
