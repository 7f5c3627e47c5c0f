#pragma once

#include "engine/physics/PhysicsJoint.h"

#include <memory>

namespace engine {

class TetherConstraint;
class TetherProjection;

// A rope between a point of body A and a point of body B (or a world point
// when body B is null): the two points may come no further apart than the
// length, and nothing holds them apart or turns either body. The length may
// change every step; a shorter length pulls the points in.
//
// The limit is hard (spring 0) or soft: beyond the length a spring (N/m) and
// damper (N s/m) pull the points back together. Projection moves the bodies
// back along the rope after a step that left them stretched more than the
// projection distance past the length (a hard limit seldom needs it).
//
// Mass scales multiply each body's inverse mass and inertia inside this joint
// only: a body with a larger scale gives way more, one with a smaller scale
// holds like a heavier body. Solver iterations: Bullet solves constraints a
// fixed number of rounds per step for the whole world and has no per-body
// counts; the joint takes the larger of its two bodies' counts and solves its
// own row that many times a step (spread over the world's rounds, so never
// fewer than the world gives every other constraint).
class TetherJoint : public PhysicsJoint {
public:
    TetherJoint(PhysicsBody* bodyA, Vector3 anchorA, PhysicsBody* bodyB, Vector3 anchorB, float length,
                bool collideConnected = true);
    ~TetherJoint() override;

    float Length() const { return length; }
    // Metres, clamped to 0 or more; takes effect at the next step.
    void SetLength(float metres);

    float Spring() const { return spring; }
    float Damper() const { return damper; }
    // A spring of 0 (or less) is a hard limit; the damper then does nothing.
    void SetLimitSpring(float springNewtonsPerMetre, float damperNewtonSecondsPerMetre);

    bool Projects() const { return projection; }
    float ProjectionDistance() const { return projectionDistance; }
    void SetProjection(bool on, float distance = 0.1f);

    float MassScaleA() const { return massScaleA; }
    float MassScaleB() const { return massScaleB; }
    // Scales of 0 or less, or not finite, are taken as 1.
    void SetMassScales(float a, float b);

    int SolverIterationsA() const { return iterationsA; }
    int SolverIterationsB() const { return iterationsB; }
    // Rounds a step for each body's side (1 or more; 0 keeps the world's count).
    void SetSolverIterations(int bodyA, int bodyB);

    // The world positions of the two anchors now, and their distance.
    Vector3 WorldAnchorA() const;
    Vector3 WorldAnchorB() const;
    float Distance() const;
    // Force the rope pulled with in the last step (newtons; 0 when slack).
    float Tension() const;

private:
    friend class TetherConstraint;
    friend class TetherProjection;

    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, const btTransform& frameInA, btRigidBody* b,
                                                      const btTransform& frameInB) override;
    void Joined(btDiscreteDynamicsWorld& dynamics) override;
    void Leaving(btDiscreteDynamicsWorld& dynamics) override;

    float length;
    float spring = 0;
    float damper = 0;
    bool projection = false;
    float projectionDistance = 0.1f;
    float massScaleA = 1;
    float massScaleB = 1;
    int iterationsA = 0;
    int iterationsB = 0;
    std::unique_ptr<TetherProjection> projector;
};

} // namespace engine
