#include "engine/vehicle/WheelCast.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine::vehicle {

bool CastWheel(Vector3 origin, float radius, Vector3 direction, float length, uint32_t layerMask,
               const Rigidbody* self, WheelHit& hit) {
    PhysicsHit found;
    if (!Physics::SphereCast(origin, radius, direction, found, length, layerMask, QueryTriggers::Ignore)) return false;
    if (self != nullptr && found.rigidbody.Get() == self) return false;
    hit.point = found.point;
    hit.normal = found.normal;
    hit.textureCoord = found.textureCoord;
    hit.collider = found.collider;
    hit.rigidbody = found.rigidbody;
    hit.distance = found.distance;
    return true;
}

} // namespace engine::vehicle
