/*
 * Moves the driver's input from one vehicle to another, releasing the old one before the new one
 * starts reading. Entering null just leaves the current vehicle.
 */
#include "engine/vehicle/VehicleChanger.h"

#include "engine/vehicle/VehicleController.h"

namespace engine::vehicle {

void VehicleChanger::Enter(VehicleController* controller) {
    // Entering the current vehicle again must not go through Leave, which would release its
    // pedals.
    if (current.Get() == controller) {
        if (controller != nullptr) controller->input.automaticInput = true;
        return;
    }
    Leave();
    current = controller;
    if (controller != nullptr) controller->input.automaticInput = true;
}

void VehicleChanger::Leave() {
    VehicleController* c = current.Get();
    current = nullptr;
    if (c == nullptr) return;
    c->input.automaticInput = false;
    c->input.SetThrottle(0.0f);
    c->input.SetBrakes(0.0f);
    c->input.SetSteering(0.0f);
}

} // namespace engine::vehicle
