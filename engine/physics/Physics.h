#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsHit.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/QueryShape.h"

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace engine {

class Collider;

// Queries and settings of the current runtime's physics (its PhysicsSystem).
//
// Queries see the colliders where the last fixed step left them, plus those
// made since (at their object's pose when they were made). A collider moved
// from code since is found at its new place after the next fixed step, or at
// once after SyncTransforms. Layer masks have bit n for layer n.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Every query takes a filter (layer mask, triggers, a Rigidbody and
    // colliders to ignore, a callback: see QueryFilter); the forms with a layer
    // mask and trigger setting are short for a filter of just those.

    // Closest hit along the ray within maxDistance (direction need not be
    // unit). A ray starting inside a box, sphere or capsule does not hit it.
    static bool Raycast(Vector3 origin, Vector3 direction, PhysicsHit& hit, float maxDistance,
                        const QueryFilter& filter);
    static bool Raycast(Vector3 origin, Vector3 direction, PhysicsHit& hit, float maxDistance = Infinity,
                        uint32_t layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::UseDefault);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        uint32_t layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::UseDefault);
    // The nearest hit on each collider along the ray, nearest first.
    static std::vector<PhysicsHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                              const QueryFilter& filter);
    static std::vector<PhysicsHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                              uint32_t layerMask = AllLayers,
                                              QueryTriggers triggers = QueryTriggers::UseDefault);
    // A sphere's ShapeCast.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, PhysicsHit& hit, float maxDistance,
                           const QueryFilter& filter);
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, PhysicsHit& hit,
                           float maxDistance = Infinity, uint32_t layerMask = AllLayers,
                           QueryTriggers triggers = QueryTriggers::UseDefault);
    // Closest hit of a shape (sphere, capsule, box, cylinder: QueryShape) at
    // origin, turned by rotation, swept along direction. Unlike a ray, a shape
    // that starts touching or inside a collider hits it at distance 0, the
    // normal pointing the way out.
    static bool ShapeCast(const QueryShape& shape, Vector3 origin, Quaternion rotation, Vector3 direction,
                          PhysicsHit& hit, float maxDistance = Infinity, const QueryFilter& filter = {});
    // A capsule whose cap centres are point1 and point2, swept along direction.
    static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, PhysicsHit& hit,
                            float maxDistance = Infinity, const QueryFilter& filter = {});
    // Every collider the shape at this pose overlaps or touches, with the way
    // out of it, deepest first; returns how many were written (the deepest
    // when the buffer is too small). Allocates nothing once the buffer size
    // has been seen (a filter's callback aside).
    static int ComputePenetrations(const QueryShape& shape, Vector3 position, Quaternion rotation,
                                   std::span<ColliderPenetration> results, const QueryFilter& filter = {});
    // The shape's overlap with one collider; false when apart or out of the simulation.
    static bool ComputePenetration(const QueryShape& shape, Vector3 position, Quaternion rotation,
                                   const Collider& collider, Vector3& direction, float& depth);

    // Colliders touching the sphere, written into results in the order their
    // shapes were made; returns how many. Those beyond the buffer's size are dropped.
    // Allocates nothing once the buffer size has been seen (a filter's callback aside).
    static int OverlapSphere(Vector3 center, float radius, std::span<Collider*> results, const QueryFilter& filter);
    static int OverlapSphere(Vector3 center, float radius, std::span<Collider*> results,
                             uint32_t layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::UseDefault);

    // Brings the simulation in line with every transform moved since the last
    // fixed step (the step does this itself).
    static void SyncTransforms();

    // The world's constraint solver: iterations and error correction.
    static SolverSettings Solver();
    static void SetSolver(const SolverSettings& settings);

    static Vector3 Gravity();
    static void SetGravity(Vector3 value);

    // Colliders on these two layers pass through each other (ignore) or
    // collide again (ignore = false). Everything collides by default.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Whether queries with QueryTriggers::UseDefault report triggers (true by default).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
};

} // namespace engine
