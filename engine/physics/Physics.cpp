#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

PhysicsWorld* World() {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system ? &system->World() : nullptr;
}

} // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, PhysicsHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggers triggers) {
    hit = {};
    PhysicsWorld* world = World();
    RaycastHit found;
    if (!world || !world->Raycast(origin, direction, found, maxDistance, layerMask, triggers)) return false;
    hit = PhysicsSystem::ToHit(found);
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    PhysicsWorld* world = World();
    RaycastHit found;
    return world && world->Raycast(origin, direction, found, maxDistance, layerMask, triggers);
}

std::vector<PhysicsHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                            QueryTriggers triggers) {
    std::vector<PhysicsHit> hits;
    if (PhysicsWorld* world = World())
        for (const RaycastHit& found : world->RaycastAll(origin, direction, maxDistance, layerMask, triggers))
            hits.push_back(PhysicsSystem::ToHit(found));
    return hits;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, PhysicsHit& hit, float maxDistance,
                         uint32_t layerMask, QueryTriggers triggers) {
    hit = {};
    PhysicsWorld* world = World();
    RaycastHit found;
    if (!world || !world->SphereCast(origin, radius, direction, found, maxDistance, layerMask, triggers)) return false;
    hit = PhysicsSystem::ToHit(found);
    return true;
}

int Physics::OverlapSphere(Vector3 center, float radius, std::span<Collider*> results, uint32_t layerMask,
                           QueryTriggers triggers) {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->OverlapSphere(center, radius, results, layerMask, triggers) : 0;
}

void Physics::SyncTransforms() {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->SyncTransforms();
}

Vector3 Physics::Gravity() {
    PhysicsWorld* world = World();
    return world ? world->Gravity() : Vector3{0.0f, -9.81f, 0.0f};
}

void Physics::SetGravity(Vector3 value) {
    if (PhysicsWorld* world = World()) world->SetGravity(value);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* world = World()) world->SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* world = World();
    return world && IsPhysicsLayer(layerA) && IsPhysicsLayer(layerB) && !world->LayerCollision(layerA, layerB);
}

bool Physics::QueriesHitTriggers() {
    PhysicsWorld* world = World();
    return !world || world->QueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool value) {
    if (PhysicsWorld* world = World()) world->SetQueriesHitTriggers(value);
}

} // namespace engine
