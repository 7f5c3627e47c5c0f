/*
 * Builds a car's saved state from seven given values.
 */
#include "game/data/VehicleData.h"

namespace game {

// The trial and dirt members are not set here and keep the defaults from their declarations.
VehicleData::VehicleData(ECarID vehicleID_, bool isUnlocked_, bool isOutside_, engine::Vector3 lastPosition_,
                         engine::Vector3 lastRotation_, engine::Color currentCarColor_, float fuelAmount_)
    : vehicleID(vehicleID_),
      isUnlocked(isUnlocked_),
      isOutside(isOutside_),
      lastPosition(lastPosition_),
      lastRotation(lastRotation_),
      currentCarColor(currentCarColor_),
      fuelAmount(fuelAmount_) {}

} // namespace game
