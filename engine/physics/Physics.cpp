/*
 * Passes static calls on to the installed PhysicsSystem, looked up anew on each call. Without one,
 * queries find nothing, setters do nothing and getters answer with defaults. Casts turn the filter
 * into the world's form on the way in and the world's hit into a PhysicsHit on the way out, while
 * searches that fill a caller's buffer go to the system itself. Overloads with a layer mask build
 * a filter and call the filter form.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/core/Installed.h"

#include <cmath>

namespace engine {

namespace {

// Null when no PhysicsSystem is installed, so callers test the result before using it.
PhysicsWorld* World() {
    PhysicsSystem* system = Installed<PhysicsSystem>::Get();
    return system ? &system->World() : nullptr;
}


// The filter's other fields keep their defaults: only the mask and the trigger setting narrow the
// query.
QueryFilter MaskFilter(uint32_t layerMask, QueryTriggers triggers) {
    QueryFilter filter;
    filter.layerMask = layerMask;
    filter.triggers = triggers;
    return filter;
}

} // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, PhysicsHit& hit, float maxDistance,
                      const QueryFilter& filter) {
    // Cleared before the first way out, so after a miss the caller does not read an earlier hit.
    hit = {};
    PhysicsWorld* world = World();
    RaycastHit found;
    if (!world || !world->Raycast(origin, direction, found, maxDistance, PhysicsSystem::ToWorldFilter(filter)))
        return false;
    hit = PhysicsSystem::ToHit(found);
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, PhysicsHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggers triggers) {
    return Raycast(origin, direction, hit, maxDistance, MaskFilter(layerMask, triggers));
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter) {
    PhysicsWorld* world = World();
    // The world has to write its hit somewhere; this form drops it and saves the conversion.
    RaycastHit found;
    return world && world->Raycast(origin, direction, found, maxDistance, PhysicsSystem::ToWorldFilter(filter));
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    return Raycast(origin, direction, maxDistance, MaskFilter(layerMask, triggers));
}

std::vector<PhysicsHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            const QueryFilter& filter) {
    std::vector<PhysicsHit> hits;
    if (PhysicsWorld* world = World())
        for (const RaycastHit& found :
             world->RaycastAll(origin, direction, maxDistance, PhysicsSystem::ToWorldFilter(filter)))
            hits.push_back(PhysicsSystem::ToHit(found));
    return hits;
}

std::vector<PhysicsHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                            QueryTriggers triggers) {
    return RaycastAll(origin, direction, maxDistance, MaskFilter(layerMask, triggers));
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, PhysicsHit& hit, float maxDistance,
                         const QueryFilter& filter) {
    // A sphere is the same however it is turned, so the identity rotation will do.
    return ShapeCast(QueryShape::Sphere(radius), origin, Quaternion::Identity(), direction, hit, maxDistance, filter);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, PhysicsHit& hit, float maxDistance,
                         uint32_t layerMask, QueryTriggers triggers) {
    return SphereCast(origin, radius, direction, hit, maxDistance, MaskFilter(layerMask, triggers));
}

bool Physics::ShapeCast(const QueryShape& shape, Vector3 origin, Quaternion rotation, Vector3 direction, PhysicsHit& hit,
                        float maxDistance, const QueryFilter& filter) {
    hit = {};
    PhysicsWorld* world = World();
    RaycastHit found;
    if (!world || !world->ShapeCast(shape, origin, rotation, direction, found, maxDistance,
                                    PhysicsSystem::ToWorldFilter(filter)))
        return false;
    hit = PhysicsSystem::ToHit(found);
    return true;
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, PhysicsHit& hit,
                          float maxDistance, const QueryFilter& filter) {
    Vector3 axis = point2 - point1;
    float length = axis.Magnitude();
    // A capsule stands along its own Y axis, so Up is turned onto the line between the cap
    // centres. Centres that nearly coincide give no direction to divide out, and the shape is then
    // almost a sphere, so it stays upright.
    Quaternion rotation = length > 1e-6f ? Quaternion::FromToRotation(Vector3::Up(), axis / length)
                                         : Quaternion::Identity();
    // The height counts both caps. Centres (0, 1, 0) and (0, 3, 0) with radius 0.5 give length 2,
    // height 2 + 2 * 0.5 = 3 and the middle (0, 2, 0).
    return ShapeCast(QueryShape::Capsule(radius, length + 2.0f * std::fabs(radius)), (point1 + point2) * 0.5f,
                     rotation, direction, hit, maxDistance, filter);
}

int Physics::ComputePenetrations(const QueryShape& shape, Vector3 position, Quaternion rotation,
                                 std::span<ColliderPenetration> results, const QueryFilter& filter) {
    PhysicsSystem* system = Installed<PhysicsSystem>::Get();
    return system ? system->ComputePenetrations(shape, position, rotation, results, filter) : 0;
}

bool Physics::ComputePenetration(const QueryShape& shape, Vector3 position, Quaternion rotation,
                                 const Collider& collider, Vector3& direction, float& depth) {
    // Both outputs are zeroed first, so they hold no stale values when this returns false.
    direction = {};
    depth = 0.0f;
    PhysicsWorld* world = World();
    // Null for a collider that is out of the simulation, which counts as no overlap.
    PhysicsCollider* simulated = collider.Simulated();
    Penetration found;
    if (!world || !simulated || !world->ComputePenetration(shape, position, rotation, *simulated, found)) return false;
    direction = found.direction;
    depth = found.depth;
    return true;
}

int Physics::OverlapSphere(Vector3 center, float radius, std::span<Collider*> results, const QueryFilter& filter) {
    PhysicsSystem* system = Installed<PhysicsSystem>::Get();
    return system ? system->OverlapSphere(center, radius, results, filter) : 0;
}

int Physics::OverlapSphere(Vector3 center, float radius, std::span<Collider*> results, uint32_t layerMask,
                           QueryTriggers triggers) {
    return OverlapSphere(center, radius, results, MaskFilter(layerMask, triggers));
}

void Physics::SyncTransforms() {
    if (PhysicsSystem* system = Installed<PhysicsSystem>::Get()) system->SyncTransforms();
}

SolverSettings Physics::Solver() {
    PhysicsWorld* world = World();
    return world ? world->Solver() : SolverSettings{};
}

void Physics::SetSolver(const SolverSettings& settings) {
    if (PhysicsWorld* world = World()) world->SetSolver(settings);
}

Vector3 Physics::Gravity() {
    PhysicsWorld* world = World();
    // Without a world this is Earth's gravity along -Y, so code that reads it early still gets a
    // usable vector.
    return world ? world->Gravity() : Vector3{0.0f, -9.81f, 0.0f};
}

void Physics::SetGravity(Vector3 value) {
    if (PhysicsWorld* world = World()) world->SetGravity(value);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The world stores whether two layers collide, the opposite of ignore, hence the negation here
    // and in the getter.
    if (PhysicsWorld* world = World()) world->SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* world = World();
    // Both layers are checked before the world is asked; a number that is no layer answers false.
    return world && IsPhysicsLayer(layerA) && IsPhysicsLayer(layerB) && !world->LayerCollision(layerA, layerB);
}

bool Physics::QueriesHitTriggers() {
    PhysicsWorld* world = World();
    // Without a world the answer is true, the same as the default setting.
    return !world || world->QueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool value) {
    if (PhysicsWorld* world = World()) world->SetQueriesHitTriggers(value);
}

} // namespace engine
