/*
 * Sets up a small game world in which ground surfaces compete for a limited set of paint maps. The
 * constructor fills the asset store and the configuration and places the camera, but starts no
 * pool. Tests then add surfaces and call StartPool; from there the pool's Execute reads the camera
 * position and hands out the maps.
 */
#pragma once

#include "engine/asset/AssetStore.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/ground/GroundPaint.h"
#include "game/ground/GroundPaintPoolController.h"
#include "game/ground/SnowBuffer.h"
#include "support/EngineHarness.h"

#include <memory>
#include <string>
#include <vector>

namespace groundtest {

// A world state whose pool has `maps` maps of `side` texels, a camera, and
// surfaces made on demand: 10 m planes with the ground material, a paint
// and a buffer.
struct PaintWorld {
    // Declared first, so the runtime exists before the constructor's body uses it and outlives the
    // pool, the splash and the material, which are destroyed before it.
    engine::test::EngineHarness harness;
    game::GameWorld* world = nullptr;
    engine::GameObject* camera = nullptr;
    std::unique_ptr<game::GroundPaintPoolController> pool;
    std::shared_ptr<engine::Texture2D> splash;
    std::shared_ptr<engine::Material> material;

    explicit PaintWorld(int maps = 4, int side = 64) {
        game::RegisterGameTypes();
        world = game::GameWorld::GetOrMake();
        world->gameConfig = std::make_shared<game::GameConfig>();
        for (int i = 0; i < maps; ++i) {
            const std::string name = "groundmaps/Map" + std::to_string(i);
            auto texture = std::make_shared<engine::RenderTexture>(side, side, 0, engine::TextureFormat::R8);
            texture->name = name;
            texture->Create();
            // The configuration carries only names, so the texture has to be stored under the same
            // one, such as groundmaps/Map0.
            harness.GetRuntime().Assets().Put<engine::RenderTexture>(name, texture);
            world->gameConfig->groundPaintPool.poolRenderTextures.push_back(name);
        }
        world->gameConfig->groundPaintPool.fadeSnow = true;
        camera = engine::GameObject::Create("Camera");
        world->currentCameraTransform = &camera->GetTransform();
        splash = std::make_shared<engine::Texture2D>(64, 64, engine::TextureFormat::RGBA32, false);
        splash->Fill(engine::Color(0, 0, 0, 1));
        material = std::make_shared<engine::Material>("Ground");
    }

    // Kept apart from the constructor so that a test can change the configuration or place
    // surfaces before Initialize runs.
    void StartPool() {
        pool = std::make_unique<game::GroundPaintPoolController>();
        pool->Initialize();
    }

    game::GroundPaint* Surface(const std::string& name, engine::Vector3 at) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::MeshFilter>()->mesh = engine::AssetRef<engine::Mesh>::Resolve(nullptr, "primitives/Plane");
        o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        auto* paint = o->AddComponent<game::GroundPaint>();
        paint->splash = engine::AssetRef<engine::Texture2D>("tests/splash", splash);
        // With a base size of 1, a stamp 0.5 wide gets a scaled size of 0.5, and a minimum of 0
        // sets no cap.
        paint->splashBaseSize = 1.0f;
        paint->minSplashPixels = 0;
        o->AddComponent<game::SnowBuffer>();
        return paint;
    }

    // Looks on the object itself, because paint->buffer is empty once the buffer has given its map
    // back.
    static game::SnowBuffer* Buffer(game::GroundPaint* p) { return p->GetComponent<game::SnowBuffer>(); }
};

} // namespace groundtest
