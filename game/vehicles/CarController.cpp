/*
 * Brings the cars into a starting world through a chain of coroutines that runs on the spawner.
 * Set-up picks the player's car, waits for the ground where it will stand, spawns it and then
 * takes the remaining outside cars in turn. Each spawn hands its car back through a shared result
 * that the caller reads after its await. Errors are logged rather than passed on, so the chain
 * reaches the point where completion is reported.
 */
#include "game/vehicles/CarController.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Wait.h"
#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/util/Clog.h"
#include "game/world/ChunkStreamingSystem.h"

#include <exception>
#include <string>

namespace game {

namespace {

constexpr float DefaultDelayBeforeSpawn = 0.25f;
constexpr double DefaultTrialSeconds = 300.0;

void LogSpawnFailure(ECarID id, const std::string& why) {
    Clog::LogError("Car \"" + ToString(id) + "\" was not spawned: " + why);
}

} // namespace

CarController::CarController(CarSpawner* spawner) : carSpawner(spawner) {}

void CarController::Initialize() {
    gameWorld = GameWorld::Self;
    if (!carSpawner) {
        // Nothing can spawn; the host must still be let in.
        Clog::LogError("The world has no car spawner; no car is spawned");
        setupDone = true;
        if (gameWorld) gameWorld->IsInitialCarSpawnComplete = true;
        return;
    }
    carSpawner->StartCoroutine(SetupWorldSequential());
}

// Records are captured before the unload starts, while the car views can still be read. A car
// already marked for destruction does not get its scene unloaded from here.
void CarController::Dispose() {
    if (gameWorld)
        for (const engine::Ref<CarView>& car : gameWorld->allCarViews)
            if (car) car->CaptureForWorldEnd();
    if (CurrentCar) {
        engine::GameObject& object = CurrentCar->GetGameObject();
        const engine::Scene scene = object.GetScene();
        if (scene.IsLoaded() && !object.IsDestroyRequested()) engine::SceneManager::UnloadSceneAsync(scene);
    }
}

engine::Routine CarController::SetupWorldSequential() {
    GameWorld* world = GameWorld::Self;
    if (world) world->IsInitialCarSpawnComplete = false;

    // This default stays when there is no config or save, or when the saved index is out of range:
    // with three cars, -1 and 3 both fall back to it.
    ECarID playerId = ECarID::LadaNiva;
    engine::Vector3 target;
    try {
        if (world && world->gameConfig && world->currentGameData) {
            const auto& cars = world->gameConfig->cars;
            const int32_t index = world->currentGameData->SelectedVehicleIndex;
            if (index >= 0 && static_cast<size_t>(index) < cars.size()) playerId = cars[static_cast<size_t>(index)].CarID;
        }
        // The spawn point is only the first choice. A car left outside overrides it with its last
        // position, by the same test SpawnCar uses, so the awaited ground is where that car will
        // be placed.
        if (carSpawner && carSpawner->playerSpawnPoint) target = carSpawner->playerSpawnPoint->Position();
        if (const VehicleData* record = GameWorld::GetVehicleDataFromID(static_cast<int32_t>(playerId));
            record && record->isOutside)
            target = record->lastPosition;
    } catch (const std::exception& e) {
        Clog::LogError(std::string("Car set-up could not read the saved game: ") + e.what());
    }

    co_await WaitForEnvironmentAtPosition(target);

    auto player = std::make_shared<CarSpawner::Result>();
    co_await SpawnCar(playerId, true, player);
    if (player->car) {
        CurrentCar = player->car;
        CurrentCar->isPlayerInside = true;
    }

    // The others, in saved order, each after the previous; the player's car
    // is spawned once even when its record is among them.
    std::vector<ECarID> others;
    // The ids are copied out before the first of these spawns is awaited, so no record pointer has
    // to stay valid across the frames they take.
    if (world)
        for (const VehicleData* record : world->GetAllOutsideVehicles())
            if (record->vehicleID != playerId) others.push_back(record->vehicleID);
    for (ECarID id : others) {
        auto other = std::make_shared<CarSpawner::Result>();
        co_await SpawnCar(id, false, other);
        if (other->car) other->car->isPlayerInside = false;
    }

    setupDone = true;
    if (GameWorld::Self) GameWorld::Self->IsInitialCarSpawnComplete = true;
}

// Returns at once without a streamer or when the request throws; otherwise it waits, with no time
// limit, until the callback has fired.
engine::Routine CarController::WaitForEnvironmentAtPosition(engine::Vector3 position) {
    ChunkStreamingSystem* streamer = ChunkStreamingSystem::Instance;
    if (!streamer) co_return;
    const GameWorld* world = GameWorld::Self;
    const float delay = world && world->gameConfig ? world->gameConfig->DelayAfterChunkLoadedBeforeSpawn : DefaultDelayBeforeSpawn;
    // The flag is shared with the callback, which keeps it alive on its own even if this routine
    // is gone by then. A callback that fires during the request makes the loop below wait no
    // frames.
    auto ready = std::make_shared<bool>(false);
    try {
        streamer->EnsureChunkLoadedAtPosition(position, [ready] { *ready = true; }, delay);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Ground for the car could not be asked for: ") + e.what());
        co_return;
    }
    while (!*ready) co_await engine::Wait::NextFrame();
}

// Sets done on each way out, and sets car only after the whole set-up succeeded, so a caller tells
// failure by a null car.
engine::Routine CarController::SpawnCar(ECarID id, bool isPlayer, std::shared_ptr<CarSpawner::Result> result) {
    result->done = false;
    result->car = nullptr;
    if (!carSpawner) {
        result->done = true;
        co_return;
    }
    bool outside = false;
    engine::Vector3 position, rotation;
    if (const VehicleData* record = GameWorld::GetVehicleDataFromID(static_cast<int32_t>(id)); record && record->isOutside) {
        outside = true;
        position = record->lastPosition;
        rotation = record->lastRotation;
    }
    // The spawner only places the car: it is initialised once, below, with
    // its final flags (a second Init would add a second engine listener).
    auto spawned = std::make_shared<CarSpawner::Result>();
    if (outside)
        co_await carSpawner->SpawnCar(id, position, rotation, spawned, false);
    else
        co_await carSpawner->SpawnCar(id, spawned, false);
    CarView* car = spawned->car.Get();
    if (!car) {
        LogSpawnFailure(id, "its scene did not load or holds no car");
        result->done = true;
        co_return;
    }

    try {
        GameWorld* world = GameWorld::GetOrMake();
        world->allCarViews.push_back(car);
        if (ChunkStreamingSystem::Instance) ChunkStreamingSystem::Instance->OnCarSpawned(car, isPlayer);
        if (isPlayer) {
            targetCarID = id;
            if (VehicleData* record = GameWorld::GetVehicleDataFromID(static_cast<int32_t>(id)); record && record->isTrialByAd) {
                const double length = world->gameConfig ? world->gameConfig->trialTimeSeconds : DefaultTrialSeconds;
                const double now = GameWorld::GetTrialClockNow();
                // A trial starts when it has no expiry yet, or when more time is left than a full
                // trial lasts. With length 300 and now 1000, an expiry of 0 or 1500 becomes 1300,
                // while 1200 keeps its remaining 200 seconds and 900 stays expired.
                if (record->trialExpiryTime <= 0.0 || record->trialExpiryTime - now > length) {
                    record->trialExpiryTime = now + length;
                    if (world->currentGameData) SaveSystem::Save(*world->currentGameData);
                }
            }
            car->Init(true);
        } else {
            car->SetEnabled(true);
            car->Init(false);
        }
        if (car->carController) car->carController->SetEnabled(true);
        // Comes last in the block, so an exception from any step above leaves the result empty.
        result->car = car;
    } catch (const std::exception& e) {
        LogSpawnFailure(id, e.what());
    }
    result->done = true;
}

} // namespace game
