#pragma once

#include "engine/object/Ref.h"

#include <string>

namespace engine::vehicle {

class VehicleController;

// What the dashboard shows of the vehicle it is pointed at; empty values
// without one.
class DashboardDisplay {
public:
    void SetVehicle(VehicleController* controller);
    VehicleController* Vehicle() const { return vehicle.Get(); }

    std::string GearName() const;
    float Rpm() const;
    float SpeedKmh() const;
    float FuelShare() const;
    bool IsEngineRunning() const;

private:
    Ref<VehicleController> vehicle;
};

} // namespace engine::vehicle
