// The mud model's algorithms on the small 4x4's scene standing on a strip of
// the deep low-ground mud, with the class defaults unless a case says.
#include "MudDriveFixture.h"

#include "game/mud/DecalsController.h"

#include <gtest/gtest.h>

using namespace mudtest;
using game::MudController;
using game::MudSettings;

namespace {

// The car parked on deep mud, its settings the class defaults (emitters kept).
struct MudCar {
    // The world is declared before the car because LoadCar needs it, and it is therefore also
    // destroyed after the car's handles.
    World w;
    LoadedCar car;
    MudController* mud = nullptr;
    // A car without a mud controller leaves the constructor early with mud still null, so each
    // test asserts the pointer before using it. Ground and strip are laid before the car is
    // loaded, so its wheels have a surface from the first step.
    explicit MudCar(const SurfaceKind& kind = DeepMud) {
        MakeFlatGround();
        MakeStrip(kind, -50.0f, 200.0f);
        car = LoadCar(w, "LadaNiva", {0, 0, 0});
        mud = car.mud;
        if (!mud) return;
        MudSettings defaults;
        // The emitters are references held by the scene's settings. They are carried over before
        // the defaults replace the rest, because the splash test needs them.
        defaults.DirtParticles = mud->settings.DirtParticles;
        mud->settings = defaults;
        // One second lets the car settle and the probes fill the wheel states, whose depth values
        // several tests read afterwards.
        w.Run(1.0);
    }
    // The flags are overwritten directly and hold only until the wheels are probed again, so the
    // method under test has to be called before another step runs.
    void AllWheelsInMud(bool in) {
        for (int i = 0; i < 4; ++i) mud->WheelStateAt(i).isInMud = in;
    }
};

} // namespace

TEST(MudController, ProbesFindTheSurfaceAndTheDepthBelowTheWheel) {
    MudCar m;
    ASSERT_TRUE(m.mud);
    for (const game::WheelState& s : m.mud->WheelStates()) {
        EXPECT_TRUE(s.isInMud);
        EXPECT_TRUE(s.currentPaint);
        // The strip's bottom lies 0.5 m under the ground the wheel stands on.
        EXPECT_NEAR(s.sinkDepth, 0.5f, 0.05f);
        // Depth is measured against 0.6 m, so the strip's 0.5 m gives about 0.83, and the
        // surface's own curve turns that into the depth factor.
        EXPECT_NEAR(s.normalizedDepth, s.sinkDepth / 0.6f, 1e-4f);
        EXPECT_NEAR(s.depthFactor, ResistanceCurve(game::EMudSurface::Mud).Evaluate(s.normalizedDepth), 1e-4f);
    }
    // The car as a whole reports the paint found under its first wheel.
    EXPECT_EQ(m.car.view->GetCurrentGroundPaint(), m.mud->WheelStates()[0].currentPaint.Get());
}

// Sink over time: (speed, steering, pull, seconds, start) -> change.
TEST(MudController, SinkGrowsWithDistanceDrivenStraightAndShrinksOnlyUnderAPull) {
    // The cap has a default of 1, so the rows can leave it out and only the last one sets it to 0.
    struct Case {
        const char* name;
        float speed, steer;
        bool carToCar, environment;
        float seconds, start, expected;
        float maxSink = 1.0f;
    };
    // Driving straight adds 0.04 per metre: 2 m/s for 10 s is 20 m and gives 0.8. Over 5 m a
    // car-to-car pull takes off 0.4 and a terrain pull 0.15, while driving straight still adds
    // 0.2, hence 0.5 to 0.3 and 0.5 to 0.55. With both pulls the result is 0.3 as well, so their
    // rates are not summed.
    const Case cases[] = {
        {"straight at 2 m/s for 10 s", 2.0f, 0.0f, false, false, 10.0f, 0.0f, 0.8f},
        {"turning", 2.0f, 0.5f, false, false, 10.0f, 0.0f, 0.0f},
        {"standing still", 0.0f, 0.0f, false, false, 10.0f, 0.5f, 0.5f},
        {"below the minimum speed", 0.15f, 0.0f, false, false, 10.0f, 0.5f, 0.5f},
        {"car-to-car pull, turning", 1.0f, 0.5f, true, false, 5.0f, 0.5f, 0.1f},
        {"car-to-car pull, straight", 1.0f, 0.0f, true, false, 5.0f, 0.5f, 0.3f},
        {"terrain pull, turning", 1.0f, 0.5f, false, true, 5.0f, 0.5f, 0.35f},
        {"terrain pull, straight", 1.0f, 0.0f, false, true, 5.0f, 0.5f, 0.55f},
        {"both pulls: car-to-car wins", 1.0f, 0.0f, true, true, 5.0f, 0.5f, 0.3f},
        {"no room to sink", 2.0f, 0.0f, false, false, 10.0f, 0.0f, 0.0f, 0.0f},
    };
    MudCar m;
    ASSERT_TRUE(m.mud);
    m.car.body->SetUseGravity(false);
    for (const Case& c : cases) {
        m.mud->settings.maxSinkValue = c.maxSink;
        m.mud->SetAccumulatedSinkValue(c.start);
        m.mud->SetWinchExtractionState(c.environment, c.carToCar);
        m.car.v->input.SetSteering(c.steer);
        // No physics step runs in this loop, so the velocity set here stays constant and the
        // distance is simply speed times time.
        m.car.body->SetVelocity({0.0f, 0.0f, c.speed});
        const float dt = 0.02f;
        // Adding 0.5 before the cast rounds to the nearest count, since the float division may
        // fall just under a whole number. Ten seconds give 500 updates and five give 250.
        for (int i = 0; i < static_cast<int>(c.seconds / dt + 0.5f); ++i) m.mud->UpdateAccumulatedSink(true, dt);
        EXPECT_NEAR(m.mud->AccumulatedSinkValue(), c.expected, 1e-3f) << c.name;
    }
    // The last row left the cap at 0, so it is raised again to make 0.7 a valid sink before the
    // reset is tested. A single update out of mud must clear it at once, not wear it down.
    m.mud->settings.maxSinkValue = 1.0f;
    m.mud->SetAccumulatedSinkValue(0.7f);
    m.mud->UpdateAccumulatedSink(false, 0.02f);
    EXPECT_EQ(m.mud->AccumulatedSinkValue(), 0.0f) << "no wheel in mud resets the sink";
}

TEST(MudController, SeverityAndSteeringSpeedFollowTheSink) {
    MudCar m;
    ASSERT_TRUE(m.mud);
    struct Case {
        float sink01, severity, steeringInMud;
    };
    // Severity is 0 up to a sink of 0.65 and then rises evenly to 1: (0.825 - 0.65) / 0.35 is 0.5.
    // Steering speed falls with it from 12.5 to 2.5, so half severity gives 7.5.
    const Case cases[] = {{0.0f, 0.0f, 12.5f}, {0.65f, 0.0f, 12.5f}, {0.825f, 0.5f, 7.5f}, {1.0f, 1.0f, 2.5f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(m.mud->GetHardLockSeverity01(c.sink01), c.severity, 1e-4f) << c.sink01;
        m.mud->SetAccumulatedSinkValue(c.sink01);
        m.AllWheelsInMud(true);
        m.mud->ApplySteeringLimit();
        EXPECT_NEAR(m.car.v->steering.maxSteeringSpeed, c.steeringInMud, 1e-3f) << c.sink01;
        // Out of mud the full 25 has to come back whatever the sink is, because the limit depends
        // on the wheels' contact and not on the accumulated value alone.
        m.AllWheelsInMud(false);
        m.mud->ApplySteeringLimit();
        EXPECT_NEAR(m.car.v->steering.maxSteeringSpeed, 25.0f, 1e-3f) << c.sink01;
    }
}

// Drag, sideways drag and yaw damping: one step of the body forces alone,
// read back as the change of the body's velocity.
TEST(MudController, BodyForcesOpposeTheVelocityAndGrowWithTheSink) {
    MudCar m;
    ASSERT_TRUE(m.mud);
    // With the vehicle and the view disabled and gravity off, the velocity change over one step
    // can be read as the work of the mud forces.
    m.car.v->SetEnabled(false);
    m.car.view->SetEnabled(false);
    m.car.body->SetUseGravity(false);
    struct Case {
        float sink01;
        Vector3 velocity;
        float yaw;
    };
    // Each row feeds one of the three checks below. The last one has forward speed as well as yaw,
    // so the drag check skips it by asking for a yaw of 0.
    const Case cases[] = {{0.0f, {0, 0, 4}, 0.0f}, {0.9f, {0, 0, 4}, 0.0f}, {0.0f, {1, 0, 0}, 0.0f}, {0.9f, {0, 0, 2}, 0.5f}};
    const float m0 = m.car.body->Mass() * 0.1f;
    // The depth factor is read while the car still stands in the mud. The loop then lifts the body
    // to 3 m, so tyre contact can't disturb the result.
    const float depth = m.mud->WheelStates()[0].depthFactor;
    for (const Case& c : cases) {
        m.mud->SetAccumulatedSinkValue(c.sink01);
        m.car.body->SetPosition({0, 3, 0});
        m.car.body->SetRotation(Quaternion::Identity());
        m.car.body->SetVelocity(c.velocity);
        m.car.body->SetAngularVelocity({0, c.yaw, 0});
        m.mud->ApplyGlobalForces();
        m.w.harness.Step();
        const Vector3 v = m.car.body->Velocity();
        const float sev = m.mud->GetHardLockSeverity01(c.sink01);
        const float dt = static_cast<float>(Step);
        if (c.velocity.z > 0.0f && c.yaw == 0.0f) {
            const float vF = c.velocity.z;
            // At a sink of 0.9 the severity is about 0.71. If sink and depth together reach 1,
            // drag over mass at 4 m/s is 0.1 x 6 x 2.43 x 1.5, about 2.19 per second.
            const float drag = m0 * std::min(c.sink01 + depth, 1.0f) * 6.0f * (1 + 2 * sev) * (1 + vF / 8.0f);
            EXPECT_NEAR(v.z, vF - vF * drag / m.car.body->Mass() * dt, 0.02f) << c.sink01;
        }
        if (c.velocity.x > 0.0f) {
            // Sideways drag uses 80 where forward drag uses 6, and it has no term that grows with
            // speed. At zero sink it comes to 8 times the depth factor per second.
            const float lateral = m0 * std::min(c.sink01 + depth, 1.0f) * 80.0f * (1 + 3 * sev);
            EXPECT_NEAR(v.x, c.velocity.x * (1.0f - lateral / m.car.body->Mass() * dt), 0.02f);
        }
        if (c.yaw > 0.0f) {
            // Straight-line damping (9 x Y) and, slow and sunk, anti-spin (14 x severity).
            const float rate = std::min(c.sink01 + depth, 1.0f) * 9.0f + sev * 14.0f;
            // With sink and depth capped at 1 and a sink of 0.9, the two parts are 9 and 10, so
            // the yaw decays at about 19 per second.
            EXPECT_NEAR(m.car.body->AngularVelocity().y, c.yaw * (1.0f - rate * dt), 0.02f);
        }
    }
}

// Entering mud brakes a car moving forward by a share of its speed (capped
// at 10 m/s) times the depth factor; reversing in gives nothing.
TEST(MudController, EntryImpulseBrakesForwardEntriesOnly) {
    MudCar m;
    ASSERT_TRUE(m.mud);
    m.car.v->SetEnabled(false);
    m.car.view->SetEnabled(false);
    m.car.body->SetUseGravity(false);
    // At 20 m/s the cap makes the loss 10 x 0.35 x 0.5 = 1.75, leaving 18.25. At 4 m/s the loss is
    // 0.7, leaving 3.3.
    const std::pair<float, float> cases[] = {{20.0f, 20.0f - 10.0f * 0.35f * 0.5f}, {4.0f, 4.0f - 4.0f * 0.35f * 0.5f}, {-5.0f, -5.0f}};
    for (auto [speed, after] : cases) {
        m.car.body->SetPosition({0, 3, 0});
        m.car.body->SetRotation(Quaternion::Identity());
        m.car.body->SetAngularVelocity({0, 0, 0});
        m.car.body->SetVelocity({0, 0, speed});
        m.mud->ApplyEntryImpulse(0.5f);
        m.w.harness.Step();
        EXPECT_NEAR(m.car.body->Velocity().z, after, 0.01f) << speed;
    }
}

// Slip builds while a driven wheel is pushed, to 0.45 straight and 0.98
// turning, comes back to 0.45 when straightened and to 0 off the pedal;
// grip and torque follow slip and severity.
TEST(MudController, SlipBuildsAndRecoversAndGripAndTorqueFollowTheSeverity) {
    MudCar m;
    ASSERT_TRUE(m.mud);
    // With no sink gained per metre the severity stays at 0 while the car drives, so this part
    // measures slip alone.
    m.mud->settings.sinkPerMeter = 0.0f;
    const auto slip = [&] { return m.mud->WheelStates()[0].slip; };
    m.car.v->input.SetThrottle(1.0f);
    m.w.Run(1.0);
    EXPECT_TRUE(m.mud->WheelStates()[0].isDriven);
    EXPECT_NEAR(slip(), 0.45f, 1e-4f);
    // A slip of 0.45 leaves a forward grip of 1 - 0.3375 = 0.6625 and a sideways grip of 1.8 -
    // 0.6525 = 1.1475.
    EXPECT_NEAR(m.car.v->wheels[0].forwardFriction.grip, 1.0f - 0.45f * 0.75f, 1e-3f);
    EXPECT_NEAR(m.car.v->wheels[0].sidewaysFriction.grip, 1.8f - 0.45f * 1.45f, 1e-3f);
    EXPECT_EQ(m.car.v->wheels[0].sidewaysFriction.stiffness, m.car.v->wheels[0].sidewaysFriction.grip);
    m.car.v->input.SetSteering(1.0f);
    m.w.Run(1.0);
    EXPECT_GT(slip(), 0.9f);
    m.car.v->input.SetSteering(0.0f);
    // A tenth of a second is enough to show that slip starts falling as soon as the wheels are
    // straight, well before it settles at 0.45 again.
    m.w.Run(0.1);
    EXPECT_LT(slip(), 0.9f);
    m.w.Run(1.0);
    EXPECT_NEAR(slip(), 0.45f, 1e-4f);
    m.car.v->input.SetThrottle(0.0f);
    m.w.Run(1.0);
    EXPECT_EQ(slip(), 0.0f);

    // Severity: grip toward its end values, the immobilised wheel spins free.
    struct Case {
        // Grip is checked between two bounds, because at high sink the exact value matters less
        // than its being near zero.
        float sink01;
        float forwardGripAtMost, forwardGripAtLeast, torqueAtLeast;
    };
    // The first row repeats the 0.6625 from above at zero severity. At 0.825 half severity brings
    // the grip to about 0.37, and at 0.96 it is nearly gone while at least 0.75 of the torque
    // stays, so the wheel spins without pulling.
    const Case cases[] = {{0.0f, 0.663f, 0.662f, 0.0f}, {0.825f, 0.372f, 0.370f, 0.0f}, {0.96f, 0.012f, 0.0f, 0.75f}};
    m.car.v->input.SetThrottle(1.0f);
    for (const Case& c : cases) {
        m.mud->SetAccumulatedSinkValue(c.sink01);
        m.w.Run(1.0);
        m.mud->ApplyFrictionAndTorque(0.0f);
        const Wheel& wheel = m.car.v->wheels[0];
        EXPECT_LE(wheel.forwardFriction.grip, c.forwardGripAtMost) << c.sink01;
        EXPECT_GE(wheel.forwardFriction.grip, c.forwardGripAtLeast) << c.sink01;
        EXPECT_GE(wheel.MotorTorqueMultiplier(), c.torqueAtLeast) << c.sink01;
        EXPECT_LE(wheel.MotorTorqueMultiplier(), 1.0f) << c.sink01;
        if (c.sink01 >= 0.95f) {
            EXPECT_GE(slip(), 0.98f);
        }
    }
}

// The torque share a driven wheel keeps, by surface and sink.
TEST(MudController, TorqueLossBySurfaceAndSeverity) {
    struct Case {
        const SurfaceKind* kind;
        float sink01;
        float floorAtLeast;
    };
    const Case cases[] = {{&DeepMud, 0.0f, 0.08f}, {&DeepMud, 0.9f, 0.03f}, {&SnowField, 0.0f, 0.112f}};
    // The surface is laid in the constructor, so each row needs a car and a strip of its own.
    for (const Case& c : cases) {
        MudCar m(*c.kind);
        ASSERT_TRUE(m.mud);
        m.mud->settings.sinkPerMeter = 0.0f;
        // A speed of 0 switches the low-speed climb assist off, which leaves the multiplier to the
        // surface loss and the slip.
        m.mud->settings.lowSpeedClimbAssistSpeed = 0.0f;
        m.mud->SetAccumulatedSinkValue(c.sink01);
        m.car.v->input.SetThrottle(1.0f);
        m.w.Run(0.5);
        m.mud->ApplyFrictionAndTorque(0.0f);
        const game::WheelState& s = m.mud->WheelStates()[0];
        // Snow takes only 0.4 of the surface's configured reduction; mud takes all of it.
        const float reduction = c.kind->maxMotorTorqueReduction * (c.kind->type == game::EMudSurface::Snow ? 0.4f : 1.0f);
        // The gear is read after the run, because it changes both the loss and the slip share
        // computed below.
        const bool first = m.mud->IsInFirstForwardGear();
        ASSERT_TRUE(s.isDriven);
        // Sink and depth are capped at 1 before the factor 1.2 and the product is capped again, so
        // full loss is reached from a sum of about 0.83. First gear keeps only 0.52 of that loss.
        const float t = std::min(std::min(c.sink01 + s.depthFactor, 1.0f) * 1.2f, 1.0f) * (first ? 0.52f : 1.0f);
        float fullSlip = c.kind->type == game::EMudSurface::Snow ? 0.8f : 0.6f;
        // First gear closes 0.55 of the gap to 1: mud goes from 0.6 to 0.82 and snow from 0.8 to
        // 0.91. With a slip of 0.45 in mud, the slip factor is then 1 - 0.18 x 0.45, about 0.92.
        if (first) fullSlip += (1.0f - fullSlip) * 0.55f;
        // However large the loss, the share is held at the row's floor, so a driven wheel keeps
        // some torque.
        const float expected = std::max((1.0f - reduction * t) * (1.0f + (fullSlip - 1.0f) * s.slip), c.floorAtLeast);
        EXPECT_NEAR(m.car.v->wheels[0].MotorTorqueMultiplier(), std::max(expected, c.floorAtLeast), 0.02f)
            << c.kind->name << " " << c.sink01;
    }
}

TEST(MudController, FoldingIntervalShortensWithSpeed) {
    MudCar m;
    ASSERT_TRUE(m.mud);
    m.car.v->SetEnabled(false);
    // The interval falls evenly from 0.2 s at rest to 0.05 s at 10 m/s, so 3 m/s gives 0.2 - 3 x
    // 0.015 = 0.155. Above 10 it stays at the minimum.
    const std::pair<float, float> cases[] = {{0.0f, 0.2f}, {3.0f, 0.155f}, {5.0f, 0.125f}, {10.0f, 0.05f}, {20.0f, 0.05f}};
    for (auto [speed, interval] : cases) {
        m.car.body->SetVelocity({0, 0, speed});
        EXPECT_NEAR(m.mud->GetSnowFoldingInterval(), interval, 1e-4f) << speed;
    }
    // The body still moves at 20 m/s here, so 0.2 shows that a reference speed of 0 selects the
    // longest interval instead of being divided by.
    m.mud->settings.snowFoldingSpeedForMinInterval = 0.0f;
    EXPECT_NEAR(m.mud->GetSnowFoldingInterval(), 0.2f, 1e-6f);
}

TEST(MudController, SplashNeedsSpeedDepthStraightWheelsAndARiseAndWaitsItsCooldown) {
    struct Case {
        const char* name;
        float speed, normalized, steer, rise;
        bool driven, splashes;
    };
    // The first row meets all conditions and each later row breaks exactly one, so a failure names
    // the condition that is not respected.
    const Case cases[] = {
        {"all conditions", 6.0f, 0.3f, 0.0f, 0.07f, true, true},
        {"too slow", 4.0f, 0.3f, 0.0f, 0.07f, true, false},
        {"too shallow", 6.0f, 0.1f, 0.0f, 0.07f, true, false},
        {"wheels turned", 6.0f, 0.3f, 40.0f, 0.07f, true, false},
        {"too small a rise", 6.0f, 0.3f, 0.0f, 0.05f, true, false},
        {"not driven", 6.0f, 0.3f, 0.0f, 0.07f, false, false},
    };
    // A new car for each row keeps a cooldown started by one case from hiding a splash in the
    // next.
    for (const Case& c : cases) {
        MudCar m;
        ASSERT_TRUE(m.mud);
        m.car.v->SetEnabled(false);
        engine::ParticleSystem* splash = m.mud->settings.DirtParticles.at(4).Get();
        ASSERT_TRUE(splash);
        // The emitter may have played while the car settled, so it is stopped and cleared before
        // its playing state is taken as the result.
        splash->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        m.car.body->SetVelocity({0, 0, c.speed});
        m.car.v->steering.SetAngle(c.steer);
        // The wheel state is edited in place and no frame runs before CheckSplash, so the probes
        // can't replace these values.
        game::WheelState& s = m.mud->WheelStateAt(0);
        s.isDriven = c.driven;
        s.normalizedDepth = c.normalized;
        s.prevSinkDepth = 0.4f;
        // A rise is the previous depth minus the present one. Here the wheel comes up by 0.07 from
        // 0.4 to 0.33, while 0.05 is too little.
        s.sinkDepth = 0.4f - c.rise;
        m.mud->CheckSplash(0);
        EXPECT_EQ(splash->IsPlaying(), c.splashes) << c.name;
        // The cooldown of 0.5 s starts only with a splash. A refused one leaves the timer at 0, so
        // the wheel can still splash at once when the conditions are met.
        EXPECT_NEAR(s.splashCooldownTimer, c.splashes ? 0.5f : 0.0f, 1e-6f) << c.name;
        if (!c.splashes) continue;
        // A second rise at once: the wheel waits out its cooldown.
        splash->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        s.prevSinkDepth = 0.4f;
        // This rise of 0.1 is larger than the first one, so the cooldown is what holds it back.
        s.sinkDepth = 0.3f;
        m.mud->CheckSplash(0);
        EXPECT_FALSE(splash->IsPlaying()) << c.name;
    }
}

// Dirt grows on the decals near a wheel in mud and the fade follows it at
// 3.5 a second of frame time, whatever the car's 0.05 s cadence.
TEST(MudController, DecalsGetDirtyNearTheWheelsAndFadeAtTheirRate) {
    MudCar m;
    ASSERT_TRUE(m.mud);
    const auto& decals = m.car.view->decals;
    ASSERT_GE(decals.size(), 12u);
    m.mud->settings.minDistanceForDirt = 1.2f;
    m.mud->UpdateDecalDirtiness(0);
    int dirtied = 0;
    for (const auto& d : decals) {
        const float dist = Vector3::Distance(d->GetTransform().Position(), m.car.v->wheels[0].WorldCenter());
        // One call adds 0.05 to each decal within 1.2 m of the first wheel's centre and leaves the
        // others at 0.
        EXPECT_NEAR(d->dirtiness, dist < 1.2f ? 0.05f : 0.0f, 1e-6f);
        dirtied += d->dirtiness > 0.0f;
    }
    // If no decal lay within reach, the loop above would pass without having tested any growth.
    EXPECT_GT(dirtied, 0);
    EXPECT_EQ(m.mud->LastDecalSurfaceType(), game::EMudSurface::Mud);

    // Growth is switched off because the wheels still stand in mud and would go on dirtying the
    // car. The values set by hand then stay a fixed target for the fade.
    m.mud->settings.dirtinessSpeed = 0.0f;
    for (const auto& d : decals) d->dirtiness = 1.0f;
    // 0.7 of fade, give or take the one call of 0.06 s that may fall either side.
    m.w.Run(0.2);
    // At 3.5 a second, 0.2 s gives 0.7, and one call of 0.06 s is worth 0.21, just inside the
    // tolerance.
    for (const auto& d : decals) EXPECT_NEAR(d->projectionRenderer->fadeFactor, 0.7f, 0.22f);
    m.w.Run(0.2);
    // Another 0.2 s would carry the fade past 1, so this also checks that it stops at the
    // dirtiness it follows.
    for (const auto& d : decals) EXPECT_NEAR(d->projectionRenderer->fadeFactor, 1.0f, 1e-6f);
    m.car.view->CleanCarFully();
    // Fading from 1 to 0 takes about 0.29 s at the same rate, so 0.3 s is just enough.
    m.w.Run(0.3);
    for (const auto& d : decals) EXPECT_NEAR(d->projectionRenderer->fadeFactor, 0.0f, 0.01f);
}

TEST(MudController, DirtColourBlendsTowardTheSurfaceAndRestoresOpaque) {
    MudCar m;
    ASSERT_TRUE(m.mud);
    // The colour comes in with an alpha of 0 and has to be stored and passed to the projector's
    // material with an alpha of 1, or the dirt would be invisible.
    m.mud->SetDecalColor(engine::Color(0.2f, 0.3f, 0.4f, 0.0f));
    EXPECT_EQ(m.mud->DecalBlendedColor().a, 1.0f);
    EXPECT_EQ(m.car.view->decals[0]->projectionRenderer->GetProjectorMaterial()->GetColor("_BaseColor"),
              engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
    m.mud->ApplyDecalSurfaceVisual(game::EMudSurface::Snow);
    m.mud->settings.decalColorBlendSpeed = 0.0f; // still moves, at 0.01 a second
    // Choosing the surface sets the colour to move toward, and this call does the moving. One
    // second at the least rate of 0.01 takes red from 0.2 to 0.2 + 0.72 x 0.01 = 0.2072.
    m.mud->UpdateDecalColorBlend(1.0f);
    EXPECT_NEAR(m.mud->DecalBlendedColor().r, 0.2f + (0.92f - 0.2f) * 0.01f, 1e-5f);
    m.mud->settings.decalColorBlendSpeed = 4.0f;
    // A speed of 4 over a whole second would overshoot, so the step is limited to the full
    // distance and red lands on 0.92.
    m.mud->UpdateDecalColorBlend(1.0f);
    EXPECT_NEAR(m.mud->DecalBlendedColor().r, 0.92f, 1e-5f);
}
