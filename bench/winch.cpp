// A taut car-to-car rope, per frame: the winch's frame (holding or pulling
// the rope, with its forces) and one fixed step of the rope's Verlet chain
// with its tube rewritten in place. Two cars of the generated scenes stand
// on a flat ground in a headless runtime; only the winch and rope work is
// timed, not the physics step.
#include "engine/asset/Assets.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/vehicles/CarSpawner.h"
#include "game/vehicles/CarView.h"
#include "game/winch/VerletRope.h"
#include "game/winch/WinchController.h"

#include "BenchOptions.h"

#include <benchmark/benchmark.h>

namespace {

// GameWorld::Self must exist before the call, as the car is added to its list. Gives nullptr when
// the scene brings no car.
game::CarView* LoadCar(engine::Runtime& runtime, const char* id, engine::Vector3 at, float heading) {
    auto operation = engine::SceneManager::LoadSceneAsync(id, engine::LoadSceneMode::Additive);
    // Loading moves on as frames run. The cap of 20 keeps a failed load from looping forever; the
    // search below then finds no car.
    for (int i = 0; i < 20 && operation && !operation->IsDone(); ++i) runtime.RunFrame();
    game::CarView* car = game::CarSpawner::FindCarViewInScene(engine::SceneManager::GetSceneByName(id));
    if (!car) return nullptr;
    const engine::Quaternion rotation = engine::Quaternion::Euler(0, heading, 0);
    car->GetTransform().SetPositionAndRotation(at, rotation);
    // The body is moved along with the transform, so that physics and scene agree on the pose
    // before the next frame.
    car->GetVehicleRigidbody()->SetPosition(at);
    car->GetVehicleRigidbody()->SetRotation(rotation);
    // The heading also picks the role: the car loaded with exactly 0 is the player's, the one
    // turned by 180 is not.
    car->isPlayerInside = heading == 0.0f;
    car->Init(car->isPlayerInside);
    game::GameWorld::Self->allCarViews.push_back(car);
    return car;
}

void TautCarToCarRope(benchmark::State& state, bool pulling) {
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    engine::RuntimeOptions options = bench::Options();
    options.headless = true;
    options.frameDelta = 0.02;
    engine::Runtime runtime(options);
    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->gameConfig = engine::Assets::Load<game::GameConfig>("config/GameConfig");
    if (!world->gameConfig) {
        // SkipWithError only marks the run as failed and does not leave the function, so the
        // return is needed to stay out of the timed loop.
        state.SkipWithError("config/GameConfig is missing: build generated_content first");
        return;
    }
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    // The box is 1 high, so its centre at -0.5 puts the top face at y = 0, just below both cars.
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
    game::CarView* owner = LoadCar(runtime, "LadaNiva", {0, 0.6f, 0}, 0.0f);
    game::CarView* other = LoadCar(runtime, "GAZ66", {0, 0.8f, 14.0f}, 180.0f);
    if (!owner || !other) {
        state.SkipWithError("the car scenes did not load");
        return;
    }
    // One second of frames for the cars to drop and settle before the rope is tied between them.
    for (int i = 0; i < 50; ++i) runtime.RunFrame();
    auto* winch = static_cast<game::WinchController*>(owner->GetWinchController());
    winch->StartSelection();
    winch->OnIconClicked(&other->craneViews.front()->GetTransform());
    winch->OnIconClicked(&owner->craneViews.front()->GetTransform());
    if (!winch->HasActiveConnections()) {
        state.SkipWithError("no rope was made");
        return;
    }
    // Taut: the length a little short of the distance.
    game::WinchConnection& rope = *winch->Connections().front();
    // A rope of 10 would become 9.9, leaving it stretched by 0.1.
    rope.CurrentLength *= 0.99f;
    for (int i = 0; i < 10; ++i) runtime.RunFrame();
    game::VerletRope* visual = owner->craneViews.front()->rope->GetComponent<game::VerletRope>();
    // Set after the warm-up, so the held and pulled runs reach the timed loop by the same steps.
    world->PlayerInputs.tryRopePulling = pulling;
    const float length = rope.CurrentLength;
    for (auto _ : state) {
        winch->Execute(0.02f);
        visual->Simulate(0.02f);
        // Pulling may shorten the rope, so its length is put back for each iteration to start from
        // the same tension instead of winding the cars in.
        rope.CurrentLength = length;
    }
    state.counters["nodes"] = static_cast<double>(visual->GetNodeCount());
}

void TautCarToCarRopeHeld(benchmark::State& state) { TautCarToCarRope(state, false); }
void TautCarToCarRopePulled(benchmark::State& state) { TautCarToCarRope(state, true); }
BENCHMARK(TautCarToCarRopeHeld)->Unit(benchmark::kMicrosecond);
BENCHMARK(TautCarToCarRopePulled)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
