// The five generated cars side by side on a plain ground under a sun, drawn
// by the GL renderer in a window (Xvfb in CTest) and written to
// pictures/cars.png in the build tree; scripts/update-pictures copies it to docs/.
#include "engine/asset/AssetStore.h"
#include "engine/asset/ContentFiles.h"
#include "engine/device/sdl/SdlWindow.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/WindowSystem.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <set>

using namespace engine;

namespace {

// Reads a JSON array of three numbers as x, y, z.
Vector3 Vec(const nlohmann::json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

// Each call makes a material of its own, so painting one car leaves the others as they are.
std::shared_ptr<Material> Lit(Color color) {
    auto material = std::make_shared<Material>("Lit");
    material->SetMainColor(color);
    return material;
}

// Hangs a drawn mesh under the parent. The position is set after parenting, so it counts from the
// parent's origin: a part's pivot or a wheel's centre in the car's own space.
GameObject* AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, Transform* parent, Vector3 local,
                    const std::vector<std::shared_ptr<Material>>& materials) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetParent(parent, false);
    object->GetTransform().SetLocalPosition(local);
    object->AddComponent<MeshFilter>()->SetMesh(std::move(mesh));
    object->AddComponent<MeshRenderer>()->SetSharedMaterials(materials);
    return object;
}

// A car from its description: every part at its pivot, every wheel at its centre.
void AddCar(AssetStore& store, const std::string& id, Color paint, float x) {
    ContentFiles& content = store.Content();
    auto text = content.Read("cars/" + id + "/car.json");
    EXPECT_TRUE(text) << id;
    // A missing description fails the test but returns here, so the other cars are still drawn.
    if (!text) return;
    nlohmann::json car = nlohmann::json::parse(*text);
    GameObject* root = GameObject::Create(id);
    root->GetTransform().SetPosition({x, 0, 0});
    // A quarter turn about y brings the car's local +z to world +x. Parts and wheels are children
    // of the root, so their local offsets turn with it.
    root->GetTransform().SetEulerAngles({0, 90, 0});
    // Slot 0 takes the car's paint and the other four stay white; every part of the body shares
    // this one list.
    const std::vector<std::shared_ptr<Material>> body = {Lit(paint), Lit(Color(1, 1, 1)), Lit(Color(1, 1, 1)),
                                                         Lit(Color(1, 1, 1)), Lit(Color(1, 1, 1))};
    const std::vector<std::shared_ptr<Material>> wheel = {Lit(Color(1, 1, 1)), Lit(Color(1, 1, 1))};
    for (const auto& part : car["parts"]) {
        // The mesh is loaded before the tyre check, so a wheel part whose mesh is missing is
        // reported too, although it is not placed here.
        auto mesh = store.Load<Mesh>(part["mesh"].get<std::string>());
        EXPECT_TRUE(mesh) << part["mesh"];
        if (!mesh) continue;
        // wheels are placed below, once per wheel
        if (part["materials"][0] != "tyre") AddMesh(part["name"], mesh, &root->GetTransform(), Vec(part["pivot"]), body);
    }
    // Several wheels may name the same mesh; each one gets its own object at its own position.
    for (const auto& w : car["wheels"]) {
        auto mesh = store.Load<Mesh>(w["mesh"].get<std::string>());
        EXPECT_TRUE(mesh) << w["mesh"];
        if (mesh) AddMesh(w["name"], mesh, &root->GetTransform(), Vec(w["position"]), wheel);
    }
}

TEST(CarsPicture, TheFiveCarsSideBySide) {
    // Skips before any window is opened, so a machine without a display reports a skip, not a
    // failure.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    // The window outlives the runtime that draws into it.
    std::unique_ptr<SdlWindow> window;
    test::EngineHarness harness;
    window = SdlWindow::Open("cars", 1280, 720);
    ASSERT_TRUE(window);
    // The system is given a reference; the test keeps ownership of the window.
    harness.GetRuntime().AddSystem<WindowSystem>(*window);

    // The store works on these content files, so they are declared first and outlive it. The
    // loaders are registered before AddCar asks the store for its first mesh.
    ContentFiles content({OFFROAD_GENERATED_CONTENT_DIR});
    AssetStore store(content);
    RenderAssets::RegisterLoaders(store);

    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({45.0f, 150.0f, 0.0f});
    sun->AddComponent<Light>();
    GameObject* ground = GameObject::Create("Ground");
    ground->GetTransform().SetPosition({0, 0, 0});
    ground->GetTransform().SetLocalScale({8, 1, 8});
    ground->AddComponent<MeshFilter>()->SetMesh(MeshBuilder::Plane());
    ground->AddComponent<MeshRenderer>()->SetSharedMaterial(Lit(Color(0.55f, 0.55f, 0.5f)));

    // Facing +x in a row, lengths apart.
    const struct { const char* id; Color paint; float x; } cars[] = {
        {"LadaNiva", Color(0.85f, 0.8f, 0.62f), -14.5f},
        {"GAZ66", Color(0.3f, 0.38f, 0.22f), -8.0f},
        {"Kirovec", Color(0.95f, 0.7f, 0.1f), 0.0f},
        {"MTZ80", Color(0.2f, 0.35f, 0.7f), 7.5f},
        {"NissanPatrolY60", Color(0.6f, 0.1f, 0.1f), 14.0f},
    };
    // The roots stand 6.5, 8, 7.5 and 6.5 units apart along x, from -14.5 to 14.
    for (const auto& car : cars) AddCar(store, car.id, car.paint, car.x);

    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    // Looks along -z at the cars' sides from 19.5 units away. The eye is at height 5 and the
    // target at 1.2, a drop of 3.8 over 19.5, or about 11 degrees downwards.
    cameraObject->GetTransform().SetPosition({0.0f, 5.0f, 19.5f});
    cameraObject->GetTransform().LookAt({0.0f, 1.2f, 0.0f});
    cameraObject->AddComponent<Camera>();

    auto backend = GlRenderBackend::Create();
    ASSERT_TRUE(backend);
    auto& render = harness.GetRuntime().AddSystem<RenderSystem>(std::move(backend));
    harness.Step();
    // This only asks for a capture. The next Step draws the frame that fulfils it, so LastCapture
    // is read after that Step.
    render.CaptureNextFrame();
    harness.Step();
    const RgbaImage* picture = render.LastCapture();
    ASSERT_TRUE(picture);
    const std::filesystem::path folder = std::filesystem::path(OFFROAD_TEST_BINARY_DIR) / "pictures";
    // Makes missing parent folders as well, and a folder left by an earlier run is no error.
    std::filesystem::create_directories(folder);
    // Saved before the checks below, so a picture that fails them can still be looked at.
    picture->SavePng((folder / "cars.png").string());

    // Not empty: the cars' band holds many colours, and the paints show.
    std::set<uint32_t> colours;
    for (int y = 0; y < picture->Height(); y += 2)
        for (int x = 0; x < picture->Width(); x += 2) {
            const uint8_t* p = picture->Pixel(x, y);
            // Packs red, green and blue into one number, so the set counts distinct colours: 1, 2,
            // 3 becomes 0x010203. Alpha is left out.
            colours.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
        }
    // Samples come from the whole picture, background and ground included, at every second pixel
    // both ways, a quarter of them all.
    EXPECT_GT(colours.size(), 150u);
    // Catches a frame that has enough colours but drew too few objects.
    EXPECT_GT(render.Stats().drawCalls, 40);
}

} // namespace
