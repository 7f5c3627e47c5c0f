/*
 * Turns a car id into a placed car by loading the scene that carries its name. The SpawnCar
 * overloads only fill in a Placement; Spawn does the work, awaiting WaitForSceneLoad, which shares
 * a SceneWait with a callback stored under the scene's name. OnSceneLoaded finds that callback and
 * so ends the wait. Awake must have subscribed first, or an arriving scene goes unnoticed and the
 * spawn times out.
 */
#include "game/vehicles/CarSpawner.h"

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "game/util/Clog.h"

namespace game {

void CarSpawner::Awake() {
    // A repeated Awake drops its earlier subscription first, so one scene load is not handled
    // twice.
    if (subscribed) engine::SceneManager::SceneLoaded().Unsubscribe(loadedToken);
    loadedToken = engine::SceneManager::SceneLoaded().Subscribe(
        [this](engine::Scene scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
    subscribed = true;
}

void CarSpawner::OnDestroy() {
    if (subscribed) engine::SceneManager::SceneLoaded().Unsubscribe(loadedToken);
    subscribed = false;
    SceneLoadCallbacks.clear();
}

void CarSpawner::OnSceneLoaded(engine::Scene scene) {
    const std::string name = scene.Name();
    auto it = SceneLoadCallbacks.find(name);
    if (it == SceneLoadCallbacks.end()) {
        // A car scene that came after its spawn gave up: its car would take
        // the place (and the saved record) of another, so it goes again.
        if (abandonedLoads.erase(name) > 0) {
            engine::Log::Warning("Car scene \"" + name + "\" arrived after its spawn timed out; unloading it");
            engine::SceneManager::UnloadSceneAsync(scene);
        }
        return;
    }
    // Taken out of the map before the call, so the callback may change the map and a later scene
    // of the same name is not delivered to a finished wait.
    std::function<void(engine::Scene)> callback = std::move(it->second);
    SceneLoadCallbacks.erase(it);
    if (callback) callback(scene);
}

engine::Routine CarSpawner::WaitForSceneLoad(std::string sceneName, std::shared_ptr<SceneWait> wait) {
    wait->waiting = true;
    wait->scene = engine::Scene();
    // Registered before the load starts, so the scene cannot arrive unheard. The callback shares
    // ownership of the wait, which therefore outlives the routine if need be.
    SceneLoadCallbacks[sceneName] = [wait](engine::Scene scene) {
        wait->scene = scene;
        wait->waiting = false;
    };
    abandonedLoads.erase(sceneName);
    if (!engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive)) {
        // The load cannot start (no such scene): nothing will arrive, so
        // there is no point in waiting out the time-out.
        SceneLoadCallbacks.erase(sceneName);
        wait->waiting = false;
        co_return;
    }
    // Counted in unscaled time, so the time-out still runs while the game's time scale is zero.
    float timer = timeoutSeconds;
    while (wait->waiting && timer > 0.0f) {
        timer -= engine::Time::UnscaledDeltaTime();
        co_await engine::Wait::NextFrame();
    }
    if (wait->waiting) {
        Clog::LogError("Car Spawner timeout (" + std::to_string(static_cast<int>(timeoutSeconds)) + " sec.)");
        // The scene stays invalid here, which is how Spawn recognises the failure.
        wait->waiting = false;
        SceneLoadCallbacks.erase(sceneName);
        abandonedLoads.insert(sceneName);
    }
}

// The position and angles keep their defaults, as Spawn reads them only when atSpawnPoint is
// false.
engine::Routine CarSpawner::SpawnCar(ECarID carId, std::shared_ptr<Result> result, bool initialise) {
    Placement placement;
    placement.atSpawnPoint = true;
    placement.initialise = initialise;
    co_await Spawn(carId, placement, std::move(result));
}

engine::Routine CarSpawner::SpawnCar(ECarID carId, engine::Vector3 position, engine::Vector3 rotation,
                                     std::shared_ptr<Result> result, bool initialise) {
    Placement placement;
    placement.atSpawnPoint = false;
    placement.position = position;
    placement.eulerDegrees = rotation;
    placement.initialise = initialise;
    co_await Spawn(carId, placement, std::move(result));
}

CarView* CarSpawner::FindCarViewInScene(engine::Scene scene) {
    if (!scene.IsValid()) return nullptr;
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (CarView* car = root ? root->GetComponent<CarView>() : nullptr) return car;
    return nullptr;
}

// Sets done on failure as well as on success, so a caller must also check that car is set.
engine::Routine CarSpawner::Spawn(ECarID carId, Placement placement, std::shared_ptr<Result> result) {
    result->done = false;
    result->car = nullptr;
    // An earlier spawn still waiting loses its callback here and runs on to its time-out without a
    // car.
    SceneLoadCallbacks.clear();
    _currentId = carId;

    auto wait = std::make_shared<SceneWait>();
    co_await WaitForSceneLoad(ToString(carId), wait);
    if (!wait->scene.IsValid()) {
        result->done = true;
        co_return;
    }
    CarView* car = FindCarViewInScene(wait->scene);
    if (!car) {
        Clog::LogError("failed to spawn new car scene");
        result->done = true;
        co_return;
    }
    car->id = _currentId;
    if (placement.initialise) car->Init(false);

    engine::GameObject& object = car->GetGameObject();
    engine::Vector3 position;
    engine::Quaternion rotation;
    if (placement.atSpawnPoint) {
        position = playerSpawnPoint ? playerSpawnPoint->Position() : engine::Vector3();
        rotation = playerSpawnPoint ? playerSpawnPoint->Rotation() : engine::Quaternion::Identity();
    } else {
        // Switched off while it is moved to the given place; the SetActive(true) below brings it
        // back.
        object.SetActive(false);
        position = placement.position;
        rotation = engine::Quaternion::Euler(placement.eulerDegrees);
    }
    object.GetTransform().SetPositionAndRotation(position, rotation);
    // The body gets the same pose as the transform, so physics does not go on from the old one,
    // and loses any speed it had.
    if (engine::Rigidbody* body = car->GetVehicleRigidbody()) {
        body->SetPosition(position);
        body->SetRotation(rotation);
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    object.SetActive(true);
    // Drawn after the optional Init above, so Init cannot rely on this number.
    car->uniqueID = engine::Random::Shared().Range(0, 2147483647);
    result->car = car;
    result->done = true;
}

} // namespace game
