/*
 * Turns the differential's type into one coupling factor, which Powertrain::Substep multiplies
 * into its locking torque; stiffness counts only for limited slip.
 */
#include "engine/vehicle/Differential.h"

#include <algorithm>

namespace engine::vehicle {

float Differential::Coupling() const {
    switch (type) {
    case DifferentialType::Locked: return 1.0f;
    case DifferentialType::LimitedSlip: return std::clamp(stiffness, 0.0f, 1.0f);
    case DifferentialType::Open: break;
    }
    return 0.0f;
}

} // namespace engine::vehicle
