/*
 * Checks bodies against results worked out by hand: forces, kinematic moves, interpolation, mass
 * properties, destruction and fast motion. Bodies and colliders are created through a
 * PhysicsWorld, and most effects show only after world.Step, so the tests set something up, step
 * and then compare. A step is 0.02 s, which the expected numbers rely on. Tests that need
 * undisturbed motion switch gravity off, some of them through the Weightless fixture.
 */
#include "PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

struct Weightless : testing::Test {
    Weightless() { world.SetGravity({}); }
    // A solid sphere that keeps the spin it is given: without angular drag, and with the limit
    // raised to 1000 rad/s, the 22 rad/s reached below is not cut.
    PhysicsBody* Ball(float mass, Vector3 position = {}) {
        PhysicsBody* b = world.CreateBody(BodyType::Dynamic, position);
        world.CreateCollider(SphereGeometry{0.5f}, b);
        b->SetMass(mass);
        b->SetAngularDrag(0);
        b->SetMaxAngularVelocity(1000);
        return b;
    }
    PhysicsWorld world;
};

} // namespace

TEST_F(Weightless, ForcesWaitForTheStepAndAreClearedAfterIt) {
    struct Case {
        ForceMode mode;
        float expected; // velocity after one step of a 4 N-like push on 2 kg
    };
    // With a 0.02 s step the expected speeds are 0.04, 0.08, 2 and 4 m/s: the first and third
    // modes divide by the mass, the first two multiply by the step.
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2 * Step},
        {ForceMode::Acceleration, 4.0f * Step},
        {ForceMode::Impulse, 4.0f / 2},
        {ForceMode::VelocityChange, 4.0f},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Each ball starts 10 m from the last, so they cannot touch while all stay in the same
        // world.
        PhysicsBody* b = Ball(2.0f, {x += 10.0f, 0, 0});
        b->AddForce({4, 0, 0}, c.mode);
        EXPECT_EQ(b->Velocity().x, 0.0f);
        world.Step(Step);
        EXPECT_NEAR(b->Velocity().x, c.expected, 1e-5f);
        // A second step without a new push must leave the speed alone; a force still stored would
        // add to it again.
        world.Step(Step);
        EXPECT_NEAR(b->Velocity().x, c.expected, 1e-5f);
    }
}

TEST_F(Weightless, ForceAtAPointPushesAndTurnsTorqueModesIgnoreOrUseInertia) {
    // Solid sphere, r = 0.5, m = 1: I = 0.4 m r^2 = 0.1.
    PhysicsBody* b = Ball(1.0f, {3, 0, 0});
    // The force comes first, then the world point, 1 m along x from the centre. The arm crossed
    // with the impulse is (0, -1, 0), and divided by I = 0.1 that makes -10 rad/s about y.
    b->AddForceAtPosition({0, 0, 1}, {4, 0, 0}, ForceMode::Impulse);
    world.Step(Step);
    ExpectNear(b->Velocity(), {0, 0, 1}, 1e-5f);
    ExpectNear(b->AngularVelocity(), Vector3::Cross({1, 0, 0}, {0, 0, 1}) / 0.1f, 1e-3f);
    // A point moves at v + w x r: (0, 0, 1) + (-10, 0, 0) = (-10, 0, 1).
    ExpectNear(b->PointVelocity(b->Position() + Vector3{0, 0, 1}),
               Vector3{0, 0, 1} + Vector3::Cross({0, -10, 0}, {0, 0, 1}), 1e-3f);

    PhysicsBody* spun = Ball(1.0f, {10, 0, 0});
    spun->AddTorque({0, 2, 0}, ForceMode::Impulse);        // 2 / I = 20 rad/s
    spun->AddTorque({0, 1, 0}, ForceMode::VelocityChange); // + 1 rad/s
    spun->AddTorque({0, 50, 0}, ForceMode::Acceleration);  // + 50 * dt = 1 rad/s
    world.Step(Step);
    EXPECT_NEAR(spun->AngularVelocity().y, 22.0f, 1e-3f);

    // The lower limit takes hold in the next step and cuts 22 rad/s to 7.
    spun->SetMaxAngularVelocity(7.0f);
    world.Step(Step);
    EXPECT_NEAR(spun->AngularVelocity().Magnitude(), 7.0f, 1e-4f);
}

TEST(PhysicsBody, KinematicSwitchFreezesAFallingBodyAndReleaseResumesTheFall) {
    PhysicsWorld world;
    PhysicsBody* b = world.CreateBody(BodyType::Dynamic, {0, 10, 0});
    world.CreateCollider(BoxGeometry{}, b);
    Steps(world, 10);
    ASSERT_LT(b->Velocity().y, -1.0f);
    b->SetKinematic(true);
    Vector3 frozenAt = b->Position();
    b->AddForce({0, 1000, 0}); // ignored while kinematic
    Steps(world, 50);
    EXPECT_EQ(b->Position(), frozenAt);
    EXPECT_EQ(b->Velocity(), Vector3{});
    b->SetKinematic(false);
    Steps(world, 10);
    EXPECT_LT(b->Position().y, frozenAt.y - 0.1f);
    // The fall restarts from rest: 10 steps give 9.81 * 0.2 = 1.96 m/s. Had the speed from before
    // the freeze survived, it would be about twice that, and the ignored force would show here as
    // well.
    EXPECT_NEAR(b->Velocity().y, -9.81f * 10 * Step, 0.05f);
}

TEST(PhysicsBody, KinematicMoveTakesTheBodyThereWithVelocityAndPushesOthers) {
    PhysicsWorld world;
    world.SetGravity({});
    PhysicsBody* pusher = world.CreateBody(BodyType::Kinematic, {0, 0, 0});
    world.CreateCollider(BoxGeometry{}, pusher);
    PhysicsBody* crate = world.CreateBody(BodyType::Dynamic, {1.6f, 0, 0});
    world.CreateCollider(BoxGeometry{}, crate);

    pusher->MovePosition({0.1f, 0, 0});
    // The move is only a target until the step, which then reports the speed needed to get there:
    // 0.1 m / 0.02 s = 5 m/s.
    EXPECT_EQ(pusher->Position(), Vector3{});
    world.Step(Step);
    ExpectNear(pusher->Position(), {0.1f, 0, 0}, 1e-6f);
    ExpectNear(pusher->Velocity(), {0.1f / Step, 0, 0}, 1e-3f);
    for (int i = 2; i <= 20; ++i) {
        // The cubes are 1 m wide and start 0.6 m apart, so contact comes after about six moves. At
        // x = 2 the pusher's front face is at 2.5, which puts a crate in front of it near 3.
        pusher->MovePosition({0.1f * i, 0, 0});
        world.Step(Step);
    }
    ExpectNear(pusher->Position(), {2, 0, 0}, 1e-5f);
    EXPECT_GT(crate->Position().x, 2.9f); // shoved ahead, not passed through
}

TEST(PhysicsBody, TeleportRestartsInterpolationWhileStepsBlendThePoses) {
    PhysicsWorld world;
    world.SetGravity({});
    PhysicsBody* b = world.CreateBody(BodyType::Dynamic, {0, 0, 0});
    world.CreateCollider(SphereGeometry{}, b);
    b->SetInterpolated(true);
    EXPECT_TRUE(b->IsInterpolated());
    b->SetVelocity({10, 0, 0});
    world.Step(Step);
    // 0 asks for the pose before the last step and 1 for the pose after it; 10 m/s over 0.02 s
    // puts them 0.2 m apart.
    ExpectNear(b->InterpolatedPose(0.0f).position, {0, 0, 0}, 1e-5f);
    ExpectNear(b->InterpolatedPose(0.5f).position, {0.1f, 0, 0}, 1e-5f);
    ExpectNear(b->InterpolatedPose(1.0f).position, {0.2f, 0, 0}, 1e-5f);

    b->SetPose({5, 5, 5}, Quaternion::Euler(0, 90, 0));
    // Even at 0 the new pose comes back: a teleport replaces both ends of the blend, so nothing is
    // drawn sliding from the old place.
    ExpectNear(b->InterpolatedPose(0.0f).position, {5, 5, 5}, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(b->InterpolatedPose(0.0f).rotation, Quaternion::Euler(0, 90, 0)), 0.0f, 0.1f);
}

TEST(PhysicsBody, CompoundMassComesFromItsCollidersWithoutMovingTheBody) {
    PhysicsWorld world;
    PhysicsBody* b = world.CreateBody(BodyType::Dynamic, {1, 2, 3}, Quaternion::Euler(0, 90, 0));
    world.CreateCollider(BoxGeometry{{1, 1, 1}}, b);
    world.CreateCollider(BoxGeometry{{1, 1, 1}}, b, {2, 0, 0});
    PhysicsCollider* zone = world.CreateCollider(SphereGeometry{5.0f}, b, {-10, 0, 0});
    zone->SetTrigger(true); // no part in the mass
    b->SetMass(2.0f);

    // Two equal cubes at x = 0 and x = 2 balance at x = 1. The 2 kg is shared by volume, 1 kg
    // each.
    ExpectNear(b->CenterOfMass(), {1, 0, 0}, 1e-5f);
    // Each 1 kg cube: 1/6 about its own axes; 1 m from the centre adds 1 about y and z.
    Vector3 i = b->InertiaTensor();
    EXPECT_NEAR(i.x, 1.0f / 3, 1e-4f);
    EXPECT_NEAR(i.y, 1.0f / 3 + 2, 1e-4f);
    EXPECT_NEAR(i.z, 1.0f / 3 + 2, 1e-4f);
    ExpectNear(b->Position(), {1, 2, 3}, 1e-5f);
    ExpectNear(b->WorldCenterOfMass(), {1, 2, 2}, 1e-5f); // +x of the body points along -z
    // The local offset of -10 along x turns into +10 along z, so 3 + 10 = 13.
    ExpectNear(zone->Position(), {1, 2, 13}, 1e-4f);

    // An explicit centre replaces the computed one until ResetCenterOfMass; changing it must not
    // shift the body's position.
    b->SetCenterOfMass({0, -1, 0});
    ExpectNear(b->WorldCenterOfMass(), {1, 1, 3}, 1e-5f);
    ExpectNear(b->Position(), {1, 2, 3}, 1e-5f);
    b->ResetCenterOfMass();
    ExpectNear(b->CenterOfMass(), {1, 0, 0}, 1e-5f);
}

TEST(PhysicsBody, DestroyingABodyLeavesItsCollidersStaticInPlace) {
    PhysicsWorld world;
    PhysicsBody* b = world.CreateBody(BodyType::Dynamic, {0, 5, 0});
    PhysicsCollider* c = world.CreateCollider(BoxGeometry{}, b, {0, 1, 0});
    world.DestroyBody(b);
    EXPECT_EQ(c->Body(), nullptr);
    // The collider keeps its world position, 5 + 1 = 6, now with no body to follow. The ray then
    // meets its top face half a metre higher.
    ExpectNear(c->Position(), {0, 6, 0}, 1e-5f);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, c);
    EXPECT_NEAR(hit.point.y, 6.5f, 1e-3f);
}

TEST_F(Weightless, ContinuousDetectionStopsAFastBodyThatDiscreteStepsPassThrough) {
    world.CreateCollider(BoxGeometry{{0.2f, 4, 4}}, nullptr, {2, 0, 0});
    struct Case {
        CollisionDetectionMode mode;
        bool stopped;
    };
    const Case cases[] = {{CollisionDetectionMode::Discrete, false}, {CollisionDetectionMode::Continuous, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        PhysicsBody* bullet = Ball(1.0f, {0, 0, 0});
        bullet->SetDetectionMode(c.mode);
        bullet->SetVelocity({150, 0, 0}); // 3 m a step, the wall is 0.2 m thick
        Steps(world, 3);
        // The wall spans x = 1.9 to 2.1. In discrete steps the ball is tested at x = 3, where it
        // already reaches back no further than 2.5, so it never overlaps the wall.
        EXPECT_EQ(bullet->Position().x < 2.0f, c.stopped);
        // Destroying the body alone would leave its collider behind as a static obstacle for the
        // next case, so the collider goes first.
        world.DestroyCollider(bullet->Colliders()[0]);
        world.DestroyBody(bullet);
    }
}
