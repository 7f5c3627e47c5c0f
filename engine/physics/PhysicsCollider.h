#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;
class btStridingMeshInterface;
class btTransform;
struct btTriangleInfoMap;
class btVector3;

namespace engine {

class PhysicsBody;
class PhysicsWorld;
class TerrainEdgeMap;

// A shape in a PhysicsWorld, made and destroyed by the world. Attached to a
// body it moves with it at a local pose (several colliders on one body make a
// compound); without a body it is static and its pose is a world pose.
// Mesh and heightfield colliders belong on static or kinematic bodies, or on
// none.
class PhysicsCollider {
public:
    ~PhysicsCollider();
    PhysicsCollider(const PhysicsCollider&) = delete;
    PhysicsCollider& operator=(const PhysicsCollider&) = delete;

    PhysicsWorld& World() const { return *world; }
    uint32_t Id() const { return id; }
    void* Owner() const { return owner; }
    void SetOwner(void* value) { owner = value; }

    ShapeType Type() const { return static_cast<ShapeType>(geometry.index()); }
    const ColliderGeometry& Geometry() const { return geometry; }
    // False when the geometry was rejected (logged at creation); such a
    // collider touches nothing.
    bool IsValid() const { return valid; }

    PhysicsBody* Body() const { return body; }
    // Moves the collider to a body (or to none: static) at a pose relative to
    // it (to the world without a body).
    void AttachTo(PhysicsBody* newBody, Vector3 localPosition, Quaternion localRotation);
    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalPose(Vector3 position, Quaternion rotation);
    Vector3 Position() const;
    Quaternion Rotation() const;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    int Layer() const { return layer; }
    void SetLayer(int value);
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    const PhysicsMaterial& Material() const { return material; }
    void SetMaterial(const PhysicsMaterial& value) { material = value; }

    // World-space axis-aligned bounds.
    Bounds WorldBounds() const;
    // The point of the collider nearest to a world point: the point itself
    // when it lies inside a box, sphere, capsule or convex hull; the nearest
    // surface point of a mesh or heightfield.
    Vector3 ClosestPoint(Vector3 worldPoint) const;

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;
    friend class PhysicsQuery;
    friend class ContactTracker;
    friend class PhysicsFilterAccess;

    PhysicsCollider(PhysicsWorld& world, uint32_t id, ColliderGeometry geometry);

    void BuildShape();
    bool NeedsOwnObject() const { return enabled && (body == nullptr || trigger); }
    void RemoveObject();
    void AddObject();
    void MarkDirty();
    void SyncObject();
    // The collider's frame in world space.
    btTransform Frame() const;
    // Shape frame in world space (the collider's frame plus the shape's own offset).
    btTransform ShapeTransform() const;
    // Shape frame relative to the collider's frame.
    btTransform ShapeOffset() const;
    Vector2 TextureCoordAt(Vector3 worldPoint, int triangleIndex) const;
    float Volume() const;

    PhysicsWorld* world;
    uint32_t id;
    size_t slot = 0;      // index in the world's list
    size_t dirtySlot = 0; // index in the world's list of changed colliders, while dirty
    ColliderGeometry geometry;
    bool valid = true;
    void* owner = nullptr;

    PhysicsBody* body = nullptr;
    Vector3 localPosition;
    Quaternion localRotation;
    bool trigger = false;
    int layer = 0;
    bool enabled = true;
    PhysicsMaterial material;

    std::unique_ptr<btStridingMeshInterface> meshInterface;
    std::unique_ptr<btCollisionShape> shape;
    Vector3 shapeOffset; // heightfields: the engine's field is centred on its bounds
    std::unique_ptr<btCollisionObject> object; // static, or a trigger following its body
    // Meshes and heightfields: which triangle edges are shared, so that a contact on an
    // inner edge gets the face's normal (no kicks where triangles meet). Bullet finds the
    // map through a contact's collision object, which for a body's collider is the body's
    // compound; edgeProxy is a bare object holding this shape to hand it in its place.
    std::unique_ptr<btTriangleInfoMap> edgeInfo;
    std::unique_ptr<TerrainEdgeMap> terrainEdges; // heightfields: in place of edgeInfo
    std::unique_ptr<btCollisionObject> edgeProxy;
    bool inWorld = false;
    bool dirty = false;
    bool destroyed = false;
};

} // namespace engine
