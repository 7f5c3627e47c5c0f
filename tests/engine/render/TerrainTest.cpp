#include "RenderTestScene.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/TerrainSurfaces.h"
#include "engine/terrain/SurfaceMap.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/Terrain.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(TerrainMesh, OneVertexPerSampleAtItsHeight) {
    auto field = rendertest::RollingField(5, 2.5f, 3.0f);
    field->samplesZ = 4;  // a field that is not square
    field->heights.resize(20);
    auto mesh = MeshBuilder::Terrain(*field);
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->VertexCount(), 20);
    EXPECT_EQ(mesh->TriangleCount(), 4u * 3u * 2u);
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 5; ++x) {
            Vector3 v = mesh->Vertices()[static_cast<size_t>(z * 5 + x)];
            EXPECT_FLOAT_EQ(v.x, x * 2.5f);
            EXPECT_FLOAT_EQ(v.y, field->At(x, z));
            EXPECT_FLOAT_EQ(v.z, z * 2.5f);
        }
    // The surface heights match the collider's: the centre of a cell's second
    // triangle (nearer its (x + 1, z + 1) corner) samples the same on both.
    const auto& t = mesh->Triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        Vector3 c = (mesh->Vertices()[t[i]] + mesh->Vertices()[t[i + 1]] + mesh->Vertices()[t[i + 2]]) / 3.0f;
        EXPECT_NEAR(field->SampleHeight(c.x, c.z), c.y, 1e-4f);
    }
    // Fields without two samples each way give no mesh.
    HeightfieldData line;
    line.samplesX = 1;
    line.samplesZ = 3;
    line.heights.resize(3);
    EXPECT_EQ(MeshBuilder::Terrain(line), nullptr);
}

TEST(TerrainMesh, SurfacesPickLayersFromTheTableTheGameFills) {
    auto field = rendertest::RollingField(3, 1.0f, 1.0f);
    TerrainSurfaces::Set(1, {Color(0, 1, 0, 0), 0.5f});
    TerrainSurfaces::Set(7, {Color(0, 0, 0.5f, 0.5f), 2.0f});
    SurfaceMap map;
    map.samplesX = map.samplesZ = 3;
    map.surfaces = {0, 1, 7, 200, 1, 7, 0, 0, 0};
    auto mesh = MeshBuilder::Terrain(*field, &map);
    ASSERT_EQ(mesh->Colors().size(), 9u);
    EXPECT_EQ(mesh->Colors()[0], Color(1, 0, 0, 0));
    EXPECT_EQ(mesh->Colors()[1], Color(0, 1, 0, 0));
    EXPECT_EQ(mesh->Colors()[2], Color(0, 0, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(mesh->Uv2()[1].x, 0.5f);
    EXPECT_FLOAT_EQ(mesh->Uv2()[5].x, 2.0f);
    // A surface nobody named draws as the first layer.
    EXPECT_EQ(mesh->Colors()[3], Color(1, 0, 0, 0));
    EXPECT_FLOAT_EQ(mesh->Uv2()[3].x, 1.0f);
    // A map of another size is not used.
    map.samplesX = 2;
    EXPECT_EQ(MeshBuilder::Terrain(*field, &map)->Colors()[1], Color(1, 0, 0, 0));
    TerrainSurfaces::Clear();
}

TEST(TerrainMesh, CoarsePatchesKeepEdgesAndHangSkirts) {
    auto field = rendertest::RollingField(11, 1.0f, 2.0f);
    TerrainPatch patch{2, 0, 8, 10, 4, 3.0f};
    auto mesh = MeshBuilder::Terrain(*field, nullptr, patch);
    ASSERT_TRUE(mesh);
    // Samples 2, 6, 10 across and 0, 4, 8, 10 along: the last is always kept.
    const int surface = 3 * 4;
    const int skirt = 2 * (3 + 4);
    ASSERT_EQ(mesh->VertexCount(), surface + skirt);
    EXPECT_EQ(mesh->TriangleCount(), static_cast<size_t>(2 * 3 * 2 + 2 * (2 * 2 + 3 * 2)));
    EXPECT_FLOAT_EQ(mesh->Vertices()[surface - 1].x, 10.0f);
    EXPECT_FLOAT_EQ(mesh->Vertices()[surface - 1].z, 10.0f);
    EXPECT_FLOAT_EQ(mesh->Vertices()[surface - 1].y, field->At(10, 10));
    for (int i = surface; i < mesh->VertexCount(); ++i) {
        Vector3 v = mesh->Vertices()[static_cast<size_t>(i)];
        int x = static_cast<int>(v.x), z = static_cast<int>(v.z);
        EXPECT_TRUE(x == 2 || x == 10 || z == 0 || z == 10);
        EXPECT_FLOAT_EQ(v.y, field->At(x, z) - 3.0f);
    }
}

TEST(TerrainComponent, DrawsVisiblePatchesWithLessDetailFarAway) {
    test::EngineHarness harness;
    RenderSystem& render = harness.GetRuntime().AddSystem<RenderSystem>(std::make_unique<NullRenderBackend>());
    Terrain* terrain = GameObject::Create("Ground")->AddComponent<Terrain>();
    // 4 x 4 patches of 32 cells, 2 m each: 256 m square.
    terrain->SetHeightfield(rendertest::RollingField(129, 2.0f, 3.0f));
    terrain->detailDistance = 30.0f;
    // In one corner, looking along the diagonal, far plane short of the far corner.
    Camera* camera = rendertest::AddCamera({1, 20, 1}, {128, 0, 128});
    camera->farClipPlane = 250.0f;
    harness.Step();
    const auto& items = render.LastDrawLists().at(0).items;
    ASSERT_GT(items.size(), 3u);
    EXPECT_LT(items.size(), 16u);  // the patches beside and behind are culled
    // Sorted near to far: detail only drops with distance.
    size_t nearest = items.front().mesh->TriangleCount(), farthest = items.back().mesh->TriangleCount();
    EXPECT_GT(nearest, farthest * 8);
    for (size_t i = 1; i < items.size(); ++i)
        EXPECT_LE(items[i].mesh->TriangleCount(), items[i - 1].mesh->TriangleCount() + 300);
    EXPECT_EQ(terrain->LevelAt(10.0f, 1.0f), 0);
    EXPECT_EQ(terrain->LevelAt(60.0f, 1.0f), 1);
    EXPECT_EQ(terrain->LevelAt(50.0f, 2.0f), 0);  // higher quality keeps detail further
    EXPECT_EQ(terrain->LevelAt(100.0f, 1.0f), 2);
}

TEST(TerrainComponent, LoadsItsHeightfieldFromAScene) {
    test::EngineHarness harness;
    auto field = rendertest::RollingField(9, 2.0f, 4.0f);
    std::vector<uint8_t> bytes = field->Serialize();
    harness.AddContent("terrain/Hill.height", std::string(bytes.begin(), bytes.end()));
    harness.AddContent("terrain/Broken.height", "OHFD not really");
    harness.DefineSceneJson("Hills", R"({"objects": [
        {"name": "Hill", "position": {"x": 100, "y": 0, "z": 50},
         "components": [{"type": "Terrain", "fields": {"heightfield": "terrain/Hill"}}]},
        {"name": "Broken", "components": [{"type": "Terrain", "fields": {"heightfield": "terrain/Broken"}}]}]})");
    LogCapture log;
    harness.LoadScene("Hills");
    Terrain* hill = GameObject::Find("Hill")->GetComponent<Terrain>();
    ASSERT_NE(hill->GetMesh(), nullptr);
    EXPECT_EQ(hill->GetMesh()->VertexCount(), 81);
    Bounds b = hill->GetBounds();
    EXPECT_FLOAT_EQ(b.Min().x, 100.0f);
    EXPECT_FLOAT_EQ(b.Max().z, 50.0f + 16.0f);
    EXPECT_NEAR(b.Max().y, field->maxHeight, 1e-4f);
    // A corrupt file is reported and draws nothing.
    EXPECT_TRUE(log.Has(LogLevel::Error, "terrain/Broken"));
    EXPECT_EQ(GameObject::Find("Broken")->GetComponent<Terrain>()->GetMesh(), nullptr);
}

// Patches that do not fit the frame's build budget draw a stand-in (their
// coarsest level) and get their own meshes in the next frames.
TEST(TerrainComponent, PatchMeshesAreBuiltWithinTheFramesBudget) {
    test::EngineHarness harness;
    RenderSystem& render = harness.GetRuntime().AddSystem<RenderSystem>(std::make_unique<NullRenderBackend>());
    Terrain* terrain = GameObject::Create("Ground")->AddComponent<Terrain>();
    terrain->SetHeightfield(rendertest::RollingField(129, 2.0f, 3.0f));
    terrain->detailDistance = 1000.0f;  // every patch at full detail
    rendertest::AddCamera({128, 300, 128}, {128, 0, 127});
    // About two full-detail patches a frame.
    render.SetMeshBuildBudget(2000);
    harness.Step();
    const size_t fullTriangles = 32 * 32 * 2;
    auto fullDetail = [&] {
        size_t count = 0;
        for (const DrawItem& item : render.LastDrawLists().at(0).items)
            count += item.mesh->TriangleCount() >= fullTriangles ? 1 : 0;
        return count;
    };
    ASSERT_EQ(render.LastDrawLists().at(0).items.size(), 16u);
    EXPECT_EQ(fullDetail(), 2u);
    EXPECT_EQ(terrain->PatchesWaiting(), 14);
    int frames = 1;
    while (terrain->PatchesWaiting() > 0 && frames < 20) {
        harness.Step();
        ++frames;
        EXPECT_EQ(render.LastDrawLists().at(0).items.size(), 16u);
    }
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(fullDetail(), 16u);
}

} // namespace
