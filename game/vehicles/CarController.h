#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "game/core/BaseController.h"
#include "game/data/ECarID.h"
#include "game/vehicles/CarSpawner.h"
#include "game/vehicles/CarView.h"

#include <memory>

namespace game {

class GameWorld;

// The world's car set-up, one of the world host's controllers: once the
// ground under it is there it spawns the player's car, then every other car
// left outside, one after another, and then reports the initial spawn
// complete, whatever became of each spawn (a car that could not come is
// logged and skipped).
class CarController : public BaseController {
public:
    explicit CarController(CarSpawner* spawner);

    engine::Ref<CarSpawner> carSpawner;
    // The player's car once spawned.
    engine::Ref<CarView> CurrentCar;
    ECarID targetCarID = ECarID::LadaNiva;
    GameWorld* gameWorld = nullptr;

    void Initialize() override;
    void Execute() override {}
    // Captures every car's record as the world ends (the host saves once
    // after), then unloads the player's car scene.
    void Dispose() override;

    engine::Routine SetupWorldSequential();
    engine::Routine WaitForEnvironmentAtPosition(engine::Vector3 position);
    engine::Routine SpawnCar(ECarID id, bool isPlayer, std::shared_ptr<CarSpawner::Result> result);

    // The set-up has ended (with or without cars).
    bool IsSetupDone() const { return setupDone; }

private:
    bool setupDone = false;
};

} // namespace game
