#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "game/data/ECarID.h"
#include "game/vehicles/CarView.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace game {

// Loads a car's own scene (named after its id) additively, finds the car in
// it, places it and hands it back. Spawns run one after another: a new spawn
// drops the waits of an earlier one.
class CarSpawner : public engine::Component {
public:
    // Where a car without a saved outdoor position goes, with this point's rotation.
    engine::Ref<engine::Transform> playerSpawnPoint;
    // Seconds of unscaled time a car scene may take to load.
    float timeoutSeconds = 60.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("playerSpawnPoint", playerSpawnPoint);
        v.Field("timeoutSeconds", timeoutSeconds);
    }

    // What a spawn gives back once done: the car, or none (the error is logged).
    struct Result {
        bool done = false;
        engine::Ref<CarView> car;
    };
    // How the car is placed and whether the spawner initialises it (the
    // showroom's cars are; the world set-up initialises its own, once, with
    // their final flags).
    struct Placement {
        bool atSpawnPoint = true;
        engine::Vector3 position;
        engine::Vector3 eulerDegrees;
        bool initialise = true;
    };

    // Spawns the car at the spawn point (its position and rotation).
    engine::Routine SpawnCar(ECarID carId, std::shared_ptr<Result> result, bool initialise = true);
    // Spawns the car at a position and rotation (Euler degrees).
    engine::Routine SpawnCar(ECarID carId, engine::Vector3 position, engine::Vector3 rotation,
                             std::shared_ptr<Result> result, bool initialise = true);
    engine::Routine Spawn(ECarID carId, Placement placement, std::shared_ptr<Result> result);

    // The CarView of the first root object of the scene that has one.
    static CarView* FindCarViewInScene(engine::Scene scene);

    // Loads the scene additively and waits for it; an invalid scene after
    // the time-out or when the load cannot start.
    struct SceneWait {
        bool waiting = true;
        engine::Scene scene;
    };
    engine::Routine WaitForSceneLoad(std::string sceneName, std::shared_ptr<SceneWait> wait);

    ECarID CurrentId() const { return _currentId; }
    size_t PendingSceneLoads() const { return SceneLoadCallbacks.size(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(engine::Scene scene);

    std::unordered_map<std::string, std::function<void(engine::Scene)>> SceneLoadCallbacks;
    // Car scenes given up on after their time-out: unloaded when they arrive.
    std::unordered_set<std::string> abandonedLoads;
    ECarID _currentId = ECarID::LadaNiva;
    engine::EventToken loadedToken = 0;
    bool subscribed = false;
};

} // namespace game
