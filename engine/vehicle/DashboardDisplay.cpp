/*
 * Reads each value straight from the vehicle on every call and caches nothing, so each getter
 * tests the reference first and falls back to an empty string, zero or false.
 */
#include "engine/vehicle/DashboardDisplay.h"

#include "engine/vehicle/VehicleController.h"

#include <cmath>

namespace engine::vehicle {

void DashboardDisplay::SetVehicle(VehicleController* controller) { vehicle = controller; }

std::string DashboardDisplay::GearName() const {
    return vehicle ? vehicle->powertrain.transmission.GearName() : std::string();
}
float DashboardDisplay::Rpm() const { return vehicle ? vehicle->powertrain.engine.Rpm() : 0.0f; }
// The sign is dropped, so -10 m/s in reverse shows as 36.
float DashboardDisplay::SpeedKmh() const { return vehicle ? std::abs(vehicle->ForwardSpeed()) * 3.6f : 0.0f; }
float DashboardDisplay::FuelShare() const { return vehicle ? vehicle->fuel.FillShare() : 0.0f; }
bool DashboardDisplay::IsEngineRunning() const { return vehicle && vehicle->powertrain.engine.IsRunning(); }

} // namespace engine::vehicle
