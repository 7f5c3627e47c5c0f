#pragma once

#include "engine/math/Vector3.h"
#include "engine/vehicle/Wheel.h"

#include <cstdint>

namespace engine {
class Rigidbody;
}

namespace engine::vehicle {

// The suspension's sweep: a sphere of the wheel's radius from the fully
// compressed centre down the suspension axis. Hits on the vehicle's own body
// are not ground. One function so the query it uses can change in one place.
bool CastWheel(Vector3 origin, float radius, Vector3 direction, float length, uint32_t layerMask,
               const Rigidbody* self, WheelHit& hit);

} // namespace engine::vehicle
