/*
 * Answers ray casts, shape sweeps, sphere overlaps and penetration tests against the colliders of
 * a world. Apart from Penetrate, which is handed its collider, the queries walk the broadphase
 * trees by box, then check the filter, the collider's own box and the caller's accept function
 * before the costly exact test. That test works on one collider's shape in its world frame, so a
 * hit on a compound names the collider and not just the body. Results are sorted by distance or
 * depth with ties broken by id, or by id alone for overlaps, so their order does not depend on the
 * trees.
 */
#include "engine/physics/PhysicsQuery.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

namespace engine {

namespace {

// Slack around boxes so that a ray grazing a face still reaches the exact test.
constexpr float BoxPad = 1e-3f;
// A shape this close to a collider where a cast starts touches it.
constexpr float TouchSlop = 1e-3f;

// Clips the segment origin + direction * t, t in [t0, t1], to a box.
bool ClipToBox(const btVector3& origin, const btVector3& direction, const btVector3& mn, const btVector3& mx,
               float& t0, float& t1) {
    // Each axis cuts [t0, t1] down to the stretch between its two planes: from x = 0 with
    // direction x = 1, a box from 3 to 5 turns [0, 10] into [3, 5]. Both values may already be
    // changed when the result is false, so they are meaningful only on true.
    for (int axis = 0; axis < 3; ++axis) {
        float d = direction[axis];
        // Parallel to this pair of planes: dividing would blow up, and the origin's coordinate
        // alone decides whether the segment can be inside.
        if (std::fabs(d) < 1e-12f) {
            if (origin[axis] < mn[axis] || origin[axis] > mx[axis]) return false;
            continue;
        }
        float a = (mn[axis] - origin[axis]) / d;
        float b = (mx[axis] - origin[axis]) / d;
        // With a negative direction the upper plane is met first, so the pair has to be put in
        // order.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

// Boxes that merely touch count as overlapping.
bool BoxesOverlap(const btVector3& amin, const btVector3& amax, const btVector3& bmin, const btVector3& bmax) {
    return !(amin.x() > bmax.x() || amax.x() < bmin.x() || amin.y() > bmax.y() || amax.y() < bmin.y() ||
             amin.z() > bmax.z() || amax.z() < bmin.z());
}

// Bullet keeps a box's or cylinder's margin inside it; small ones get a small one.
float InnerMargin(float smallest) { return std::min(0.04f, smallest * 0.2f); }

// The Bullet shape of a query shape, held without allocating.
class CastShape {
public:
    explicit CastShape(const QueryShape& s) {
        float r = std::fabs(s.radius);
        float h = std::fabs(s.height);
        switch (s.kind) {
        case QueryShape::Kind::Sphere: shape = &held.emplace<btSphereShape>(r); break;
        case QueryShape::Kind::Capsule: {
            // The height includes both caps while Bullet wants the straight part: height 2 with
            // radius 0.5 leaves 1. A height below the diameter gives 0, which is a sphere.
            float segment = std::max(0.0f, h - 2.0f * r);
            if (s.axis == CapsuleAxis::X) shape = &held.emplace<btCapsuleShapeX>(r, segment);
            else if (s.axis == CapsuleAxis::Z) shape = &held.emplace<btCapsuleShapeZ>(r, segment);
            else shape = &held.emplace<btCapsuleShape>(r, segment);
            break;
        }
        case QueryShape::Kind::Box: {
            btVector3 half(std::fabs(s.size.x) * 0.5f, std::fabs(s.size.y) * 0.5f, std::fabs(s.size.z) * 0.5f);
            auto& box = held.emplace<btBoxShape>(half);
            // Changing the margin after construction keeps the outer size and only resizes the
            // core inside it. A smallest half extent of 0.1 gives a margin of 0.02; from 0.2
            // upwards it is 0.04.
            box.setMargin(InnerMargin(std::min({half.x(), half.y(), half.z()})));
            shape = &box;
            break;
        }
        case QueryShape::Kind::Cylinder: {
            float half = h * 0.5f;
            btCylinderShape* cylinder = nullptr;
            if (s.axis == CapsuleAxis::X) cylinder = &held.emplace<btCylinderShapeX>(btVector3(half, r, r));
            else if (s.axis == CapsuleAxis::Z) cylinder = &held.emplace<btCylinderShapeZ>(btVector3(r, r, half));
            else cylinder = &held.emplace<btCylinderShape>(btVector3(r, half, r));
            cylinder->setMargin(InnerMargin(std::min(r, half)));
            shape = cylinder;
            break;
        }
        }
    }
    const btConvexShape& Get() const { return *shape; }

private:
    std::variant<std::monostate, btSphereShape, btCapsuleShape, btCapsuleShapeX, btCapsuleShapeZ, btBoxShape,
                 btCylinderShape, btCylinderShapeX, btCylinderShapeZ>
        held;
    // Points into held, so a CastShape must stay where it was built.
    btConvexShape* shape = nullptr;
};

// Bullet offers only hits nearer than m_closestHitFraction, so lowering it on each result makes
// the last one stored the nearest. m_collisionObject must be set too, because hasHit() reads it.
struct NearestRay : btCollisionWorld::RayResultCallback {
    btTransform shapeFrame;
    btVector3 normal{0, 0, 0};
    int triangle = -1;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        // A local normal is turned by the collider's own frame, which for a compound's child
        // differs from the body's.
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
    // Kept separately because the base class's hasHit() only compares the fraction with 1.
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

// Keeps the deepest contact point that a collision algorithm reports between
// the query's object and a collider, as the separation of the query's shape.
// Nothing reaches the world's manifolds or contact callbacks.
class DeepestContact : public btManifoldResult {
public:
    DeepestContact(const btCollisionObjectWrapper* query, const btCollisionObjectWrapper* other)
        : btManifoldResult(query, other), self(query->getCollisionObject()) {}

    void addContactPoint(const btVector3& normalOnBInWorld, const btVector3& pointInWorld, btScalar depth) override {
        // Depth is a signed distance, negative when the shapes overlap: -0.02 replaces -0.01, and
        // a gap wider than TouchSlop is no contact at all.
        if (depth > TouchSlop || (found && depth >= distance)) return;
        // The normal is on the manifold's second object, pointing to its first;
        // an algorithm may have swapped the two.
        bool swapped = m_manifoldPtr && m_manifoldPtr->getBody0() != m_body0Wrap->getCollisionObject();
        const btCollisionObjectWrapper* onB = swapped ? m_body0Wrap : m_body1Wrap;
        bool selfIsB = onB->getCollisionObject() == self;
        // Flipped where needed so that it always points from the collider towards the query's
        // shape, the way that shape must move to get free.
        normal = selfIsB ? -normalOnBInWorld : normalOnBInWorld;
        // Bullet's point lies on the second object. If that is the query's shape, stepping along
        // the normal by the signed depth reaches the collider's surface: y = 1 with normal +Y and
        // depth -0.02 gives 0.98.
        point = selfIsB ? pointInWorld + normalOnBInWorld * depth : pointInWorld;
        const bool otherIs0 = m_body0Wrap->getCollisionObject() != self;
        triangle = otherIs0 ? m_index0 : m_index1;
        distance = depth;
        found = true;
    }

    const btCollisionObject* self;
    bool found = false;
    btVector3 normal{0, 1, 0};
    btVector3 point{0, 0, 0};
    float distance = 0.0f;
    int triangle = -1;
};

// Depth-first descent. A node's box encloses everything below it, so one failed test discards the
// whole subtree; a null root is an empty tree.
template <class BoxTest, class Leaf>
void Walk(const btDbvtNode* node, const BoxTest& boxTest, const Leaf& leaf) {
    if (!node || !boxTest(node->volume.Mins(), node->volume.Maxs())) return;
    // Must be checked before the children are read: in a leaf, the same storage holds the data
    // pointer.
    if (node->isleaf()) {
        leaf(static_cast<const btBroadphaseProxy*>(node->data));
        return;
    }
    Walk(node->childs[0], boxTest, leaf);
    Walk(node->childs[1], boxTest, leaf);
}

// The id settles equal distances, so the order of hits does not hang on the shape of the tree.
bool Before(const RaycastHit& x, const RaycastHit& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->Id() < y.collider->Id();
}

} // namespace

// Visits the colliders whose broadphase leaf passes boxTest, each with its shape's world frame. It
// applies no filter beyond skipping destroyed colliders with an object of their own, so visitors
// must call Passes before they touch the shape.
template <class BoxTest, class Visit>
void PhysicsQuery::ForEachCandidate(PhysicsWorld& world, const BoxTest& boxTest, const Visit& visit) {
    auto* tree = static_cast<btDbvtBroadphase*>(world.broadphase.get());
    auto leaf = [&](const btBroadphaseProxy* proxy) {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == ColliderObjectTag) {
            auto* c = static_cast<PhysicsCollider*>(object->getUserPointer());
            if (!c->destroyed) visit(*c, object->getWorldTransform());
        } else if (object->getUserIndex() == BodyObjectTag) {
            auto* body = static_cast<PhysicsBody*>(object->getUserPointer());
            // A body has a single leaf around all its solid colliders, so a child may be far from
            // the query even though the leaf passed. That is why visitors test each collider's own
            // box again.
            for (size_t i = 0; i < body->children.size(); ++i) visit(*body->children[i], body->ChildTransform(i));
        }
    };
    // The broadphase keeps two trees, one for recently moved proxies and one for settled ones;
    // both are needed to see every object.
    for (const btDbvt& set : tree->m_sets) Walk(set.m_root, boxTest, leaf);
}

// Runs Bullet's closest-point algorithm for one shape against one collider, and returns true when
// they overlap or lie within TouchSlop. On false, result and triangle are left as they were.
bool PhysicsQuery::Contact(PhysicsWorld& world, const btConvexShape& shape, const btTransform& pose,
                           PhysicsCollider& c, const btTransform& frame, Penetration& result, int& triangle) {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(pose);
    // A collider without an object of its own in the world is represented by its body's rigid
    // body, so it must have a body here. The wrapper below still names the collider's own shape
    // and frame, which keeps the rest of the compound out of the test.
    auto* object = c.inWorld ? c.object.get() : c.body->rigid.get();
    btCollisionObjectWrapper a(nullptr, &shape, &probe, pose, -1, -1);
    btCollisionObjectWrapper b(nullptr, c.shape.get(), object, frame, -1, -1);
    btCollisionDispatcher& dispatcher = *world.dispatcher;
    btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (!algorithm) return false;
    DeepestContact deepest(&a, &b);
    algorithm->processCollision(&a, &b, world.dynamics->getDispatchInfo(), &deepest);
    // The algorithm was built in memory from the dispatcher's pool, so it is destroyed by hand and
    // its memory handed back, not deleted.
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    if (!deepest.found) return false;
    result.collider = &c;
    result.direction = FromBullet(deepest.normal).Normalized();
    // A gap within the slop counts as touching with depth 0: distance 0.0005 gives 0, distance
    // -0.02 gives 0.02.
    result.depth = std::max(0.0f, -deepest.distance);
    result.point = FromBullet(deepest.point);
    triangle = deepest.triangle;
    return true;
}

// Shared by Closest and All: reports at most one hit for each collider visited, in tree order.
// Distances are measured in lengths of ray.direction, so they are world distances when it is a
// unit vector.
template <class Found>
void PhysicsQuery::Cast(PhysicsWorld& world, const Ray& ray, Found&& found) {
    btVector3 origin = ToBullet(ray.origin);
    btVector3 direction = ToBullet(ray.direction);
    std::optional<CastShape> cast;
    btQuaternion turn = ToBullet(ray.rotation.Normalized());
    btVector3 pad(BoxPad, BoxPad, BoxPad);
    if (ray.shape) {
        cast.emplace(*ray.shape);
        btVector3 mn, mx;
        cast->Get().getAabb(btTransform(turn), mn, mx);
        // Growing every box by the shape's reach lets its centre be cast as a plain ray. The
        // larger side is taken on each axis; a sphere of radius 0.5 pads by 0.501 with BoxPad.
        btVector3 reach = mx.absolute();
        reach.setMax(mn.absolute());
        pad += reach;
    }
    auto boxTest = [&](const btVector3& mn, const btVector3& mx) {
        float t0 = 0.0f, t1 = ray.length;
        return ClipToBox(origin, direction, mn - pad, mx + pad, t0, t1);
    };
    auto visit = [&](PhysicsCollider& c, const btTransform& frame) {
        if (!Passes(c, *ray.filter, ray.triggers)) return;
        btVector3 mn, mx;
        c.shape->getAabb(frame, mn, mx);
        float t0 = 0.0f, t1 = ray.length;
        if (!ClipToBox(origin, direction, mn - pad, mx + pad, t0, t1)) return;
        // The accept function runs before the exact test, so it can see colliders that turn out
        // not to be hit. It is called during the tree walk and must not change the world's
        // objects.
        if (ray.filter->accept && !ray.filter->accept(c)) return;
        RaycastHit hit;
        hit.collider = &c;
        hit.body = c.body;
        int triangle = -1;
        // A shape that starts touching or inside the collider hits it at once,
        // its normal the way out.
        Penetration start;
        // t0 stays at 0 only when the start already lies in the padded box. Otherwise the shape
        // cannot be touching yet and the contact test is skipped.
        if (cast && t0 <= 0.0f && Contact(world, cast->Get(), btTransform(turn, origin), c, frame, start, triangle)) {
            hit.distance = 0.0f;
            hit.point = start.point;
            hit.normal = start.direction;
            hit.triangleIndex = c.Type() == ShapeType::Mesh ? triangle : -1;
            hit.textureCoord = c.TextureCoordAt(hit.point, triangle);
            found(hit);
            return;
        }
        // Casting only the stretch across the box keeps long rays precise and
        // cheap on big heightfields. It starts well before the box: a cast that
        // starts right at a surface may see it as already touched.
        float lead = 1.0f + (mx - mn).length();
        // Kept within the ray, so nothing behind its start or past its end is found.
        t0 = std::max(0.0f, t0 - lead);
        t1 = std::min(ray.length, t1 + lead);
        btTransform from(turn, origin + direction * t0);
        btTransform to(turn, origin + direction * t1);
        // The object mainly identifies the hit for Bullet; the shape and frame passed along with
        // it are what gets tested.
        auto* object = const_cast<btCollisionObject*>(c.inWorld ? c.object.get() : c.body->rigid.get());
        float fraction = 0.0f;
        btVector3 normal, point;
        if (!cast) {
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
            btCollisionWorld::objectQuerySingle(&cast->Get(), from, to, object, c.shape.get(), frame, result, 0.0f);
            if (!result.hit) return;
            fraction = result.m_closestHitFraction;
            normal = result.normal;
            triangle = result.triangle;
            point = result.point;
        }
        // The fraction covers only the shortened stretch, so it is mapped back to the whole ray:
        // 0.5 between 95 and 105 is distance 100.
        hit.distance = t0 + fraction * (t1 - t0);
        // What a ray starts inside of is not hit.
        if (!cast && IsConvex(c.Type()) && hit.distance <= BoxPad &&
            (c.ClosestPoint(ray.origin) - ray.origin).SqrMagnitude() <= 1e-10f)
            return;
        hit.point = FromBullet(point);
        hit.normal = FromBullet(normal).Normalized();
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
        // Candidates arrive in tree order, not by distance, so every hit has to be compared.
        if (!any || Before(h, best)) best = h;
        any = true;
    });
    // A miss resets the caller's record, leaving nothing from an earlier query in it.
    hit = any ? best : RaycastHit{};
    return any;
}

void PhysicsQuery::All(PhysicsWorld& world, const Ray& ray, std::vector<RaycastHit>& hits) {
    hits.clear();
    Cast(world, ray, [&](const RaycastHit& h) { hits.push_back(h); });
    std::sort(hits.begin(), hits.end(), Before);
}

// The cheap checks, made before the accept function and before any use of the shape. Rejecting
// invalid colliders here is what lets visitors go on to c.shape.
bool PhysicsQuery::Passes(const PhysicsCollider& c, const PhysicsQueryFilter& filter, bool triggers) {
    if (!c.valid || !(LayerBit(c.layer) & filter.layerMask) || (c.trigger && !triggers)) return false;
    // The null check matters: colliders without a body also have a null body and would otherwise
    // all match an unset ignoreBody.
    if (filter.ignoreBody && c.body == filter.ignoreBody) return false;
    for (const PhysicsCollider* ignored : filter.ignoreColliders)
        if (ignored == &c) return false;
    return true;
}

// Checks only the sizes the kind uses. NaN, infinity and negative values fail; zero passes.
bool PhysicsQuery::Usable(const QueryShape& s) {
    auto ok = [](float v) { return std::isfinite(v) && v >= 0.0f; };
    switch (s.kind) {
    case QueryShape::Kind::Sphere: return ok(s.radius);
    case QueryShape::Kind::Capsule:
    case QueryShape::Kind::Cylinder: return ok(s.radius) && ok(s.height);
    case QueryShape::Kind::Box: return ok(s.size.x) && ok(s.size.y) && ok(s.size.z);
    }
    return false;
}

// Fills results with colliders no farther than radius from center and returns how many. An empty
// span gives 0.
int PhysicsQuery::Overlap(PhysicsWorld& world, Vector3 center, float radius, std::span<PhysicsCollider*> results,
                          const PhysicsQueryFilter& filter, bool triggers) {
    btVector3 c = ToBullet(center);
    btVector3 r(radius, radius, radius);
    btVector3 lo = c - r, hi = c + r;
    auto boxTest = [&](const btVector3& mn, const btVector3& mx) { return BoxesOverlap(mn, mx, lo, hi); };
    size_t count = 0;
    auto visit = [&](PhysicsCollider& collider, const btTransform& frame) {
        // Once the span is full the remaining candidates are passed over, so which colliders are
        // kept depends on the tree; only their final order is by id.
        if (count == results.size() || !Passes(collider, filter, triggers)) return;
        btVector3 mn, mx;
        collider.shape->getAabb(frame, mn, mx);
        if (!boxTest(mn, mx)) return;
        if (filter.accept && !filter.accept(collider)) return;
        // Compares squares to avoid a root. A center inside a convex collider is its own closest
        // point, so the distance is 0; for a mesh, only the distance to its surface counts.
        if ((collider.ClosestPoint(center) - center).SqrMagnitude() > radius * radius) return;
        results[count++] = &collider;
    };
    ForEachCandidate(world, boxTest, visit);
    std::sort(results.begin(), results.begin() + count,
              [](const PhysicsCollider* x, const PhysicsCollider* y) { return x->Id() < y->Id(); });
    return static_cast<int>(count);
}

bool PhysicsQuery::Penetrate(PhysicsWorld& world, const QueryShape& shape, Vector3 position, Quaternion rotation,
                             PhysicsCollider& collider, Penetration& result) {
    result = {};
    // Contact needs either the collider's own object or a body to stand for it; with neither there
    // is nothing to test. The result was cleared first, so a refusal leaves it at its defaults.
    if (!collider.valid || !collider.enabled || collider.destroyed || (!collider.inWorld && !collider.body))
        return false;
    CastShape cast(shape);
    int triangle = -1;
    return Contact(world, cast.Get(), ToBullet(position, rotation), collider, collider.ShapeTransform(), result,
                   triangle);
}

// Collects the deepest penetrations that fit in results, deepest first, and returns their number.
int PhysicsQuery::Penetrations(PhysicsWorld& world, const QueryShape& shape, Vector3 position, Quaternion rotation,
                               std::span<Penetration> results, const PhysicsQueryFilter& filter, bool triggers) {
    CastShape cast(shape);
    btTransform pose = ToBullet(position, rotation);
    btVector3 lo, hi;
    cast.Get().getAabb(pose, lo, hi);
    btVector3 slop(TouchSlop, TouchSlop, TouchSlop);
    // Widened by the slop that Contact allows, or shapes with a tiny gap would be dropped before
    // the exact test could count them as touching.
    lo -= slop;
    hi += slop;
    auto boxTest = [&](const btVector3& mn, const btVector3& mx) { return BoxesOverlap(mn, mx, lo, hi); };
    size_t count = 0;
    // Orders deepest first, then by id. Under this order the "maximum" is the entry that sorts
    // last, which is the shallowest.
    auto deeper = [](const Penetration& x, const Penetration& y) {
        if (x.depth != y.depth) return x.depth > y.depth;
        return x.collider->Id() < y.collider->Id();
    };
    auto visit = [&](PhysicsCollider& collider, const btTransform& frame) {
        if (!Passes(collider, filter, triggers)) return;
        btVector3 mn, mx;
        collider.shape->getAabb(frame, mn, mx);
        if (!boxTest(mn, mx)) return;
        if (filter.accept && !filter.accept(collider)) return;
        Penetration found;
        int triangle = -1;
        if (!Contact(world, cast.Get(), pose, collider, frame, found, triangle)) return;
        if (count < results.size()) {
            results[count++] = found;
            return;
        }
        // Full: the shallowest makes way for a deeper one.
        auto shallowest = std::max_element(results.begin(), results.end(), deeper);
        // With two places holding depths 0.5 and 0.1, a new 0.3 replaces the 0.1, while a new 0.05
        // is dropped. An empty span yields end(), which must not be dereferenced.
        if (shallowest != results.end() && deeper(found, *shallowest)) *shallowest = found;
    };
    ForEachCandidate(world, boxTest, visit);
    // Replacement leaves the entries out of order, so they are sorted once at the end; only the
    // first count of them are filled.
    std::sort(results.begin(), results.begin() + count, deeper);
    return static_cast<int>(count);
}

} // namespace engine
