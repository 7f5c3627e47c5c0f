/*
 * Turns a joint's two stored frames into a Bullet constraint and moves it in and out of the
 * dynamics world. Build converts the frames to centre-of-mass space, lets the derived kind make
 * the constraint and adds it. Unbuild reverses that, and Build calls it first, so building again
 * replaces the old constraint.
 */
#include "engine/physics/PhysicsJoint.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

namespace engine {

PhysicsJoint::PhysicsJoint(PhysicsBody* a, PhysicsPose fa, PhysicsBody* b, PhysicsPose fb, bool collide)
    : bodyA(a), bodyB(b), frameA(fa), frameB(fb), collideConnected(collide) {
    frameA.rotation = frameA.rotation.Normalized();
    frameB.rotation = frameB.rotation.Normalized();
}

// Defined here, where btTypedConstraint is complete. It does not take the constraint out of the
// Bullet world, so Unbuild must come first.
PhysicsJoint::~PhysicsJoint() = default;

void PhysicsJoint::Build() {
    Unbuild();
    // Bullet puts a body's origin at its centre of mass: with an unrotated one at (0, 1, 0), an
    // anchor at (0, 3, 0) becomes (0, 2, 0).
    btTransform inA = bodyA->CenterOfMassFrame().inverse() * ToBullet(frameA.position, frameA.rotation);
    btTransform inB = ToBullet(frameB.position, frameB.rotation);
    if (bodyB) inB = bodyB->CenterOfMassFrame().inverse() * inB;
    constraint = MakeConstraint(*bodyA->rigid, inA, bodyB ? bodyB->rigid.get() : nullptr, inB);
    // Bullet's flag means the opposite: true turns off collisions between the linked bodies.
    world->dynamics->addConstraint(constraint.get(), !collideConnected);
    Joined(*world->dynamics);
}

void PhysicsJoint::Unbuild() {
    if (!constraint) return;
    Leaving(*world->dynamics);
    world->dynamics->removeConstraint(constraint.get());
    constraint.reset();
}

PointJoint::PointJoint(PhysicsBody* a, Vector3 anchorA, PhysicsBody* b, Vector3 anchorB, bool collide)
    : PhysicsJoint(a, {anchorA, Quaternion::Identity()}, b, {anchorB, Quaternion::Identity()}, collide) {}

std::unique_ptr<btTypedConstraint> PointJoint::MakeConstraint(btRigidBody& a, const btTransform& inA, btRigidBody* b,
                                                              const btTransform& inB) {
    if (!b) {
        // Bullet's one-body form pins the point where body A holds it now;
        // the world anchor is given separately.
        auto joint = std::make_unique<btPoint2PointConstraint>(a, inA.getOrigin());
        joint->setPivotB(inB.getOrigin());
        return joint;
    }
    return std::make_unique<btPoint2PointConstraint>(a, *b, inA.getOrigin(), inB.getOrigin());
}

FixedJoint::FixedJoint(PhysicsBody* a, PhysicsPose fa, PhysicsBody* b, PhysicsPose fb, bool collide)
    : PhysicsJoint(a, fa, b, fb, collide) {}

std::unique_ptr<btTypedConstraint> FixedJoint::MakeConstraint(btRigidBody& a, const btTransform& inA, btRigidBody* b,
                                                              const btTransform& inB) {
    // Bullet's shared fixed body sits at the world origin, so inB can stay a world frame.
    return std::make_unique<btFixedConstraint>(a, b ? *b : btTypedConstraint::getFixedBody(), inA, inB);
}

} // namespace engine
