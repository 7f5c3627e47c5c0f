#pragma once

// A drawn deformable surface with its ground map, as the world's chunks carry
// them, for pictures and benchmarks: the pool's maps, and a surface object
// on the mud layer whose trigger lies the kind's depth below the ground.
#include "engine/asset/AssetRef.h"
#include "engine/asset/AssetStore.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/GameConfig.h"
#include "game/ground/GroundPaint.h"
#include "game/ground/SnowBuffer.h"

#include <memory>
#include <string>

namespace mudscene {

// The world state with a pool of `maps` maps of `side` texels, the camera
// the pool ranks surfaces by.
inline game::GameWorld* MakePoolWorld(engine::Runtime& runtime, int maps, int side, engine::Transform* camera) {
    game::RegisterGameTypes();
    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->gameConfig = std::make_shared<game::GameConfig>();
    world->gameConfig->groundPaintPool.poolRenderTextures.clear();
    for (int i = 0; i < maps; ++i) {
        const std::string name = "groundmaps/Map" + std::to_string(i);
        auto texture = std::make_shared<engine::RenderTexture>(side, side, 0, engine::TextureFormat::R8);
        texture->name = name;
        texture->Create();
        runtime.Assets().Put<engine::RenderTexture>(name, texture);
        world->gameConfig->groundPaintPool.poolRenderTextures.push_back(name);
    }
    world->gameConfig->groundPaintPool.fadeSnow = true;
    world->gameConfig->groundPaintPool.renderDistance = 200.0f;
    world->currentCameraTransform = camera;
    return world;
}

// A mud surface `sizeX` by `sizeZ` metres centred at `center` (on the ground),
// its bottom `depth` below: drawn with the game's mud material, stamped by a
// 0.36 m wide track picture on a map of `mapSide` texels.
inline game::GroundPaint* MakeSurface(engine::Vector3 center, float sizeX, float sizeZ, float depth, int mapSide,
                                      bool snow = false) {
    engine::GameObject* o = engine::GameObject::Create(snow ? "Snow" : "Mud");
    o->SetLayer(game::GameLayers::Mud);
    o->GetTransform().SetPosition(center + engine::Vector3{0.0f, 0.03f, 0.0f});
    // The plane primitive is 10 m a side.
    o->GetTransform().SetLocalScale({sizeX / 10.0f, 1.0f, sizeZ / 10.0f});
    o->AddComponent<engine::MeshFilter>()->mesh = engine::AssetRef<engine::Mesh>::Resolve(nullptr, "primitives/Plane");
    o->AddComponent<engine::MeshRenderer>()->materials = {
        engine::AssetRef<engine::Material>::Resolve(nullptr, snow ? "materials/Snow" : "materials/MudWet")};
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    box->SetCenter({0.0f, -depth - 0.03f - 0.1f, 0.0f});
    box->SetSize({10.0f, 0.2f, 10.0f});
    auto* paint = o->AddComponent<game::GroundPaint>();
    paint->type = snow ? game::EMudSurface::Snow : game::EMudSurface::Mud;
    paint->maxEffectiveDepth = snow ? 0.45f : 0.6f;
    paint->maxMotorTorqueReduction = snow ? 0.6f : 0.85f;
    paint->depthResistanceCurve.AddKey(engine::Keyframe(0.0f, 0.15f));
    paint->depthResistanceCurve.AddKey(engine::Keyframe(0.4f, 0.45f));
    paint->depthResistanceCurve.AddKey(engine::Keyframe(1.0f, 1.0f));
    paint->splash = engine::AssetRef<engine::Texture2D>::Resolve(nullptr, "textures/track_stamp");
    const float stampTexels = 0.36f * mapSide / std::max(sizeX, sizeZ);
    const float side = paint->splash ? static_cast<float>(paint->splash->Width()) : 32.0f;
    paint->splashBaseSize = side / stampTexels / 0.3f;
    paint->minSplashPixels = 4;
    auto* buffer = o->AddComponent<game::SnowBuffer>();
    buffer->fadeSnow = true;
    return paint;
}

} // namespace mudscene
