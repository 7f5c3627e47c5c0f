// A car winched to a tree, drawn in a window (Xvfb in CTest): the rope's tube
// taut while pulling, then sagging once paid out. Written to
// pictures/rope_taut.png and pictures/rope_slack.png in the build tree.
#include "WinchTestSupport.h"

#include "engine/device/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/WindowSystem.h"
#include "game/winch/VerletRope.h"

#include <cstdlib>
#include <filesystem>

using namespace winchtest;

namespace {

std::shared_ptr<engine::Material> Lit(engine::Color color) {
    auto material = std::make_shared<engine::Material>("Lit");
    material->SetMainColor(color);
    return material;
}

void Save(const engine::RgbaImage& picture, const char* name) {
    const std::filesystem::path folder = std::filesystem::path(OFFROAD_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    picture.SavePng((folder / name).string());
}

// Dark rope pixels in a column band of the picture.
int RopePixels(const engine::RgbaImage& picture, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = picture.Pixel(x, y);
            if (p[0] < 60 && p[1] < 60 && p[2] < 60) ++n;
        }
    return n;
}

} // namespace

TEST(RopePicture, ATautRopeToATreeAndTheSameRopeSlack) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    std::unique_ptr<engine::SdlWindow> window;
    WinchWorld s;
    window = engine::SdlWindow::Open("rope", 1280, 720);
    ASSERT_TRUE(window);
    s.w.harness.GetRuntime().AddSystem<engine::WindowSystem>(*window);

    MakeFlatGround();
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, 120.0f, 0.0f});
    sun->AddComponent<engine::Light>();
    engine::GameObject* ground = engine::GameObject::Create("GroundPicture");
    ground->GetTransform().SetLocalScale({6, 1, 6});
    ground->AddComponent<engine::MeshFilter>()->SetMesh(engine::MeshBuilder::Plane());
    ground->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Lit(engine::Color(0.55f, 0.6f, 0.45f)));

    CarView* car = s.Car("LadaNiva", {0, 0.6f, 0}, true, 90.0f);
    ASSERT_NE(car, nullptr);
    engine::GameObject* tree = WinchWorld::Tree({14.0f, 0, 0});
    tree->GetTransform().SetLocalScale({1, 1, 1});
    engine::GameObject* trunk = engine::GameObject::Create("Trunk");
    trunk->GetTransform().SetParent(&tree->GetTransform(), false);
    trunk->GetTransform().SetLocalScale({0.5f, 3.0f, 0.5f});
    trunk->GetTransform().SetLocalPosition({0, 1.0f, 0});
    trunk->AddComponent<engine::MeshFilter>()->SetMesh(engine::MeshBuilder::Cylinder());
    trunk->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Lit(engine::Color(0.45f, 0.3f, 0.18f)));
    // The anchor point on the trunk at the height of the car's winch.
    engine::GameObject* strap = engine::GameObject::Create("Strap");
    strap->SetLayer(game::GameLayers::Anchor);
    strap->GetTransform().SetParent(&tree->GetTransform(), false);
    strap->GetTransform().SetLocalPosition({-0.3f, 0.5f, 0});
    strap->AddComponent<engine::BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
    s.w.Run(1.0);

    WinchController* winch = WinchWorld::Winch(car);
    winch->StartSelection();
    winch->OnIconClicked(&strap->GetTransform());
    winch->OnIconClicked(WinchWorld::Point(car));
    ASSERT_TRUE(winch->HasActiveConnections());

    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({8.0f, 2.2f, -9.0f});
    cameraObject->GetTransform().LookAt({8.0f, 0.6f, 0.0f});
    cameraObject->AddComponent<engine::Camera>();
    auto backend = engine::GlRenderBackend::Create();
    ASSERT_TRUE(backend);
    auto& render = s.w.harness.GetRuntime().AddSystem<engine::RenderSystem>(std::move(backend));

    // Taut: just attached, at the length it was made with.
    s.w.harness.Step(3);
    render.CaptureNextFrame();
    s.w.harness.Step();
    ASSERT_TRUE(render.LastCapture());
    const engine::RgbaImage taut = *render.LastCapture();
    Save(taut, "rope_taut.png");

    // Slack: a hand's breadth paid out; the chain sags under its weight.
    s.world->PlayerInputs.tryRopeExtension = true;
    s.w.harness.Step(2);
    s.world->PlayerInputs.tryRopeExtension = false;
    s.w.harness.Step(8);
    render.CaptureNextFrame();
    s.w.harness.Step();
    const engine::RgbaImage slack = *render.LastCapture();
    Save(slack, "rope_slack.png");

    // The middle of the rope hangs lower when slack: its dark pixels move
    // down the picture in the band between the car and the tree.
    const int band0 = taut.Width() / 2 - 60, band1 = taut.Width() / 2 + 60;
    auto lowest = [&](const engine::RgbaImage& picture) {
        for (int y = 0; y < picture.Height(); ++y)
            if (RopePixels(picture, band0, band1, y, y + 1) > 0) return y;
        return -1;
    };
    const int tautY = lowest(taut), slackY = lowest(slack);
    EXPECT_GE(tautY, 0);
    EXPECT_GE(slackY, 0);
    // Rows count from the bottom: lower on screen is a smaller row.
    EXPECT_LT(slackY, tautY);
}
