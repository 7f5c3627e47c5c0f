#pragma once

#include <cstdint>

namespace game {

// The category of a car shown in the garage.
enum class ECarType : int32_t {
    Offroad = 0,
    Truck = 1,
    Tractor = 2,
    SpectialMachinery = 3,
};

} // namespace game
