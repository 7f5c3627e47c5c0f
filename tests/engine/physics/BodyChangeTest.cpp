#include "PhysicsTestSupport.h"

#include "engine/physics/PhysicsJoint.h"

#include <functional>

using namespace engine;
using namespace physics_test;

namespace {

// A crate resting on a heavy platform resting on the ground.
struct Stack : testing::Test {
    Stack() {
        world.CreateCollider(BoxGeometry{{40, 1, 40}}, nullptr, {0, -0.5f, 0});
        platform = world.CreateBody(BodyType::Dynamic, {0, 0.25f, 0});
        world.CreateCollider(BoxGeometry{{4, 0.5f, 4}}, platform);
        spare = world.CreateCollider(BoxGeometry{{0.5f, 0.5f, 0.5f}}, platform, {1.5f, 0.5f, 1.5f});
        platform->SetMass(200.0f);
        crate = world.CreateBody(BodyType::Dynamic, {0, 1.0f, 0});
        world.CreateCollider(BoxGeometry{{1, 1, 1}}, crate);
        crate->SetMass(10.0f);
        Steps(world, 150);
    }
    // How far the crate moves over the platform in 10 s of fn each step.
    float Drift(const std::function<void(int)>& fn) {
        Vector3 start = crate->Position() - platform->Position();
        for (int i = 0; i < 500; ++i) {
            fn(i);
            world.Step(Step);
        }
        return ((crate->Position() - platform->Position()) - start).Magnitude();
    }
    PhysicsWorld world;
    PhysicsBody* platform = nullptr;
    PhysicsBody* crate = nullptr;
    PhysicsCollider* spare = nullptr;
};

} // namespace

TEST_F(Stack, ChangesMadeEveryStepLeaveARestingCrateInPlace) {
    struct Case {
        const char* name;
        std::function<void(Stack&, int)> change;
    };
    const Case cases[] = {
        {"nothing", [](Stack&, int) {}},
        {"same mass", [](Stack& s, int) { s.platform->SetMass(200.0f); }},
        {"other mass", [](Stack& s, int i) { s.platform->SetMass(i % 2 ? 200.0f : 210.0f); }},
        {"centre of mass", [](Stack& s, int i) { s.platform->SetCenterOfMass({0, i % 2 ? 0.0f : 0.01f, 0}); }},
        {"same type", [](Stack& s, int) { s.platform->SetType(BodyType::Dynamic); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stack& s = *this;
        EXPECT_LT(Drift([&](int i) { c.change(s, i); }), 0.004f);
    }
}

TEST_F(Stack, SettingWhatABodyHasLeavesItAsleep) {
    Steps(world, 200);
    ASSERT_TRUE(platform->IsSleeping());
    ASSERT_TRUE(crate->IsSleeping());
    platform->SetMass(200.0f);
    platform->SetType(BodyType::Dynamic);
    platform->SetCenterOfMass(platform->CenterOfMass());
    platform->ResetCenterOfMass();
    spare->SetEnabled(true);
    spare->SetTrigger(false);
    world.Step(Step);
    EXPECT_TRUE(platform->IsSleeping());
    EXPECT_TRUE(crate->IsSleeping());
}

TEST_F(Stack, AKinematicSwitchInPlaceDropsAndFindsItsContacts) {
    // Kinematic, the crate no longer rests on the static ground: driven into
    // it, it passes; dynamic again, the ground pushes it back out.
    crate->SetType(BodyType::Kinematic);
    crate->MovePosition({10, 0.2f, 0});
    Steps(world, 2);
    EXPECT_NEAR(crate->Position().y, 0.2f, 1e-4f);
    crate->SetType(BodyType::Dynamic);
    Steps(world, 100);
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate->Position().x, 10.0f, 0.05f);
}

namespace {

struct Joints : testing::Test {
    PhysicsBody* Ball(Vector3 position) {
        PhysicsBody* b = world.CreateBody(BodyType::Dynamic, position);
        world.CreateCollider(SphereGeometry{0.25f}, b);
        return b;
    }
    PhysicsWorld world;
};

} // namespace

TEST_F(Joints, APointJointHoldsItsAnchorsThroughARebuild) {
    // A ball hanging 1 m below a point of the world, and a second ball hanging
    // from the first.
    PhysicsBody* upper = Ball({1, 4, 0});
    PhysicsBody* lower = Ball({2, 4, 0});
    auto* top = world.AddJoint(std::make_unique<PointJoint>(upper, Vector3{-1, 0, 0}, nullptr, Vector3{0, 4, 0}));
    auto* link = world.AddJoint(std::make_unique<PointJoint>(lower, Vector3{-1, 0, 0}, upper, Vector3{0, 0, 0}));
    ASSERT_TRUE(top && link);
    EXPECT_EQ(world.Joints().size(), 2u);
    EXPECT_EQ(upper->Joints().size(), 2u);
    // How far each joint's two points are apart, at most, over some steps.
    auto worstGap = [&](int steps) {
        float worst = 0.0f;
        for (int i = 0; i < steps; ++i) {
            world.Step(Step);
            Vector3 held = upper->Position() + upper->Rotation() * Vector3{-1, 0, 0};
            Vector3 hung = lower->Position() + lower->Rotation() * Vector3{-1, 0, 0};
            worst = std::max({worst, (held - Vector3{0, 4, 0}).Magnitude(), (hung - upper->Position()).Magnitude()});
        }
        return worst;
    };
    float swinging = worstGap(50);
    // A collider off-centre moves the upper ball's centre of mass by 0.2 m;
    // the anchors stay where they were on the body.
    world.CreateCollider(BoxGeometry{{0.4f, 0.4f, 0.4f}}, upper, {0.5f, 0, 0});
    upper->SetMass(3.0f);
    EXPECT_GT(upper->CenterOfMass().x, 0.1f);
    EXPECT_LT(worstGap(100), swinging + 0.01f);
    EXPECT_LT(upper->Position().y, 3.5f); // it swung down
}

TEST_F(Joints, ADestroyedBodyTakesItsJointsWithIt) {
    for (bool destroyA : {true, false}) {
        SCOPED_TRACE(destroyA);
        // A destroyed body leaves its colliders behind as static ones: each
        // case has a place of its own, and the pair hangs side by side.
        Vector3 at{destroyA ? 0.0f : 20.0f, 4, 0};
        PhysicsBody* a = Ball(at);
        PhysicsBody* b = Ball(at + Vector3{1, 0, 0});
        PhysicsBody* held = Ball(at + Vector3{5, 0, 0});
        world.AddJoint(std::make_unique<FixedJoint>(held, PhysicsPose{}, nullptr, PhysicsPose{at + Vector3{5, 0, 0}, {}}));
        auto* joint = world.AddJoint(std::make_unique<PointJoint>(a, Vector3{0.5f, 0, 0}, b, Vector3{-0.5f, 0, 0}));
        int removed = 0;
        joint->SetOnRemoved([&](PhysicsJoint& j) {
            ++removed;
            EXPECT_EQ(&j, joint);
        });
        Steps(world, 5);
        PhysicsBody* survivor = destroyA ? b : a;
        world.DestroyBody(destroyA ? a : b);
        EXPECT_EQ(removed, 1);
        EXPECT_EQ(world.Joints().size(), 1u);
        EXPECT_TRUE(survivor->Joints().empty());
        float y = survivor->Position().y;
        Steps(world, 25);
        EXPECT_LT(survivor->Position().y, y - 1.0f); // falls free
        ExpectNear(held->Position(), at + Vector3{5, 0, 0}, 1e-3f);
        world.DestroyBody(survivor);
        world.DestroyBody(held);
        EXPECT_TRUE(world.Joints().empty());
    }
}

TEST_F(Joints, AJointNeedsABodyOfItsWorld) {
    PhysicsWorld other;
    PhysicsBody* a = Ball({0, 0, 0});
    PhysicsBody* stranger = other.CreateBody(BodyType::Dynamic);
    EXPECT_EQ(world.AddJoint(std::make_unique<PointJoint>(a, Vector3{}, stranger, Vector3{})), nullptr);
    EXPECT_EQ(world.AddJoint(std::make_unique<PointJoint>(nullptr, Vector3{}, a, Vector3{})), nullptr);
    EXPECT_EQ(world.AddJoint(std::make_unique<PointJoint>(a, Vector3{}, a, Vector3{})), nullptr);
    EXPECT_TRUE(world.Joints().empty());
    // A joint destroyed by hand calls back too, and the world outlives nothing.
    auto* joint = world.AddJoint(std::make_unique<PointJoint>(a, Vector3{}, nullptr, Vector3{}));
    bool called = false;
    joint->SetOnRemoved([&](PhysicsJoint& j) {
        called = true;
        j.World()->DestroyJoint(&j); // harmless while it is being removed
    });
    world.DestroyJoint(joint);
    EXPECT_TRUE(called);
    EXPECT_TRUE(world.Joints().empty());
    world.AddJoint(std::make_unique<PointJoint>(a, Vector3{}, nullptr, Vector3{}));
}
