// The car interaction overlay's icons over the cars near the player, drawn by
// the GL renderer in a window (Xvfb in CTest) and written to
// pictures/overlay_icons.png in the build tree.
#include "engine/asset/Assets.h"
#include "engine/device/sdl/SdlWindow.h"
#include "engine/object/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/WindowSystem.h"
#include "game/data/GameConfig.h"
#include "support/EngineHarness.h"

#include "OverlayScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

// Not owned: it points into the runtime of the test's harness, so it must be set before
// AddCarMeshes runs and is valid only while that harness lives.
AssetStore* harnessStore = nullptr;

std::shared_ptr<Material> Lit(Color color) {
    auto material = std::make_shared<Material>("Lit");
    material->SetMainColor(color);
    return material;
}

// A generated car's body parts and wheels under the car's object.
void AddCarMeshes(Transform& root, const std::string& id, Color paint) {
    auto text = harnessStore->Content().Read("cars/" + id + "/car.json");
    // A fatal assertion leaves only this helper; the calling test is marked as failed but carries
    // on.
    ASSERT_TRUE(text) << id;
    nlohmann::json car = nlohmann::json::parse(*text);
    // A mesh that does not load is left out without failing the test, so a car may be drawn
    // incomplete.
    auto add = [&](const nlohmann::json& meshName, const nlohmann::json& at, std::shared_ptr<Material> material) {
        auto mesh = Assets::Load<Mesh>(meshName.get<std::string>());
        if (!mesh) return;
        GameObject* object = GameObject::Create(meshName.get<std::string>());
        // The mesh object takes its place in the car's local space, so it follows the position and
        // yaw already given to the root.
        object->GetTransform().SetParent(&root, false);
        object->GetTransform().SetLocalPosition({at[0].get<float>(), at[1].get<float>(), at[2].get<float>()});
        object->AddComponent<MeshFilter>()->SetMesh(mesh);
        // The list is matched to the mesh's submeshes by position: the given material fills the
        // first and last slots, with three fixed greys and blues between.
        object->AddComponent<MeshRenderer>()->SetSharedMaterials({material, Lit(Color(0.9f, 0.9f, 0.9f)),
                                                                   Lit(Color(0.2f, 0.2f, 0.22f)),
                                                                   Lit(Color(0.6f, 0.7f, 0.8f)), material});
    };
    // Parts whose first material is the tyre are passed over here, and the wheels come from their
    // own list in a dark colour.
    for (const auto& part : car["parts"])
        if (part["materials"][0] != "tyre") add(part["mesh"], part["pivot"], Lit(paint));
    for (const auto& wheel : car["wheels"]) add(wheel["mesh"], wheel["position"], Lit(Color(0.15f, 0.15f, 0.15f)));
}

TEST(OverlayPicture, IconsOverTheCarsNearThePlayer) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    // Declared before the harness so that it is destroyed after it, because the window system
    // keeps using the window. It is opened only once the engine exists.
    std::unique_ptr<SdlWindow> window;
    test::EngineHarness harness;
    window = SdlWindow::Open("overlay", 1280, 720);
    ASSERT_TRUE(window);
    harness.GetRuntime().AddSystem<WindowSystem>(*window);

    harnessStore = &harness.GetRuntime().Assets();
    auto config = Assets::Load<game::GameConfig>("config/GameConfig");
    ASSERT_TRUE(config);
    ASSERT_TRUE(config->enterCarIcon && config->transferFuelIcon) << "the overlay's sprites load";
    // The farthest car is about 18 units from the player, so the range is widened before the scene
    // is built.
    config->minDistForCarInteractions = 25.0f;
    overlaytest::OverlayScene scene;
    scene.badge = AssetRef<Sprite>("overlay/badge", Assets::Load<Sprite>("overlay/badge"));
    scene.Build(config, 8);
    harness.Step();
    scene.ShowPlayer();

    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({40.0f, 150.0f, 0.0f});
    sun->AddComponent<Light>();
    GameObject* ground = GameObject::Create("Ground");
    ground->GetTransform().SetLocalScale({10, 1, 10});
    ground->AddComponent<MeshFilter>()->SetMesh(MeshBuilder::Plane());
    ground->AddComponent<MeshRenderer>()->SetSharedMaterial(Lit(Color(0.42f, 0.5f, 0.32f)));

    // The player stands beside the current car; three cars ahead, one behind.
    const struct { const char* id; Color paint; Vector3 at; float yaw; } cars[] = {
        {"NissanPatrolY60", Color(0.6f, 0.1f, 0.1f), {2.5f, 0, 1.5f}, 10},
        {"GAZ66", Color(0.3f, 0.38f, 0.22f), {-6.0f, 0, 13.0f}, 60},
        {"Kirovec", Color(0.95f, 0.7f, 0.1f), {5.0f, 0, 16.0f}, -30},
        {"LadaNiva", Color(0.85f, 0.8f, 0.62f), {-1.0f, 0, 8.0f}, 95},
        {"MTZ80", Color(0.2f, 0.35f, 0.7f), {-4.0f, 0, -7.0f}, 0},
    };
    // The first entry becomes the current car, and the other four are the targets counted below.
    for (const auto& car : cars) {
        game::CarView* view = scene.AddCar(car.id, car.at);
        view->GetTransform().SetEulerAngles({0, car.yaw, 0});
        AddCarMeshes(view->GetTransform(), car.id, car.paint);
    }
    scene.player->GetTransform().SetPosition({0.5f, 0, -1.5f});
    scene.player->GetTransform().SetEulerAngles({0, 0, 0});
    scene.camera->GetTransform().SetLocalEulerAngles({12, 0, 0});

    auto backend = GlRenderBackend::Create();
    ASSERT_TRUE(backend);
    auto& render = harness.GetRuntime().AddSystem<RenderSystem>(std::move(backend));
    harness.Step();
    scene.overlay->StartFuelTransferSelection();
    // Stops the test here if the count is wrong, since the loops below read icons 0 to 3.
    ASSERT_EQ(scene.overlay->Targets().size(), 4u);
    // Gives the icons time to reach their goals and fade in before the picture is taken.
    for (int i = 0; i < 40; ++i) {
        harness.Step();
        scene.overlay->UpdateIcons();
    }
    // The capture is only requested here; the next step draws the frame, and LastCapture has it
    // after that.
    render.CaptureNextFrame();
    harness.Step();
    const RgbaImage* picture = render.LastCapture();
    ASSERT_TRUE(picture);
    const std::filesystem::path folder = std::filesystem::path(OFFROAD_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    // Saved before the pixel checks, so the picture is there to look at when they fail.
    picture->SavePng((folder / "overlay_icons.png").string());

    // Every icon is on screen, and the tinted glyph shows at each one's centre.
    for (size_t i = 0; i < 4; ++i) {
        // The icon's position is used directly as a pixel position, and the car behind must pass
        // as well, because its icon is held on the edge circle.
        Vector3 at = scene.Icon(i)->GetTransform().Position();
        ASSERT_TRUE(picture->Contains(static_cast<int>(at.x), static_cast<int>(at.y))) << i;
    }
    int cyan = 0;
    for (size_t i = 0; i < 4; ++i) {
        Vector3 at = scene.Icon(i)->GetTransform().Position();
        // Looks at a square of 41 by 41 pixels about each icon, 6724 in all, so more than 400 hits
        // need only about 6 % of the area to be glyph.
        for (int dy = -20; dy <= 20; ++dy)
            for (int dx = -20; dx <= 20; ++dx) {
                int x = static_cast<int>(at.x) + dx, y = static_cast<int>(at.y) + dy;
                if (!picture->Contains(x, y)) continue;
                const uint8_t* p = picture->Pixel(x, y);
                // Low red with high green and blue. The paints and the ground are all outside
                // these limits at full brightness; the blue car, for example, has a green of only
                // about 89.
                if (p[0] < 80 && p[1] > 150 && p[2] > 150) ++cyan;
            }
    }
    EXPECT_GT(cyan, 400);
}

} // namespace
