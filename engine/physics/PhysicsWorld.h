#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/QueryShape.h"
#include "engine/physics/RaycastHit.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

class btBroadphaseInterface;
class btCollisionObject;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
class btTransform;
struct btOverlapFilterCallback;

namespace engine {

class ContactTracker;
class PhysicsBody;
class PhysicsJoint;
class PhysicsCollider;
class PhysicsContactListener;

// The rigid-body world. Step advances it by exactly one fixed step: the forces
// collected since the last step are applied, the world moves once, and the
// contacts of that step are reported. The same calls give the same results on
// every run.
//
// Layers: every collider has a layer 0..31; two colliders collide only when
// the collision matrix allows their layers (everything collides by default).
// Queries take a layer mask. Two static colliders, or two colliders of one
// body, never touch; solid colliders touch only when one belongs to a dynamic
// body; a trigger needs a dynamic or kinematic body on either side and never
// pushes anything.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 Gravity() const { return gravity; }
    void SetGravity(Vector3 value);

    SolverSettings Solver() const;
    // Out-of-range values are logged and clamped.
    void SetSolver(const SolverSettings& settings);

    // One world step of dt seconds (no substeps); dt <= 0 does nothing.
    void Step(float dt);

    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayerCollision(int layerA, int layerB) const;
    // The layers that a collider on this layer collides with.
    uint32_t LayerCollisionMask(int layer) const;

    // Whether queries with QueryTriggers::UseDefault report triggers (true by default).
    bool QueriesHitTriggers() const { return queriesHitTriggers; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers = value; }

    // Contacts on the inner edges of meshes and heightfields take the face's normal (on by
    // default). Switching it off is for tests and comparisons only.
    bool SmoothsInternalEdges() const { return smoothInternalEdges; }
    void SetSmoothInternalEdges(bool value) { smoothInternalEdges = value; }

    // Null for none. Called after each step, on the stepping thread.
    void SetContactListener(PhysicsContactListener* value) { listener = value; }

    PhysicsBody* CreateBody(BodyType type, Vector3 position = {}, Quaternion rotation = {});
    // Colliders still attached stay in the world as static colliders where they
    // are; the body's joints are removed first.
    void DestroyBody(PhysicsBody* body);
    // Attached to body at the local pose, or static at that world pose without
    // a body. Bad geometry is logged and gives a collider that touches nothing.
    PhysicsCollider* CreateCollider(const ColliderGeometry& geometry, PhysicsBody* body = nullptr,
                                    Vector3 localPosition = {}, Quaternion localRotation = {});
    void DestroyCollider(PhysicsCollider* collider);

    // Takes a joint between bodies of this world (body A required) and returns
    // it, or logs an error and returns null.
    template <class T>
    T* AddJoint(std::unique_ptr<T> joint) {
        T* raw = joint.get();
        return Adopt(std::unique_ptr<PhysicsJoint>(std::move(joint))) ? raw : nullptr;
    }
    void DestroyJoint(PhysicsJoint* joint);

    // In no particular order (removal swaps the last one into the gap).
    const std::vector<std::unique_ptr<PhysicsBody>>& Bodies() const { return bodies; }
    const std::vector<std::unique_ptr<PhysicsCollider>>& Colliders() const { return colliders; }
    const std::vector<std::unique_ptr<PhysicsJoint>>& Joints() const { return joints; }

    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Queries take a filter (layer mask, triggers, a body and colliders to
    // ignore, a callback: see PhysicsQueryFilter); the forms with a layer mask
    // and trigger setting are short for a filter of just those.

    // Closest hit along the ray within maxDistance (direction need not be unit).
    // A ray that starts inside a convex collider does not hit it.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                 const PhysicsQueryFilter& filter);
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                 uint32_t layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::UseDefault);
    // The nearest hit on each collider along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                       const PhysicsQueryFilter& filter);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                       uint32_t layerMask = AllLayers,
                                       QueryTriggers triggers = QueryTriggers::UseDefault);
    // Closest hit of a shape (QueryShape: sphere, capsule, box, cylinder) at
    // origin, turned by rotation, swept along direction. A collider the shape
    // touches or overlaps where it starts is hit at distance 0, its normal the
    // way out (the direction that separates the shape from it), its point the
    // deepest one on the collider.
    bool ShapeCast(const QueryShape& shape, Vector3 origin, Quaternion rotation, Vector3 direction, RaycastHit& hit,
                   float maxDistance, const PhysicsQueryFilter& filter = {});
    // The nearest hit on each collider the shape meets, nearest first.
    std::vector<RaycastHit> ShapeCastAll(const QueryShape& shape, Vector3 origin, Quaternion rotation,
                                         Vector3 direction, float maxDistance,
                                         const PhysicsQueryFilter& filter = {});
    // A sphere's ShapeCast.
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                    const PhysicsQueryFilter& filter);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                    float maxDistance = Infinity, uint32_t layerMask = AllLayers,
                    QueryTriggers triggers = QueryTriggers::UseDefault);
    // Colliders touching the sphere, written into results in ascending id
    // order; returns how many were written. Colliders beyond the buffer's size
    // are dropped. Allocates nothing (a filter's callback aside).
    int OverlapSphere(Vector3 center, float radius, std::span<PhysicsCollider*> results,
                      const PhysicsQueryFilter& filter);
    int OverlapSphere(Vector3 center, float radius, std::span<PhysicsCollider*> results,
                      uint32_t layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::UseDefault);

    // Every collider that the shape at this pose overlaps or touches, with the
    // direction and depth that separate the shape from it (see Penetration),
    // deepest first; returns how many were written. When the buffer is too
    // small the deepest are kept. A mover pushes its shape out along each.
    int ComputePenetrations(const QueryShape& shape, Vector3 position, Quaternion rotation,
                            std::span<Penetration> results, const PhysicsQueryFilter& filter = {});
    // The same against one collider (no filter); false when they are apart.
    bool ComputePenetration(const QueryShape& shape, Vector3 position, Quaternion rotation, PhysicsCollider& collider,
                            Penetration& result);

private:
    friend class PhysicsBody;
    friend class PhysicsCollider;
    friend class PhysicsQuery;
    friend class ContactTracker;
    friend class PhysicsJoint;

    void MarkStructureDirty() { structureDirty = true; }
    void MarkAllDirty();
    void QueueDirty(PhysicsBody* body);
    void QueueDirty(PhysicsCollider* collider);
    // Drops the object's broadphase pairs that the rules no longer allow and
    // finds those they now allow; shapeChanged also drops the contact state of
    // its remaining pairs (made for the shape it had).
    void RefreshPairs(btCollisionObject* object, bool shapeChanged);
    // The object's centre moved from one frame to another: its contact points
    // keep their place on it.
    void ShiftContacts(const btCollisionObject* object, const btTransform& from, const btTransform& to);
    // Static objects (colliders without a body, static bodies) live in the broadphase
    // alone, outside Bullet's list of collision objects: Bullet walks that list several
    // times a step (bounds, islands, kinematic state), and a streamed world holds
    // thousands of static objects that never move. Pairs, contacts and queries all go
    // through the broadphase, so they see them as before.
    void AddObject(btCollisionObject* object, bool isStatic);
    void RemoveObject(btCollisionObject* object);
    // Drops the object's pairs and wakes the bodies on their other side.
    void DropPairs(btCollisionObject* object);
    // Takes up to count destroyed static colliders' leaves out of the broadphase.
    void RemoveLeaving(size_t count);
    bool Adopt(std::unique_ptr<PhysicsJoint> joint);
    static size_t& BodySlot(PhysicsBody& body);
    static size_t& ColliderSlot(PhysicsCollider& collider);
    static size_t& JointSlot(PhysicsJoint& joint);
    void RemoveJoint(PhysicsJoint* joint);
    // Brings the simulation in line with the colliders and bodies changed since.
    void Flush();
    bool ReportsTriggers(QueryTriggers triggers) const;
    void Forget(PhysicsCollider* collider);
    void DestroyNow(PhysicsCollider* collider);
    void DestroyNow(PhysicsBody* body);
    void FinishDispatch();
    void RefreshTriggerContacts();

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, PhysicsLayerCount> layerMatrix;
    bool queriesHitTriggers = true;
    bool smoothInternalEdges = true;
    PhysicsContactListener* listener = nullptr;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
    std::unique_ptr<ContactTracker> contacts;

    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::vector<std::unique_ptr<PhysicsCollider>> colliders;
    std::vector<std::unique_ptr<PhysicsJoint>> joints;
    // What changed since the last flush (null where one was destroyed meanwhile).
    std::vector<PhysicsBody*> dirtyBodies;
    std::vector<PhysicsCollider*> dirtyColliders;
    // Destroyed colliders whose shapes their bodies' compounds hold until the
    // next flush rebuilds them: a body losing many colliders is rebuilt once.
    std::vector<std::unique_ptr<PhysicsCollider>> retired;
    // Destroyed static colliders whose leaves are still in the broadphase tree:
    // out of play (refused by the filter, skipped by queries) until a step
    // takes them out.
    std::vector<std::unique_ptr<PhysicsCollider>> leaving;
    uint32_t nextBodyId = 1;
    uint32_t nextColliderId = 1;
    uint32_t nextJointId = 1;
    bool structureDirty = false;
    bool dispatching = false;
    std::vector<PhysicsBody*> pendingBodyDestroys;
    std::vector<PhysicsCollider*> pendingColliderDestroys;
    std::vector<PhysicsCollider*> pendingForgets;
};

} // namespace engine
