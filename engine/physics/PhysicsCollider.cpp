/*
 * Turns a collider's geometry into a Bullet shape and keeps that shape's place in the world in
 * step with its pose, layer, trigger flag and enabled state. The shape is built once, in the
 * constructor; later changes either queue the collider and its body as dirty or move the
 * collider's own collision object at once. That object is made on first use and then reused, with
 * inWorld telling whether it is registered at the moment. A shape's world pose is the body's
 * frame, then the local pose, then a shape offset that only heightfields set. The geometric
 * queries work from the same stored geometry and return early when it was rejected.
 */
#include "engine/physics/PhysicsCollider.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PaddedShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TerrainEdgeMap.h"

// The padded shapes build Bullet's inline box code here, where the compiler
// finds a plane it cannot prove set (Bullet's own, not ours).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <btBulletDynamicsCommon.h>
#pragma GCC diagnostic pop
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

namespace {

// Nearest point of triangle abc to p (by Voronoi regions).
btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c) {
    btVector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = ab.dot(ap), d2 = ac.dot(ap);
    // d1 and d2 tell how far p lies along each edge from a; with neither positive, p is in the
    // region of corner a. The corners are tested before the edges that meet there, so a triangle
    // with a zero-length edge ends at a corner instead of dividing by zero.
    if (d1 <= 0 && d2 <= 0) return a;
    btVector3 bp = p - b;
    float d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    // For a = (0,0,0), b = (2,0,0), c = (0,2,0) and p = (1,-1,0): d1 = 2, d2 = -2, d3 = -2, d4 =
    // -2, so vc = -8 and the result is a + ab * 2/4 = (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    btVector3 cp = p - c;
    float d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Only a point that projects inside the triangle gets here. va, vb and vc are in proportion to
    // the areas opposite a, b and c, so dividing by their sum gives the weights; that of a is
    // implied by starting from a.
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Keeps the best hit across calls, so a second search with the same object can only improve on the
// first. Of equally near triangles the first one seen stays.
struct NearestTriangle : btTriangleCallback {
    btVector3 p;
    float bestSq = std::numeric_limits<float>::max();
    btVector3 best;
    bool found = false;
    void processTriangle(btVector3* t, int, int) override {
        btVector3 q = ClosestOnTriangle(p, t[0], t[1], t[2]);
        float d = (q - p).length2();
        if (d < bestSq) {
            bestSq = d;
            best = q;
            found = true;
        }
    }
};

// Nearest surface point of a concave shape, in its local frame: widen a box
// around the point until it catches a triangle, then search once more within
// that triangle's distance, which bounds every nearer one.
btVector3 ClosestOnConcave(const btConcaveShape& shape, const btVector3& p) {
    btVector3 mn, mx;
    shape.getAabb(btTransform::getIdentity(), mn, mx);
    // Distance from p to the bounds along each axis, zero where p lies within them: for bounds
    // 0..10, x = 13 gives 3 and x = 4 gives 0.
    btVector3 gap(std::max({mn.x() - p.x(), p.x() - mx.x(), 0.0f}), std::max({mn.y() - p.y(), p.y() - mx.y(), 0.0f}),
                  std::max({mn.z() - p.z(), p.z() - mx.z(), 0.0f}));
    // No surface is nearer than the bounds, so the search starts there. The floor matters for a
    // point inside the bounds, where a reach of zero would never grow by doubling.
    float reach = std::max(gap.length(), 0.01f);
    // No surface point is farther than this, so once a box of a larger reach has caught nothing,
    // there is nothing to catch.
    float span = (mx - mn).length() + gap.length();
    NearestTriangle nearest;
    nearest.p = p;
    for (int i = 0; i < 64; ++i) {
        btVector3 r(reach, reach, reach);
        shape.processAllTriangles(&nearest, p - r, p + r);
        if (nearest.found) {
            // A triangle caught by the box can still be farther than reach, while a nearer one
            // lies just outside. With reach 1 and a hit at 1.5, a triangle at 1.2 may have been
            // missed; the next pass with reach 1.5 catches it and ends the loop.
            float d = std::sqrt(nearest.bestSq);
            if (d <= reach) break;
            reach = d;
            continue;
        }
        if (reach > span) break;
        reach *= 2.0f;
    }
    return nearest.found ? nearest.best : p;
}

Vector3 AbsVector(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

bool AllFinite(const std::vector<float>& values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

} // namespace

void ExactAabb(const btCollisionShape& shape, const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) {
    // The padding is taken off the finished world-aligned box, along world Y only, so it does not
    // turn with the shape. Unpadded shapes have to leave before that, or their bounds would come
    // out too small.
    shape.getAabb(t, aabbMin, aabbMax);
    // Every convex shape a collider makes is padded (an empty one is not convex).
    if (!shape.isConvex()) return;
    btVector3 pad(0.0f, BoundsPadding, 0.0f);
    aabbMin += pad;
    aabbMax -= pad;
}

PhysicsCollider::PhysicsCollider(PhysicsWorld& w, uint32_t i, ColliderGeometry g)
    : world(&w), id(i), geometry(std::move(g)) {
    // Must run after geometry is in its member: mesh and heightfield shapes keep pointers into
    // that member's arrays.
    BuildShape();
}

PhysicsCollider::~PhysicsCollider() = default;

// Bullet reads mesh vertices, indices and heights in place, so these arrays must not be resized or
// freed while the shape lives. A branch that finds bad input sets error and returns from the
// visitor only; the code after the visit then puts in an empty shape, so shape is never null.
void PhysicsCollider::BuildShape() {
    std::string error;
    std::visit(
        [&](auto& g) {
            using T = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<T, BoxGeometry>) {
                Vector3 half = AbsVector(g.size) * 0.5f;
                auto box = std::make_unique<PaddedShape<btBoxShape>>(ToBullet(half));
                // Bullet keeps a box's margin inside it; small boxes get a small one.
                float smallest = std::min({half.x, half.y, half.z});
                // A smallest half extent of 0.05 gives a margin of 0.01; from 0.2 upwards it stays
                // at 0.04.
                box->setMargin(std::min(0.04f, smallest * 0.2f));
                shape = std::move(box);
            } else if constexpr (std::is_same_v<T, SphereGeometry>) {
                shape = std::make_unique<PaddedShape<btSphereShape>>(std::fabs(g.radius));
            } else if constexpr (std::is_same_v<T, CapsuleGeometry>) {
                float r = std::fabs(g.radius);
                // The geometry's height is the full length, Bullet's is the distance between the
                // cap centres: height 2 with radius 0.5 gives 1. A height below two radii gives 0,
                // which is a sphere.
                float h = std::max(0.0f, std::fabs(g.height) - 2.0f * r);
                if (g.axis == CapsuleAxis::X) shape = std::make_unique<PaddedShape<btCapsuleShapeX>>(r, h);
                else if (g.axis == CapsuleAxis::Z) shape = std::make_unique<PaddedShape<btCapsuleShapeZ>>(r, h);
                else shape = std::make_unique<PaddedShape<btCapsuleShape>>(r, h);
            } else if constexpr (std::is_same_v<T, ConvexHullGeometry>) {
                if (g.points.empty()) {
                    error = "convex hull has no points";
                    return;
                }
                auto hull = std::make_unique<PaddedShape<btConvexHullShape>>(&g.points[0].x, static_cast<int>(g.points.size()),
                                                                static_cast<int>(sizeof(Vector3)));
                hull->optimizeConvexHull();
                // Bullet adds a hull's margin outside its points, so this value also makes the
                // hull that much larger.
                hull->setMargin(0.01f);
                shape = std::move(hull);
            } else if constexpr (std::is_same_v<T, MeshGeometry>) {
                int vertexCount = static_cast<int>(g.vertices.size());
                if (g.triangles.empty() || g.triangles.size() % 3 != 0) {
                    error = "mesh needs a whole number of triangles, at least one";
                    return;
                }
                // Bullet follows the indices without checking them. This loop also turns away a
                // mesh without vertices, as no index is below 0 vertices, so &g.vertices[0]
                // further down has an element to refer to.
                for (int32_t index : g.triangles)
                    if (index < 0 || index >= vertexCount) {
                        error = "mesh triangle index " + std::to_string(index) + " is outside its " +
                                std::to_string(vertexCount) + " vertices";
                        return;
                    }
                if (!g.uv.empty() && g.uv.size() != g.vertices.size()) {
                    Log::Warning("Physics: mesh texture coordinates ignored: " + std::to_string(g.uv.size()) +
                                 " for " + std::to_string(vertexCount) + " vertices");
                    // Collision does not need the coordinates, so the mesh is kept. Clearing them
                    // lets TextureCoordAt index uv by vertex whenever it is not empty.
                    g.uv.clear();
                }
                meshInterface = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(g.triangles.size() / 3), g.triangles.data(), static_cast<int>(3 * sizeof(int32_t)),
                    vertexCount, &g.vertices[0].x, static_cast<int>(sizeof(Vector3)));
                auto mesh = std::make_unique<btBvhTriangleMeshShape>(meshInterface.get(), true);
                edgeInfo = std::make_unique<btTriangleInfoMap>();
                // Also stores the map's address in the mesh shape, so edgeInfo has to live as long
                // as the shape is in use.
                btGenerateInternalEdgeInfo(mesh.get(), edgeInfo.get());
                shape = std::move(mesh);
            } else if constexpr (std::is_same_v<T, HeightfieldGeometry>) {
                if (g.samplesX < 2 || g.samplesZ < 2 ||
                    g.heights.size() != static_cast<size_t>(g.samplesX) * static_cast<size_t>(g.samplesZ)) {
                    error = "heightfield needs at least 2 x 2 samples and one height per sample (" +
                            std::to_string(g.samplesX) + " x " + std::to_string(g.samplesZ) + ", " +
                            std::to_string(g.heights.size()) + " heights)";
                    return;
                }
                // Written as negated comparisons so that a NaN cell size is rejected too. The
                // heights must be finite before minmax_element runs, since NaN has no order.
                if (!(g.cellSizeX > 0.0f) || !(g.cellSizeZ > 0.0f) || !AllFinite(g.heights)) {
                    error = "heightfield needs positive cell sizes and finite heights";
                    return;
                }
                // Bullet centres the field between these two heights, so the offset below must use
                // the same pair. 5 x 5 samples, 2 apart, with heights from 0 to 10 give the offset
                // (4, 5, 4).
                auto [lo, hi] = std::minmax_element(g.heights.begin(), g.heights.end());
                auto field = std::make_unique<btHeightfieldTerrainShape>(g.samplesX, g.samplesZ, g.heights.data(), *lo,
                                                                         *hi, 1, false);
                // Bullet's grid has one unit between samples, so X and Z are scaled to the cell
                // size; the heights are used as they are.
                field->setLocalScaling(btVector3(g.cellSizeX, 1.0f, g.cellSizeZ));
                field->buildAccelerator();
                if (TerrainEdgeMap::Fits(g)) {
                    // Filled from the grid where contacts land (see TerrainEdgeMap).
                    terrainEdges = std::make_unique<TerrainEdgeMap>(g, (*lo + *hi) * 0.5f);
                    field->setTriangleInfoMap(&terrainEdges->Map());
                } else {
                    Log::Warning("Physics: a heightfield " + std::to_string(g.samplesX) +
                                 " samples wide is too wide for smoothing its inner edges");
                }
                // Bullet centres the field on its bounds; ours starts at sample (0, 0).
                shapeOffset = {(g.samplesX - 1) * g.cellSizeX * 0.5f, (*lo + *hi) * 0.5f,
                               (g.samplesZ - 1) * g.cellSizeZ * 0.5f};
                shape = std::move(field);
            }
        },
        geometry);
    if (!error.empty()) {
        Log::Error("Physics: collider rejected: " + error);
        valid = false;
        meshInterface.reset();
        edgeInfo.reset();
        terrainEdges.reset();
        shape = std::make_unique<btEmptyShape>();
    }
    // Bullet holds this address here and in AddObject, so a collider must not move in memory.
    shape->setUserPointer(this);
    if (edgeInfo || terrainEdges) {
        edgeProxy = std::make_unique<btCollisionObject>();
        edgeProxy->setCollisionShape(shape.get());
    }
}

// Uses the body's own frame, not its centre-of-mass frame, because the local pose is given in it.
// Without a body the local pose is the world pose.
btTransform PhysicsCollider::Frame() const {
    btTransform local = ToBullet(localPosition, localRotation);
    return body ? body->UserTransform() * local : local;
}

// Kept apart from Frame, so that a heightfield's position and texture coordinates count from its
// first sample and not from the centre of its bounds.
btTransform PhysicsCollider::ShapeOffset() const {
    return btTransform(btQuaternion::getIdentity(), ToBullet(shapeOffset));
}

btTransform PhysicsCollider::ShapeTransform() const { return Frame() * ShapeOffset(); }

Vector3 PhysicsCollider::Position() const { return FromBullet(Frame().getOrigin()); }

Quaternion PhysicsCollider::Rotation() const { return FromBullet(Frame().getRotation()); }

void PhysicsCollider::MarkDirty() {
    world->QueueDirty(this);
    if (body) body->MarkDirty();
}

void PhysicsCollider::AttachTo(PhysicsBody* newBody, Vector3 position, Quaternion rotation) {
    if (newBody && &newBody->World() != world) {
        Log::Error("Physics: a collider cannot join a body of another world");
        return;
    }
    // The old body is marked here because the MarkDirty at the end reaches only the new one.
    // Attaching to the same body again moves the collider to the end of the attach order.
    if (body) {
        auto& list = body->colliders;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        body->MarkDirty();
    }
    body = newBody;
    localPosition = position;
    localRotation = rotation.Normalized();
    if (body) body->colliders.push_back(this);
    MarkDirty();
}

void PhysicsCollider::SetLocalPose(Vector3 position, Quaternion rotation) {
    localPosition = position;
    localRotation = rotation.Normalized();
    // A solid collider is part of its body's shape, so its move waits for the body's rebuild. A
    // trigger or a collider without a body has only its own object to move.
    if (body && !trigger) body->MarkDirty(); // the body's shape and mass move
    else SyncObject();
}

void PhysicsCollider::SetTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    MarkDirty();
}

void PhysicsCollider::SetLayer(int value) {
    if (!IsPhysicsLayer(value)) {
        Log::Error("Physics: layer " + std::to_string(value) + " is outside 0..31; collider keeps layer " +
                   std::to_string(layer));
        return;
    }
    if (layer == value) return;
    layer = value;
    MarkDirty();
}

void PhysicsCollider::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (!enabled) world->Forget(this);
    MarkDirty();
}

// Ends the registration but keeps the object, which AddObject uses again.
void PhysicsCollider::RemoveObject() {
    if (!inWorld) return;
    world->RemoveObject(object.get());
    inWorld = false;
}

void PhysicsCollider::AddObject() {
    if (inWorld || !NeedsOwnObject()) return;
    if (!object) {
        object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setUserPointer(this);
        object->setUserIndex(ColliderObjectTag);
    }
    // Flags, pose and activation are set anew on each entry, since the body and the trigger flag
    // may have changed while the object was out. With a body the object is kinematic, because it
    // follows the body; without one it is static.
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setWorldTransform(ShapeTransform());
    object->forceActivationState(body && !body->IsSleeping() ? ACTIVE_TAG : ISLAND_SLEEPING);
    world->AddObject(object.get(), body == nullptr);
    inWorld = true;
}

void PhysicsCollider::SyncObject() {
    if (!inWorld) return;
    object->setWorldTransform(ShapeTransform());
    // A trigger sleeps with its body, so that a sleeping pair keeps its contact
    // without being tested again.
    if (body) object->forceActivationState(body->IsSleeping() ? ISLAND_SLEEPING : ACTIVE_TAG);
    // Setting the transform alone would leave the old bounds in the broadphase, and a query before
    // the next step would look for the object in its old place.
    world->dynamics->updateSingleAabb(object.get());
}

Bounds PhysicsCollider::WorldBounds() const {
    btVector3 mn, mx;
    // Computed from the shape and the current pose, so the result holds even while the collider is
    // out of the world or waiting in the dirty queue.
    ExactAabb(*shape, ShapeTransform(), mn, mx);
    return BoundsFromMinMax(mn, mx);
}

Vector3 PhysicsCollider::ClosestPoint(Vector3 worldPoint) const {
    btTransform frame = ShapeTransform();
    if (!valid) return FromBullet(frame.getOrigin());
    btVector3 p = frame.invXform(ToBullet(worldPoint));
    btVector3 q = p;
    switch (Type()) {
    case ShapeType::Box: {
        btVector3 half = ToBullet(AbsVector(std::get<BoxGeometry>(geometry).size) * 0.5f);
        // setMax raises each component to at least -half and setMin lowers it to at most half, so
        // together they clamp: with half 1, x = 3 becomes 1 and x = 0.5 stays.
        q.setMax(-half);
        q.setMin(half);
        break;
    }
    case ShapeType::Sphere: {
        float r = std::fabs(std::get<SphereGeometry>(geometry).radius);
        float len = p.length();
        // The test also keeps a zero length out of the division.
        if (len > r) q = p * (r / len);
        break;
    }
    case ShapeType::Capsule: {
        const auto& g = std::get<CapsuleGeometry>(geometry);
        float r = std::fabs(g.radius);
        // Half the distance between the cap centres, as in BuildShape. With height 2 and radius
        // 0.5 it is 0.5; a point 3 up the axis then has s = 0.5 and d = 2.5, and lands at 0.5 +
        // 0.5 = 1, the tip of the cap.
        float halfSegment = std::max(0.0f, std::fabs(g.height) * 0.5f - r);
        int axis = AxisIndex(g.axis);
        btVector3 s(0, 0, 0);
        s[axis] = std::clamp(p[axis], -halfSegment, halfSegment);
        btVector3 d = p - s;
        float len = d.length();
        if (len > r) q = s + d * (r / len);
        break;
    }
    case ShapeType::ConvexHull: {
        btSphereShape point(0.0f);
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depth;
        // The query point is a sphere of radius zero. The hull must be the second shape, because
        // Bullet reports the contact point on that one. Both transforms are in world space, so the
        // result needs no conversion.
        btGjkPairDetector gjk(&point, static_cast<const btConvexShape*>(shape.get()), &simplex, &depth);
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = btTransform(btQuaternion::getIdentity(), ToBullet(worldPoint));
        input.m_transformB = frame;
        btPointCollector out;
        gjk.getClosestPoints(input, out, nullptr);
        // A distance of zero or less means the point touches the hull or is inside it, and so is
        // its own closest point.
        if (!out.m_hasResult || out.m_distance <= 0.0f) return worldPoint;
        return FromBullet(out.m_pointInWorld);
    }
    case ShapeType::Mesh:
    case ShapeType::Heightfield:
        q = ClosestOnConcave(*static_cast<const btConcaveShape*>(shape.get()), p);
        break;
    }
    // An unchanged q means the point is in the solid, or on the surface of a concave shape.
    // Returning the input spares it the rounding of a trip through the local frame.
    if (q == p) return worldPoint;
    return FromBullet(frame * q);
}

Vector2 PhysicsCollider::TextureCoordAt(Vector3 worldPoint, int triangleIndex) const {
    if (!valid) return {};
    // Frame is used without the shape offset, so a heightfield's local x and z run from 0 to its
    // width and length. With 5 samples, 2 apart, the width is 8 and x = 2 gives 0.25.
    btVector3 p = Frame().invXform(ToBullet(worldPoint));
    if (const auto* field = std::get_if<HeightfieldGeometry>(&geometry)) {
        float width = (field->samplesX - 1) * field->cellSizeX;
        float length = (field->samplesZ - 1) * field->cellSizeZ;
        return {std::clamp(p.x() / width, 0.0f, 1.0f), std::clamp(p.z() / length, 0.0f, 1.0f)};
    }
    const auto* mesh = std::get_if<MeshGeometry>(&geometry);
    // The triangle's last index must exist: with 6 indices, triangle 1 needs entry 5 and passes,
    // while triangle 2 needs entry 8 and gets the default coordinate.
    if (!mesh || mesh->uv.empty() || triangleIndex < 0 ||
        static_cast<size_t>(triangleIndex) * 3 + 2 >= mesh->triangles.size())
        return {};
    int i0 = mesh->triangles[triangleIndex * 3], i1 = mesh->triangles[triangleIndex * 3 + 1],
        i2 = mesh->triangles[triangleIndex * 3 + 2];
    btVector3 a = ToBullet(mesh->vertices[i0]), b = ToBullet(mesh->vertices[i1]), c = ToBullet(mesh->vertices[i2]);
    // Barycentric weights of the point projected onto the triangle's plane.
    btVector3 v0 = b - a, v1 = c - a, v2 = p - a;
    float d00 = v0.dot(v0), d01 = v0.dot(v1), d11 = v1.dot(v1), d20 = v2.dot(v0), d21 = v2.dot(v1);
    float denom = d00 * d11 - d01 * d01;
    // denom is the square of twice the triangle's area. For a triangle with almost none the
    // weights would blow up, so the first corner's coordinate stands for all of it.
    if (std::fabs(denom) < 1e-12f) return mesh->uv[i0];
    float wb = (d11 * d20 - d01 * d21) / denom;
    float wc = (d00 * d21 - d01 * d20) / denom;
    // The weights add up to 1 but are not clamped, so a point slightly outside the triangle gets
    // coordinates extrapolated past its edge.
    float wa = 1.0f - wb - wc;
    return mesh->uv[i0] * wa + mesh->uv[i1] * wb + mesh->uv[i2] * wc;
}

float PhysicsCollider::Volume() const {
    if (!valid) return 0.0f;
    switch (Type()) {
    case ShapeType::Box: {
        Vector3 s = AbsVector(std::get<BoxGeometry>(geometry).size);
        return s.x * s.y * s.z;
    }
    case ShapeType::Sphere: {
        float r = std::fabs(std::get<SphereGeometry>(geometry).radius);
        return 4.0f / 3.0f * Mathf::PI * r * r * r;
    }
    case ShapeType::Capsule: {
        const auto& g = std::get<CapsuleGeometry>(geometry);
        float r = std::fabs(g.radius);
        // Length of the cylinder between the caps, which together make one full sphere: radius 0.5
        // and height 2 give a length of 1 and a volume of about 0.785 + 0.524 = 1.309.
        float h = std::max(0.0f, std::fabs(g.height) - 2.0f * r);
        return Mathf::PI * r * r * h + 4.0f / 3.0f * Mathf::PI * r * r * r;
    }
    case ShapeType::ConvexHull: {
        // Takes the volume of the hull's box along its local axes, which is an upper estimate: a
        // pyramid fills only a third of its box.
        btVector3 mn, mx;
        ExactAabb(*shape, btTransform::getIdentity(), mn, mx);
        btVector3 s = mx - mn;
        return s.x() * s.y() * s.z();
    }
    // These are surfaces and count as having no volume.
    case ShapeType::Mesh:
    case ShapeType::Heightfield: return 0.0f;
    }
    return 0.0f;
}

} // namespace engine
