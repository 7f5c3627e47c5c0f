#include "engine/asset/AssetStore.h"
#include "engine/device/sdl/SdlWindow.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/WindowSystem.h"
#include "game/core/GameTypes.h"
#include "game/ground/SnowController.h"
#include "game/ground/SnowPathDrawer.h"
#include "game/ground/SnowTrailProgram.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>

using game::SnowController;
using game::SnowPathDrawer;

namespace {

// A snow plane at the origin and a drawer; scene objects wake in order, so
// the plane is tagged before the drawer looks for planes.
struct TrailScene {
    SnowController* plane = nullptr;
    SnowPathDrawer* drawer = nullptr;

    void Build(engine::Vector3 drawerAt, float colorValueToAdd = 0.0f) {
        engine::GameObject* p = engine::GameObject::Create("Snow plane");
        p->SetTag("SnowGround");
        p->AddComponent<engine::MeshFilter>()->mesh = engine::AssetRef<engine::Mesh>::Resolve(nullptr, "primitives/Plane");
        p->AddComponent<engine::MeshRenderer>();
        plane = p->AddComponent<SnowController>();
        plane->snowComputeShader = engine::AssetRef<engine::ComputeShader>::Resolve(nullptr, game::SnowTrailProgram::Name);
        plane->colorValueToAdd = colorValueToAdd;
        engine::GameObject* d = engine::GameObject::Create("Drawer");
        d->GetTransform().SetPosition(drawerAt);
        drawer = d->AddComponent<SnowPathDrawer>();
        drawer->snowComputeShader = plane->snowComputeShader;
    }
};

int DarkTexels(const engine::RenderTexture& t) {
    int n = 0;
    for (uint8_t b : t.Data()) n += b < 128;
    return n;
}

TEST(SnowTrail, ADrawerPressesASpotIntoPlanesWithinFiveSpotSizes) {
    engine::test::EngineHarness harness;
    game::RegisterGameTypes();
    struct Case {
        float distance;
        bool draws;
    };
    for (Case c : {Case{26.0f, false}, Case{25.0f, true}, Case{0.0f, true}}) {
        TrailScene scene;
        harness.DefineScene("Trail", [&](engine::Scene) { scene.Build({0.0f, 0.0f, c.distance}); });
        harness.LoadScene("Trail");
        ASSERT_TRUE(scene.plane->snowRT);
        EXPECT_EQ(scene.plane->snowRT->Width(), 512);
        // Cleared white when made; its material shows it.
        EXPECT_EQ(DarkTexels(*scene.plane->snowRT), 0);
        EXPECT_EQ(scene.plane->GetComponent<engine::MeshRenderer>()->GetMaterial()->GetTexture("_PathTexture"),
                  scene.plane->snowRT);
        harness.Step(3);
        // Within reach the drawer takes the plane and dispatches its spot
        // (25 m from the centre of a plane of scale 1 lands outside the texture).
        EXPECT_EQ(scene.drawer->snowController.Get() == scene.plane, c.draws) << c.distance;
        if (c.distance == 0.0f) {
            // The plane's centre is the middle of the texture: a round spot of radius 5 there.
            EXPECT_EQ(scene.drawer->position, engine::Vector2(256.0f, 256.0f));
            EXPECT_EQ(scene.plane->snowRT->GetPixel(256, 256).r, 0.0f);
            EXPECT_EQ(scene.plane->snowRT->GetPixel(261, 256).r, 0.0f);
            EXPECT_EQ(scene.plane->snowRT->GetPixel(262, 256).r, 1.0f);
            EXPECT_EQ(scene.plane->snowRT->GetPixel(260, 260).r, 1.0f);
        }
    }
}

TEST(SnowTrail, TheTrailFillsBackUpEveryTenthOfASecond) {
    engine::test::EngineHarness harness;
    game::RegisterGameTypes();
    TrailScene scene;
    harness.DefineScene("Trail", [&](engine::Scene) { scene.Build({0.0f, 0.0f, 0.0f}, 0.2f); });
    harness.LoadScene("Trail");
    harness.Step(3);
    const float pressed = scene.plane->snowRT->GetPixel(256, 256).r;
    ASSERT_LE(pressed, 0.21f);
    // The drawer leaves: the refill runs every 0.1 s and adds 0.2 each time.
    scene.drawer->GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    harness.StepSeconds(0.25);
    const float v = scene.plane->snowRT->GetPixel(256, 256).r;
    EXPECT_GT(v, pressed + 0.35f);
    EXPECT_LT(v, pressed + 0.65f);
    harness.StepSeconds(0.5);
    EXPECT_EQ(scene.plane->snowRT->GetPixel(256, 256).r, 1.0f);
}

// The same trail on the GPU and on the CPU: a drawer moving along a path,
// the refill in between.
TEST(GlRenderSnowTrail, TheGpuAndTheCpuDrawTheSameSpots) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    game::SnowTrailProgram::Register();
    auto run = [](engine::ComputeDevice* device) {
        auto trail = std::make_shared<engine::RenderTexture>(128, 128, 0, engine::TextureFormat::R8);
        trail->Create();
        engine::ComputeShader shader(engine::ComputeLibrary::Find(game::SnowTrailProgram::Name));
        auto dispatch = [&](const char* kernel) {
            const int k = shader.FindKernel(kernel);
            shader.SetTexture(k, "snowImage", trail);
            return shader.Dispatch(k, 16, 16, 1, device);
        };
        shader.SetFloat("colorValueToAdd", 0.07f);
        EXPECT_TRUE(dispatch("FillWhite"));
        for (int i = 0; i < 12; ++i) {
            shader.SetInt("positionX", 10 + i * 9);
            shader.SetInt("positionY", 30 + (i * i) % 70);
            shader.SetFloat("spotSize", 3.0f + i % 4);
            EXPECT_TRUE(dispatch("DrawSpot"));
            if (i % 3 == 2) {
                EXPECT_TRUE(dispatch("CSMain"));
            }
        }
        return trail;
    };
    engine::test::EngineHarness harness;
    auto window = engine::SdlWindow::Open("snow trail test", 64, 64);
    ASSERT_TRUE(window);
    auto backend = engine::GlRenderBackend::Create();
    ASSERT_TRUE(backend);
    if (!backend->Compute()) GTEST_SKIP() << "the GL context has no compute shaders";
    auto gpu = run(backend->Compute());
    auto cpu = run(nullptr);
    int differ = 0, worst = 0;
    for (size_t i = 0; i < gpu->Data().size(); ++i) {
        const int d = std::abs(gpu->Data()[i] - cpu->Data()[i]);
        differ += d > 0;
        worst = std::max(worst, d);
    }
    // The refill's float sums may round a last bit apart; the spots are the same.
    EXPECT_LE(worst, 1);
    EXPECT_GT(DarkTexels(*gpu), 100);
    EXPECT_EQ(DarkTexels(*gpu), DarkTexels(*cpu));
    backend.reset();
}

} // namespace
