#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <optional>

namespace engine {

class PhysicsBody;
class PhysicsSystem;

enum class RigidbodyInterpolation { None = 0, Interpolate = 1 };

// A rigid body for its object. The colliders on the object and on its
// children (down to the next Rigidbody) make its shape; without colliders it
// still falls and takes forces.
//
// The body is in the simulation while the component is enabled and its object
// active; it starts at rest at the transform's pose. A dynamic body writes its
// pose to the transform after every fixed step; moving the transform from code
// teleports it. A kinematic body follows its transform (moved by code, or by a
// moving parent): each fixed step it is driven to the transform's pose, with
// the velocity that takes it there, and pushes dynamic bodies on the way.
//
// Settings made while the body is out of the simulation are kept and used when
// it comes back; velocities, forces and moves then do nothing.
//
// Angular velocities are rates in radians per second (angles elsewhere are
// degrees).
class Rigidbody : public Component, private Transform::Observer {
public:
    float Mass() const { return mass; }
    // Kilograms; values below 1e-7 count as 1e-7.
    void SetMass(float value);
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    // A kinematic body is moved only by its transform and MovePosition /
    // MoveRotation; turning it kinematic stops it.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    // Interpolate: between fixed steps (from the end of the frame's steps to
    // the start of the next frame) the transform shows the pose between the
    // body's last two steps, so a moving body moves in every rendered frame;
    // FixedUpdate and Position() see the simulated pose.
    RigidbodyInterpolation Interpolation() const { return interpolation; }
    void SetInterpolation(RigidbodyInterpolation value);
    CollisionDetectionMode CollisionDetection() const { return collisionDetectionMode; }
    void SetCollisionDetection(CollisionDetectionMode value);
    BodyConstraints Constraints() const { return constraints; }
    void SetConstraints(BodyConstraints value);

    // Centre of mass in the object's frame: from the colliders unless set.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass();
    Vector3 WorldCenterOfMass() const;

    Vector3 Velocity() const;
    void SetVelocity(Vector3 value);
    // Radians per second.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);
    // Velocity of the body's material at a world point.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // Collected until the next fixed step, applied in it once, then cleared.
    // Only dynamic bodies react; a call wakes the body.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // A force in the object's own axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // Drives the body to this pose in the next fixed step (a kinematic body
    // sweeps there and pushes what it meets); the transform follows after it.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // The body's pose. Setting it is a teleport: body and transform are there
    // at once, nothing in between is touched.
    Vector3 Position() const;
    Quaternion Rotation() const;
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);

    // The simulated body while it is in the simulation, else null.
    PhysicsBody* Body() const { return body; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v.Field("mass", mass);
        v.Field("drag", drag);
        v.Field("angularDrag", angularDrag);
        v.Field("useGravity", useGravity);
        v.Field("isKinematic", isKinematic);
        v.Field("interpolation", interpolation);
        v.Field("collisionDetectionMode", collisionDetectionMode);
        v.Field("constraints", constraints);
        // Absent: the colliders' own centre.
        v.Field("centerOfMass", centerOfMass);
    }

private:
    friend class PhysicsSystem;

    // Pushes every setting to the body.
    void ApplySettings();
    void OnTransformChanged(Transform& transform) override;
    BodyType Type() const { return isKinematic ? BodyType::Kinematic : BodyType::Dynamic; }

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    BodyConstraints constraints = BodyConstraints::None;
    std::optional<Vector3> centerOfMass;

    PhysicsBody* body = nullptr;
    PhysicsSystem* system = nullptr; // while in the simulation
    int slot = -1;              // index in the system's list
    int movedSlot = -1;         // index in the system's list of moved bodies
    uint32_t seenChange = 0;    // transform change count the body is in line with
    bool moveRequested = false; // MovePosition / MoveRotation since the last step
    bool awakeLastStep = false;
};

} // namespace engine
