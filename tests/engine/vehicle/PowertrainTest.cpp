// The vehicle package's parts on their own: tyre curves, gearbox, engine,
// clutch and drive tree, brakes, steering, fuel, limiter and input clamps.
#include "engine/vehicle/Brakes.h"
#include "engine/vehicle/FrictionCurve.h"
#include "engine/vehicle/FuelModule.h"
#include "engine/vehicle/InputHandler.h"
#include "engine/vehicle/Powertrain.h"
#include "engine/vehicle/SpeedLimiter.h"
#include "engine/vehicle/Steering.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;
using namespace engine::vehicle;

namespace {

// The six values here act as a peak at slip 0.1 with grip 1.0 and a slide value of 0.7, with grip
// and stiffness both at 1 so that neither scales the results. Later parts change one factor at a
// time on a copy, which keeps c as the reference.
TEST(VehicleFrictionCurve, PeaksAtItsSlipAndGripAndStiffnessScaleForceAndSlope) {
    FrictionCurve c{0.1f, 1.0f, 0.6f, 0.7f, 1.0f, 1.0f};
    EXPECT_EQ(c.Evaluate(0.0f), 0.0f);
    EXPECT_NEAR(c.Evaluate(0.1f), 1.0f, 1e-5f);
    EXPECT_LT(c.Evaluate(0.05f), 1.0f);
    EXPECT_GT(c.Evaluate(0.05f), 0.5f); // steep near zero
    EXPECT_NEAR(c.Evaluate(2.0f), 0.7f, 1e-5f);
    // The curve is odd: negative slip gives the same force with its sign turned.
    EXPECT_NEAR(c.Evaluate(-0.1f), -1.0f, 1e-5f);
    // Monotonic rise, then a fall to the slide value.
    float last = 0.0f;
    // The samples run from slip 0.01 to 0.10, so the last one lands on the peak and none lies on
    // the falling side.
    for (int i = 1; i <= 10; ++i) {
        float v = c.Evaluate(0.01f * i);
        EXPECT_GE(v, last);
        last = v;
    }
    EXPECT_GT(c.Evaluate(0.3f), 0.7f);
    EXPECT_LT(c.Evaluate(0.3f), 1.0f);

    FrictionCurve mud = c;
    mud.grip = 0.4f;
    EXPECT_NEAR(mud.Evaluate(0.1f), 0.4f, 1e-5f);
    EXPECT_NEAR(mud.Peak(), 0.4f, 1e-5f);
    // Zero grip must give exactly zero force, with no division by the scaled peak turning it into
    // NaN.
    mud.grip = 0.0f;
    EXPECT_EQ(mud.Evaluate(0.1f), 0.0f);
    FrictionCurve stiff = c;
    // Stiffness scales the slip before the lookup: 0.05 * 2 = 0.1, the peak, and 0.025 * 2 = 0.05,
    // the same point as on the plain curve.
    stiff.stiffness = 2.0f;
    EXPECT_NEAR(stiff.Evaluate(0.05f), 1.0f, 1e-5f); // the peak comes at half the slip
    EXPECT_NEAR(stiff.Evaluate(0.025f), c.Evaluate(0.05f), 1e-5f);
}

// Negative ratios count as reverse gears and positive ones as forward gears, while zero is
// neutral. In this list gear -1 is -3.5 and gear -2 is -4.0.
TEST(VehicleTransmission, NumbersNamesAndClampsGearsFromTheSignedList) {
    Transmission t;
    t.SetGears({-3.5f, -4.0f, 0.0f, 3.6f, 2.1f, 1.4f, 1.0f});
    EXPECT_EQ(t.ForwardGearCount(), 4);
    EXPECT_EQ(t.ReverseGearCount(), 2);
    EXPECT_EQ(t.Gears().size(), 7u);
    struct Case {
        // A request beyond either end settles on the last gear on that side, so 9 gives gear 4 and
        // -7 gives gear -2.
        int request;
        int gear;
        const char* name;
        float ratio;
    } cases[] = {{0, 0, "N", 0.0f}, {1, 1, "1", 3.6f}, {4, 4, "4", 1.0f}, {9, 4, "4", 1.0f},
                 {-1, -1, "R", -3.5f}, {-2, -2, "R2", -4.0f}, {-7, -2, "R2", -4.0f}};
    for (const Case& c : cases) {
        // The second argument skips the shift time, so the ratio can be read straight away.
        t.ShiftInto(c.request, true);
        EXPECT_EQ(t.Gear(), c.gear) << c.request;
        EXPECT_EQ(t.GearName(), c.name) << c.request;
        EXPECT_FLOAT_EQ(t.Ratio(), c.ratio) << c.request;
    }
    t.finalDriveRatio = 4.0f;
    // The total ratio is asked for by gear number, whatever gear is engaged: gear 2 is 2.1 * 4.0 =
    // 8.4.
    EXPECT_FLOAT_EQ(t.TotalRatio(2), 8.4f);
    // A shift opens the drive for the shift time, showing the target gear meanwhile.
    t.shiftTime = 0.2f;
    t.ShiftInto(1);
    EXPECT_TRUE(t.IsShifting());
    EXPECT_EQ(t.GearName(), "1");
    EXPECT_EQ(t.Ratio(), 0.0f);
    // One step of 0.25 s outlasts the 0.2 s shift, so the drive closes again within this single
    // call.
    t.Update(0.25f, 0.0f, 0.0f);
    EXPECT_FALSE(t.IsShifting());
    EXPECT_FLOAT_EQ(t.Ratio(), 3.6f);
}

// The gap between 2000 and 5000 rpm is the hysteresis band, in which the gearbox keeps whatever
// gear it has.
TEST(VehicleTransmission, AutomaticShiftsUpAndDownWithHysteresisAndManualHolds) {
    Transmission t;
    t.SetGears({-3.5f, 3.6f, 2.1f, 1.4f, 1.0f});
    t.shiftTime = 0.1f;
    t.upshiftRpm = 5000.0f;
    t.downshiftRpm = 2000.0f;
    t.ShiftInto(1, true);
    // The rpm is fed in by hand and does not fall after an upshift as a real engine's would. That
    // is why the run above the upshift point is kept short: a longer one could climb through more
    // gears.
    auto run = [&](float rpm, float seconds) {
        for (float s = 0; s < seconds; s += 0.02f) t.Update(0.02f, rpm, 1.0f);
    };
    run(3000.0f, 1.0f);
    EXPECT_EQ(t.Gear(), 1); // in the band: stays
    run(5200.0f, 0.2f);
    EXPECT_EQ(t.Gear(), 2);
    // Just below the upshift point after the shift: no hunting back down.
    run(3000.0f, 1.0f);
    EXPECT_EQ(t.Gear(), 2);
    // Below 2000 rpm the gearbox drops one gear to first, and stays there rather than going on to
    // neutral or reverse.
    run(1500.0f, 0.5f);
    EXPECT_EQ(t.Gear(), 1);
    t.shiftType = ShiftType::Manual;
    run(6000.0f, 1.0f);
    EXPECT_EQ(t.Gear(), 1);
}

// Engine alone with the clutch open: idle, limiter, start time and event.
TEST(VehicleEngineAlone, StartsAfterItsStartTimeHoldsIdleAndRespectsTheLimiter) {
    VehicleEngine e;
    int started = 0;
    e.onStart.Subscribe([&] { ++started; });
    e.startTime = 0.5f;
    e.Start();
    EXPECT_TRUE(e.IsStarting());
    // Eight substeps of 0.0025 s make up one 0.02 s update.
    const float h = 0.0025f;
    auto run = [&](float seconds, float throttle) {
        for (float s = 0; s < seconds; s += 0.02f) {
            e.Update(0.02f, throttle);
            for (int i = 0; i < 8; ++i) {
                // The torque is worked out before the speed is integrated. The zero handed to
                // Integrate is the clutch load, so nothing but the engine's own torque and losses
                // changes its speed.
                e.EvaluateTorque(h);
                e.Integrate(h, 0.0f);
            }
        }
    };
    // The two runs straddle the 0.5 s start time: about 0.4 s is too early and about 0.6 s in
    // total is past it. The start event must fire once, on the change to running.
    run(0.4f, 0.0f);
    EXPECT_FALSE(e.IsRunning());
    EXPECT_EQ(started, 0);
    run(0.2f, 0.0f);
    EXPECT_TRUE(e.IsRunning());
    EXPECT_EQ(started, 1);
    e.Start(); // already running: nothing
    run(3.0f, 0.0f);
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(e.Rpm(), e.idleRpm, 60.0f);
    run(3.0f, 1.0f);
    // The limiter lets the speed swing, so the check allows a band from 600 rpm below it to 150
    // rpm above it.
    EXPECT_LT(e.Rpm(), e.limiterRpm + 150.0f);
    EXPECT_GT(e.Rpm(), e.limiterRpm - 600.0f);
    e.Stop();
    // Full throttle after Stop must neither restart the engine nor keep it turning.
    run(10.0f, 1.0f);
    EXPECT_FALSE(e.IsRunning());
    EXPECT_LT(e.Rpm(), 1.0f);
    e.SetCanStart(false); // an empty tank
    e.Start();
    EXPECT_FALSE(e.IsStarting());
}

// Four wheels through a centre and two axle differentials.
struct Tree {
    Powertrain p;
    std::vector<DriveWheel> wheels{4};
    Tree() {
        // An output names either another differential or, with an empty name, the wheels it drives
        // by index. The wheel order is front left, front right, rear left, rear right.
        Differential front{"Front", DifferentialType::Open, 0.5f, 0.5f, {"L", "", {0}}, {"R", "", {1}}};
        Differential rear{"Rear", DifferentialType::Open, 0.5f, 0.5f, {"L", "", {2}}, {"R", "", {3}}};
        Differential center{"Center", DifferentialType::Open, 0.5f, 0.5f, {"FrontAxle", "Front", {}},
                            {"RearAxle", "Rear", {}}};
        p.differentials = {front, rear, center};
        p.transmission.SetGears({-3.5f, 3.6f, 2.1f});
        p.transmission.finalDriveRatio = 4.0f;
        // First gear with the final drive gives 3.6 * 4.0 = 14.4 in total. Manual shifting then
        // keeps that ratio fixed whatever the rpm does.
        p.transmission.ShiftInto(1, true);
        p.transmission.shiftType = ShiftType::Manual;
        // Build checks the tree against the number of wheels and has to succeed before the
        // powertrain can drive them.
        EXPECT_TRUE(p.Build(4));
        for (DriveWheel& w : wheels) w.inverseInertia = 1.0f;
        p.engine.SetRpm(3000.0f);
    }
};

TEST(VehicleDriveTree, SplitsTorqueByTheTreeAndLocksPullOutputsTogether) {
    Tree t;
    t.p.engine.Start();
    t.p.engine.Update(1.0f, 1.0f); // past the start time
    ASSERT_TRUE(t.p.engine.IsRunning());
    t.p.engine.SetRpm(3000.0f);
    // This is the wheel speed that matches the engine through first gear: 3000 rpm is about 314
    // rad/s, and 314 / 14.4 is about 21.8 rad/s. The clutch then starts with next to no slip, and
    // equal wheel speeds leave the differentials nothing to even out.
    for (DriveWheel& w : t.wheels) w.angularVelocity = 3000.0f * 0.10472f / 14.4f;
    t.p.Update(0.02f, 1.0f, t.wheels);
    t.p.Substep(0.0025f, t.wheels);
    const float total = t.wheels[0].torque + t.wheels[1].torque + t.wheels[2].torque + t.wheels[3].torque;
    EXPECT_GT(total, 100.0f);
    for (const DriveWheel& w : t.wheels) EXPECT_NEAR(w.torque, total / 4.0f, total * 0.01f);

    // Rear-wheel drive by the centre split: the front gets nothing.
    t.p.FindDifferential("Center")->torqueSplit = 1.0f;
    t.p.Substep(0.0025f, t.wheels);
    // The split is the share of the second output, so 1.0 sends everything to the rear axle.
    EXPECT_NEAR(t.wheels[0].torque, 0.0f, 1e-3f);
    EXPECT_GT(t.wheels[2].torque, 10.0f);

    // One rear wheel spinning faster: open passes no locking torque, locked pulls it back.
    t.p.FindDifferential("Center")->torqueSplit = 0.5f;
    // With the engine stopped and neutral selected no drive torque reaches the wheels, so what is
    // left comes from the differentials alone.
    t.p.engine.Stop();
    t.p.engine.SetRpm(0.0f);
    for (DriveWheel& w : t.wheels) w.angularVelocity = 10.0f;
    t.wheels[3].angularVelocity = 30.0f;
    t.p.transmission.ShiftInto(0, true);
    t.p.Substep(0.0025f, t.wheels);
    EXPECT_NEAR(t.wheels[3].torque, 0.0f, 1e-3f);
    Differential* rear = t.p.FindDifferential("Rear");
    rear->type = DifferentialType::Locked;
    t.p.Substep(0.0025f, t.wheels);
    EXPECT_LT(t.wheels[3].torque, -1000.0f);
    // Locking only moves torque between the two outputs, so the slower wheel gains what the faster
    // one loses.
    EXPECT_NEAR(t.wheels[2].torque, -t.wheels[3].torque, 1e-2f);
    // Limited slip pulls with its stiffness share of that.
    const float locked = t.wheels[3].torque;
    rear->type = DifferentialType::LimitedSlip;
    rear->stiffness = 0.25f;
    t.p.Substep(0.0025f, t.wheels);
    // If the locked torque were -2000, a stiffness of 0.25 would have to give -500, within 20
    // either way. The tolerance takes the absolute value because the locked torque is negative.
    EXPECT_NEAR(t.wheels[3].torque, 0.25f * locked, std::abs(locked) * 0.01f);
}

TEST(VehicleDriveTree, ABrokenTreeIsReportedAndDrivesNothing) {
    LogCapture log;
    Powertrain p;
    // This output names a differential that is not in the list. The next tree fails for another
    // reason: wheel index 5 with only two wheels. Each failed build logs one error.
    p.differentials = {{"Center", DifferentialType::Open, 0.5f, 0.5f, {"A", "Missing", {}}, {"B", "", {0}}}};
    EXPECT_FALSE(p.Build(1));
    EXPECT_FALSE(p.IsBuilt());
    p.differentials = {{"Axle", DifferentialType::Open, 0.5f, 0.5f, {"A", "", {0}}, {"B", "", {5}}}};
    EXPECT_FALSE(p.Build(2));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

// The clutch closed by hand on a car that cannot move stalls the engine;
// the automatic clutch lets it idle.
TEST(VehicleClutch, ClosedClutchAgainstAHeldCarStallsButTheAutomaticOneDoesNot) {
    for (bool automatic : {false, true}) {
        Tree t;
        t.p.clutch.automatic = automatic;
        // A pedal at 0 leaves the clutch fully closed when it is not automatic.
        t.p.clutch.pedal = 0.0f;
        t.p.engine.Start();
        t.p.engine.Update(1.0f, 0.0f);
        t.p.engine.SetRpm(t.p.engine.idleRpm);
        // Wheels tied to a heavy car at rest.
        for (DriveWheel& w : t.wheels) {
            w.angularVelocity = 0.0f;
            // The inverse inertia of 1e-4 makes each wheel as hard to turn as one of inertia
            // 10000.
            w.inverseInertia = 1e-4f;
        }
        for (int step = 0; step < 100; ++step) {
            t.p.Update(0.02f, 0.0f, t.wheels);
            for (int i = 0; i < 8; ++i) {
                t.p.Substep(0.0025f, t.wheels);
                // Setting the wheels back to rest after each substep holds the car still, so any
                // slip at the clutch has to be taken up by the engine.
                for (DriveWheel& w : t.wheels) w.angularVelocity = 0.0f;
            }
        }
        EXPECT_EQ(t.p.engine.IsRunning(), automatic) << automatic;
        // Checking the stall flag as well shows that the engine died from the load and was not
        // merely switched off.
        EXPECT_EQ(t.p.engine.HasStalled(), !automatic) << automatic;
    }
}

// The modifiers are called when the factor is read and their results multiplied; with none added
// the factor is 1.
TEST(VehicleBrakes, TorqueModifiersMultiplyAndRemoveByToken) {
    Brakes b;
    EXPECT_FLOAT_EQ(b.TorqueModifier(), 1.0f);
    EventToken half = b.AddTorqueModifier([] { return 0.5f; });
    b.AddTorqueModifier([] { return 0.6f; });
    b.AddTorqueModifier([] { return -3.0f; }); // never negative: counts as 0
    // Without the clamp the product would be 0.5 * 0.6 * -3 = -0.9, a brake that pushes.
    EXPECT_FLOAT_EQ(b.TorqueModifier(), 0.0f);
    b.ClearTorqueModifiers();
    // Clearing dropped the first registration, so the token is taken afresh. Removing it later
    // leaves only the 0.6.
    half = b.AddTorqueModifier([] { return 0.5f; });
    b.AddTorqueModifier([] { return 0.6f; });
    EXPECT_FLOAT_EQ(b.TorqueModifier(), 0.3f);
    b.RemoveTorqueModifier(half);
    EXPECT_FLOAT_EQ(b.TorqueModifier(), 0.6f);
    b.actuationTime = 0.2f;
    // The brake ramps at 1 / 0.2 per second: 0.1 s gives 0.5, and the next 0.2 s would reach 1.5
    // but stops at the requested 1.
    b.Update(0.1f, 1.0f);
    EXPECT_NEAR(b.Applied(), 0.5f, 1e-5f);
    b.Update(0.2f, 1.0f);
    EXPECT_FLOAT_EQ(b.Applied(), 1.0f);
}

TEST(VehicleSteeringAndInputs, SteeringRateInputClampsLimiterAndFuel) {
    Steering s;
    s.maxSteerAngle = 30.0f;
    s.maxSteeringSpeed = 60.0f;
    // The wheel moves towards its target at no more than 60 degrees per second: 15 after 0.25 s,
    // then held at the 30 degree maximum, then 6 degrees back in 0.1 s.
    s.Update(0.25f, 1.0f, 0.0f);
    EXPECT_NEAR(s.Angle(), 15.0f, 1e-4f);
    s.Update(1.0f, 1.0f, 0.0f);
    EXPECT_NEAR(s.Angle(), 30.0f, 1e-4f);
    s.Update(0.1f, -1.0f, 0.0f);
    EXPECT_NEAR(s.Angle(), 24.0f, 1e-4f);

    InputHandler in;
    in.SetThrottle(2.0f);
    in.SetBrakes(-1.0f);
    in.SetSteering(-5.0f);
    // NaN compares false with everything, so an ordinary clamp could let it through to the
    // physics; it has to become 0.
    in.SetHandbrake(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(in.Throttle(), 1.0f);
    EXPECT_EQ(in.Brakes(), 0.0f);
    EXPECT_EQ(in.Steering(), -1.0f);
    EXPECT_EQ(in.Handbrake(), 0.0f);
    int polled = 0;
    // The source callback writes through the same setters, and Poll calls it only while automatic
    // input is on.
    in.source = [&](InputHandler& h) { ++polled; h.SetThrottle(0.3f); };
    in.Poll();
    EXPECT_EQ(polled, 0); // automatic input off
    in.automaticInput = true;
    in.Poll();
    EXPECT_EQ(in.Throttle(), 0.3f);

    SpeedLimiter lim;
    lim.enabled = true;
    lim.limit = 36.0f; // km/h = 10 m/s
    // Well below the limit the throttle passes unchanged, and above it is cut to zero. At 9.7 m/s,
    // just under the limit, some throttle must remain.
    EXPECT_EQ(lim.Apply(1.0f, 5.0f), 1.0f);
    EXPECT_EQ(lim.Apply(1.0f, 10.5f), 0.0f);
    EXPECT_GT(lim.Apply(1.0f, 9.7f), 0.0f);
    lim.units = SpeedUnits::MetresPerSecond;
    // The same number now means 36 m/s, so 30 m/s is below the limit.
    EXPECT_EQ(lim.Apply(1.0f, 30.0f), 1.0f);

    FuelModule f;
    f.capacity = 10.0f;
    f.amount = 20.0f;
    f.idleConsumption = 0.6f; // litres per minute
    f.efficiency = 0.3f;
    // Idling burns 0.6 / 60 = 0.01 litres per second. The 20 litres are first cut to the 10 litre
    // capacity, which leaves 9.99 after one second.
    f.Update(1.0f, true, 0.0f);
    EXPECT_NEAR(f.LitresPerSecond(), 0.01f, 1e-6f);
    EXPECT_NEAR(f.amount, 9.99f, 1e-4f); // clamped to the tank first
    // At 30 % efficiency 102600 W needs 342000 W from the fuel, which at 34.2 MJ per litre is 0.01
    // litres per second on top of idling.
    f.Update(1.0f, true, 102600.0f); // 100 kW-ish at 30 %: 0.01 l/s more
    EXPECT_NEAR(f.LitresPerSecond(), 0.02f, 1e-4f);
    f.consumptionMultiplier = 2.0f;
    // A stopped engine burns nothing, whatever power or multiplier is set.
    f.Update(1.0f, false, 102600.0f);
    EXPECT_EQ(f.LitresPerSecond(), 0.0f);
    f.amount = 0.001f;
    // Doubled idle use would take 0.02 litres from the 0.001 left, so the amount has to stop at
    // exactly zero.
    f.Update(1.0f, true, 0.0f);
    EXPECT_EQ(f.amount, 0.0f);
    EXPECT_TRUE(f.IsEmpty());
}

} // namespace
