#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/vehicle/Wheel.h"

#include <cstdint>

namespace engine {
class Rigidbody;
}

namespace engine::vehicle {

// The shape the suspension sweeps: a sphere of the wheel's radius (cheap, and
// round every way) or a cylinder of the wheel's radius and width turned with
// the wheel (the tyre's own shape: it does not catch walls beside it).
enum class WheelCastShape { Sphere = 0, Cylinder = 1 };

// The suspension's sweep from the fully compressed centre down the suspension
// axis. The vehicle's own body is never ground; a sweep that starts touching
// or inside the ground hits it at distance 0 (the suspension is bottomed).
bool CastWheel(WheelCastShape shape, Vector3 origin, Quaternion wheelRotation, float radius, float width,
               Vector3 direction, float length, uint32_t layerMask, const Rigidbody* self, WheelHit& hit);

} // namespace engine::vehicle
