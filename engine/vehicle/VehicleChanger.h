#pragma once

#include "engine/object/Ref.h"

namespace engine::vehicle {

class VehicleController;

// Which vehicle takes the driver's input: the one entered reads its input
// source (automatic input on); the one left stops reading and its pedals are
// released, steering centred.
class VehicleChanger {
public:
    void Enter(VehicleController* controller);
    void Leave();
    VehicleController* Current() const { return current.Get(); }

private:
    Ref<VehicleController> current;
};

} // namespace engine::vehicle
