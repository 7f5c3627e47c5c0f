#include "RenderTestScene.h"

#include "engine/device/Application.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShadowCascades.h"
#include "engine/render/Terrain.h"
#include "engine/render/null/NullRenderBackend.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Where a world point falls on a cascade's map, in texels.
Vector2 Texel(const ShadowCascade& c, Vector3 world, int resolution) {
    Vector4 clip = c.viewProjection * Vector4(world, 1.0f);
    return {(clip.x * 0.5f + 0.5f) * static_cast<float>(resolution), (clip.y * 0.5f + 0.5f) * static_cast<float>(resolution)};
}

float Fraction(float v) { return v - std::floor(v); }

TEST(ShadowCascades, SplitDistancesRunFromTheNearPlaneToTheShadowDistance) {
    struct Case {
        float nearPlane, farPlane;
        int count;
        float lambda;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {0.5f, 100.0f, 1, 0.75f, {0.5f, 100.0f}},
        // Even cut.
        {1.0f, 91.0f, 3, 0.0f, {1.0f, 31.0f, 61.0f, 91.0f}},
        // Logarithmic cut: each slice the same ratio deeper.
        {1.0f, 64.0f, 3, 1.0f, {1.0f, 4.0f, 16.0f, 64.0f}},
        // The blend: 0.75 of the log cut (10) plus 0.25 of the even cut (50.05).
        {1.0f, 100.0f, 2, 0.75f, {1.0f, 0.75f * 10.0f + 0.25f * 50.5f, 100.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " cascades, lambda " << c.lambda);
        const auto d = ShadowCascades::SplitDistances(c.nearPlane, c.farPlane, c.count, c.lambda);
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(d[i], c.expected[i], 1e-3f * c.expected[i]);
        for (int i = 0; i < c.count; ++i) EXPECT_LT(d[static_cast<size_t>(i)], d[static_cast<size_t>(i) + 1]);
    }
    // Counts outside 1..4 are held to them; a far plane before the near one still gives a rising list.
    const auto many = ShadowCascades::SplitDistances(0.3f, 120.0f, 9);
    EXPECT_FLOAT_EQ(many[ShadowCascades::MaxCascades], 120.0f);
    const auto flipped = ShadowCascades::SplitDistances(5.0f, 1.0f, 2);
    EXPECT_LT(flipped[0], flipped[2]);
}

TEST(ShadowCascades, QualityLevelsSetCascadesAndResolution) {
    EXPECT_EQ(ShadowCascades::ForQualityLevel(0).cascades, 0);
    const ShadowQuality medium = ShadowCascades::ForQualityLevel(1), ultra = ShadowCascades::ForQualityLevel(2);
    EXPECT_EQ(medium.cascades, 2);
    EXPECT_EQ(medium.resolution, 1024);
    EXPECT_EQ(ultra.cascades, 3);
    EXPECT_EQ(ultra.resolution, 2048);
    EXPECT_GT(ultra.distance, medium.distance);
}

// Each slice's corners lie inside its map; the map keeps its size while the
// camera turns, and a moving camera moves it by whole texels only (a world
// point keeps its place within its texel), so shadow edges do not crawl.
TEST(ShadowCascades, MapsCoverTheirSliceAndMoveByWholeTexels) {
    const Vector3 sun = Vector3(0.3f, -0.8f, 0.5f).Normalized();
    const float fov = 60.0f, aspect = 16.0f / 9.0f;
    const int resolution = 1024;
    const auto splits = ShadowCascades::SplitDistances(0.3f, 70.0f, 2);
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        const float n = splits[static_cast<size_t>(s)], f = splits[static_cast<size_t>(s) + 1];
        const Vector3 eye{10.0f, 5.0f, -3.0f};
        const Vector3 forward = Vector3(0.2f, -0.3f, 1.0f).Normalized();
        const ShadowCascade c = ShadowCascades::Fit(eye, forward, fov, aspect, n, f, sun, resolution);
        EXPECT_FLOAT_EQ(c.splitNear, n);
        EXPECT_FLOAT_EQ(c.splitFar, f);
        // The slice's corners (a camera frame built from forward and world up).
        const Vector3 right = Vector3::Cross(Vector3::Up(), forward).Normalized();
        const Vector3 up = Vector3::Cross(forward, right);
        const float t = std::tan(fov * 0.5f * Mathf::Deg2Rad);
        for (float d : {n, f})
            for (float sx : {-1.0f, 1.0f})
                for (float sy : {-1.0f, 1.0f}) {
                    const Vector3 corner = eye + forward * d + right * (sx * d * t * aspect) + up * (sy * d * t);
                    const Vector4 clip = c.viewProjection * Vector4(corner, 1.0f);
                    EXPECT_LE(std::fabs(clip.x), 1.0f);
                    EXPECT_LE(std::fabs(clip.y), 1.0f);
                    EXPECT_LE(std::fabs(clip.z), 1.0f);
                }

        const ShadowCascade turned =
            ShadowCascades::Fit(eye, Vector3(-0.7f, 0.1f, 0.2f).Normalized(), fov, aspect, n, f, sun, resolution);
        EXPECT_FLOAT_EQ(turned.radius, c.radius);

        const Vector3 mark{3.7f, 0.0f, 12.1f};
        const Vector2 before = Texel(c, mark, resolution);
        for (float step : {0.013f, 0.29f, 1.7f}) {
            const ShadowCascade moved =
                ShadowCascades::Fit(eye + Vector3(step, 0.3f * step, -step), forward, fov, aspect, n, f, sun, resolution);
            const Vector2 after = Texel(moved, mark, resolution);
            EXPECT_NEAR(Fraction(after.x - before.x + 0.5f), 0.5f, 2e-2f) << "step " << step;
            EXPECT_NEAR(Fraction(after.y - before.y + 0.5f), 0.5f, 2e-2f) << "step " << step;
        }
    }
}

class ShadowPassTest : public ::testing::Test {
protected:
    ShadowPassTest() {
        render = &harness.GetRuntime().AddSystem<RenderSystem>(std::make_unique<NullRenderBackend>());
    }
    ~ShadowPassTest() override { Application::SetQualityLevel(2); }

    test::EngineHarness harness;
    RenderSystem* render = nullptr;
};

// Opaque lit objects near the camera cast into the sun's maps; blended ones,
// particles, the terrain and a renderer told not to cast do not; the lowest
// quality level and a scene without a sun draw no maps at all.
TEST_F(ShadowPassTest, OpaqueObjectsCastByQualityLevel) {
    Camera* camera = rendertest::AddCamera({0, 5, -10}, {0, 0, 10});
    camera->farClipPlane = 500.0f;
    rendertest::AddBox({0, 0, 5}, Color::White())->SetName("Caster");
    GameObject* quiet = rendertest::AddBox({2, 0, 5}, Color::White());
    quiet->GetComponent<MeshRenderer>()->castShadows = false;
    GameObject* glass = rendertest::AddBox({-2, 0, 5}, Color::White());
    glass->GetComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Particles"));
    rendertest::AddBox({0, 0, 400}, Color::White())->SetName("BeyondTheShadows");
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<Terrain>()->heightfield = AssetRef<HeightfieldData>("field", rendertest::RollingField(33, 1.0f, 2.0f));
    GameObject* dust = GameObject::Create("Dust");
    dust->AddComponent<ParticleSystem>();
    dust->AddComponent<ParticleSystemRenderer>();

    harness.Step();
    EXPECT_EQ(render->Stats().shadowDrawCalls, 0) << "no sun";

    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    struct Case {
        int quality, cascades;
    };
    for (Case c : {Case{0, 0}, Case{1, 2}, Case{2, 3}}) {
        SCOPED_TRACE(c.quality);
        Application::SetQualityLevel(c.quality);
        harness.Step();
        // The caster lies in the first slice; it may reach into the next ones.
        EXPECT_GE(render->Stats().shadowDrawCalls, c.cascades > 0 ? 1 : 0);
        EXPECT_LE(render->Stats().shadowDrawCalls, c.cascades);
        const int cameraDraws = static_cast<int>(render->LastDrawLists()[0].items.size());
        EXPECT_EQ(render->Stats().drawCalls, cameraDraws + render->Stats().shadowDrawCalls);
    }
}

} // namespace

namespace {

// The haze is whole by the camera's far clip plane, whatever the scene asks,
// so a short far clip (a low quality level) never shows the world's cut edge.
TEST(HazeAndFarClip, FogEndsByTheFarClipPlane) {
    test::EngineHarness harness;
    auto backend = std::make_unique<NullRenderBackend>();
    NullRenderBackend* null = backend.get();
    RenderSystem& render = harness.GetRuntime().AddSystem<RenderSystem>(std::move(backend));
    Camera* camera = rendertest::AddCamera({0, 5, 0}, {0, 0, 10});
    EnvironmentSettings& e = render.GlobalEnvironment();
    e.fog = true;
    struct Case {
        FogMode mode;
        float far, start, end, density;
        float wantStart, wantEnd, wantDensity;
    };
    const Case cases[] = {
        {FogMode::Linear, 350.0f, 20.0f, 200.0f, 0.01f, 20.0f, 200.0f, 0.01f},
        {FogMode::Linear, 120.0f, 20.0f, 200.0f, 0.01f, 20.0f, 120.0f, 0.01f},
        {FogMode::Linear, 30.0f, 20.0f, 200.0f, 0.01f, 15.0f, 30.0f, 0.01f},
        {FogMode::Exponential, 100.0f, 0.0f, 0.0f, 0.001f, 0.0f, 0.0f, 0.04f},
        {FogMode::ExponentialSquared, 100.0f, 0.0f, 0.0f, 0.05f, 0.0f, 0.0f, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.far);
        e.fogMode = c.mode;
        e.fogStartDistance = c.start;
        e.fogEndDistance = c.end;
        e.fogDensity = c.density;
        camera->farClipPlane = c.far;
        harness.Step();
        const EnvironmentSettings& drawn = null->LastLighting().environment;
        EXPECT_FLOAT_EQ(drawn.fogStartDistance, c.wantStart);
        EXPECT_FLOAT_EQ(drawn.fogEndDistance, c.wantEnd);
        EXPECT_FLOAT_EQ(drawn.fogDensity, c.wantDensity);
        // The scene's own settings are left as they were.
        EXPECT_FLOAT_EQ(e.fogEndDistance, c.end);
    }
}

} // namespace
