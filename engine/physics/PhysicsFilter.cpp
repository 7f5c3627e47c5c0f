#include "engine/physics/PhysicsFilter.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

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

bool PhysicsFilter::ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                                 const btCollisionObjectWrapper* wrap1, int, int) {
    const PhysicsCollider* a = ColliderOfWrapper(wrap0);
    const PhysicsCollider* b = ColliderOfWrapper(wrap1);
    if (a && b) {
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
