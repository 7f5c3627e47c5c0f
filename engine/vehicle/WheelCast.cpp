/*
 * Turns a wheel's size, pose and suspension axis into one physics shape sweep and copies the
 * contact it finds into the caller's WheelHit. The sphere or cylinder choice changes only the
 * query shape; the filter and the handling of the result are the same for both.
 */
#include "engine/vehicle/WheelCast.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsHit.h"
#include "engine/physics/QueryShape.h"
#include "engine/physics/Rigidbody.h"

namespace engine::vehicle {

bool CastWheel(WheelCastShape shape, Vector3 origin, Quaternion wheelRotation, float radius, float width,
               Vector3 direction, float length, uint32_t layerMask, const Rigidbody* self, WheelHit& hit) {
    QueryFilter filter;
    filter.layerMask = layerMask;
    filter.triggers = QueryTriggers::Ignore;
    filter.ignoreBody = self;
    PhysicsHit found;
    const QueryShape query = shape == WheelCastShape::Cylinder
                                 ? QueryShape::Cylinder(radius, width, CapsuleAxis::X)
                                 : QueryShape::Sphere(radius);
    // A miss returns before hit is written, so hit keeps its old contents and means something only
    // after a true return.
    if (!Physics::ShapeCast(query, origin, wheelRotation, direction, found, length, filter)) return false;
    hit.point = found.point;
    hit.normal = found.normal;
    hit.textureCoord = found.textureCoord;
    hit.collider = found.collider;
    hit.rigidbody = found.rigidbody;
    hit.distance = found.distance;
    return true;
}

} // namespace engine::vehicle
