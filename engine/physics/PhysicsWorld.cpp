/*
 * Wraps a Bullet dynamics world behind the engine's bodies, colliders and joints, which it owns in
 * vectors and finds again by the index each one keeps. Changes are queued as dirty, and Flush
 * brings Bullet up to date before a step, a query or a new joint relies on it. Step takes out some
 * leaving leaves, flushes, simulates, collects the contacts and dispatches them; bodies and
 * colliders destroyed during dispatch wait until it ends. Queries validate their input, flush,
 * then hand over to PhysicsQuery. Objects added as static bypass the dynamics world and exist in
 * the broadphase alone.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsFilter.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsQuery.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Rays and casts longer than this are cut to it (the world is far smaller).
constexpr float MaxQueryDistance = 1e6f;

// Leaves of destroyed static colliders taken out of the broadphase tree per
// step: about 0.6 us each, so about 1.2 ms a step.
constexpr size_t LeavingPerStep = 2000;

// Swaps the item out of its owning list by the index it keeps (slot(item)).
template <class T, class Slot>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& list, T* item, Slot slot) {
    // The last item fills the gap, so removal costs the same at any size but does not keep the
    // order. In a list of 5, taking index 1 moves item 4 there and sets its slot to 1. An item not
    // found at its slot gives null and leaves the list alone.
    size_t index = slot(*item);
    if (index >= list.size() || list[index].get() != item) return nullptr;
    std::unique_ptr<T> owned = std::move(list[index]);
    // When the item is itself the last, its entry is already empty after the move above, and
    // writing a slot through it would dereference null.
    if (index + 1 != list.size()) {
        list[index] = std::move(list.back());
        slot(*list[index]) = index;
    }
    list.pop_back();
    return owned;
}

template <class T, class Slot>
void Push(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> item, Slot slot) {
    // The size before the push is the index the item is about to get.
    slot(*item) = list.size();
    list.push_back(std::move(item));
}

// Pairs of one object: those the rules now refuse are removed, the contact
// state of the others dropped when asked.
struct PairSweep : btOverlapCallback {
    btBroadphaseProxy* proxy = nullptr;
    btOverlapFilterCallback* rules = nullptr;
    btOverlappingPairCache* cache = nullptr;
    btDispatcher* dispatcher = nullptr;
    bool clean = false;
    // Bullet's pair cache removes a pair when this returns true and keeps it when false.
    bool processOverlap(btBroadphasePair& pair) override {
        if (pair.m_pProxy0 != proxy && pair.m_pProxy1 != proxy) return false;
        if (!rules->needBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1)) return true;
        // Frees the pair's collision algorithm with its contact points; the pair stays and is
        // computed afresh at the next narrow phase.
        if (clean) cache->cleanOverlappingPair(pair, dispatcher);
        return false;
    }
};

// The pairs of an object that leaves: their contact state goes, and what is
// on their other side is noted.
struct PairDrop : btOverlapCallback {
    btBroadphaseProxy* proxy = nullptr;
    btOverlappingPairCache* cache = nullptr;
    btDispatcher* dispatcher = nullptr;
    // Only gathered during the walk; DropPairs wakes their bodies afterwards.
    std::vector<const btCollisionObject*> neighbours;
    bool processOverlap(btBroadphasePair& pair) override {
        if (pair.m_pProxy0 != proxy && pair.m_pProxy1 != proxy) return false;
        btBroadphaseProxy* other = pair.m_pProxy0 == proxy ? pair.m_pProxy1 : pair.m_pProxy0;
        neighbours.push_back(static_cast<const btCollisionObject*>(other->m_clientObject));
        cache->cleanOverlappingPair(pair, dispatcher);
        // The pair itself stays in the cache until the proxy is destroyed; only its contact state
        // is freed here.
        return false;
    }
};

// Direction and length of a query, or false for one that cannot hit anything.
bool MakeRay(Vector3 origin, Vector3 direction, float maxDistance, const QueryShape* shape, Quaternion rotation,
             const PhysicsQueryFilter& filter, bool triggers, PhysicsQuery::Ray& ray) {
    float length = direction.Magnitude();
    // The comparisons are negated so that NaN fails them too, along with a zero direction and a
    // zero or negative distance.
    if (!(length > 1e-12f) || !(maxDistance > 0.0f) || (shape && !PhysicsQuery::Usable(*shape))) return false;
    ray.origin = origin;
    // Distances are in world units whatever the length of the direction passed in: (0, 3, 4)
    // becomes (0, 0.6, 0.8) and the reach stays maxDistance. An infinite maxDistance is cut to
    // 1e6.
    ray.direction = direction / length;
    ray.length = std::min(maxDistance, MaxQueryDistance);
    ray.shape = shape;
    ray.rotation = rotation;
    // The ray keeps pointers to the filter and the shape, so both must outlive it; the callers
    // below use the ray up before they return.
    ray.filter = &filter;
    ray.triggers = triggers;
    return true;
}

} // namespace

// These three give Push and Take a writable reference to the index an object keeps of its place in
// its owning list.
size_t& PhysicsWorld::BodySlot(PhysicsBody& body) { return body.slot; }
size_t& PhysicsWorld::ColliderSlot(PhysicsCollider& collider) { return collider.slot; }
size_t& PhysicsWorld::JointSlot(PhysicsJoint& joint) { return joint.slot; }

PhysicsWorld::PhysicsWorld() {
    // Every layer collides with every other, and with itself, until SetLayerCollision clears a
    // bit.
    layerMatrix.fill(AllLayers);
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    // Bullet's world keeps plain pointers to the four parts made above, so they must exist first
    // and outlive it.
    dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                         configuration.get());
    filter = std::make_unique<PhysicsFilter>();
    // The pair cache holds this filter by plain pointer too, and asks it about each new pair in
    // place of Bullet's own group and mask test.
    dynamics->getPairCache()->setOverlapFilterCallback(filter.get());
    dynamics->setGravity(ToBullet(gravity));
    // Only what is awake moves on its own; whatever moves a resting object
    // refreshes its bounds there and then.
    dynamics->setForceUpdateAllAabbs(false);
    contacts = std::make_unique<ContactTracker>();
    PhysicsFilter::InstallHooks();
}

PhysicsWorld::~PhysicsWorld() {
    // Everything leaves Bullet before the objects behind it are freed. Joints go first, because
    // constraints refer to the rigid bodies they connect.
    for (auto& j : joints) j->Unbuild();
    joints.clear();
    for (auto& c : colliders) c->RemoveObject();
    // Takes out the whole backlog at once, without the share per step that Step keeps to.
    RemoveLeaving(leaving.size());
    for (auto& b : bodies)
        if (b->inWorld) RemoveObject(b->rigid.get());
    colliders.clear();
    bodies.clear();
}

void PhysicsWorld::SetGravity(Vector3 value) {
    gravity = value;
    dynamics->setGravity(ToBullet(value));
}

SolverSettings PhysicsWorld::Solver() const {
    const btContactSolverInfo& info = dynamics->getSolverInfo();
    SolverSettings s;
    s.iterations = info.m_numIterations;
    // Bullet keeps two shares, m_erp for joints and m_erp2 for contacts. SetSolver has to write
    // them with the same pairing, or a settings round trip would swap them.
    s.jointErrorReduction = info.m_erp;
    s.contactErrorReduction = info.m_erp2;
    s.constraintForceMixing = info.m_globalCfm;
    s.splitImpulse = info.m_splitImpulse != 0;
    s.splitImpulseThreshold = info.m_splitImpulsePenetrationThreshold;
    return s;
}

void PhysicsWorld::SetSolver(const SolverSettings& wanted) {
    SolverSettings s = wanted;
    auto clamp = [](auto value, auto lo, auto hi, const char* name) {
        // NaN would pass through std::clamp, so it is replaced by the lower bound; it also differs
        // from itself, so the warning below still appears. Otherwise the nearest bound is used: 0
        // iterations become 1, and an error reduction of 1.5 becomes 1.
        auto kept = std::isnan(static_cast<double>(value)) ? lo : std::clamp(value, lo, hi);
        if (kept != value)
            Log::Warning(std::string("Physics: solver ") + name + " " + std::to_string(value) + " is out of range; using " +
                         std::to_string(kept));
        return kept;
    };
    s.iterations = clamp(s.iterations, 1, 1000, "iterations");
    s.contactErrorReduction = clamp(s.contactErrorReduction, 0.0f, 1.0f, "contactErrorReduction");
    s.jointErrorReduction = clamp(s.jointErrorReduction, 0.0f, 1.0f, "jointErrorReduction");
    s.constraintForceMixing = clamp(s.constraintForceMixing, 0.0f, 1.0f, "constraintForceMixing");
    s.splitImpulseThreshold = clamp(s.splitImpulseThreshold, -1.0f, 0.0f, "splitImpulseThreshold");
    btContactSolverInfo& info = dynamics->getSolverInfo();
    info.m_numIterations = s.iterations;
    info.m_erp = s.jointErrorReduction;
    info.m_erp2 = s.contactErrorReduction;
    info.m_globalCfm = s.constraintForceMixing;
    info.m_splitImpulse = s.splitImpulse ? 1 : 0;
    info.m_splitImpulsePenetrationThreshold = s.splitImpulseThreshold;
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!IsPhysicsLayer(layerA) || !IsPhysicsLayer(layerB)) {
        Log::Error("Physics: layer collision " + std::to_string(layerA) + " / " + std::to_string(layerB) +
                   " ignored: layers are 0..31");
        return;
    }
    // Setting what already holds must stay cheap, since a real change queues every body and
    // collider again.
    if (LayerCollision(layerA, layerB) == collide) return;
    if (collide) {
        // Both rows are written to keep the matrix symmetric: for layers 3 and 5, row 3 gets bit 5
        // and row 5 gets bit 3. LayerCollision relies on this and reads one row only.
        layerMatrix[layerA] |= LayerBit(layerB);
        layerMatrix[layerB] |= LayerBit(layerA);
    } else {
        layerMatrix[layerA] &= ~LayerBit(layerB);
        layerMatrix[layerB] &= ~LayerBit(layerA);
    }
    // Existing pairs were decided under the old matrix, so everything has to be tested again at
    // the next flush.
    MarkAllDirty();
}

bool PhysicsWorld::LayerCollision(int layerA, int layerB) const {
    // The range checks come before the array access; a layer outside 0..31 collides with nothing.
    return IsPhysicsLayer(layerA) && IsPhysicsLayer(layerB) && (layerMatrix[layerA] & LayerBit(layerB)) != 0;
}

uint32_t PhysicsWorld::LayerCollisionMask(int layer) const { return IsPhysicsLayer(layer) ? layerMatrix[layer] : 0u; }

void PhysicsWorld::MarkAllDirty() {
    for (auto& b : bodies) b->MarkDirty();
    for (auto& c : colliders) QueueDirty(c.get());
    structureDirty = true;
}

// The dirty flag keeps a body from being queued twice, and dirtySlot remembers its place, so that
// DestroyNow can null the entry instead of searching for it.
void PhysicsWorld::QueueDirty(PhysicsBody* body) {
    structureDirty = true;
    if (body->dirty) return;
    body->dirty = true;
    body->dirtySlot = dirtyBodies.size();
    dirtyBodies.push_back(body);
}

// Works like the queue for bodies. A collider counts as dirty until Flush has added its object
// again, and DestroyNow treats a dirty one differently.
void PhysicsWorld::QueueDirty(PhysicsCollider* collider) {
    structureDirty = true;
    if (collider->dirty) return;
    collider->dirty = true;
    collider->dirtySlot = dirtyColliders.size();
    dirtyColliders.push_back(collider);
}

void PhysicsWorld::Flush() {
    if (!structureDirty) return;
    // Cleared before the work, so a change queued while flushing sets it again and is handled by
    // the next flush.
    structureDirty = false;
    // Re-adding an object drops its pairs, so the broadphase finds them again
    // under the current layers, triggers and shapes. Bodies change in place.
    std::vector<PhysicsCollider*> changedColliders;
    std::vector<PhysicsBody*> changedBodies;
    // The queues are swapped out first, so anything queued meanwhile lands in other vectors than
    // the ones being walked. Null entries belong to objects destroyed after they were queued.
    changedColliders.swap(dirtyColliders);
    changedBodies.swap(dirtyBodies);
    for (PhysicsCollider* c : changedColliders)
        if (c) c->RemoveObject();
    // The order matters: all changed colliders are out, then the bodies are rebuilt, and only then
    // are the colliders added back.
    for (PhysicsBody* b : changedBodies)
        if (b) b->Rebuild();
    for (PhysicsCollider* c : changedColliders)
        if (c) {
            c->AddObject();
            // Cleared last: until here QueueDirty returns early for this collider, so it is not
            // queued a second time during its own flush.
            c->dirty = false;
        }
    // Colliders destroyed while attached to a body were kept alive for its compound shape, which
    // has been rebuilt without them by now.
    retired.clear();
    // Kept for the next flush: no allocation while things change.
    changedColliders.clear();
    changedBodies.clear();
    // Swapped back only when nothing was queued during the flush; otherwise the new entries would
    // be lost with the local vector.
    if (dirtyColliders.empty()) dirtyColliders.swap(changedColliders);
    if (dirtyBodies.empty()) dirtyBodies.swap(changedBodies);
}

void PhysicsWorld::RefreshPairs(btCollisionObject* object, bool shapeChanged) {
    // An object without a proxy is not in the broadphase and has no pairs to refresh.
    btBroadphaseProxy* proxy = object->getBroadphaseHandle();
    if (!proxy) return;
    btOverlappingPairCache* cache = broadphase->getOverlappingPairCache();
    PairSweep sweep;
    sweep.proxy = proxy;
    sweep.rules = filter.get();
    sweep.cache = cache;
    sweep.dispatcher = dispatcher.get();
    // After a change of shape, the pairs that stay must also lose their contact points, which were
    // found on the old shape.
    sweep.clean = shapeChanged;
    cache->processAllOverlappingPairs(&sweep, dispatcher.get());
    // Bounds set again by force test the object against everything it
    // overlaps, which adds the pairs the rules now allow.
    dynamics->updateSingleAabb(object);
    // The forced update is not part of Bullet's general broadphase interface; the cast holds
    // because the constructor makes a btDbvtBroadphase.
    static_cast<btDbvtBroadphase*>(broadphase.get())
        ->setAabbForceUpdate(proxy, proxy->m_aabbMin, proxy->m_aabbMax, dispatcher.get());
}

void PhysicsWorld::AddObject(btCollisionObject* object, bool isStatic) {
    if (!isStatic) {
        // Handing the object to the dynamics world also gives it an index in Bullet's object list,
        // by which RemoveObject tells it from a static one.
        if (auto* rigid = btRigidBody::upcast(object)) dynamics->addRigidBody(rigid);
        else dynamics->addCollisionObject(object);
        return;
    }
    btVector3 mn, mx;
    // A static object gets just a proxy with the bounds of its current transform. Bullet neither
    // steps it nor lists it, so its world array index stays negative.
    object->getCollisionShape()->getAabb(object->getWorldTransform(), mn, mx);
    // The filter decides every pair, so the groups only need to let it be asked.
    object->setBroadphaseHandle(broadphase->createProxy(mn, mx, object->getCollisionShape()->getShapeType(), object,
                                                        btBroadphaseProxy::StaticFilter,
                                                        btBroadphaseProxy::AllFilter, dispatcher.get()));
}

void PhysicsWorld::RemoveObject(btCollisionObject* object) {
    btBroadphaseProxy* proxy = object->getBroadphaseHandle();
    // Has to come before the removal, because the pairs are found through the proxy and both ways
    // below destroy it.
    DropPairs(object);
    if (object->getWorldArrayIndex() >= 0) {
        if (auto* rigid = btRigidBody::upcast(object)) dynamics->removeRigidBody(rigid);
        else dynamics->removeCollisionObject(object);
        return;
    }
    // Bullet's own removal would search its whole list for an object it does not hold.
    if (proxy) {
        broadphase->destroyProxy(proxy, dispatcher.get());
        // With the handle null, a repeated removal, DropPairs and RefreshPairs all find nothing to
        // do.
        object->setBroadphaseHandle(nullptr);
    }
}

void PhysicsWorld::DropPairs(btCollisionObject* object) {
    if (btBroadphaseProxy* proxy = object->getBroadphaseHandle()) {
        // Bullet lets a body sleep on in mid-air when what it rests on goes: those
        // near the object wake (after the walk, which waking could disturb).
        PairDrop drop;
        drop.proxy = proxy;
        drop.cache = broadphase->getOverlappingPairCache();
        drop.dispatcher = dispatcher.get();
        drop.cache->processAllOverlappingPairs(&drop, dispatcher.get());
        // Neighbours are objects whose bounds overlapped, touching or not. The user index tells
        // which type the user pointer has; a collider without a body has nothing to wake.
        for (const btCollisionObject* o : drop.neighbours) {
            PhysicsBody* b = nullptr;
            if (o->getUserIndex() == BodyObjectTag) b = static_cast<PhysicsBody*>(o->getUserPointer());
            else if (o->getUserIndex() == ColliderObjectTag) b = static_cast<PhysicsCollider*>(o->getUserPointer())->body;
            if (b && b->IsSleeping()) b->WakeUp();
        }
    }
}

void PhysicsWorld::RemoveLeaving(size_t count) {
    // Works from the back of the list, the latest to leave first. With 2000 per step, 5000 leaving
    // colliders are gone after three steps: 2000, 2000 and 1000. Each collider is freed only once
    // its object is out of the tree.
    for (size_t n = std::min(count, leaving.size()); n > 0; --n) {
        leaving.back()->RemoveObject();
        leaving.pop_back();
    }
}

void PhysicsWorld::ShiftContacts(const btCollisionObject* object, const btTransform& from, const btTransform& to) {
    // Keeps contact points where they are in the world when the object's frame changes: from turns
    // an old local point into a world point, the inverse of to makes it local again. If the
    // frame's origin moves from x = 0 to x = 2, a point at local x = 5 becomes 3.
    btTransform shift = to.inverse() * from;
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        // A manifold stores a point once in the frame of each object, so only the side belonging
        // to this object is shifted.
        bool first = m->getBody0() == object;
        if (!first && m->getBody1() != object) continue;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            btManifoldPoint& point = m->getContactPoint(p);
            btVector3& local = first ? point.m_localPointA : point.m_localPointB;
            local = shift * local;
        }
    }
}

PhysicsBody* PhysicsWorld::CreateBody(BodyType type, Vector3 position, Quaternion rotation) {
    Push(bodies, std::unique_ptr<PhysicsBody>(new PhysicsBody(*this, nextBodyId++, type, position, rotation)),
         BodySlot);
    PhysicsBody* body = bodies.back().get();
    // The body enters Bullet at the next Flush. The world keeps ownership, and the returned
    // pointer is good until the body is destroyed.
    QueueDirty(body);
    return body;
}

PhysicsCollider* PhysicsWorld::CreateCollider(const ColliderGeometry& geometry, PhysicsBody* body,
                                              Vector3 localPosition, Quaternion localRotation) {
    Push(colliders, std::unique_ptr<PhysicsCollider>(new PhysicsCollider(*this, nextColliderId++, geometry)),
         ColliderSlot);
    PhysicsCollider* c = colliders.back().get();
    // A null body means a static collider. A body of another world is refused with an error, and
    // the collider is still made, as a static one.
    if (body && &body->World() != this) {
        Log::Error("Physics: collider made static: its body belongs to another world");
        body = nullptr;
    }
    c->AttachTo(body, localPosition, localRotation);
    return c;
}

void PhysicsWorld::DestroyBody(PhysicsBody* body) {
    if (!body || &body->World() != this) return;
    if (dispatching) {
        // A body has no destroyed flag, so the list is searched instead; a second entry would make
        // FinishDispatch use a body already freed.
        if (std::find(pendingBodyDestroys.begin(), pendingBodyDestroys.end(), body) == pendingBodyDestroys.end())
            pendingBodyDestroys.push_back(body);
        return;
    }
    DestroyNow(body);
}

// Each RemoveJoint call takes the joint off this body's list, which is what ends the loop below.
void PhysicsWorld::DestroyNow(PhysicsBody* body) {
    // Its joints go before Bullet lets go of it.
    while (!body->joints.empty()) RemoveJoint(body->joints.back());
    // Its colliders stay where they are, as static ones.
    for (PhysicsCollider* c : body->colliders) {
        // The world pose is read while the body is still set. Without a body the local pose is the
        // world pose, so it is stored there, and the next flush adds the collider back as static.
        btTransform frame = c->Frame();
        c->body = nullptr;
        c->localPosition = FromBullet(frame.getOrigin());
        c->localRotation = FromBullet(frame.getRotation());
        c->RemoveObject();
        QueueDirty(c);
    }
    body->colliders.clear();
    body->children.clear();
    if (body->inWorld) RemoveObject(body->rigid.get());
    body->inWorld = false;
    // The queue would otherwise hand Flush a pointer to a freed body.
    if (body->dirty) dirtyBodies[body->dirtySlot] = nullptr;
    // The returned owner is dropped at once, so the body is freed on this line.
    Take(bodies, body, BodySlot);
    MarkStructureDirty();
}

void PhysicsWorld::DestroyCollider(PhysicsCollider* collider) {
    if (!collider || &collider->World() != this || collider->destroyed) return;
    if (dispatching) {
        // Set at once rather than at the real destruction, so a second call during the same
        // dispatch returns early and the collider is queued just once.
        collider->destroyed = true;
        pendingColliderDestroys.push_back(collider);
        return;
    }
    DestroyNow(collider);
}

void PhysicsWorld::DestroyNow(PhysicsCollider* collider) {
    collider->destroyed = true;
    contacts->Forget(collider);
    if (collider->dirty) dirtyColliders[collider->dirtySlot] = nullptr;
    // The pointer stays usable below because owned, and later leaving or retired, keeps the
    // collider alive.
    std::unique_ptr<PhysicsCollider> owned = Take(colliders, collider, ColliderSlot);
    // This path is only for a static collider that is in the world with no change waiting. Others
    // are removed in full right away.
    if (collider->inWorld && !collider->body && !collider->dirty) {
        // A static collider is out of play at once (no pairs, refused by the
        // filter, skipped by queries); taking its leaf out of the broadphase
        // tree, the bulk of the cost, waits for the steps (see Step).
        DropPairs(collider->object.get());
        // Ownership passes to this list until RemoveLeaving frees the collider.
        leaving.push_back(std::move(owned));
        return;
    }
    collider->RemoveObject();
    if (PhysicsBody* body = collider->body) {
        auto& list = body->colliders;
        list.erase(std::remove(list.begin(), list.end(), collider), list.end());
        body->MarkDirty();
        // The body's compound still holds the shape until the next flush
        // rebuilds it.
        retired.push_back(std::move(owned));
    }
}

bool PhysicsWorld::Adopt(std::unique_ptr<PhysicsJoint> joint) {
    // A joint that already has a world is refused without a message. A refused joint is freed on
    // return, since the caller has handed over its ownership.
    if (!joint || joint->world) return false;
    PhysicsBody* a = joint->bodyA;
    PhysicsBody* b = joint->bodyB;
    // The first body is required and the second may be null; a body cannot be joined to itself.
    if (!a || &a->World() != this || (b && &b->World() != this) || a == b) {
        Log::Error("Physics: joint refused: it needs a body of this world and, if any, another one of it");
        return false;
    }
    // Bodies created or changed since the last flush must be in their final form before Build
    // connects them.
    Flush();
    joint->world = this;
    joint->id = nextJointId++;
    PhysicsJoint* raw = joint.get();
    Push(joints, std::move(joint), JointSlot);
    a->joints.push_back(raw);
    if (b) b->joints.push_back(raw);
    raw->Build();
    // Sleeping bodies are not simulated, so they would not follow the new joint until something
    // else woke them.
    a->WakeUp();
    if (b) b->WakeUp();
    return true;
}

void PhysicsWorld::DestroyJoint(PhysicsJoint* joint) {
    // The removing flag stops a second removal when an onRemoved callback asks to destroy the same
    // joint.
    if (!joint || joint->world != this || joint->removing) return;
    RemoveJoint(joint);
}

void PhysicsWorld::RemoveJoint(PhysicsJoint* joint) {
    joint->removing = true;
    for (PhysicsBody* b : {joint->bodyA, joint->bodyB})
        if (b) {
            auto& list = b->joints;
            list.erase(std::remove(list.begin(), list.end(), joint), list.end());
            b->WakeUp();
        }
    // By the time the callback runs, the joint is off both bodies' lists and unbuilt, but still
    // alive; Take frees it right after.
    joint->Unbuild();
    if (joint->onRemoved) joint->onRemoved(*joint);
    joint->onRemoved = nullptr;
    Take(joints, joint, JointSlot);
}

void PhysicsWorld::Forget(PhysicsCollider* collider) {
    // The tracker is in the middle of its own Dispatch then, so its records must not change under
    // it; FinishDispatch catches up.
    if (dispatching) pendingForgets.push_back(collider);
    else contacts->Forget(collider);
}

void PhysicsWorld::FinishDispatch() {
    // Must run before the destructions below, which may free the colliders in this list.
    for (PhysicsCollider* c : pendingForgets) contacts->Forget(c);
    pendingForgets.clear();
    std::vector<PhysicsCollider*> doomedColliders;
    std::vector<PhysicsBody*> doomedBodies;
    doomedColliders.swap(pendingColliderDestroys);
    doomedBodies.swap(pendingBodyDestroys);
    // Colliders go before bodies: each one leaves its body's list here, so destroying that body
    // afterwards does not turn it into a static collider and queue it again.
    for (PhysicsCollider* c : doomedColliders) DestroyNow(c);
    for (PhysicsBody* b : doomedBodies) DestroyNow(b);
}

void PhysicsWorld::Step(float dt) {
    // Rejects zero, negative, NaN and infinite steps before anything changes.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    // Unloading a chunk's thousands of static colliders would otherwise stall
    // the frame that destroys them: their leaves leave a share each step.
    RemoveLeaving(LeavingPerStep);
    Flush();
    for (auto& b : bodies) b->PreStep(dt);
    RefreshTriggerContacts();
    // With 0 as the maximum of substeps, Bullet makes exactly one step of length dt, without
    // accumulating time or interpolating.
    dynamics->stepSimulation(dt, 0, dt);
    for (auto& b : bodies) b->PostStep();
    contacts->Collect(*dispatcher);
    // While this is set, DestroyBody, DestroyCollider and Forget only note their request, so
    // callbacks may call them while the tracker walks its contacts.
    dispatching = true;
    contacts->Dispatch(listener);
    dispatching = false;
    FinishDispatch();
}

void PhysicsWorld::RefreshTriggerContacts() {
    // Nothing stops a trigger from passing through what it touches, and Bullet
    // keeps refreshing the points it found on the way in; a pair tested again
    // in this step starts from nothing. Sleeping pairs keep theirs.
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        // An object without contact response is a trigger here, and one on either side is enough.
        // Pairs of two solid objects keep their points, which the solver needs from step to step.
        if ((!a->hasContactResponse() || !b->hasContactResponse()) && (a->isActive() || b->isActive()))
            m->clearManifold();
    }
}

bool PhysicsWorld::ReportsTriggers(QueryTriggers triggers) const {
    // Ignore falls through both tests and gives false; UseDefault takes the world's
    // queriesHitTriggers.
    return triggers == QueryTriggers::Collide || (triggers == QueryTriggers::UseDefault && queriesHitTriggers);
}

namespace {

PhysicsQueryFilter MaskFilter(uint32_t layerMask, QueryTriggers triggers) {
    // Returned by value: in the overloads below the temporary lives until the forwarded query has
    // returned, which is as long as the ray points to it.
    PhysicsQueryFilter filter;
    filter.layerMask = layerMask;
    filter.triggers = triggers;
    return filter;
}

} // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           const PhysicsQueryFilter& filter) {
    // Reset first, so a miss or an unusable ray does not leave an earlier hit behind.
    hit = {};
    PhysicsQuery::Ray ray;
    if (!MakeRay(origin, direction, maxDistance, nullptr, {}, filter, ReportsTriggers(filter.triggers), ray))
        return false;
    // Makes the query see changes since the last step. It comes after MakeRay, so a ray that
    // cannot hit costs no flush.
    Flush();
    return PhysicsQuery::Closest(*this, ray, hit);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                           QueryTriggers triggers) {
    return Raycast(origin, direction, hit, maxDistance, MaskFilter(layerMask, triggers));
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 const PhysicsQueryFilter& filter) {
    std::vector<RaycastHit> hits;
    PhysicsQuery::Ray ray;
    if (!MakeRay(origin, direction, maxDistance, nullptr, {}, filter, ReportsTriggers(filter.triggers), ray))
        return hits;
    Flush();
    PhysicsQuery::All(*this, ray, hits);
    return hits;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggers triggers) {
    return RaycastAll(origin, direction, maxDistance, MaskFilter(layerMask, triggers));
}

bool PhysicsWorld::ShapeCast(const QueryShape& shape, Vector3 origin, Quaternion rotation, Vector3 direction,
                             RaycastHit& hit, float maxDistance, const PhysicsQueryFilter& filter) {
    hit = {};
    PhysicsQuery::Ray ray;
    // The same path as a raycast, but with a shape, which MakeRay also checks; the rotation stays
    // fixed along the cast.
    if (!MakeRay(origin, direction, maxDistance, &shape, rotation, filter, ReportsTriggers(filter.triggers), ray))
        return false;
    Flush();
    return PhysicsQuery::Closest(*this, ray, hit);
}

std::vector<RaycastHit> PhysicsWorld::ShapeCastAll(const QueryShape& shape, Vector3 origin, Quaternion rotation,
                                                   Vector3 direction, float maxDistance,
                                                   const PhysicsQueryFilter& filter) {
    std::vector<RaycastHit> hits;
    PhysicsQuery::Ray ray;
    if (!MakeRay(origin, direction, maxDistance, &shape, rotation, filter, ReportsTriggers(filter.triggers), ray))
        return hits;
    Flush();
    PhysicsQuery::All(*this, ray, hits);
    return hits;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                              const PhysicsQueryFilter& filter) {
    // A sphere looks the same in every rotation, so the identity will do.
    return ShapeCast(QueryShape::Sphere(radius), origin, Quaternion::Identity(), direction, hit, maxDistance, filter);
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                              uint32_t layerMask, QueryTriggers triggers) {
    return SphereCast(origin, radius, direction, hit, maxDistance, MaskFilter(layerMask, triggers));
}

int PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::span<PhysicsCollider*> results,
                                const PhysicsQueryFilter& filter) {
    // A radius of zero is accepted and tests a point; a negative or NaN radius, or no room for
    // results, gives 0 without a flush.
    if (results.empty() || !(radius >= 0.0f)) return 0;
    Flush();
    return PhysicsQuery::Overlap(*this, center, radius, results, filter, ReportsTriggers(filter.triggers));
}

int PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::span<PhysicsCollider*> results, uint32_t layerMask,
                                QueryTriggers triggers) {
    return OverlapSphere(center, radius, results, MaskFilter(layerMask, triggers));
}

int PhysicsWorld::ComputePenetrations(const QueryShape& shape, Vector3 position, Quaternion rotation,
                                      std::span<Penetration> results, const PhysicsQueryFilter& filter) {
    // With no room for results or an unusable shape there is nothing to report, so the flush is
    // spared.
    if (results.empty() || !PhysicsQuery::Usable(shape)) return 0;
    Flush();
    return PhysicsQuery::Penetrations(*this, shape, position, rotation, results, filter,
                                      ReportsTriggers(filter.triggers));
}

bool PhysicsWorld::ComputePenetration(const QueryShape& shape, Vector3 position, Quaternion rotation,
                                      PhysicsCollider& collider, Penetration& result) {
    result = {};
    // Tests one given collider, so no layer or trigger filter applies. A collider of another world
    // gives false with an empty result.
    if (&collider.World() != this || !PhysicsQuery::Usable(shape)) return false;
    Flush();
    return PhysicsQuery::Penetrate(*this, shape, position, rotation, collider, result);
}

} // namespace engine
