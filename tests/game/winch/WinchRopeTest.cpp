// The rope's arithmetic: lengths, pull accelerations, mass bias, who pulls,
// and what happens at the ends, on cars of the generated scenes standing on
// flat ground.
#include "WinchTestSupport.h"

#include "engine/log/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TetherJoint.h"
#include "game/services/AudioManager.h"

using namespace winchtest;
using game::WinchConnection;

namespace {

// The owner car gets half a second to settle on the ground before a rope is made, so that lengths
// are measured from a car at rest.
struct RopeWorld : WinchWorld {
    CarView* owner = nullptr;
    explicit RopeWorld(bool withConfig = true) : WinchWorld(withConfig) {
        MakeFlatGround();
        owner = Car("LadaNiva", {0, 0.6f, 0}, true);
        w.Run(0.5);
    }
    WinchController* winch() { return Winch(owner); }
    // A rope from the owner's point to an anchor straight ahead, this far.
    WinchConnection* ToTree(float metres, engine::Vector3 offset = {}) {
        const engine::Vector3 p = Point(owner)->Position();
        engine::GameObject* tree = Tree({p.x, 0, p.z + metres});
        tree->GetTransform().SetPosition(engine::Vector3{p.x, p.y, p.z + metres} + offset);
        winch()->StartSelection();
        winch()->OnIconClicked(&tree->GetTransform());
        winch()->OnIconClicked(Point(owner));
        return winch()->Connections().empty() ? nullptr : winch()->Connections().back().get();
    }
    // The other car's point is clicked first and the owner's last, the same order as for a tree.
    WinchConnection* ToCar(CarView* other) {
        winch()->StartSelection();
        winch()->OnIconClicked(Point(other));
        winch()->OnIconClicked(Point(owner));
        return winch()->Connections().empty() ? nullptr : winch()->Connections().back().get();
    }
};

} // namespace

TEST(WinchRope, PullingStopsAtAFifthOfTheLengthAndAtHalfAMetre) {
    struct Case {
        float made, min;
    } cases[] = {{10.0f, 2.0f}, {2.0f, 0.5f}};
    for (const Case& c : cases) {
        RopeWorld s;
        WinchConnection* rope = s.ToTree(c.made);
        ASSERT_NE(rope, nullptr);
        EXPECT_NEAR(rope->CurrentLength, c.made, 0.01f);
        // A hundred seconds at 3 m/s would take in 300 m, so only the lower limit can stop it. A
        // fifth of 10 m is 2 m; a fifth of 2 m is 0.4 m, so there the half metre wins.
        s.winch()->PullRope(*rope, 100.0f);
        EXPECT_NEAR(rope->CurrentLength, c.min, 0.01f) << c.made;
        EXPECT_NEAR(rope->Joint->Length(), c.min, 0.01f);
    }
}

TEST(WinchRope, PayingOutStopsAtTheMaximumAndAHookFurtherAwayIsOutOfReach) {
    RopeWorld s;
    WinchConnection* rope = s.ToTree(45.0f);
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->MaxLength, 50.0f);
    // Ten seconds would add 30 m and reach 75 m; the length and the joint must both stop at 50.
    s.winch()->LoosenRope(*rope, 10.0f);
    EXPECT_FLOAT_EQ(rope->CurrentLength, 50.0f);
    EXPECT_FLOAT_EQ(rope->Joint->Length(), 50.0f);

    // 60 m away: refused, so no rope is ever longer than its maximum (no jerk
    // back to 50 m at the first pay-out frame).
    RopeWorld far;
    EXPECT_EQ(far.ToTree(60.0f), nullptr);
    // The refused click leaves the selection open, still waiting for a second point.
    EXPECT_EQ(far.winch()->CurrentState(), WinchState::SelectingSecondPoint);
}

TEST(WinchRope, WithoutAConfigurationRecordTheRopeTakesFiftyMetresAndThreeMetresASecond) {
    RopeWorld s(false);
    ASSERT_EQ(s.world->gameConfig, nullptr);
    engine::GameObject* tree = WinchWorld::Tree({0, 0, 20});
    // No record: no anchor layer either; a car point stands in as the far end.
    CarView* other = s.Car("MTZ80", {0, 0.8f, 20.0f}, false);
    (void)tree;
    WinchConnection* rope = s.ToCar(other);
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->MaxLength, 50.0f);
    const float before = rope->CurrentLength;
    s.winch()->LoosenRope(*rope, 0.5f);
    // Half a second at the fallback speed of 3 m/s.
    EXPECT_NEAR(rope->CurrentLength - before, 1.5f, 1e-4f);
}

TEST(WinchRope, AnEnvironmentRopePullsOnlyOnceTautAndNotPastTheSpeedLimit) {
    RopeWorld s;
    // 10 cm of slack: the length shortens, nothing pulls.
    WinchConnection* rope = s.ToTree(8.0f);
    ASSERT_NE(rope, nullptr);
    // The length is set by hand and the car stays where it is, still 8 m from the anchor. The pull
    // takes in 3 cm, which leaves 7 cm of slack.
    rope->CurrentLength += 0.1f;
    s.winch()->PullRope(*rope, 0.01f);
    EXPECT_NEAR(rope->CurrentLength, 8.1f - 0.03f, 1e-3f);
    EXPECT_EQ(rope->SmoothedPullAcceleration, 0.0f);
    // Taut: the acceleration climbs at 240 m/s^3.
    rope->CurrentLength = 8.0f;
    // A tenth of a second at 240 m/s^3 gives 24. PullRope is called directly, with no frame in
    // between, so the car has not moved.
    s.winch()->PullRope(*rope, 0.1f);
    EXPECT_NEAR(rope->SmoothedPullAcceleration, 24.0f, 1e-3f);
    // Moving at 3.5 m/s toward the anchor: it falls again at 240 m/s^3.
    rope->SmoothedPullAcceleration = 90.0f;
    // The last pull took 0.3 m off the length, so it is put back to the true distance. The
    // velocity is also set just before the call, so no physics step can change it; 90 - 24 leaves
    // 66.
    rope->CurrentLength = 8.0f;
    s.owner->GetVehicleRigidbody()->SetVelocity({0, 0, 3.5f});
    s.winch()->PullRope(*rope, 0.1f);
    EXPECT_NEAR(rope->SmoothedPullAcceleration, 66.0f, 1e-3f);
}

TEST(WinchRope, WithForcesOffPullingOnlyShortens) {
    RopeWorld s;
    // The record is copied before the change, so other holders of the shared one do not see forces
    // switched off.
    s.world->gameConfig = std::make_shared<game::GameConfig>(*s.world->gameConfig);
    s.world->gameConfig->WinchUseForce = false;
    WinchConnection* rope = s.ToTree(8.0f);
    ASSERT_NE(rope, nullptr);
    s.winch()->PullRope(*rope, 0.1f);
    EXPECT_NEAR(rope->CurrentLength, 7.7f, 1e-3f);
    // The rope is taut here, so with forces on the same pull would have raised this to 24.
    EXPECT_EQ(rope->SmoothedPullAcceleration, 0.0f);
}

TEST(WinchRope, CarToCarPullsFasterBiasesTheJointAndScalesByMass) {
    RopeWorld s;
    CarView* truck = s.Car("GAZ66", {0, 0.8f, 14.0f}, false, 180.0f);
    s.w.Run(0.5);
    WinchConnection* rope = s.ToCar(truck);
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->Joint->Spring(), 0.0f); // a hard limit
    EXPECT_FALSE(rope->Joint->Projects());
    const float before = rope->CurrentLength;
    s.winch()->PullRope(*rope, 0.1f);
    EXPECT_NEAR(before - rope->CurrentLength, 0.45f, 1e-3f); // 1.5 x 3 m/s
    // The owner pulls: it holds (0.2), the truck gives way (12).
    EXPECT_EQ(rope->Joint->MassScaleA(), 0.2f);
    // Side A of the joint is the owner and side B the hooked car, whichever of them pulls. When
    // the roles swap further down, A gets the 12.
    EXPECT_EQ(rope->Joint->MassScaleB(), 12.0f);
    EXPECT_EQ(rope->DynamicTowCar.Get(), truck);
    s.winch()->LoosenRope(*rope, 0.1f);
    // Paying out ends the bias: the scale returns to 1 and no car counts as towed.
    EXPECT_EQ(rope->Joint->MassScaleA(), 1.0f);
    EXPECT_EQ(rope->DynamicTowCar.Get(), nullptr);

    // The player in the hooked truck: the truck pulls, the owner is pulled.
    s.owner->isPlayerInside = false;
    truck->isPlayerInside = true;
    // The flags of both cars and the world's current car are moved together, so that they agree on
    // where the player sits.
    s.world->currentCarView = truck;
    EXPECT_FALSE(s.winch()->IsOwnerPullerForConnection(rope));
    s.winch()->PullRope(*rope, 0.1f);
    EXPECT_EQ(rope->Joint->MassScaleA(), 12.0f);
    EXPECT_EQ(rope->DynamicTowCar.Get(), s.owner);
    // Slack by 10 cm: no pull acceleration, it falls back to 0.
    rope->SmoothedPullAcceleration = 0.2f;
    rope->CurrentLength = engine::Vector3::Distance(WinchWorld::Point(truck)->Position(), WinchWorld::Point(s.owner)->Position()) + 0.1f;
    // One millisecond at 240 m/s^3 is a drop of 0.24, more than the 0.2 left, so the value must
    // stop at 0 and not go negative. The pull takes in under 5 mm, so the rope stays slack.
    s.winch()->PullRope(*rope, 0.001f);
    EXPECT_EQ(rope->SmoothedPullAcceleration, 0.0f);
}

TEST(WinchRope, PullMultiplierFollowsTheMassRatio) {
    RopeWorld s;
    engine::Rigidbody* a = engine::GameObject::Create("A")->AddComponent<engine::Rigidbody>();
    engine::Rigidbody* b = engine::GameObject::Create("B")->AddComponent<engine::Rigidbody>();
    struct Case {
        // The expected values fit the square root of owner mass over target mass, held between
        // 0.35 and 1. 1500 to 6000 is 0.25 and gives 0.5; 6000 to 1500 would give 2 and is cut to
        // 1; 100 to 6000 would give about 0.13 and is raised to 0.35.
        float owner, target, multiplier;
    } cases[] = {{1500, 6000, 0.5f}, {6000, 1500, 1.0f}, {100, 6000, 0.35f}, {1500, 1500, 1.0f}};
    for (const Case& c : cases) {
        a->SetMass(c.owner);
        b->SetMass(c.target);
        EXPECT_NEAR(WinchController::GetCarToCarPullMultiplier(a, b), c.multiplier, 1e-4f) << c.owner << " " << c.target;
    }
    // With a body missing there is no ratio, and the pull is left unscaled.
    EXPECT_EQ(WinchController::GetCarToCarPullMultiplier(nullptr, b), 1.0f);
}

TEST(WinchRope, PayingOutLogsNothingAndThePullSoundFollowsTheSoundsSwitch) {
    RopeWorld s;
    s.world->audioManager = std::make_shared<game::AudioManager>(s.world->gameConfig);
    s.world->audioManager->Initialize();
    const std::string loop = s.world->gameConfig->audioConfig->sfxCableUnwind;
    ASSERT_FALSE(loop.empty());
    WinchConnection* rope = s.ToTree(8.0f);
    ASSERT_NE(rope, nullptr);

    // Capturing starts only once the rope is made, so messages from the setup do not count. Each
    // entry logged while paying out fails the test, whatever its level.
    engine::LogCapture log;
    s.world->PlayerInputs.tryRopeExtension = true;
    s.w.harness.Step(10);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "CurrentLength"), 0u);
    for (const engine::LogEntry& entry : log.Entries()) ADD_FAILURE() << entry.text;
    EXPECT_TRUE(s.winch()->IsWinchCableAudioPlaying());
    EXPECT_TRUE(s.world->audioManager->IsPlaying(loop));

    // Music off changes nothing; sounds off stops the loop.
    s.world->musicEnabled = false;
    s.w.harness.Step(2);
    EXPECT_TRUE(s.winch()->IsWinchCableAudioPlaying());
    s.world->soundsEnabled = false;
    s.w.harness.Step(2);
    EXPECT_FALSE(s.winch()->IsWinchCableAudioPlaying());
    s.world->PlayerInputs.tryRopeExtension = false;
}

TEST(WinchRope, AGoneFarEndTakesTheRopeDownWithItsRestores) {
    // The hooked car goes; the anchor goes; the owner car goes.
    for (int which = 0; which < 3; ++which) {
        RopeWorld s;
        CarView* truck = s.Car("GAZ66", {0, 0.8f, 14.0f}, false, 180.0f);
        s.w.Run(0.5);
        // The handbrake is set and the idle brake noted before the rope is made, since hooking the
        // car changes its brakes. These are the values that must come back.
        truck->carController->input.SetHandbrake(1.0f);
        const bool idleBrake = truck->carController->brakes.brakeWhileIdle;
        WinchConnection* carRope = s.ToCar(truck);
        ASSERT_NE(carRope, nullptr);
        // The tree stands 3 m to the side, clear of the line to the truck, which makes this rope
        // about 6.7 m long.
        WinchConnection* treeRope = s.ToTree(6.0f, {3.0f, 0, 0});
        ASSERT_NE(treeRope, nullptr);
        ASSERT_EQ(s.winch()->Connections().size(), 2u);
        EXPECT_EQ(truck->carController->brakes.TorqueModifier(), 0.0f);
        const size_t joints = s.owner->GetVehicleRigidbody()->Body()->World().Joints().size();

        if (which == 0) {
            engine::Object::Destroy(&truck->GetGameObject());
            s.w.harness.Step(2);
            ASSERT_EQ(s.winch()->Connections().size(), 1u);
            // The rope that is left is the one to the tree, which has no target car.
            EXPECT_EQ(s.winch()->Connections().front()->TargetCar.Get(), nullptr);
        } else if (which == 1) {
            // The tree rope was made last, so it is at the back, and its first point is the tree
            // because that was clicked first.
            engine::Object::Destroy(&s.winch()->Connections().back()->FirstPointTransform->GetGameObject());
            s.w.harness.Step(2);
            ASSERT_EQ(s.winch()->Connections().size(), 1u);
            EXPECT_EQ(s.winch()->Connections().front()->TargetCar.Get(), truck);
            // The joint must go with its rope; one left in the physics world would keep holding
            // the car.
            EXPECT_EQ(s.owner->GetVehicleRigidbody()->Body()->World().Joints().size(), joints - 1);
        } else {
            // The controller is reached through the owner, so from here on the checks go through
            // the truck and the world instead.
            engine::Object::Destroy(&s.owner->GetGameObject());
            s.w.harness.Step(2);
            // The truck is no longer neutralised with released brakes.
            EXPECT_EQ(truck->carController->input.Handbrake(), 1.0f);
            EXPECT_EQ(truck->carController->brakes.TorqueModifier(), 1.0f);
            EXPECT_EQ(truck->carController->brakes.brakeWhileIdle, idleBrake);
            EXPECT_FALSE(s.world->HasActiveWinchInvolvingCar(truck));
        }
    }
}

TEST(WinchRope, AWinchedParkedCarGetsItsHandbrakeBackWhenTheRopeComesOff) {
    RopeWorld s;
    CarView* parked = s.Car("GAZ66", {0, 0.8f, 14.0f}, false, 180.0f);
    // Set before the rope is made, so there is a pulled handbrake to give back.
    parked->carController->input.SetHandbrake(1.0f);
    s.w.Run(0.5);
    ASSERT_NE(s.ToCar(parked), nullptr);
    // Unattended and winched, the parked car rolls free for some frames.
    s.w.harness.Step(5);
    EXPECT_TRUE(parked->IsOutsideNeutralApplied());
    EXPECT_EQ(parked->carController->input.Handbrake(), 0.0f);
    // The connection is named by the owner's point, not by the rope. The restore is checked a few
    // frames later, once the car has been updated without its rope.
    s.winch()->DestroyConnection(WinchWorld::Point(s.owner));
    s.w.harness.Step(3);
    EXPECT_FALSE(parked->IsOutsideNeutralApplied());
    EXPECT_EQ(parked->carController->input.Handbrake(), 1.0f);
}
