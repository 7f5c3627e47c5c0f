#include "engine/physics/PhysicsFilter.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TerrainEdgeMap.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <algorithm>

namespace engine {

namespace {

struct Side {
    bool known = false;
    PhysicsWorld* world = nullptr;
    PhysicsBody* body = nullptr;
    bool trigger = false;
    uint32_t layers = 0;
    uint32_t collidesWith = 0;
};

bool IsMoving(const PhysicsBody* body) { return body != nullptr && body->Type() != BodyType::Static; }
bool IsDynamic(const PhysicsBody* body) { return body != nullptr && body->Type() == BodyType::Dynamic; }

const PhysicsCollider* ColliderOfShape(const btCollisionShape* shape) {
    return shape ? static_cast<const PhysicsCollider*>(shape->getUserPointer()) : nullptr;
}

// Triangles of meshes and children of compounds are wrapped in temporary
// shapes; the collider is the nearest wrapper up the chain that names one.
const PhysicsCollider* ColliderOfWrapper(const btCollisionObjectWrapper* wrap) {
    for (; wrap; wrap = wrap->m_parent)
        if (const PhysicsCollider* c = ColliderOfShape(wrap->getCollisionShape())) return c;
    return nullptr;
}

// Gives a contact on a mesh or heightfield triangle the face's normal where it touches an
// inner edge. Bullet wants the triangle on side B and reads the triangle map through the
// wrapper's collision object, so a compound child's contact goes through the collider's
// bare proxy object and a triangle on side A is swapped over and back.
void SmoothInternalEdge(btManifoldPoint& point, const btCollisionObjectWrapper* tri,
                        const btCollisionObjectWrapper* other, int partId, int index, bool triIsA,
                        const btCollisionObject* proxy) {
    btCollisionObjectWrapper proxyWrap(tri->m_parent, tri->getCollisionShape(), proxy, tri->getWorldTransform(),
                                       partId, index);
    auto swapSides = [&point] {
        point.m_normalWorldOnB = -point.m_normalWorldOnB;
        std::swap(point.m_positionWorldOnA, point.m_positionWorldOnB);
        std::swap(point.m_localPointA, point.m_localPointB);
    };
    if (triIsA) swapSides();
    btVector3 normal = point.m_normalWorldOnB;
    btVector3 onTriangle = point.m_positionWorldOnB;
    btAdjustInternalEdgeContacts(point, &proxyWrap, other, partId, index);
    if (point.m_normalWorldOnB != normal) {
        // Bullet turns the normal but keeps the distance measured along the old one, from a
        // point of a ball off to the side of its lowest: the ball then seems to hover and
        // drops in until the next contact. Measure again from its deepest point along the
        // new normal to the point found on the triangle. (Only a ball has one such point;
        // a box's or a capsule's contacts would all collapse onto one.)
        const btCollisionShape* shape = other->getCollisionShape();
        if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            const btTransform& frame = other->getWorldTransform();
            btVector3 n = point.m_normalWorldOnB;
            btVector3 deepest =
                frame(static_cast<const btConvexShape*>(shape)->localGetSupportingVertex(frame.getBasis().transpose() * -n));
            point.m_distance1 = (deepest - onTriangle).dot(n);
            point.m_positionWorldOnA = deepest;
            point.m_positionWorldOnB = deepest - n * point.m_distance1;
        }
        // Local points are in the collision objects' frames, not the children's.
        point.m_localPointA = other->getCollisionObject()->getWorldTransform().invXform(point.m_positionWorldOnA);
        point.m_localPointB = tri->getCollisionObject()->getWorldTransform().invXform(point.m_positionWorldOnB);
    }
    if (triIsA) swapSides();
}

float Combine(float a, float b, CombineMode ma, CombineMode mb) {
    switch (std::max(ma, mb)) {
    case CombineMode::Average: return (a + b) * 0.5f;
    case CombineMode::Minimum: return std::min(a, b);
    case CombineMode::Multiply: return a * b;
    case CombineMode::Maximum: return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

} // namespace

class PhysicsFilterAccess {
public:
    static Side Describe(const btCollisionObject* object) {
        Side side;
        if (!object) return side;
        if (object->getUserIndex() == BodyObjectTag) {
            auto* body = static_cast<PhysicsBody*>(object->getUserPointer());
            side = {true, body->world, body, false, body->layerBits, body->collideMask};
        } else if (object->getUserIndex() == ColliderObjectTag) {
            auto* c = static_cast<PhysicsCollider*>(object->getUserPointer());
            if (c->destroyed) return side; // its leaf is leaving the broadphase
            side = {true, c->world, c->body, c->trigger, LayerBit(c->layer), c->world->LayerCollisionMask(c->layer)};
        }
        return side;
    }
    static PhysicsCollider* ColliderOf(const btCollisionObject* object, int childIndex) {
        if (!object) return nullptr;
        if (object->getUserIndex() == ColliderObjectTag) return static_cast<PhysicsCollider*>(object->getUserPointer());
        if (object->getUserIndex() != BodyObjectTag) return nullptr;
        auto* body = static_cast<PhysicsBody*>(object->getUserPointer());
        if (childIndex >= 0 && childIndex < static_cast<int>(body->children.size())) return body->children[childIndex];
        return body->children.size() == 1 ? body->children[0] : nullptr;
    }
    static bool LayersCollide(const PhysicsCollider& a, const PhysicsCollider& b) {
        return (a.world->LayerCollisionMask(a.layer) & LayerBit(b.layer)) != 0;
    }
    static const PhysicsMaterial& MaterialOf(const PhysicsCollider& c) { return c.material; }
    // The proxy object to smooth this collider's inner edges through, null for none.
    // A heightfield's map is filled as contacts reach its triangles.
    static const btCollisionObject* EdgeProxyOf(const PhysicsCollider& c, int partId, int index) {
        if (!c.edgeProxy || !c.world->SmoothsInternalEdges()) return nullptr;
        if (c.terrainEdges && !c.terrainEdges->Fill(partId, index)) return nullptr;
        return c.edgeProxy.get();
    }
    // Index of a solid collider among its body's shape children, -1 otherwise.
    static int ChildIndexOf(const PhysicsCollider& c) {
        if (!c.body || c.trigger) return -1;
        const auto& list = c.body->children;
        auto it = std::find(list.begin(), list.end(), &c);
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }
};

bool PhysicsFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    return ObjectsMayTouch(static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                           static_cast<const btCollisionObject*>(proxy1->m_clientObject));
}

bool PhysicsFilter::ObjectsMayTouch(const btCollisionObject* a, const btCollisionObject* b) {
    Side sa = PhysicsFilterAccess::Describe(a);
    Side sb = PhysicsFilterAccess::Describe(b);
    if (!sa.known || !sb.known || sa.world != sb.world) return false;
    if (sa.body != nullptr && sa.body == sb.body) return false;
    if (sa.trigger || sb.trigger) {
        if (!IsMoving(sa.body) && !IsMoving(sb.body)) return false;
    } else if (!IsDynamic(sa.body) && !IsDynamic(sb.body)) {
        return false;
    }
    return (sa.layers & sb.collidesWith) != 0;
}

PhysicsCollider* PhysicsFilter::ColliderOf(const btCollisionObject* object, int childIndex) {
    return PhysicsFilterAccess::ColliderOf(object, childIndex);
}

bool PhysicsFilter::ChildShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    const PhysicsCollider* ca = ColliderOfShape(a);
    const PhysicsCollider* cb = ColliderOfShape(b);
    if (!ca || !cb) return true;
    return PhysicsFilterAccess::LayersCollide(*ca, *cb);
}

bool PhysicsFilter::ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int partId0,
                                 int index0, const btCollisionObjectWrapper* wrap1, int partId1, int index1) {
    const PhysicsCollider* a = ColliderOfWrapper(wrap0);
    const PhysicsCollider* b = ColliderOfWrapper(wrap1);
    if (a && b) {
        if (wrap1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
            if (const btCollisionObject* proxy = PhysicsFilterAccess::EdgeProxyOf(*b, partId1, index1))
                SmoothInternalEdge(point, wrap1, wrap0, partId1, index1, false, proxy);
        } else if (wrap0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
            if (const btCollisionObject* proxy = PhysicsFilterAccess::EdgeProxyOf(*a, partId0, index0))
                SmoothInternalEdge(point, wrap0, wrap1, partId0, index0, true, proxy);
        }
        const PhysicsMaterial& ma = PhysicsFilterAccess::MaterialOf(*a);
        const PhysicsMaterial& mb = PhysicsFilterAccess::MaterialOf(*b);
        point.m_combinedFriction = Combine(ma.friction, mb.friction, ma.frictionCombine, mb.frictionCombine);
        point.m_combinedRestitution = Combine(ma.bounciness, mb.bounciness, ma.bounceCombine, mb.bounceCombine);
        // Bullet leaves a mesh child's triangle where the compound's child index
        // belongs; the contact tracker reads the collider from these instead.
        point.m_index0 = PhysicsFilterAccess::ChildIndexOf(*a);
        point.m_index1 = PhysicsFilterAccess::ChildIndexOf(*b);
    }
    return false;
}

void PhysicsFilter::InstallHooks() {
    gCompoundChildShapePairCallback = &PhysicsFilter::ChildShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = &PhysicsFilter::ChildShapesMayTouch;
    gContactAddedCallback = &PhysicsFilter::ContactAdded;
}

} // namespace engine
