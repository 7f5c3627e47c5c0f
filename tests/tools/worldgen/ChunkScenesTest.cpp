#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "game/core/GameLayers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshInstances.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineHarness.h"

#include "game/core/GameTypes.h"
#include "game/player/PickableObject.h"
#include "game/ground/GroundPaint.h"
#include "game/ground/SnowBuffer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

using game::GameLayers;
using engine::LogCapture;
using engine::LogLevel;
using engine::Vector3;

namespace {

nlohmann::json GeneratedLayout() {
    std::ifstream in(std::filesystem::path(OFFROAD_GENERATED_CONTENT_DIR) / "world" / "layout.json");
    return nlohmann::json::parse(in, nullptr, false);
}

Vector3 Vec(const nlohmann::json& a) { return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()}; }

// Colliders of the loaded scene by layer, with how many are triggers.
struct ColliderCounts {
    std::map<int, int> byLayer;
    int triggers = 0;
};

ColliderCounts Count(engine::Scene scene) {
    ColliderCounts counts;
    for (engine::GameObject* root : scene.GetRootGameObjects())
        for (engine::Collider* c : root->GetComponentsInChildren<engine::Collider>(true)) {
            ++counts.byLayer[c->GetGameObject().GetLayer()];
            if (c->IsTrigger()) ++counts.triggers;
        }
    return counts;
}

// Single drawn objects (their meshes loaded), leaving out the water surface.
int Renderers(engine::Scene scene) {
    int count = 0;
    for (engine::GameObject* root : scene.GetRootGameObjects())
        for (engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            if (r->GetGameObject().GetLayer() == GameLayers::Water) continue;
            auto* filter = r->GetGameObject().GetComponent<engine::MeshFilter>();
            if (filter && filter->GetMesh() && filter->GetMesh()->VertexCount() > 0) ++count;
        }
    return count;
}

// Copies drawn by the instanced groups, every level's mesh loaded.
int Copies(engine::Scene scene) {
    int count = 0;
    for (engine::GameObject* root : scene.GetRootGameObjects())
        for (engine::MeshInstances* group : root->GetComponentsInChildren<engine::MeshInstances>(true)) {
            EXPECT_FALSE(group->lods.empty());
            for (const auto& lod : group->lods) EXPECT_NE(lod.Get(), nullptr) << lod.Name();
            EXPECT_EQ(group->lodDistances.size() + 1, group->lods.size());
            count += group->InstanceCount();
        }
    return count;
}

int Kinds(const nlohmann::json& objects, bool instanced) {
    int n = 0;
    for (const auto& o : objects) {
        const std::string kind = o["Kind"];
        const bool many = kind == "Pine" || kind == "Birch" || kind == "Boulder" || kind == "Slab" || kind == "Fence";
        if (many == instanced) ++n;
    }
    return n;
}

} // namespace

// Every chunk's four scenes load cleanly and hold what the layout lists.
TEST(ChunkScenes, EveryChunkLoadsItsTerrainAndLayersAsTheLayoutLists) {
    const nlohmann::json layout = GeneratedLayout();
    ASSERT_FALSE(layout.is_discarded());
    ASSERT_EQ(layout["Chunks"].size(), 36u);
    engine::test::EngineHarness harness;
    game::RegisterGameTypes();
    LogCapture log;
    const std::string startChunk = layout["Chunks"][layout["StartBase"]["ChunkIndex"].get<size_t>()]["Name"];
    for (const auto& chunk : layout["Chunks"]) {
        const std::string name = chunk["Name"];
        SCOPED_TRACE(name);
        engine::Scene terrain = harness.LoadScene(name, engine::LoadSceneMode::Additive);
        engine::Scene dirt = harness.LoadScene(chunk["DirtScene"].get<std::string>(), engine::LoadSceneMode::Additive);
        engine::Scene trees = harness.LoadScene(chunk["TreeScene"].get<std::string>(), engine::LoadSceneMode::Additive);
        engine::Scene env = harness.LoadScene(chunk["EnvironmentScene"].get<std::string>(), engine::LoadSceneMode::Additive);
        ASSERT_TRUE(terrain.IsValid() && dirt.IsValid() && trees.IsValid() && env.IsValid());

        // The terrain root is named like its scene and sits at the heightfield's origin.
        auto roots = terrain.GetRootGameObjects();
        ASSERT_EQ(roots.size(), 1u);
        EXPECT_EQ(roots[0]->GetName(), name);
        EXPECT_EQ(roots[0]->GetLayer(), GameLayers::Ground);
        const Vector3 origin = Vec(chunk["Origin"]);
        EXPECT_NEAR((roots[0]->GetTransform().Position() - origin).Magnitude(), 0.0f, 1e-3f);
        auto* collider = roots[0]->GetComponent<engine::TerrainCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_NE(collider->Heightfield(), nullptr);
        auto* drawn = roots[0]->GetComponent<engine::Terrain>();
        ASSERT_NE(drawn, nullptr);
        EXPECT_NE(drawn->GetMesh(), nullptr);

        ASSERT_EQ(dirt.GetRootGameObjects().size(), 1u);
        engine::Transform* dirts = dirt.GetRootGameObjects()[0]->GetTransform().Find("Dirts");
        ASSERT_NE(dirts, nullptr);
        EXPECT_EQ(dirts->ChildCount(), static_cast<int>(chunk["MudPatches"].size()));
        ColliderCounts mud = Count(dirt);
        EXPECT_EQ(mud.byLayer[GameLayers::Mud], static_cast<int>(chunk["MudPatches"].size()));
        EXPECT_EQ(mud.triggers, static_cast<int>(chunk["MudPatches"].size()));
        // Each patch blends, so its soft rim fades into the terrain rather than ending in an edge.
        for (int i = 0; i < dirts->ChildCount(); ++i) {
            auto* renderer = dirts->GetChild(i)->GetGameObject().GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            ASSERT_NE(renderer->SharedMaterial(), nullptr);
            EXPECT_TRUE(renderer->SharedMaterial()->IsTransparent()) << dirts->GetChild(i)->GetGameObject().GetName();
        }

        EXPECT_EQ(Count(trees).byLayer[GameLayers::Anchor], static_cast<int>(chunk["Trees"].size()));
        // Trees, rocks and fences drawn as instanced copies (the trees' scene
        // adds the grass and bushes), buildings and signs one mesh each.
        EXPECT_GE(Copies(trees), static_cast<int>(chunk["Trees"].size()));
        EXPECT_EQ(Renderers(trees), 0);
        EXPECT_EQ(Copies(env), Kinds(chunk["Rocks"], true) + Kinds(chunk["Props"], true));
        // The start chunk's environment also holds the pickable props of the
        // start base, each one drawn mesh and one collider.
        int pickables = 0;
        for (engine::GameObject* root : env.GetRootGameObjects())
            pickables += static_cast<int>(root->GetComponentsInChildren<game::PickableObject>(true).size());
        EXPECT_EQ(pickables > 0, name == startChunk) << pickables;
        EXPECT_EQ(Renderers(env), Kinds(chunk["Props"], false) + pickables);
        ColliderCounts environment = Count(env);
        EXPECT_EQ(environment.byLayer[GameLayers::Anchor], static_cast<int>(chunk["Rocks"].size()));
        EXPECT_EQ(environment.byLayer[GameLayers::Default], static_cast<int>(chunk["Props"].size()) + pickables);
        EXPECT_EQ(environment.triggers, 0);

        for (const char* scene : {"DirtScene", "TreeScene", "EnvironmentScene"})
            engine::SceneManager::UnloadSceneAsync(chunk[scene].get<std::string>());
        engine::SceneManager::UnloadSceneAsync(name);
        harness.Step();
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // Mud surfaces say they have no ground map pool here (there is no world host).
    EXPECT_EQ(log.Count(LogLevel::Warning), log.Count(LogLevel::Warning, "[MUD] [SNOWBUFFER] OnEnable"));
}

// Where things stand: the ground under a tree, a mud surface a probe finds
// without anything standing on it, a trunk a winch can reach.
TEST(ChunkScenes, PatchesTreesAndTerrainStandWhereTheLayoutPutsThem) {
    const nlohmann::json layout = GeneratedLayout();
    engine::test::EngineHarness harness;
    game::RegisterGameTypes();
    const nlohmann::json* chunk = nullptr;
    for (const auto& c : layout["Chunks"])
        if (!c["MudPatches"].empty() && !c["Trees"].empty()) {
            chunk = &c;
            break;
        }
    ASSERT_NE(chunk, nullptr);
    for (const char* key : {"Name", "DirtScene", "TreeScene"})
        ASSERT_TRUE(harness.LoadScene((*chunk)[key].get<std::string>(), engine::LoadSceneMode::Additive).IsValid());
    harness.Step();
    engine::Physics::SyncTransforms();

    const Vector3 down(0, -1, 0);
    const Vector3 patch = Vec((*chunk)["MudPatches"][0]["Position"]);
    engine::PhysicsHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(patch + Vector3(0, 20, 0), down, hit, 40.0f, engine::LayerBit(GameLayers::Ground)));
    EXPECT_NEAR(hit.point.y, patch.y, 0.05f); // the patch centre lies on the terrain
    const float ground = hit.point.y;
    // The mud's bottom lies the patch's depth below the ground that carries
    // the wheels, and tells where on the surface's map the point is.
    ASSERT_TRUE(engine::Physics::Raycast(patch + Vector3(0, 20, 0), down, hit, 40.0f, engine::LayerBit(GameLayers::Mud)));
    EXPECT_GT(ground - hit.point.y, 0.1f);
    EXPECT_LT(ground - hit.point.y, 0.55f);
    EXPECT_NEAR(hit.textureCoord.x, 0.5f, 0.05f);
    EXPECT_NEAR(hit.textureCoord.y, 0.5f, 0.05f);
    ASSERT_TRUE(hit.collider);
    EXPECT_TRUE(hit.collider->IsTrigger());
    EXPECT_TRUE(hit.collider->GetGameObject().GetComponent<game::GroundPaint>());
    EXPECT_TRUE(hit.collider->GetGameObject().GetComponent<game::SnowBuffer>());

    const nlohmann::json& tree = (*chunk)["Trees"][0];
    const Vector3 foot = Vec(tree["Position"]);
    ASSERT_TRUE(engine::Physics::Raycast(foot + Vector3(0, 1.0f, -5.0f), Vector3(0, 0, 1), hit, 10.0f,
                                         engine::LayerBit(GameLayers::Anchor)));
    EXPECT_NEAR(hit.point.z, foot.z - tree["Collider"]["Radius"].get<float>() * tree["Scale"].get<float>(), 0.02f);
    ASSERT_TRUE(engine::Physics::Raycast(foot + Vector3(0, 30, 0), down, hit, 60.0f,
                                         engine::LayerBit(GameLayers::Ground)));
    EXPECT_NEAR(hit.point.y, foot.y, 0.3f);
}
