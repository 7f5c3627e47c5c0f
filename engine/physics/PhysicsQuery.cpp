#include "engine/physics/PhysicsQuery.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Slack around boxes so that a ray grazing a face still reaches the exact test.
constexpr float BoxPad = 1e-3f;

// Clips the segment origin + direction * t, t in [t0, t1], to a box.
bool ClipToBox(const btVector3& origin, const btVector3& direction, const btVector3& mn, const btVector3& mx,
               float& t0, float& t1) {
    for (int axis = 0; axis < 3; ++axis) {
        float d = direction[axis];
        if (std::fabs(d) < 1e-12f) {
            if (origin[axis] < mn[axis] || origin[axis] > mx[axis]) return false;
            continue;
        }
        float a = (mn[axis] - origin[axis]) / d;
        float b = (mx[axis] - origin[axis]) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

struct NearestRay : btCollisionWorld::RayResultCallback {
    btTransform shapeFrame;
    btVector3 normal{0, 0, 0};
    int triangle = -1;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace ? r.m_hitNormalLocal : shapeFrame.getBasis() * r.m_hitNormalLocal;
        triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return r.m_hitFraction;
    }
};

struct NearestSweep : btCollisionWorld::ConvexResultCallback {
    btTransform shapeFrame;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    int triangle = -1;
    bool hit = false;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        m_closestHitFraction = r.m_hitFraction;
        normal = normalInWorldSpace ? r.m_hitNormalLocal : shapeFrame.getBasis() * r.m_hitNormalLocal;
        point = r.m_hitPointLocal;
        triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        hit = true;
        return r.m_hitFraction;
    }
};

template <class BoxTest, class Leaf>
void Walk(const btDbvtNode* node, const BoxTest& boxTest, const Leaf& leaf) {
    if (!node || !boxTest(node->volume.Mins(), node->volume.Maxs())) return;
    if (node->isleaf()) {
        leaf(static_cast<const btBroadphaseProxy*>(node->data));
        return;
    }
    Walk(node->childs[0], boxTest, leaf);
    Walk(node->childs[1], boxTest, leaf);
}

bool Before(const RaycastHit& x, const RaycastHit& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->Id() < y.collider->Id();
}

} // namespace

template <class BoxTest, class Visit>
void PhysicsQuery::ForEachCandidate(PhysicsWorld& world, const BoxTest& boxTest, const Visit& visit) {
    auto* tree = static_cast<btDbvtBroadphase*>(world.broadphase.get());
    auto leaf = [&](const btBroadphaseProxy* proxy) {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == ColliderObjectTag) {
            auto* c = static_cast<PhysicsCollider*>(object->getUserPointer());
            visit(*c, object->getWorldTransform());
        } else if (object->getUserIndex() == BodyObjectTag) {
            auto* body = static_cast<PhysicsBody*>(object->getUserPointer());
            for (size_t i = 0; i < body->children.size(); ++i) visit(*body->children[i], body->ChildTransform(i));
        }
    };
    for (const btDbvt& set : tree->m_sets) Walk(set.m_root, boxTest, leaf);
}

template <class Found>
void PhysicsQuery::Cast(PhysicsWorld& world, const Ray& ray, Found&& found) {
    btVector3 origin = ToBullet(ray.origin);
    btVector3 direction = ToBullet(ray.direction);
    btVector3 pad(ray.radius + BoxPad, ray.radius + BoxPad, ray.radius + BoxPad);
    auto boxTest = [&](const btVector3& mn, const btVector3& mx) {
        float t0 = 0.0f, t1 = ray.length;
        return ClipToBox(origin, direction, mn - pad, mx + pad, t0, t1);
    };
    btSphereShape sphere(ray.radius);
    auto visit = [&](PhysicsCollider& c, const btTransform& frame) {
        if (!Passes(c, *ray.filter, ray.triggers)) return;
        btVector3 mn, mx;
        c.shape->getAabb(frame, mn, mx);
        float t0 = 0.0f, t1 = ray.length;
        if (!ClipToBox(origin, direction, mn - pad, mx + pad, t0, t1)) return;
        if (ray.filter->accept && !ray.filter->accept(c)) return;
        // Casting only the stretch across the box keeps long rays precise and
        // cheap on big heightfields. It starts well before the box: a cast that
        // starts right at a surface may see it as already touched.
        float lead = 1.0f + (mx - mn).length();
        t0 = std::max(0.0f, t0 - lead);
        t1 = std::min(ray.length, t1 + lead);
        btTransform from(btQuaternion::getIdentity(), origin + direction * t0);
        btTransform to(btQuaternion::getIdentity(), origin + direction * t1);
        auto* object = const_cast<btCollisionObject*>(c.inWorld ? c.object.get() : c.body->rigid.get());
        RaycastHit hit;
        float fraction = 0.0f;
        btVector3 normal, point;
        int triangle = -1;
        if (ray.radius <= 0.0f) {
            NearestRay result;
            result.shapeFrame = frame;
            btCollisionWorld::rayTestSingle(from, to, object, c.shape.get(), frame, result);
            if (!result.hasHit()) return;
            fraction = result.m_closestHitFraction;
            normal = result.normal;
            triangle = result.triangle;
            point = from.getOrigin().lerp(to.getOrigin(), fraction);
        } else {
            NearestSweep result;
            result.shapeFrame = frame;
            btCollisionWorld::objectQuerySingle(&sphere, from, to, object, c.shape.get(), frame, result, 0.0f);
            if (!result.hit) return;
            fraction = result.m_closestHitFraction;
            normal = result.normal;
            triangle = result.triangle;
            point = result.point;
        }
        hit.distance = t0 + fraction * (t1 - t0);
        // What the ray (or sphere) starts inside of is not hit.
        if (IsConvex(c.Type()) && hit.distance <= ray.radius + BoxPad &&
            (c.ClosestPoint(ray.origin) - ray.origin).SqrMagnitude() <= ray.radius * ray.radius + 1e-10f)
            return;
        hit.point = FromBullet(point);
        hit.normal = FromBullet(normal).Normalized();
        hit.collider = &c;
        hit.body = c.body;
        hit.triangleIndex = c.Type() == ShapeType::Mesh ? triangle : -1;
        hit.textureCoord = c.TextureCoordAt(hit.point, triangle);
        found(hit);
    };
    ForEachCandidate(world, boxTest, visit);
}

bool PhysicsQuery::Closest(PhysicsWorld& world, const Ray& ray, RaycastHit& hit) {
    bool any = false;
    RaycastHit best;
    Cast(world, ray, [&](const RaycastHit& h) {
        if (!any || Before(h, best)) best = h;
        any = true;
    });
    hit = any ? best : RaycastHit{};
    return any;
}

void PhysicsQuery::All(PhysicsWorld& world, const Ray& ray, std::vector<RaycastHit>& hits) {
    hits.clear();
    Cast(world, ray, [&](const RaycastHit& h) { hits.push_back(h); });
    std::sort(hits.begin(), hits.end(), Before);
}

bool PhysicsQuery::Passes(const PhysicsCollider& c, const PhysicsQueryFilter& filter, bool triggers) {
    if (!c.valid || !(LayerBit(c.layer) & filter.layerMask) || (c.trigger && !triggers)) return false;
    if (filter.ignoreBody && c.body == filter.ignoreBody) return false;
    for (const PhysicsCollider* ignored : filter.ignoreColliders)
        if (ignored == &c) return false;
    return true;
}

int PhysicsQuery::Overlap(PhysicsWorld& world, Vector3 center, float radius, std::span<PhysicsCollider*> results,
                          const PhysicsQueryFilter& filter, bool triggers) {
    btVector3 c = ToBullet(center);
    btVector3 r(radius, radius, radius);
    btVector3 lo = c - r, hi = c + r;
    auto boxTest = [&](const btVector3& mn, const btVector3& mx) {
        return !(mn.x() > hi.x() || mx.x() < lo.x() || mn.y() > hi.y() || mx.y() < lo.y() || mn.z() > hi.z() ||
                 mx.z() < lo.z());
    };
    size_t count = 0;
    auto visit = [&](PhysicsCollider& collider, const btTransform& frame) {
        if (count == results.size() || !Passes(collider, filter, triggers)) return;
        btVector3 mn, mx;
        collider.shape->getAabb(frame, mn, mx);
        if (!boxTest(mn, mx)) return;
        if (filter.accept && !filter.accept(collider)) return;
        if ((collider.ClosestPoint(center) - center).SqrMagnitude() > radius * radius) return;
        results[count++] = &collider;
    };
    ForEachCandidate(world, boxTest, visit);
    std::sort(results.begin(), results.begin() + count,
              [](const PhysicsCollider* x, const PhysicsCollider* y) { return x->Id() < y->Id(); });
    return static_cast<int>(count);
}

} // namespace engine
