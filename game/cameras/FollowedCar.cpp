/*
 * Puts the null checks for reading a car in one place, so the cameras can pass on whatever Current
 * returned. A missing car, controller or car configuration comes back as null or 0 and needs no
 * test by the caller.
 */
#include "game/cameras/FollowedCar.h"

#include "engine/vehicle/VehicleController.h"
#include "game/core/GameWorld.h"
#include "game/vehicles/CarView.h"

namespace game {

CarView* FollowedCar::Current() {
    const GameWorld* world = GameWorld::Self;
    return world ? world->currentCarView.Get() : nullptr;
}

engine::vehicle::VehicleController* FollowedCar::Controller(const CarView* car) {
    return car ? car->carController.Get() : nullptr;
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

// A result of 0 means no override; the offset component then takes the base height from the follow
// settings.
float FollowedCar::BaseHeightOverride(const CarView* car) {
    return car && car->carConfig ? car->carConfig->tpsCameraBaseHeightOverride : 0.0f;
}

} // namespace game
