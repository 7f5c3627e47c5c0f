#pragma once

#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <functional>
#include <memory>

class btDiscreteDynamicsWorld;
class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class PhysicsBody;
class PhysicsWorld;

// A joint between two bodies of a world, or between a body and the world
// itself (body B null). Each side's frame is kept in that body's own frame
// (the frame its colliders' local poses are given in; the world's for a
// missing body B), so the joint holds where it was put when a body changes
// mass, centre of mass or colliders. It lives in the world's registry: when
// either body is destroyed the joint goes first (its removed callback runs,
// then it is freed), before Bullet lets go of the body.
//
// Kinds of joint derive from it and make the Bullet constraint; PointJoint
// and FixedJoint are the simple ones.
class PhysicsJoint {
public:
    virtual ~PhysicsJoint();
    PhysicsJoint(const PhysicsJoint&) = delete;
    PhysicsJoint& operator=(const PhysicsJoint&) = delete;

    // Null until the world has taken the joint.
    PhysicsWorld* World() const { return world; }
    uint32_t Id() const { return id; }
    PhysicsBody* BodyA() const { return bodyA; }
    PhysicsBody* BodyB() const { return bodyB; }
    const PhysicsPose& FrameA() const { return frameA; }
    const PhysicsPose& FrameB() const { return frameB; }
    // Whether the two bodies still collide with each other.
    bool CollideConnected() const { return collideConnected; }

    // Runs when the world removes the joint because one of its bodies goes,
    // or when it is destroyed, just before the joint is freed.
    void SetOnRemoved(std::function<void(PhysicsJoint&)> callback) { onRemoved = std::move(callback); }

protected:
    PhysicsJoint(PhysicsBody* bodyA, PhysicsPose frameA, PhysicsBody* bodyB, PhysicsPose frameB,
                 bool collideConnected);

    // The constraint for frames given in the bodies' centre-of-mass frames
    // (b null: frameB is a world frame). Called again whenever a centre of
    // mass moves.
    virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, const btTransform& frameInA,
                                                              btRigidBody* b, const btTransform& frameInB) = 0;
    // The constraint while the joint is in a world.
    btTypedConstraint* Constraint() const { return constraint.get(); }
    // After the constraint joined the Bullet world, and before it leaves it:
    // for kinds that also keep work of their own in the world (actions).
    virtual void Joined(btDiscreteDynamicsWorld& /*dynamics*/) {}
    virtual void Leaving(btDiscreteDynamicsWorld& /*dynamics*/) {}

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;

    // Makes the constraint anew for the bodies' current centres of mass.
    void Build();
    void Unbuild();

    PhysicsWorld* world = nullptr;
    uint32_t id = 0;
    size_t slot = 0; // index in the world's list
    PhysicsBody* bodyA;
    PhysicsBody* bodyB;
    PhysicsPose frameA;
    PhysicsPose frameB;
    bool collideConnected;
    std::unique_ptr<btTypedConstraint> constraint;
    std::function<void(PhysicsJoint&)> onRemoved;
    bool removing = false;
};

// Holds one point of body A on one point of body B (or of the world): the
// bodies turn freely about it.
class PointJoint : public PhysicsJoint {
public:
    PointJoint(PhysicsBody* bodyA, Vector3 anchorA, PhysicsBody* bodyB, Vector3 anchorB,
               bool collideConnected = false);

private:
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, const btTransform& frameInA, btRigidBody* b,
                                                      const btTransform& frameInB) override;
};

// Holds frame A of body A on frame B of body B (or of the world): no relative
// motion at all.
class FixedJoint : public PhysicsJoint {
public:
    FixedJoint(PhysicsBody* bodyA, PhysicsPose frameA, PhysicsBody* bodyB, PhysicsPose frameB,
               bool collideConnected = false);

private:
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, const btTransform& frameInA, btRigidBody* b,
                                                      const btTransform& frameInB) override;
};

} // namespace engine
