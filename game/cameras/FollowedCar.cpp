#include "game/cameras/FollowedCar.h"

#include "engine/object/GameObject.h"
#include "engine/vehicle/VehicleController.h"
#include "game/core/GameWorld.h"
#include "game/vehicles/CarView.h"

namespace game {

CarView* FollowedCar::Current() {
    const GameWorld* world = GameWorld::Self;
    return world ? world->currentCarView.Get() : nullptr;
}

engine::vehicle::VehicleController* FollowedCar::Controller(const CarView* car) {
    return car ? car->GetComponent<engine::vehicle::VehicleController>() : nullptr;
}

engine::Rigidbody* FollowedCar::Body(const CarView* car) { return car ? car->GetVehicleRigidbody() : nullptr; }

float FollowedCar::ForwardSpeed(const CarView* car) {
    const engine::vehicle::VehicleController* controller = Controller(car);
    return controller ? controller->ForwardSpeed() : 0.0f;
}

float FollowedCar::Steering(const CarView* car) {
    const engine::vehicle::VehicleController* controller = Controller(car);
    return controller ? controller->input.Steering() : 0.0f;
}

float FollowedCar::BaseHeightOverride(const CarView* car) {
    const GameWorld* world = GameWorld::Self;
    if (!car || !world || !world->gameConfig) return 0.0f;
    for (const CarConfig& config : world->gameConfig->cars)
        if (config.CarID == car->id) return config.tpsCameraBaseHeightOverride;
    return 0.0f;
}

} // namespace game
