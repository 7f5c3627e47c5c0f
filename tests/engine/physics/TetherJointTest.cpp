#include "PhysicsTestSupport.h"

#include "engine/physics/TetherJoint.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace physics_test;

namespace {

PhysicsBody* Box(PhysicsWorld& world, Vector3 at, Vector3 size, float mass) {
    PhysicsBody* body = world.CreateBody(BodyType::Dynamic, at);
    world.CreateCollider(BoxGeometry{size}, body);
    body->SetMass(mass);
    return body;
}

float Energy(const PhysicsBody& b, float g) {
    return 0.5f * b.Mass() * b.Velocity().SqrMagnitude() + b.Mass() * g * b.Position().y;
}

} // namespace

// A 6 t box hangs on a 1.2 t box that hangs from a fixed point: the heavy end
// on the light link is the case a plain iterative solver lets stretch and
// shake. Both ropes settle at their lengths and stay still.
TEST(TetherJoint, ASixTonneBoxHangingOnAOneAndAHalfTonneBoxIsStable) {
    struct Case {
        const char* name;
        int iterations;
        float scaleLight, scaleHeavy;
    };
    const Case cases[] = {{"world's rounds", 0, 1, 1}, {"12 rounds", 12, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        PhysicsBody* light = Box(world, {0, 7, 0}, {2, 1.5f, 4}, 1200);
        PhysicsBody* heavy = Box(world, {0, 3, 0}, {2.5f, 3, 7}, 6000);
        auto* top = world.AddJoint(std::make_unique<TetherJoint>(light, Vector3{0, 0.75f, 0}, nullptr,
                                                                 Vector3{0, 10, 0}, 2.25f));
        auto* link = world.AddJoint(std::make_unique<TetherJoint>(heavy, Vector3{0, 1.5f, 0}, light,
                                                                  Vector3{0, -0.75f, 0}, 1.75f));
        ASSERT_NE(top, nullptr);
        ASSERT_NE(link, nullptr);
        top->SetSolverIterations(c.iterations, c.iterations);
        link->SetSolverIterations(c.iterations, c.iterations);
        link->SetMassScales(c.scaleHeavy, c.scaleLight);
        Steps(world, 250);
        Vector3 lightAt = light->Position();
        Vector3 heavyAt = heavy->Position();
        float worstStretch = 0, worstSpeed = 0;
        for (int i = 0; i < 250; ++i) {
            world.Step(Step);
            worstStretch = std::max({worstStretch, top->Distance() - top->Length(), link->Distance() - link->Length()});
            worstSpeed = std::max({worstSpeed, light->Velocity().Magnitude(), heavy->Velocity().Magnitude()});
        }
        EXPECT_LT(worstStretch, 0.03f);
        EXPECT_LT(worstSpeed, 0.02f);
        EXPECT_LT((light->Position() - lightAt).Magnitude(), 0.01f);
        EXPECT_LT((heavy->Position() - heavyAt).Magnitude(), 0.01f);
        // The solver rounds leave part of the weight to the after-step correction.
        EXPECT_NEAR(top->Tension(), 7200 * 9.81f, 7200 * 9.81f * 0.2f);
    }
}

// A rope with slack does nothing: a box resting on the ground beside its
// anchor neither creeps nor shakes, and the rope carries no force.
TEST(TetherJoint, ASlackRopeLeavesARestingBoxStill) {
    PhysicsWorld world;
    world.CreateCollider(BoxGeometry{{40, 1, 40}}, nullptr, {0, -0.5f, 0});
    PhysicsBody* box = Box(world, {0, 0.5f, 0}, {1, 1, 1}, 1500);
    Steps(world, 50);
    for (float slack : {0.05f, 1.0f}) {
        SCOPED_TRACE(slack);
        auto* rope = world.AddJoint(
            std::make_unique<TetherJoint>(box, Vector3{0.5f, 0, 0}, nullptr, Vector3{4, 0.5f, 0}, 3.5f + slack));
        Vector3 start = box->Position();
        float worst = 0, worstTension = 0;
        for (int i = 0; i < 200; ++i) {
            world.Step(Step);
            worst = std::max(worst, box->Velocity().Magnitude());
            worstTension = std::max(worstTension, rope->Tension());
        }
        EXPECT_LT((box->Position() - start).Magnitude(), 0.002f);
        EXPECT_LT(worst, 0.01f);
        EXPECT_EQ(worstTension, 0.0f);
        world.DestroyJoint(rope);
    }
}

// A taut rope swinging a weight never gains energy, hard or soft, with or
// without projection, and the rope stays at its length.
TEST(TetherJoint, ATautSwingingRopeGainsNoEnergy) {
    struct Case {
        const char* name;
        float spring, damper;
        bool project;
        float stretch;
    };
    const Case cases[] = {
        {"hard", 0, 0, false, 0.03f},
        {"hard, projected", 0, 0, true, 0.03f},
        {"soft", 200000, 1500, false, 0.6f},
        {"soft, projected", 20000, 1500, true, 0.13f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        // Starts level with its anchor, the rope straight: a full half swing.
        PhysicsBody* weight = Box(world, {4, 10, 0}, {0.5f, 0.5f, 0.5f}, 1500);
        auto* rope = world.AddJoint(std::make_unique<TetherJoint>(weight, Vector3{}, nullptr, Vector3{0, 10, 0}, 4));
        rope->SetLimitSpring(c.spring, c.damper);
        rope->SetProjection(c.project, 0.1f);
        float start = Energy(*weight, 9.81f);
        float worst = 0, worstStretch = 0;
        for (int i = 0; i < 1000; ++i) {
            world.Step(Step);
            worst = std::max(worst, Energy(*weight, 9.81f) - start);
            worstStretch = std::max(worstStretch, rope->Distance() - rope->Length());
        }
        EXPECT_LT(worst, 0.005f * 1500 * 9.81f * 4);
        EXPECT_LT(worstStretch, c.stretch);
        EXPECT_GT(rope->Tension(), 0.0f);
    }
}

// Shortening the rope a little every step draws two floating bodies in
// together; the mass scales decide which one travels.
TEST(TetherJoint, ShorteningEachStepPullsTheBodiesTogether) {
    struct Case {
        const char* name;
        float scaleA, scaleB;
        float shareA; // of the distance covered, by body A
    };
    const Case cases[] = {{"equal", 1, 1, 0.5f}, {"A gives way", 12, 0.2f, 12 / 12.2f}, {"B gives way", 0.2f, 12, 0.2f / 12.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        world.SetGravity({});
        PhysicsBody* a = Box(world, {0, 5, 0}, {1, 1, 1}, 1500);
        PhysicsBody* b = Box(world, {12, 5, 0}, {1, 1, 1}, 1500);
        auto* rope = world.AddJoint(std::make_unique<TetherJoint>(a, Vector3{0.5f, 0, 0}, b, Vector3{-0.5f, 0, 0}, 11));
        rope->SetMassScales(c.scaleA, c.scaleB);
        for (int i = 0; i < 150; ++i) { // 3 s at 2 m/s
            rope->SetLength(rope->Length() - 2 * Step);
            world.Step(Step);
            EXPECT_LT(rope->Distance() - rope->Length(), 0.1f) << "step " << i;
        }
        EXPECT_NEAR(rope->Length(), 5, 1e-3f);
        EXPECT_NEAR(rope->Distance(), 5, 0.1f);
        float movedA = a->Position().x;
        float movedB = 12 - b->Position().x;
        EXPECT_NEAR(movedA / (movedA + movedB), c.shareA, 0.03f);
    }
}

// A soft rope holds a hanging weight at the stretch its spring gives.
TEST(TetherJoint, ASoftRopeStretchesByWeightOverSpring) {
    PhysicsWorld world;
    PhysicsBody* weight = Box(world, {0, 6, 0}, {1, 1, 1}, 1000);
    auto* rope = world.AddJoint(std::make_unique<TetherJoint>(weight, Vector3{}, nullptr, Vector3{0, 10, 0}, 4));
    rope->SetLimitSpring(100000, 15000);
    Steps(world, 300);
    EXPECT_NEAR(rope->Distance() - 4, 1000 * 9.81f / 100000, 0.01f);
    EXPECT_LT(weight->Velocity().Magnitude(), 0.01f);
}

// Bad settings are mended, not kept.
TEST(TetherJoint, SettingsOutOfRangeAreMended) {
    PhysicsWorld world;
    PhysicsBody* a = Box(world, {}, {1, 1, 1}, 10);
    auto* rope = world.AddJoint(std::make_unique<TetherJoint>(a, Vector3{}, nullptr, Vector3{}, -3));
    EXPECT_EQ(rope->Length(), 0.0f);
    rope->SetLength(NAN);
    EXPECT_EQ(rope->Length(), 0.0f);
    rope->SetMassScales(0, INFINITY);
    EXPECT_EQ(rope->MassScaleA(), 1.0f);
    EXPECT_EQ(rope->MassScaleB(), 1.0f);
    rope->SetLimitSpring(-5, NAN);
    EXPECT_EQ(rope->Spring(), 0.0f);
    EXPECT_EQ(rope->Damper(), 0.0f);
    // Anchors on one point: no direction, nothing solved, nothing breaks.
    Steps(world, 10);
    EXPECT_TRUE(std::isfinite(a->Position().y));
}
