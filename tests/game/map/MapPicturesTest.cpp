// The README's pictures of the world map drawn by the GL renderer in a
// window (Xvfb in CTest): opened over the world at the base with an order
// taken (the car, the take-order zones and the route in view) at the opening
// zoom and zoomed in by the wheel; and on a tall phone screen with a notch,
// the reveal of the valley half way through its glide.
#include "engine/asset/Assets.h"
#include "engine/device/Device.h"
#include "engine/device/sdl/SdlWindow.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/WindowSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/map/MapController.h"
#include "game/map/MapRouteLineGraphic.h"
#include "game/orders/Order.h"
#include "game/orders/OrdersController.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/services/RLM.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/vehicles/CarTrunkController.h"
#include "game/vehicles/CarTrunkView.h"
#include "game/vehicles/CarView.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

std::string PicturePath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(OFFROAD_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

struct MapScene {
    std::unique_ptr<test::EngineHarness> harness = std::make_unique<test::EngineHarness>();
    std::unique_ptr<SdlWindow> window;
    RenderSystem* render = nullptr;
    game::GameWorld* world = nullptr;
    game::GameManager* host = nullptr;
    game::DashboardUIComponents* hud = nullptr;

    bool Open(int width, int height, Rect safe, int level) {
        game::RegisterGameTypes();
        window = SdlWindow::Open("map pictures", width, height);
        if (!window) return false;
        harness->GetRuntime().AddSystem<WindowSystem>(*window);
        harness->Step();
        harness->GetRuntime().GetDevice().Display().SetSafeArea(safe);
        game::RLM::Init(game::ELanguage::English);
        world = game::GameWorld::GetOrMake();
        world->gameConfig = Assets::Load<game::GameConfig>("config/GameConfig");
        world->playerConfig = Assets::Load<game::PlayerConfig>("config/PlayerConfig");
        world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
        world->currentGameData->TutorialPassed = true;
        world->currentGameData->CurrentPlayerLevel = level;
        if (!harness->LoadScene("GameWorld").IsValid()) return false;
        host = Object::FindObjectOfType<game::GameManager>();
        hud = Object::FindObjectOfType<game::DashboardUIComponents>(true);
        if (!host || !hud || !harness->StepUntil([&] { return hud->FadeInPlayed() && world->currentCarView; }, 2400)) return false;
        harness->Step(10);
        render = &harness->GetRuntime().AddSystem<RenderSystem>(GlRenderBackend::Create());
        return true;
    }

    // An order with a destination, so the route line shows.
    void TakeFirstOrder() {
        game::CarView* car = world->currentCarView.Get();
        if (!car->trunkController) {
            GameObject* bed = GameObject::Create("Bed");
            bed->GetTransform().SetParent(&car->GetTransform(), false);
            auto* view = bed->AddComponent<game::CarTrunkView>();
            GameObject* slot = GameObject::Create("Slot");
            slot->GetTransform().SetParent(&bed->GetTransform(), false);
            slot->GetTransform().SetLocalPosition({0.0f, 1.4f, -1.6f});
            view->GetCargoPositions();
            car->trunkController = std::make_unique<game::CarTrunkController>(view);
            car->trunkController->Initialize();
        }
        harness->StepUntil([&] { return dynamic_cast<game::TakeOrderZoneView*>(world->dataModelOrders->currentInteractionZone.Get()); }, 120);
        auto* at = dynamic_cast<game::TakeOrderZoneView*>(world->dataModelOrders->currentInteractionZone.Get());
        if (!at) return;
        // To the farm: a route long enough to see beside the base's icons.
        std::shared_ptr<game::Order> order;
        for (auto& offer : host->OrdersController()->GetAvailableOrdersForZone(at->ZoneId))
            if (!order || offer->OrderId == "order_farm_seed") order = offer;
        if (!order) return;
        world->dataModelOrders->RequestOrder(order);
        harness->StepUntil([&] { return !order->ObjectiveViews.empty() && !host->OrdersController()->IsSpawning(); }, 300);
        harness->Step(30);
    }

    void Press(const Component* button) {
        const Rect r = button->GetComponent<RectTransform>()->ScreenRect();
        Input::State().SetMousePosition({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        Input::State().SetMouseButton(0, true);
        harness->Step();
        Input::State().SetMouseButton(0, false);
        harness->Step();
    }

    RgbaImage Capture() {
        render->CaptureNextFrame();
        harness->Step();
        return render->LastCapture() ? *render->LastCapture() : RgbaImage();
    }

    ~MapScene() {
        // The GL objects go while the window's context still exists.
        harness.reset();
        window.reset();
    }
};

} // namespace

TEST(MapPictures, TheMapOverTheWorldAtTwoZoomsWithTheCarZonesAndRoute) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    MapScene scene;
    ASSERT_TRUE(scene.Open(1280, 720, Rect(0, 0, 1280, 720), 1));
    scene.TakeFirstOrder();
    scene.Press(scene.hud->btn_OpenMap.Get());
    // The icons glide half way at each refresh: let them arrive.
    scene.harness->StepSeconds(4.0);
    game::MapPanelComponents* map = scene.hud->mapPanelComponents.Get();
    ASSERT_TRUE(map && map->GetGameObject().ActiveInHierarchy());
    game::MapController* controller = scene.host->GetMapController();
    EXPECT_NEAR(controller->Zoom(), game::MapController::DefaultMapOpenScale, 1e-3f);
    EXPECT_GE(map->routeLine->PointCount(), 2) << "the route to the order's destination is on the map";
    // The player's arrow is on screen (the content is kept over the viewport, so the base at the
    // world's north edge sits near the top).
    const Rect player = map->playerIcon->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_TRUE(Rect(0, 0, 1280, 720).Contains({player.x + player.width * 0.5f, player.y + player.height * 0.5f}));
    RgbaImage open = scene.Capture();
    ASSERT_GT(open.Width(), 0);
    open.SavePng(PicturePath("map-open.png"));
    EXPECT_LE(scene.render->Stats().drawCalls2D, 40);
    std::printf("map open: draw calls %d\n", scene.render->Stats().drawCalls2D);

    // Zoomed in about the car by the wheel.
    const Vector2 at{player.x + player.width * 0.5f, player.y + player.height * 0.5f};
    Input::State().SetMousePosition(at);
    for (int i = 0; i < 12; ++i) {
        Input::State().AddMouseWheel({0, 1});
        scene.harness->Step();
    }
    scene.harness->Step(5);
    EXPECT_GT(controller->Zoom(), 2.5f);
    scene.Capture().SavePng(PicturePath("map-zoomed.png"));
}

TEST(MapPictures, TheValleyRevealHalfWayOnATallPhoneScreen) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    MapScene scene;
    // Level 2 opens the valley's gate: the map reveals it on its first opening.
    ASSERT_TRUE(scene.Open(1280, 590, Rect(64, 18, 1280 - 64 - 28, 590 - 18), 2));
    scene.Press(scene.hud->btn_OpenMap.Get());
    game::MapController* controller = scene.host->GetMapController();
    ASSERT_TRUE(controller->RevealRunning());
    // The start delay and half the glide.
    scene.harness->StepSeconds(0.1 + 0.85);
    EXPECT_TRUE(controller->RevealRunning());
    scene.Capture().SavePng(PicturePath("map-reveal.png"));
    scene.harness->StepSeconds(2.0);
    EXPECT_FALSE(controller->RevealRunning());
    game::MapPanelComponents* map = scene.hud->mapPanelComponents.Get();
    EXPECT_TRUE(map->unlockRevealArrows[1]->ActiveSelf()) << "the valley's arrow shows after the glide";
}
