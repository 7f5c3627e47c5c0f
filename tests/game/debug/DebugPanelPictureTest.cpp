// A picture of the developer tuning panel (which no shipped scene holds),
// filled from a car after an export, drawn by the GL renderer in a window
// (Xvfb in CTest): the engine page and the mud page.
#include "engine/device/sdl/SdlWindow.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/WindowSystem.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/GameData.h"
#include "game/debug/DebugVehiclePanelComponents.h"
#include "game/hud/UIController.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/vehicles/CarView.h"
#include "support/EngineHarness.h"
#include "tools/worldgen/DebugPanelScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

// Creates the folder on first use; a folder that is already there is no error.
std::string PicturePath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(OFFROAD_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

} // namespace

// Follows the order a developer would: build the panel scene and a car, bind and open the panel,
// export, then draw two of its pages and save each as a PNG. Only one pixel is checked
// automatically; the saved pictures are for looking at.
TEST(DebugPanelPicture, TheEnginePageAfterAnExportAndTheMudPage) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    // Held by pointer so that the end of the test can destroy it before the window.
    auto harness = std::make_unique<test::EngineHarness>();
    game::RegisterGameTypes();
    auto window = SdlWindow::Open("debug panel picture", 1280, 720);
    ASSERT_TRUE(window);
    harness->GetRuntime().AddSystem<WindowSystem>(*window);
    harness->Step();

    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->currentGameData = std::make_shared<game::GameData>();
    worldgen::DebugPanelScene::Ids ids;
    // The 1920x1080 reference and the 1280x720 window have the same shape: 1280/1920 and 720/1080
    // are both 2/3, so the width and height match weight does not affect the scale.
    nlohmann::ordered_json canvas = {
        {"name", "Canvas"},
        {"id", 1},
        {"components",
         {{{"type", "Canvas"},
           {"fields", {{"scaleMode", 1}, {"referenceResolution", {{"x", 1920}, {"y", 1080}}}, {"matchWidthOrHeight", 0.5}}}}}},
        {"children", {worldgen::DebugPanelScene::Build(10, ids)}}};
    harness->DefineSceneJson("DebugPanel", nlohmann::ordered_json{{"objects", {canvas}}}.dump());
    harness->LoadScene("DebugPanel");
    auto* panel = Object::FindObjectOfType<game::DebugVehiclePanelComponents>(true);
    ASSERT_NE(panel, nullptr);
    GameObject* dashboard = GameObject::Create("Dashboard");
    dashboard->SetActive(false);
    auto* ui = dashboard->AddComponent<game::DashboardUIComponents>();
    ui->debugVehiclePanelComponents = panel;

    GameObject* object = GameObject::Create("Car");
    // There is no ground here, so with gravity the car would fall during the steps.
    object->AddComponent<Rigidbody>()->SetUseGravity(false);
    auto* vehicle = object->AddComponent<vehicle::VehicleController>();
    vehicle->wheels.resize(4);
    vehicle->Rebuild();
    auto* car = object->AddComponent<game::CarView>();
    car->carController = vehicle;
    // The panel finds its car through the world, so this must be set before the export below.
    world->currentCarView = car;

    game::UIController hud(ui, nullptr, nullptr);
    hud.Initialize();
    // Binds the panel after Initialize, which hides it; the toggle then opens it filled from the
    // car.
    hud.InitDebugVehiclePanel();
    hud.ToggleDebugVehiclePanel();
    hud.ExportDebugVehicleSettingsToJson();

    auto backend = GlRenderBackend::Create();
    ASSERT_TRUE(backend);
    RenderSystem& render = harness->GetRuntime().AddSystem<RenderSystem>(std::move(backend));
    for (const auto& [page, file] : {std::pair{0, "debug-panel-engine.png"}, std::pair{4, "debug-panel-mud.png"}}) {
        panel->ShowPage(page);
        harness->Step(2);
        // This only asks for a capture. The two steps before it bring the new page on screen, and
        // the step after it draws the frame that LastCapture returns.
        render.CaptureNextFrame();
        harness->Step();
        const RgbaImage* captured = render.LastCapture();
        ASSERT_TRUE(captured);
        // The card fills the screen: its dark blue covers the middle.
        const uint8_t* middle = captured->Pixel(640, 360);
        // The point is the centre of the 1280x720 window and index 0 is red, which stays low in a
        // dark blue.
        EXPECT_LT(middle[0], 90);
        captured->SavePng(PicturePath(file));
    }
    hud.Dispose();
    // The harness goes before the window because its systems still use the window. Left to scope
    // exit, the window, declared later, would be destroyed first.
    harness.reset();
    window.reset();
}
