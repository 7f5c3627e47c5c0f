#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/QueryShape.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <span>
#include <vector>

class btConvexShape;
class btTransform;

namespace engine {

class PhysicsCollider;
class PhysicsWorld;

// The world's spatial queries: candidates come from the broadphase trees,
// then each collider is tested on its own (children of a body one by one, so
// layers and hits are per collider). Callers flush the world first.
class PhysicsQuery {
public:
    struct Ray {
        Vector3 origin;
        Vector3 direction; // unit
        float length = 0.0f;
        // Null for a ray, else the swept shape, turned by rotation.
        const QueryShape* shape = nullptr;
        Quaternion rotation;
        const PhysicsQueryFilter* filter = nullptr; // never null in a query
        bool triggers = true;                        // the filter's setting, resolved
    };

    static bool Closest(PhysicsWorld& world, const Ray& ray, RaycastHit& hit);
    static void All(PhysicsWorld& world, const Ray& ray, std::vector<RaycastHit>& hits);
    static int Overlap(PhysicsWorld& world, Vector3 center, float radius, std::span<PhysicsCollider*> results,
                       const PhysicsQueryFilter& filter, bool triggers);
    // Every collider the shape overlaps (or touches) at the pose, deepest first.
    static int Penetrations(PhysicsWorld& world, const QueryShape& shape, Vector3 position, Quaternion rotation,
                            std::span<Penetration> results, const PhysicsQueryFilter& filter, bool triggers);
    // The shape's overlap with one collider; false when they are apart.
    static bool Penetrate(PhysicsWorld& world, const QueryShape& shape, Vector3 position, Quaternion rotation,
                          PhysicsCollider& collider, Penetration& result);

    // Whether the filter's mask, trigger setting and ignore lists let the
    // collider be a candidate (triggers resolved); its callback is not asked.
    static bool Passes(const PhysicsCollider& collider, const PhysicsQueryFilter& filter, bool triggers);
    // False when the shape's sizes are unusable (negative, not finite).
    static bool Usable(const QueryShape& shape);

private:
    // Calls found(hit) with the nearest hit on each collider the ray meets.
    template <class Found>
    static void Cast(PhysicsWorld& world, const Ray& ray, Found&& found);
    // Calls visit(collider, shape world transform) for each collider whose
    // broadphase box passes boxTest(min, max).
    template <class BoxTest, class Visit>
    static void ForEachCandidate(PhysicsWorld& world, const BoxTest& boxTest, const Visit& visit);
    // The deepest contact of a convex shape at a pose with one collider, if
    // they touch.
    static bool Contact(PhysicsWorld& world, const btConvexShape& shape, const btTransform& pose,
                        PhysicsCollider& collider, const btTransform& frame, Penetration& result, int& triangle);
};

} // namespace engine
