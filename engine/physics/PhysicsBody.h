#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class btCompoundShape;
class btRigidBody;
class btTransform;

namespace engine {

class PhysicsCollider;
class PhysicsJoint;
class PhysicsWorld;

// A rigid body of a PhysicsWorld, made and destroyed by the world. Its shape is
// the set of enabled, solid colliders attached to it; trigger colliders follow
// it without taking part in its mass. Position and rotation are those of the
// body's own frame (the frame its colliders' local poses are given in), not of
// its centre of mass.
//
// Changes of mass, centre of mass, type (dynamic / kinematic) and colliders
// are made on the Bullet body in place: it is never taken out of the world,
// its contacts with others carry on, and setting a value it has does nothing.
//
// Angular velocities are rates, in radians per second (angles elsewhere are
// degrees).
class PhysicsBody {
public:
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    PhysicsWorld& World() const { return *world; }
    uint32_t Id() const { return id; }
    void* Owner() const { return owner; }
    void SetOwner(void* value) { owner = value; }

    // Dynamic, kinematic or static; may change at any time. Turning a body
    // kinematic stops it (velocities zero) until it is dynamic again.
    BodyType Type() const { return type; }
    void SetType(BodyType value);
    bool IsKinematic() const { return type == BodyType::Kinematic; }
    void SetKinematic(bool kinematic) { SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    float Mass() const { return mass; }
    void SetMass(float value);
    // Centre of mass in the body's frame: from the colliders (uniform density)
    // unless set.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass();
    Vector3 WorldCenterOfMass() const;
    // Principal moments of inertia (kg m^2) and the rotation of their axes in
    // the body's frame, from the colliders.
    Vector3 InertiaTensor() const;
    Quaternion InertiaTensorRotation() const;

    // Drag d slows the velocity by the factor 1 / (1 + d * dt) each step.
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    float MaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);
    CollisionDetectionMode DetectionMode() const { return detectionMode; }
    void SetDetectionMode(CollisionDetectionMode mode);
    BodyConstraints Constraints() const { return constraints; }
    void SetConstraints(BodyConstraints value);

    // Stored here; the Rigidbody's system shows InterpolatedPose on the
    // transform between fixed steps.
    bool IsInterpolated() const { return interpolated; }
    void SetInterpolated(bool value) { interpolated = value; }
    // The pose between the last two steps: alpha 0 is the pose before the last
    // step, 1 the pose after it. A teleport makes both the new pose.
    PhysicsPose InterpolatedPose(float alpha) const;

    // Softens this body's contacts as a spring of the given stiffness (N/m)
    // and damping (N s/m) in place of the world's error correction; both
    // must be positive. Bullet has no per-body iteration count.
    void SetContactSoftness(float stiffness, float damping);
    void ClearContactSoftness();
    bool HasContactSoftness() const;

    Vector3 Velocity() const;
    void SetVelocity(Vector3 value);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);
    // Velocity of the body's material at a world point.
    Vector3 PointVelocity(Vector3 worldPoint) const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // Teleports: the body is there at once, without sweeping through what lies
    // between, and its interpolation history restarts there.
    Vector3 Position() const;
    Quaternion Rotation() const;
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetPose(Vector3 position, Quaternion rotation);

    // Drives the body to this pose in the next step. A kinematic body gets the
    // velocity that takes it there and pushes dynamic bodies on its way; a
    // dynamic body is placed there.
    void MovePosition(Vector3 value);
    void MoveRotation(Quaternion value);

    // Collected until the next step, applied in it, then cleared. Only dynamic
    // bodies react; a call wakes the body.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    const std::vector<PhysicsCollider*>& Colliders() const { return colliders; }
    // The joints this body takes part in.
    const std::vector<PhysicsJoint*>& Joints() const { return joints; }

private:
    friend class PhysicsWorld;
    friend class PhysicsJoint;
    friend class PhysicsCollider;
    friend class PhysicsQuery;
    friend class ContactTracker;
    friend class PhysicsFilterAccess;

    PhysicsBody(PhysicsWorld& world, uint32_t id, BodyType type, Vector3 position, Quaternion rotation);

    void MarkDirty();
    void Rebuild();
    // Mass, inertia and centre of mass again for the same colliders.
    void UpdateMass();
    // Joints hold their anchors in the body's frame; they follow a moved centre of mass.
    void RefitJoints();
    void ComputeMassProperties();
    void ApplyMassProperties();
    void ApplyMotionSettings();
    void PreStep(float dt);
    void PostStep();
    void Accumulate(Vector3 value, ForceMode mode, Vector3& asForce, Vector3& asAcceleration, Vector3& asImpulse,
                    Vector3& asVelocityChange);
    void ApplyPendingForces(float dt);
    void ClampAngularVelocity();
    void SyncTriggers();
    void ClearHistory();
    btTransform UserTransform() const;
    void SetUserTransform(const btTransform& t);
    btTransform CenterOfMassFrame() const;
    // World transform of child i's shape.
    btTransform ChildTransform(size_t i) const;

    PhysicsWorld* world;
    uint32_t id;
    size_t slot = 0;      // index in the world's list
    size_t dirtySlot = 0; // index in the world's list of changed bodies, while dirty
    BodyType type;
    void* owner = nullptr;

    float mass = 1.0f;
    std::optional<Vector3> comOverride;
    Vector3 comPosition;
    Quaternion comRotation;
    Vector3 inertia{1.0f, 1.0f, 1.0f};
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool interpolated = false;
    float maxAngularVelocity = 7.0f;
    CollisionDetectionMode detectionMode = CollisionDetectionMode::Discrete;
    BodyConstraints constraints = BodyConstraints::None;

    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<PhysicsCollider*> colliders; // attached, in attach order
    std::vector<PhysicsCollider*> children;  // the compound's children, by child index
    // One convex collider in the centre-of-mass frame is the body's shape
    // itself: cheaper, and Bullet sweeps only convex shapes.
    bool direct = false;
    uint32_t layerBits = 0;                   // layers of the children
    uint32_t collideMask = 0;                 // layers the children collide with
    bool dirty = false;
    bool inWorld = false;
    // Asleep after the last step with its triggers and history in line: the
    // step's own pose work can skip it.
    bool resting = false;
    std::vector<PhysicsJoint*> joints;
    float dampingStep = -1.0f; // step the damping was converted for

    Vector3 force, torque, impulse, angularImpulse;
    Vector3 acceleration, angularAcceleration, velocityChange, angularVelocityChange;
    bool hasPendingForces = false;
    std::optional<Vector3> targetPosition;
    std::optional<Quaternion> targetRotation;

    PhysicsPose previousPose;
    Vector3 preStepVelocity;
};

} // namespace engine
