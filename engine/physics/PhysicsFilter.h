#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

class btCollisionObject;
class btCollisionShape;
class btManifoldPoint;
struct btCollisionObjectWrapper;

namespace engine {

class PhysicsCollider;

// The rules deciding which colliders touch, and how their materials combine,
// plugged into Bullet's broadphase and narrowphase hooks.
class PhysicsFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

    // Whether two whole Bullet objects of a world may touch.
    static bool ObjectsMayTouch(const btCollisionObject* a, const btCollisionObject* b);
    // The collider a manifold point refers to on one of its objects; null when unknown.
    static PhysicsCollider* ColliderOf(const btCollisionObject* object, int childIndex);

    // Installs the process-wide Bullet hooks (idempotent).
    static void InstallHooks();

private:
    static bool ChildShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b);
    static bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int part0, int index0,
                             const btCollisionObjectWrapper* wrap1, int part1, int index1);
};

} // namespace engine
