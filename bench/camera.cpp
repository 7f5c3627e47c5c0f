// The follow camera's late-frame step as a frame runs it: the rig glides after
// the car, the orbit turns with a drag that sweeps it round and up and down,
// the offset follows steering and pitch, and the collision sweep keeps the
// camera out of the ground and the crates. The yard is the physics benchmarks'
// (a 257 x 257 terrain and 300 settled crates); the car drives a circle over
// it, a kinematic box on a layer of its own. Aim: the whole step under 20 us.
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleController.h"
#include "game/cameras/FrostkarrCameraOffset.h"
#include "game/cameras/FrostkarrCameraRotation.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/cameras/ThirdPersonCameraCollision.h"
#include "game/cameras/ThirdPersonCameraRig.h"
#include "game/core/GameWorld.h"
#include "game/data/GameConfig.h"
#include "game/vehicles/CarView.h"

#include "BenchOptions.h"
#include "CrateYardObjects.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace engine;

namespace {

constexpr int CarLayer = 3;
constexpr float Dt = 1.0f / 30.0f;

struct Rig {
    game::GameWorld* world = nullptr;
    game::CarView* car = nullptr;
    game::ThirdPersonCameraRig* rig = nullptr;
    game::FrostkarrCameraRotation* rotation = nullptr;
    game::FrostkarrCameraOffset* offset = nullptr;
    game::ThirdPersonCameraCollision* collision = nullptr;
    int frame = 0;
};

Rig MakeRig() {
    bench::MakeCrateYardObjects();
    for (int i = 0; i < bench::SettleSteps; ++i) Runtime::Current().RunFrame(0.02);

    Rig r;
    r.world = game::GameWorld::GetOrMake();
    r.world->gameConfig = std::make_shared<game::GameConfig>();
    r.world->gameConfig->tpsCameraSettings = std::make_shared<game::TPSCameraSettings>();
    r.world->gameConfig->tpsCameraSettings->collisionMask = ~LayerBit(CarLayer);

    GameObject* car = GameObject::Create("Car");
    car->SetLayer(CarLayer);
    car->GetTransform().SetPosition({0, 3, 0});
    car->AddComponent<Rigidbody>()->SetKinematic(true);
    car->AddComponent<BoxCollider>()->SetSize({2, 1.6f, 4.5f});
    auto* controller = car->AddComponent<vehicle::VehicleController>();
    controller->SetEnabled(false);
    r.car = car->AddComponent<game::CarView>();
    r.car->carController = controller;
    r.world->currentCarView = r.car;

    GameObject* root = GameObject::Create("Follow camera rig");
    r.rig = root->AddComponent<game::ThirdPersonCameraRig>();
    r.rig->target = &car->GetTransform();
    GameObject* yaw = GameObject::Create("Yaw");
    yaw->GetTransform().SetParent(&root->GetTransform(), false);
    r.rotation = yaw->AddComponent<game::FrostkarrCameraRotation>();
    GameObject* pivot = GameObject::Create("Pivot");
    pivot->GetTransform().SetParent(&yaw->GetTransform(), false);
    r.rotation->pivot = &pivot->GetTransform();
    r.rotation->vehicle = &car->GetTransform();
    GameObject* offset = GameObject::Create("Offset");
    offset->GetTransform().SetParent(&pivot->GetTransform(), false);
    r.offset = offset->AddComponent<game::FrostkarrCameraOffset>();
    GameObject* camera = GameObject::Create("Camera");
    camera->GetTransform().SetParent(&offset->GetTransform(), false);
    r.collision = camera->AddComponent<game::ThirdPersonCameraCollision>();
    auto* view = root->AddComponent<game::FrostkarrCameraView>();
    view->cam_rig = r.rig;
    view->cam_rotation = r.rotation;
    view->camOffsets = r.offset;
    view->ResetInitialState();
    Runtime::Current().RunFrame(Dt);
    return r;
}

// One frame's input and car move: the car on a 30 m circle, the drag sweeping
// yaw one way and pitch up and down (so the camera dips into the ground).
void Drive(Rig& r) {
    const float a = r.frame * 0.01f;
    r.car->GetTransform().SetPosition({30.0f * std::sin(a), 1.5f, 30.0f * std::cos(a)});
    r.world->RecieveDragInput(20.0f, 100.0f * std::sin(r.frame * 0.03f));
    ++r.frame;
}

void CameraFollowStep(benchmark::State& state) {
    Runtime runtime(bench::Options());
    Rig r = MakeRig();
    int pulledIn = 0;
    for (auto _ : state) {
        Drive(r);
        r.rig->Follow(Dt);
        r.rotation->Step(Dt);
        r.offset->Step(Dt);
        r.collision->Step(Dt);
        pulledIn += r.collision->AllowedDistance() < 1e8f;
    }
    state.counters["pulled_in"] = benchmark::Counter(pulledIn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(CameraFollowStep)->Unit(benchmark::kMicrosecond);

// The same without the collision sweep: what the sweep adds.
void CameraFollowStepWithoutCollision(benchmark::State& state) {
    Runtime runtime(bench::Options());
    Rig r = MakeRig();
    for (auto _ : state) {
        Drive(r);
        r.rig->Follow(Dt);
        r.rotation->Step(Dt);
        r.offset->Step(Dt);
    }
}
BENCHMARK(CameraFollowStepWithoutCollision)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
