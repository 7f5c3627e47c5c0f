#pragma once

namespace engine {
class Rigidbody;
} // namespace engine

namespace engine::vehicle {
class VehicleController;
} // namespace engine::vehicle

namespace game {

class CarView;

// What the cameras read of a car: its vehicle controller (speed, steering),
// its body (left out of the camera's collision cast) and its follow-camera
// height. Kept in one place so the cameras follow the car object's shape.
class FollowedCar {
public:
    // The world state's current car, or none.
    static CarView* Current();
    static engine::vehicle::VehicleController* Controller(const CarView* car);
    static engine::Rigidbody* Body(const CarView* car);
    // Signed speed along the car's forward axis, m/s; 0 without a controller.
    static float ForwardSpeed(const CarView* car);
    // The steering input, -1..1; 0 without a controller.
    static float Steering(const CarView* car);
    // The car's own follow-camera base height, or 0 when it has none.
    static float BaseHeightOverride(const CarView* car);
};

} // namespace game
