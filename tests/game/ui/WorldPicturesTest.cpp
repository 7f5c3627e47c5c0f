// The README's pictures of the world: the start base, a forest track, the
// river valley and the village, each at the lowest and the highest quality,
// drawn by the GL renderer in a window (Xvfb in CTest) from the generated
// world scene. scripts/update-pictures copies them into docs/.
#include "engine/asset/Assets.h"
#include "engine/device/Application.h"
#include "engine/device/sdl/SdlWindow.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/WindowSystem.h"
#include "engine/terrain/HeightfieldData.h"
#include "engine/terrain/SurfaceMap.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/core/GroundTypes.h"
#include "game/world/ChunkStreamingSystem.h"
#include "support/EngineHarness.h"
#include "support/PictureChecks.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

using namespace engine;

namespace {

const std::filesystem::path Generated(OFFROAD_GENERATED_CONTENT_DIR);

Vector3 Vec(const nlohmann::json& a) { return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()}; }

struct View {
    std::string name;
    Vector3 eye;
    Vector3 target;
};

// The world's height under a point, from the chunk files.
class Ground {
public:
    explicit Ground(const nlohmann::json& layout) {
        for (const auto& chunk : layout["Chunks"]) {
            auto field = HeightfieldData::Load((Generated / "terrain" / (chunk["Name"].get<std::string>() + ".height")).string());
            if (field) fields.push_back(std::move(field).Value());
        }
    }
    float At(float x, float z) const {
        for (const HeightfieldData& f : fields)
            if (x >= f.origin.x && z >= f.origin.z && x <= f.origin.x + f.Width() && z <= f.origin.z + f.Length())
                return f.SampleHeight(x, z);
        return 0.0f;
    }
    // The eye kept a little above the ground below it.
    Vector3 Above(Vector3 p, float clearance) const { return {p.x, std::max(p.y, At(p.x, p.z) + clearance), p.z}; }

private:
    std::vector<HeightfieldData> fields;
};

// Where each picture looks from, found in the generated layout so the
// pictures follow the world when it changes.
std::vector<View> FindViews(const nlohmann::json& layout) {
    Ground ground(layout);
    std::vector<View> views;
    const Vector3 base = Vec(layout["StartBase"]["Center"]);
    views.push_back({"base", ground.Above(base + Vector3(-14, 11, -46), 6), base + Vector3(0, 1, 14)});

    // A road sample with the most trees round it.
    Vector3 bestRoad;
    int bestTrees = -1;
    Vector3 bestDirection(0, 0, 1);
    const float cell = layout["CellSize"];
    for (const auto& chunk : layout["Chunks"]) {
        if (chunk["Trees"].size() < 60) continue;
        auto loadedMap = SurfaceMap::Load((Generated / "terrain" / (chunk["Name"].get<std::string>() + ".ground")).string());
        if (!loadedMap) continue;
        const SurfaceMap* map = &loadedMap.Value();
        const Vector3 origin = Vec(chunk["Origin"]);
        for (int z = 4; z < map->samplesZ - 4; z += 3)
            for (int x = 4; x < map->samplesX - 4; x += 3) {
                if (map->At(x, z) != static_cast<uint8_t>(game::GroundType::DirtRoad)) continue;
                const Vector3 p(origin.x + x * cell, 0, origin.z + z * cell);
                if (Vector3::Distance(p, Vector3(base.x, 0, base.z)) < 120.0f) continue;
                int trees = 0;
                for (const auto& t : chunk["Trees"]) {
                    const Vector3 q = Vec(t["Position"]);
                    if (Vector3::Distance(Vector3(q.x, 0, q.z), p) < 30.0f) ++trees;
                }
                if (trees <= bestTrees) continue;
                // The road's direction: the farthest road sample within 14 m.
                Vector3 far = p;
                for (int dz = -12; dz <= 12; ++dz)
                    for (int dx = -12; dx <= 12; ++dx) {
                        const int sx = x + dx, sz = z + dz;
                        if (sx < 0 || sz < 0 || sx >= map->samplesX || sz >= map->samplesZ) continue;
                        if (map->At(sx, sz) != static_cast<uint8_t>(game::GroundType::DirtRoad)) continue;
                        const Vector3 q(origin.x + sx * cell, 0, origin.z + sz * cell);
                        if (Vector3::Distance(q, p) > Vector3::Distance(far, p) && Vector3::Distance(q, p) < 14.0f) far = q;
                    }
                if (Vector3::Distance(far, p) < 6.0f) continue;
                bestTrees = trees;
                bestRoad = p;
                bestDirection = (far - p).Normalized();
            }
    }
    if (bestTrees >= 0) {
        const Vector3 road(bestRoad.x, ground.At(bestRoad.x, bestRoad.z), bestRoad.z);
        views.push_back({"forest", ground.Above(road - bestDirection * 4.0f + Vector3(0, 5.5f, 0), 4),
                         road + bestDirection * 34.0f + Vector3(0, 0.5f, 0)});
    }

    // The widest stretch of the river, seen along it from its bank.
    Vector3 water;
    float widest = 0.0f;
    for (const auto& chunk : layout["Chunks"])
        for (const auto& area : chunk["Water"])
            if (area["Size"][1].get<float>() > widest) widest = area["Size"][1], water = Vec(area["Position"]);
    if (widest > 0.0f)
        views.push_back({"river", ground.Above(water + Vector3(-45, 10, -24), 6), water + Vector3(12, -1, 4)});

    // The village from the road in front of its houses.
    Vector3 sum;
    int houses = 0;
    float yaw = 0.0f;
    for (const auto& chunk : layout["Chunks"])
        for (const auto& prop : chunk["Props"])
            if (prop["Kind"] == "House" || prop["Kind"] == "Barn" || prop["Kind"] == "WaterTower") {
                sum += Vec(prop["Position"]);
                if (prop["Kind"] == "House" && houses == 0) yaw = prop["Rotation"][1];
                ++houses;
            }
    if (houses > 0) {
        const Vector3 centre = sum / static_cast<float>(houses);
        const float a = yaw * 3.14159265f / 180.0f;
        const Vector3 front(-std::sin(a), 0, -std::cos(a));
        const Vector3 side(front.z, 0, -front.x);
        views.push_back({"village", ground.Above(centre + front * 38.0f + side * 22.0f + Vector3(0, 11, 0), 6),
                         centre + Vector3(0, 3, 0)});
    }
    return views;
}

using test::DistinctColours;

class WorldPictures : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
        harness = std::make_unique<test::EngineHarness>();
        game::RegisterGameTypes();
        window = SdlWindow::Open("world pictures", 1280, 720);
        ASSERT_TRUE(window);
        harness->GetRuntime().AddSystem<WindowSystem>(*window);
    }
    void TearDown() override {
        Application::SetQualityLevel(2);
        harness.reset();
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<test::EngineHarness> harness;
};

// Each view streams its chunks, then is drawn at the lowest and the highest
// quality: the picture is textured and shaded, not flat, and the middle
// quality's world stays within its draw-call budget.
TEST_F(WorldPictures, FourPlacesAtTheLowestAndHighestQuality) {
    std::ifstream file(Generated / "world" / "layout.json");
    const nlohmann::json layout = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(layout.is_discarded());
    const std::vector<View> views = FindViews(layout);
    ASSERT_EQ(views.size(), 4u);

    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->gameConfig = Assets::Load<game::GameConfig>("config/GameConfig");
    ASSERT_NE(world->gameConfig, nullptr);
    world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
    ASSERT_TRUE(harness->LoadScene("GameWorld").IsValid());
    auto* host = Object::FindObjectOfType<game::GameManager>();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return host->allControllersInitialized; }, 1200));
    // The places alone: the HUD over them has pictures of its own (HudPictures).
    if (auto* hud = Object::FindObjectOfType<game::DashboardUIComponents>()) hud->GetGameObject().SetActive(false);
    // The pictures' own camera, placed by hand; the streamer follows it.
    for (auto* view : Object::FindObjectsOfType<game::FrostkarrCameraView>()) view->SetEnabled(false);
    for (auto* other : Object::FindObjectsOfType<Camera>()) other->SetEnabled(false);
    GameObject* eye = GameObject::Create("Picture camera");
    eye->SetTag("MainCamera");
    Camera* camera = eye->AddComponent<Camera>();
    camera->farClipPlane = 800.0f;
    world->currentCameraTransform = &eye->GetTransform();

    auto backend = GlRenderBackend::Create();
    ASSERT_TRUE(backend);
    RenderSystem& render = harness->GetRuntime().AddSystem<RenderSystem>(std::move(backend));
    auto* streamer = game::ChunkStreamingSystem::Instance;
    ASSERT_NE(streamer, nullptr);
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        camera->GetTransform().SetPosition(view.eye);
        camera->GetTransform().LookAt(view.target);
        bool loaded = false;
        streamer->EnsureChunkLoadedAtPosition(view.target, [&] { loaded = true; }, 0.0f);
        ASSERT_TRUE(harness->StepUntil([&] { return loaded && !streamer->IsChunkStreamingBusy(); }, 3000));
        for (int level : {1, 0, 2}) {
            Application::SetQualityLevel(level);
            harness->Step(12);  // terrain patches built, levels of detail settled
            render.CaptureNextFrame();
            harness->Step();
            const RgbaImage* picture = render.LastCapture();
            ASSERT_NE(picture, nullptr);
            const int world3D = render.Stats().drawCalls - render.Stats().drawCalls2D;
            if (level == 1) {
                EXPECT_LE(world3D, 300) << "draw calls of the world at the middle quality";
            } else {
                EXPECT_GT(world3D, 10);
                EXPECT_GT(DistinctColours(*picture, 0, picture->Height()), 800) << "flat picture";
            }
            const std::string name = "world-" + view.name + (level == 0 ? "-low" : level == 1 ? "-mid" : "-high") + ".png";
            const std::filesystem::path folder = std::filesystem::path(OFFROAD_TEST_BINARY_DIR) / "pictures";
            std::filesystem::create_directories(folder);
            picture->SavePng((folder / name).string());
        }
    }
}

} // namespace
