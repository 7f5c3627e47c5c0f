#include "engine/physics/TetherJoint.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBody.h"

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/ConstraintSolver/btSolverBody.h>
#include <BulletDynamics/Dynamics/btActionInterface.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below this the two anchors have no direction between them: nothing is solved.
constexpr btScalar MinDirectionLength = 1e-4f;
// Most a hard rope's stretch is taken out in one step (metres): a length cut
// at once closes over a few steps instead of jerking the bodies.
constexpr btScalar MaxHardCorrection = 0.1f;
// Share of the last step's impulse applied before the first round.
constexpr btScalar WarmStart = 1.0f;

btVector3 SolverLinear(const btSolverBody& s) {
    return s.m_linearVelocity + s.m_externalForceImpulse + s.m_deltaLinearVelocity;
}
btVector3 SolverAngular(const btSolverBody& s) {
    return s.m_angularVelocity + s.m_externalTorqueImpulse + s.m_deltaAngularVelocity;
}

} // namespace

// The rope's row. A hard rope with equal mass scales is one of Bullet's own
// rows (one-sided: it only pulls), iterated with the contacts and the other
// joints for as many rounds as the joint asks. A soft rope, or one with mass
// scales, is solved by the joint itself once a step, exactly for its two
// bodies, from the solver's velocities: Bullet's rows take each body's real
// inverse mass and apply a constraint force mixing that does not converge
// for a spring this soft.
class TetherConstraint : public btTypedConstraint {
public:
    TetherConstraint(TetherJoint& owner, btRigidBody& a, const btVector3& pivotA, btRigidBody& b,
                     const btVector3& pivotB, bool worldAnchor)
        : btTypedConstraint(POINT2POINT_CONSTRAINT_TYPE, a, b), joint(owner), pivotInA(pivotA), pivotInB(pivotB),
          anchoredToWorld(worldAnchor) {
        enableFeedback(true);
    }

    void getInfo1(btConstraintInfo1* info) override {
        Prepare();
        info->m_numConstraintRows = rowMode ? 1 : 0;
        info->nub = 0;
    }

    void getInfo2(btConstraintInfo2* info) override {
        if (!rowMode) return;
        for (int k = 0; k < 3; ++k) {
            info->m_J1linearAxis[k] = normal[k];
            info->m_J1angularAxis[k] = rA.cross(normal)[k];
            if (info->m_J2linearAxis) info->m_J2linearAxis[k] = -normal[k];
            if (info->m_J2angularAxis) info->m_J2angularAxis[k] = -rB.cross(normal)[k];
        }
        btScalar fps = info->fps;
        // Stretch is taken out after the step by moving the bodies back
        // (TetherProjection): a correcting velocity here would stay in the
        // bodies and swing them ever higher.
        btScalar error = stretch > 0 ? 0 : fps * stretch;
        info->m_constraintError[0] = error;
        info->m_lowerLimit[0] = 0;
        info->m_upperLimit[0] = SIMD_INFINITY;
        rowStep = fps > 0 ? 1 / fps : 0;
    }
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

    void solveConstraintObsolete(btSolverBody& bodyA, btSolverBody& bodyB, btScalar timeStep) override {
        if (!active || timeStep <= 0) return;
        if (firstRound) {
            firstRound = false;
            if (warm > 0) Apply(bodyA, bodyB, warm);
            accumulated = warm;
        }
        for (int i = 0; i < passes; ++i) SolvePass(bodyA, bodyB, timeStep);
        lastImpulse = accumulated;
        lastStep = timeStep;
    }

    btVector3 WorldA() const { return m_rbA.getCenterOfMassTransform() * pivotInA; }
    btVector3 WorldB() const {
        return anchoredToWorld ? pivotInB : m_rbB.getCenterOfMassTransform() * pivotInB;
    }
    float Tension() const {
        if (wasRowMode) return rowStep > 0 ? float(getAppliedImpulse() / rowStep) : 0.0f;
        return lastStep > 0 ? float(lastImpulse / lastStep) : 0.0f;
    }

    TetherJoint& joint;
    btVector3 pivotInA;
    btVector3 pivotInB;
    bool anchoredToWorld;

private:
    // Once a step, before the rounds: the rope's geometry at the start of it.
    void Prepare() {
        wasRowMode = false;
        btVector3 pa = WorldA();
        btVector3 pb = WorldB();
        btVector3 d = pb - pa;
        btScalar dist = d.length();
        firstRound = true;
        warm = 0;
        accumulated = 0;
        rowMode = false;
        active = dist > MinDirectionLength;
        if (!active) {
            lastImpulse = 0;
            return;
        }
        normal = d / dist;
        stretch = dist - btScalar(joint.length);
        soft = joint.spring > 0;
        rA = pa - m_rbA.getCenterOfMassPosition();
        rB = anchoredToWorld ? btVector3(0, 0, 0) : pb - m_rbB.getCenterOfMassPosition();
        rowMode = !soft && joint.massScaleA == 1 && joint.massScaleB == 1;
        int want = std::max(joint.iterationsA, joint.iterationsB);
        setOverrideNumSolverIterations(want > 0 ? want : -1);
        if (rowMode) {
            active = false; // nothing for the joint's own pass
            wasRowMode = true;
            return;
        }
        // A soft rope pulls only when stretched; a hard one also looks one
        // step ahead so a rope about to go taut stops exactly at its length.
        if (soft && stretch <= 0) {
            active = false;
            lastImpulse = 0;
            return;
        }
        scaleA = m_rbA.getInvMass() > 0 ? btScalar(joint.massScaleA) : 0;
        scaleB = (!anchoredToWorld && m_rbB.getInvMass() > 0) ? btScalar(joint.massScaleB) : 0;
        btVector3 crossA = rA.cross(normal);
        btVector3 crossB = rB.cross(normal);
        angularA = m_rbA.getInvInertiaTensorWorld() * crossA * scaleA;
        angularB = anchoredToWorld ? btVector3(0, 0, 0) : m_rbB.getInvInertiaTensorWorld() * crossB * scaleB;
        btScalar k = m_rbA.getInvMass() * scaleA + crossA.dot(angularA);
        if (!anchoredToWorld) k += m_rbB.getInvMass() * scaleB + crossB.dot(angularB);
        if (k <= SIMD_EPSILON) {
            active = false;
            lastImpulse = 0;
            return;
        }
        invK = 1 / k;
        effK = k;
        // Warm start only a rope that was and still is pulling.
        if (stretch > 0 && lastImpulse > 0) warm = lastImpulse * WarmStart;
        passes = 1;
        lastImpulse = 0;
    }

    // Rate at which the rope stretches (m/s) with the solver's velocities now.
    btScalar StretchRate(const btSolverBody& a, const btSolverBody& b) const {
        btVector3 va = SolverLinear(a) + SolverAngular(a).cross(rA);
        btVector3 vb(0, 0, 0);
        if (!anchoredToWorld) vb = SolverLinear(b) + SolverAngular(b).cross(rB);
        return normal.dot(vb - va);
    }

    void Apply(btSolverBody& a, btSolverBody& b, btScalar impulse) {
        if (scaleA > 0) a.internalApplyImpulse(normal * (m_rbA.getInvMass() * scaleA), angularA, impulse);
        if (scaleB > 0) b.internalApplyImpulse(-normal * (m_rbB.getInvMass() * scaleB), -angularB, impulse);
    }

    void SolvePass(btSolverBody& a, btSolverBody& b, btScalar h) {
        btScalar rate = StretchRate(a, b);
        btScalar delta;
        if (soft) {
            // Implicit spring-damper beyond the length.
            btScalar ks = joint.spring;
            btScalar cs = std::max(0.0f, joint.damper);
            btScalar denom = cs + h * ks;
            btScalar beta = h * ks / denom;
            btScalar gamma = 1 / (h * denom);
            delta = (rate + beta / h * stretch - gamma * accumulated) / (effK + gamma);
        } else {
            // Slack may close within this step; stretch goes after the step.
            btScalar bias = stretch < 0 ? stretch / h : 0;
            delta = (rate + bias) * invK;
        }
        btScalar total = std::max(btScalar(0), accumulated + delta);
        delta = total - accumulated;
        accumulated = total;
        if (delta != 0) Apply(a, b, delta);
    }

    btVector3 normal{0, 1, 0};
    btVector3 rA{0, 0, 0};
    btVector3 rB{0, 0, 0};
    btVector3 angularA{0, 0, 0};
    btVector3 angularB{0, 0, 0};
    btScalar scaleA = 1;
    btScalar scaleB = 1;
    btScalar stretch = 0;
    btScalar invK = 0;
    btScalar effK = 0;
    btScalar accumulated = 0;
    btScalar warm = 0;
    btScalar lastImpulse = 0;
    btScalar lastStep = 0;
    int passes = 1;
    btScalar rowStep = 0;
    bool rowMode = false;
    bool wasRowMode = false;
    bool soft = false;
    bool active = false;
    bool firstRound = true;
};

// After each step's integration: moves back bodies the step left stretched,
// a hard rope's to its length, a projected soft rope's to the projection
// distance past it (translation only; velocities are kept but for the part
// that would stretch the rope further).
class TetherProjection : public btActionInterface {
public:
    TetherProjection(TetherJoint& owner) : joint(owner) {}

    void updateAction(btCollisionWorld*, btScalar) override {
        auto* c = static_cast<TetherConstraint*>(joint.Constraint());
        bool hard = joint.spring <= 0;
        if (!c || (!hard && !joint.projection)) return;
        btVector3 pa = c->WorldA();
        btVector3 pb = c->WorldB();
        btVector3 d = pb - pa;
        btScalar dist = d.length();
        btScalar allowed = hard ? 0 : btScalar(joint.projectionDistance);
        btScalar excess = dist - btScalar(joint.length) - allowed;
        if (dist <= MinDirectionLength || excess <= 0) return;
        if (hard) excess = std::min(excess, MaxHardCorrection);
        btVector3 n = d / dist;
        btRigidBody& a = c->getRigidBodyA();
        btRigidBody* b = c->anchoredToWorld ? nullptr : &c->getRigidBodyB();
        btScalar wa = a.getInvMass() > 0 ? a.getInvMass() * joint.massScaleA : 0;
        btScalar wb = (b && b->getInvMass() > 0) ? b->getInvMass() * joint.massScaleB : 0;
        btScalar sum = wa + wb;
        if (sum <= 0) return;
        if (wa > 0) Move(a, n * (excess * wa / sum), n);
        if (wb > 0) Move(*b, -n * (excess * wb / sum), -n);
    }
    void debugDraw(btIDebugDraw*) override {}

private:
    // Moves a body by offset and drops its velocity along away (pointing
    // toward the other end) when it is moving away from it.
    static void Move(btRigidBody& body, const btVector3& offset, const btVector3& toward) {
        btTransform t = body.getWorldTransform();
        t.setOrigin(t.getOrigin() + offset);
        body.setWorldTransform(t);
        body.setInterpolationWorldTransform(t);
        btVector3 v = body.getLinearVelocity();
        btScalar along = v.dot(toward);
        if (along < 0) body.setLinearVelocity(v - toward * along);
    }

    TetherJoint& joint;
};

TetherJoint::TetherJoint(PhysicsBody* a, Vector3 anchorA, PhysicsBody* b, Vector3 anchorB, float metres,
                         bool collide)
    : PhysicsJoint(a, {anchorA, Quaternion::Identity()}, b, {anchorB, Quaternion::Identity()}, collide),
      length(std::isfinite(metres) ? std::max(0.0f, metres) : 0.0f) {}

TetherJoint::~TetherJoint() = default;

void TetherJoint::SetLength(float metres) {
    if (!std::isfinite(metres)) return;
    length = std::max(0.0f, metres);
}

void TetherJoint::SetLimitSpring(float s, float d) {
    spring = std::isfinite(s) ? std::max(0.0f, s) : 0.0f;
    damper = std::isfinite(d) ? std::max(0.0f, d) : 0.0f;
}

void TetherJoint::SetProjection(bool on, float distance) {
    projection = on;
    projectionDistance = std::isfinite(distance) ? std::max(0.0f, distance) : 0.1f;
}

void TetherJoint::SetMassScales(float a, float b) {
    massScaleA = (std::isfinite(a) && a > 0) ? a : 1.0f;
    massScaleB = (std::isfinite(b) && b > 0) ? b : 1.0f;
}

void TetherJoint::SetSolverIterations(int a, int b) {
    iterationsA = std::max(0, a);
    iterationsB = std::max(0, b);
}

Vector3 TetherJoint::WorldAnchorA() const {
    return BodyA()->Position() + BodyA()->Rotation() * FrameA().position;
}

Vector3 TetherJoint::WorldAnchorB() const {
    if (!BodyB()) return FrameB().position;
    return BodyB()->Position() + BodyB()->Rotation() * FrameB().position;
}

float TetherJoint::Distance() const { return (WorldAnchorB() - WorldAnchorA()).Magnitude(); }

float TetherJoint::Tension() const {
    auto* c = static_cast<TetherConstraint*>(Constraint());
    return c ? c->Tension() : 0.0f;
}

std::unique_ptr<btTypedConstraint> TetherJoint::MakeConstraint(btRigidBody& a, const btTransform& inA, btRigidBody* b,
                                                               const btTransform& inB) {
    if (!b) {
        return std::make_unique<TetherConstraint>(*this, a, inA.getOrigin(), btTypedConstraint::getFixedBody(),
                                                  inB.getOrigin(), true);
    }
    return std::make_unique<TetherConstraint>(*this, a, inA.getOrigin(), *b, inB.getOrigin(), false);
}

void TetherJoint::Joined(btDiscreteDynamicsWorld& dynamics) {
    projector = std::make_unique<TetherProjection>(*this);
    dynamics.addAction(projector.get());
}

void TetherJoint::Leaving(btDiscreteDynamicsWorld& dynamics) {
    if (projector) dynamics.removeAction(projector.get());
    projector.reset();
}

} // namespace engine
