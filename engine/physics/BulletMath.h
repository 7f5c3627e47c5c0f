#pragma once

// Conversions between the engine's math types and Bullet's; used only inside
// engine/physics.

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace engine {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation.Normalized()), ToBullet(position));
}
inline Bounds BoundsFromMinMax(const btVector3& mn, const btVector3& mx) {
    Bounds b;
    b.SetMinMax(FromBullet(mn), FromBullet(mx));
    return b;
}

} // namespace engine

namespace engine {

// User index of the Bullet objects the world makes, telling what their user
// pointer points at.
inline constexpr int BodyObjectTag = 1;     // a PhysicsBody (its compound of solid colliders)
inline constexpr int ColliderObjectTag = 2; // a PhysicsCollider (static, or a trigger on a body)

} // namespace engine
