#pragma once

// The game's car scenes driven on flat test ground with long strips of the
// world's deformable surfaces: the deep mud of the low wet ground, field-track
// mud and snow, each tuned as the world generator authors them.
#include "engine/vehicle/VehicleTestSupport.h"

#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/ground/GroundPaint.h"
#include "game/mud/MudController.h"
#include "game/vehicles/CarSpawner.h"
#include "game/vehicles/CarView.h"

#include <string>

namespace mudtest {

using namespace vehicletest;

struct SurfaceKind {
    const char* name;
    game::EMudSurface type;
    float depth;         // the surface's bottom below the ground, metres
    float maxEffectiveDepth;
    float maxMotorTorqueReduction;
};

// As the world generator authors them.
inline const SurfaceKind DeepMud{"deep mud", game::EMudSurface::Mud, 0.5f, 0.6f, 0.85f};
inline const SurfaceKind TrackMud{"track mud", game::EMudSurface::Mud, 0.2f, 0.5f, 0.5f};
inline const SurfaceKind SnowField{"snow", game::EMudSurface::Snow, 0.3f, 0.45f, 0.6f};

inline engine::AnimationCurve ResistanceCurve(game::EMudSurface type) {
    engine::AnimationCurve curve;
    if (type == game::EMudSurface::Snow) {
        curve.AddKey(engine::Keyframe(0.0f, 0.1f));
        curve.AddKey(engine::Keyframe(0.5f, 0.35f));
        curve.AddKey(engine::Keyframe(1.0f, 0.7f));
    } else {
        curve.AddKey(engine::Keyframe(0.0f, 0.15f));
        curve.AddKey(engine::Keyframe(0.4f, 0.45f));
        curve.AddKey(engine::Keyframe(1.0f, 1.0f));
    }
    return curve;
}

// A strip of surface from zStart to zEnd, 40 m wide, its trigger's top the
// kind's depth below the ground at y = 0.
inline game::GroundPaint* MakeStrip(const SurfaceKind& kind, float zStart, float zEnd) {
    game::RegisterGameTypes();
    engine::GameObject* o = engine::GameObject::Create(std::string("Strip ") + kind.name);
    o->SetLayer(game::GameLayers::Mud);
    const float thickness = 0.2f;
    o->GetTransform().SetPosition({0.0f, -kind.depth - 0.5f * thickness, 0.5f * (zStart + zEnd)});
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({40.0f, thickness, zEnd - zStart});
    box->SetTrigger(true);
    auto* paint = o->AddComponent<game::GroundPaint>();
    paint->type = kind.type;
    paint->maxEffectiveDepth = kind.maxEffectiveDepth;
    paint->maxMotorTorqueReduction = kind.maxMotorTorqueReduction;
    paint->depthResistanceCurve = ResistanceCurve(kind.type);
    return paint;
}

struct LoadedCar {
    game::CarView* view = nullptr;
    VehicleController* v = nullptr;
    Rigidbody* body = nullptr;
    game::MudController* mud = nullptr;
};

// The car's scene at the position facing +Z, the player inside, the engine running.
inline LoadedCar LoadCar(World& w, const std::string& id, Vector3 at) {
    game::RegisterGameTypes();
    LoadedCar car;
    engine::Scene scene = w.harness.LoadScene(id, engine::LoadSceneMode::Additive);
    car.view = game::CarSpawner::FindCarViewInScene(scene);
    if (!car.view) return car;
    car.v = car.view->carController.Get();
    car.body = car.view->GetVehicleRigidbody();
    const Vector3 position = at + Vector3{0, 0.05f, 0};
    car.view->GetTransform().SetPositionAndRotation(position, Quaternion::Identity());
    car.body->SetPosition(position);
    car.body->SetRotation(Quaternion::Identity());
    car.view->isPlayerInside = true;
    car.view->Init(true);
    car.mud = dynamic_cast<game::MudController*>(car.view->_mudController.get());
    car.v->Engine().Start();
    return car;
}

} // namespace mudtest
