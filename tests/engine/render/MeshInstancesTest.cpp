#include "RenderTestScene.h"

#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshInstances.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullRenderBackend.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A row of copies along +Z, one every `spacing` metres from z = 0.
std::vector<float> Row(int count, float spacing) {
    std::vector<float> data;
    for (int i = 0; i < count; ++i) data.insert(data.end(), {0.0f, 0.0f, i * spacing, i * 37.0f, 1.0f});
    return data;
}

MeshInstances* AddInstances(int count, float spacing) {
    MeshInstances* group = GameObject::Create("Copies")->AddComponent<MeshInstances>();
    group->lods.emplace_back(AssetRef<Mesh>({}, MeshBuilder::Box()));
    group->lods.emplace_back(AssetRef<Mesh>({}, MeshBuilder::Box(Vector3::One())));
    group->lodDistances = {40.0f};
    group->cullDistance = 120.0f;
    group->cellSize = 16.0f;
    group->SetInstances(Row(count, spacing));
    return group;
}

// Copies on view, per level, drawn in one call each; beyond the cull
// distance and behind the camera none; the quality level's scale moves both
// distances; triangles count every copy.
TEST(MeshInstances, OneDrawPerLevelForTheCopiesInReach) {
    test::EngineHarness harness;
    RenderSystem& render = harness.GetRuntime().AddSystem<RenderSystem>(std::make_unique<NullRenderBackend>());
    Application::SetQualityLevel(1);  // the middle level: distances as authored
    MeshInstances* group = AddInstances(100, 4.0f);  // z = 0 .. 396
    Camera* camera = rendertest::AddCamera({0, 2, -10}, {0, 2, 100});
    camera->farClipPlane = 1000.0f;
    harness.Step();
    const auto& items = render.LastDrawLists().at(0).items;
    ASSERT_EQ(items.size(), 2u);
    int perLevel[2] = {0, 0};
    for (const DrawItem& item : items) {
        ASSERT_NE(item.instanceData, nullptr);
        perLevel[item.mesh == group->lods[0].Get() ? 0 : 1] += item.instanceCount;
    }
    // Within 40 m: z 0..28 (distances 10..38); to 120 m: z 32..108.
    EXPECT_EQ(perLevel[0], 8);
    EXPECT_EQ(perLevel[1], 20);
    EXPECT_EQ(group->DrawnPerLevel(), (std::vector<int>{8, 20}));
    EXPECT_EQ(render.Stats().drawCalls, 2);
    EXPECT_EQ(render.Stats().trianglesDrawn, 28u * 12u);

    // Half the detail scale halves the reach.
    EXPECT_EQ(group->LevelAt(30.0f, 0.5f), 1);
    EXPECT_EQ(group->LevelAt(61.0f, 0.5f), -1);
    EXPECT_EQ(group->LevelAt(150.0f, 1.5f), 1);
    EXPECT_EQ(group->LevelAt(10.0f, 1.0f), 0);

    // Turned around, the camera sees none.
    camera->GetTransform().LookAt({0, 2, -100});
    harness.Step();
    EXPECT_TRUE(render.LastDrawLists().at(0).items.empty());
}

// Each copy's matrix turns it by its heading, scales it and adds the object's
// pose; its tint stays within the variation and is the same in every run.
TEST(MeshInstances, CopiesCarryTheirPoseAndAStableTint) {
    test::EngineHarness harness;
    RenderSystem& render = harness.GetRuntime().AddSystem<RenderSystem>(std::make_unique<NullRenderBackend>());
    MeshInstances* group = AddInstances(0, 1.0f);
    group->GetTransform().SetPosition({100, 0, 0});
    group->colorVariation = 0.3f;
    group->SetInstances({5.0f, 1.0f, 20.0f, 90.0f, 2.0f});
    rendertest::AddCamera({100, 5, 0}, {105, 1, 20});
    harness.Step();
    const auto& items = render.LastDrawLists().at(0).items;
    ASSERT_EQ(items.size(), 1u);
    const float* g = items[0].instanceData;
    // Rows of the world matrix: +X of the copy points along -Z at 90 degrees, scaled by 2.
    EXPECT_NEAR(g[0], 0.0f, 1e-5f);
    EXPECT_NEAR(g[2], 2.0f, 1e-5f);
    EXPECT_NEAR(g[8], -2.0f, 1e-5f);
    EXPECT_NEAR(g[5], 2.0f, 1e-5f);
    EXPECT_NEAR(g[3], 105.0f, 1e-4f);
    EXPECT_NEAR(g[7], 1.0f, 1e-4f);
    EXPECT_NEAR(g[11], 20.0f, 1e-4f);
    for (int c = 12; c < 15; ++c) {
        EXPECT_GE(g[c], 0.7f - 1e-5f);
        EXPECT_LE(g[c], 1.0f);
    }
    EXPECT_EQ(MeshInstances::TintFor(3, 5.0f, 20.0f, 0.3f), MeshInstances::TintFor(3, 5.0f, 20.0f, 0.3f));
    EXPECT_EQ(MeshInstances::TintFor(3, 5.0f, 20.0f, 0.0f), Color(1, 1, 1, 1));
    int differ = 0;
    for (int i = 0; i < 20; ++i)
        if (!(MeshInstances::TintFor(i, i * 3.0f, 0.0f, 0.3f) == MeshInstances::TintFor(0, 0.0f, 0.0f, 0.3f))) ++differ;
    EXPECT_GT(differ, 15);
}

// Copies load from a scene's flat list; a list whose length is not a whole
// number of copies draws the whole ones; no mesh draws nothing.
TEST(MeshInstances, LoadFromASceneAndIgnoreAPartialCopy) {
    test::EngineHarness harness;
    RenderSystem& render = harness.GetRuntime().AddSystem<RenderSystem>(std::make_unique<NullRenderBackend>());
    harness.DefineSceneJson("Grove", R"({"objects": [
        {"name": "Boxes", "components": [{"type": "MeshInstances", "fields": {
            "lods": ["primitives/Box"], "cullDistance": 500,
            "instances": [0, 0, 10, 0, 1,  2, 0, 12, 45, 1.5,  4, 0]}}]},
        {"name": "Empty", "components": [{"type": "MeshInstances", "fields": {"instances": [0, 0, 10, 0, 1]}}]}]})");
    harness.LoadScene("Grove");
    rendertest::AddCamera({0, 3, 0}, {0, 0, 10});
    harness.Step();
    const auto& items = render.LastDrawLists().at(0).items;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].instanceCount, 2);
}

} // namespace
