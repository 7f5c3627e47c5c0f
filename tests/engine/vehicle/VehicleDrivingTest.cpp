// Test vehicles on flat and sloped ground in a headless physics world.
#include "VehicleTestSupport.h"

#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vehicletest;

namespace {

const char* NameOf(Kind k) { return testvehicles::FiguresOf(k).name; }

// The vehicle is lifted along the surface normal, not straight up, so that its wheels meet sloped
// ground together. MakeVehicle takes only a heading, so the rotation is set again with the
// ground's tilt applied outside the heading. The engine check is an EXPECT because the ASSERT
// macros need a function that returns void.
VehicleController* Settled(World& w, Kind kind, Vector3 at, Quaternion ground = Quaternion::Identity(),
                           float heading = 0.0f) {
    VehicleController* v = testvehicles::MakeVehicle(kind, at + ground * Vector3{0, SpawnHeight(kind), 0}, heading);
    v->GetTransform().SetRotation(ground * Quaternion::Euler(0, heading, 0));
    w.Run(1.0); // settle on the springs, engine started
    EXPECT_TRUE(v->Engine().IsRunning()) << NameOf(kind);
    return v;
}

struct TopSpeedCase {
    Kind kind;
    float minKmh, maxKmh, seconds;
};

TEST(VehicleDriving, FullThrottleInAutomaticReachesItsTopSpeedWithinTheGearing) {
    const TopSpeedCase cases[] = {{Kind::Car, 120.0f, 160.0f, 90.0f},
                                  {Kind::Truck, 75.0f, 100.0f, 90.0f},
                                  {Kind::Tractor, 34.0f, 46.0f, 60.0f}};
    for (const TopSpeedCase& c : cases) {
        World w;
        // Even at 160 km/h from the first step, 90 s covers 160 / 3.6 * 90 = 4000 m, so a car
        // within its band stays on the ground strip.
        MakeFlatGround(60.0f, -100.0f, 4000.0f);
        VehicleController* v = Settled(w, c.kind, {0, 0, 0});
        v->input.SetThrottle(1.0f);
        float top = 0.0f;
        int topGear = 0;
        // The maxima over the whole run are kept, so a short overshoot or a gear held only briefly
        // still counts.
        w.RunEachStep(c.seconds, [&] {
            top = std::max(top, v->ForwardSpeed());
            topGear = std::max(topGear, v->GetTransmission().Gear());
        });
        // This limit is in m/s like top, so the two are compared without the factor 3.6, with 2 %
        // of slack.
        const float limit = testvehicles::GearingLimit(testvehicles::FiguresOf(c.kind));
        EXPECT_GE(top * 3.6f, c.minKmh) << NameOf(c.kind);
        EXPECT_LE(top * 3.6f, c.maxKmh) << NameOf(c.kind);
        EXPECT_LE(top, limit * 1.02f) << NameOf(c.kind);
        // The last gear but one is enough: with five forward gears, reaching fourth passes.
        EXPECT_GE(topGear, v->GetTransmission().ForwardGearCount() - 1) << NameOf(c.kind);
        EXPECT_LT(std::abs(v->GetTransform().Position().x), 5.0f) << NameOf(c.kind); // straight
    }
}

TEST(VehicleDriving, ClimbsAThirtyPercentSlopeFromRestInLowRange) {
    for (Kind kind : {Kind::Car, Kind::Truck, Kind::Tractor}) {
        World w;
        // A 30 % grade rises 0.3 m per metre of run, which makes the angle about 16.7 degrees.
        const float angle = std::atan(0.3f) * 180.0f / 3.14159265f;
        const Quaternion slope = MakeSlope(angle, -150.0f, 150.0f);
        // Starting 100 m down the surface puts the vehicle near z = -96, with about 246 m of slope
        // ahead of it.
        VehicleController* v = Settled(w, kind, slope * Vector3{0, 0, -100.0f}, slope);
        Transmission& t = v->GetTransmission();
        t.shiftType = ShiftType::Manual;
        t.ShiftInto(1, true);
        // The ratio is scaled in place once the vehicle has settled, so the low range affects the
        // climb alone.
        t.finalDriveRatio *= testvehicles::FiguresOf(kind).lowRange;
        const Vector3 start = v->GetTransform().Position();
        v->input.SetThrottle(1.0f);
        w.Run(15.0);
        // The tractor's low first gear is a walking pace (about 3 km/h).
        const Vector3 moved = v->GetTransform().Position() - start;
        EXPECT_GT(Vector3::Dot(moved, slope * Vector3::Forward()), 10.0f) << NameOf(kind);
        // This matches the bound along the surface: 10 m up the slope rises 10 * sin(16.7) = 2.87
        // m.
        EXPECT_GT(moved.y, 2.8f) << NameOf(kind);
        EXPECT_GT(v->ForwardSpeed(), 0.6f) << NameOf(kind);
        EXPECT_TRUE(v->Engine().IsRunning()) << NameOf(kind);
    }
}

struct BrakeCase {
    Kind kind;
    float kmh, maxMetres;
};

TEST(VehicleDriving, FullBrakesStopItWithinARealDistance) {
    // Dry-road stopping distances of the kind, without reaction time.
    const BrakeCase cases[] = {{Kind::Car, 50.0f, 18.0f}, {Kind::Truck, 50.0f, 24.0f}, {Kind::Tractor, 40.0f, 20.0f}};
    for (const BrakeCase& c : cases) {
        World w;
        MakeFlatGround();
        VehicleController* v = Settled(w, c.kind, {0, 0, 0});
        v->speedLimiter.enabled = true;
        // The limit is in km/h and sits 2 above the target, because a limiter set to the target
        // itself could hold the vehicle just short of it and the wait below would run out.
        v->speedLimiter.limit = c.kmh + 2.0f;
        // The brake pedal is held until standstill, so the pedal swap is turned off to keep it
        // acting as a brake.
        v->input.swapInputInReverse = false;
        v->input.SetThrottle(1.0f);
        // Up to 4000 steps of 0.02 s give 80 s to get up to speed. It is an ASSERT because a
        // distance measured from a lower speed would mean nothing.
        ASSERT_TRUE(w.harness.StepUntil([&] { return v->ForwardSpeed() * 3.6f >= c.kmh; }, 4000)) << NameOf(c.kind);
        const Vector3 start = v->GetTransform().Position();
        v->input.SetThrottle(0.0f);
        v->input.SetBrakes(1.0f);
        ASSERT_TRUE(w.harness.StepUntil([&] { return v->Speed() < 0.05f; }, 1000)) << NameOf(c.kind);
        const float distance = Vector3::Distance(v->GetTransform().Position(), start);
        const float v0 = c.kmh / 3.6f;
        EXPECT_LT(distance, c.maxMetres) << NameOf(c.kind);
        // Lower bound v0² / (2 * mu * g) with a friction coefficient of 1.1: from 50 km/h, 13.9² /
        // 21.6 is about 8.9 m. A shorter stop would mean the brakes bypass the tyre model.
        EXPECT_GT(distance, v0 * v0 / (2.0f * 1.1f * 9.81f)) << NameOf(c.kind); // no better than the tyres allow
    }
}

TEST(VehicleDriving, ParkedOnAFifteenDegreeSlopeWithTheHandbrakeItDoesNotCreep) {
    for (Kind kind : {Kind::Car, Kind::Truck, Kind::Tractor}) {
        for (float heading : {0.0f, 180.0f}) {
            World w;
            const Quaternion slope = MakeSlope(15.0f);
            // Settled is not used here because it expects a running engine, while this vehicle has
            // to stand with its engine off.
            VehicleController* v = testvehicles::MakeVehicle(kind, slope * Vector3{0, SpawnHeight(kind), 0}, 0);
            v->GetTransform().SetRotation(slope * Quaternion::Euler(0, heading, 0));
            // With idle braking off, the engine stopped and gear 0 selected, the handbrake is left
            // to hold the vehicle by itself.
            v->brakes.brakeWhileIdle = false;
            v->input.SetHandbrake(1.0f);
            v->Engine().Stop();
            v->GetTransmission().ShiftInto(0, true);
            // The springs settle for 3 s before the start point is taken, so that sinking onto
            // them is not measured as creep.
            w.Run(3.0);
            const Vector3 start = v->GetTransform().Position();
            float maxSpeed = 0.0f;
            w.RunEachStep(10.0, [&] { maxSpeed = std::max(maxSpeed, v->Speed()); });
            const float moved = Vector3::Distance(v->GetTransform().Position(), start);
            // Net movement catches a slow slide, here anything from about 1 mm/s over 10 s. The
            // peak speed catches a shake that ends where it began.
            EXPECT_LT(moved, 0.01f) << NameOf(kind) << " heading " << heading;
            EXPECT_LT(maxSpeed, 0.01f) << NameOf(kind) << " heading " << heading; // no jitter either
            EXPECT_EQ(v->GroundedWheelCount(), 4) << NameOf(kind);
        }
    }
}

TEST(VehicleDriving, AFullLockTurnAtTwentyKeepsEveryWheelOnTheGround) {
    for (Kind kind : {Kind::Car, Kind::Truck, Kind::Tractor}) {
        World w;
        MakeFlatGround(200.0f, -200.0f, 200.0f);
        VehicleController* v = Settled(w, kind, {0, 0, 0});
        v->speedLimiter.enabled = true;
        v->speedLimiter.limit = 20.0f;
        v->input.SetThrottle(1.0f);
        ASSERT_TRUE(w.harness.StepUntil([&] { return v->ForwardSpeed() * 3.6f >= 17.0f; }, 3000)) << NameOf(kind);
        v->input.SetSteering(1.0f);
        int airborne = 0;
        float heading0 = v->GetTransform().EulerAngles().y, turned = 0.0f, last = heading0;
        w.RunEachStep(8.0, [&] {
            // Sums missing wheel contacts over 400 steps: one wheel in the air for three steps
            // adds 3, so a single brief lift fails the test.
            airborne += 4 - v->GroundedWheelCount();
            const float y = v->GetTransform().EulerAngles().y;
            float d = y - last;
            // The yaw wraps at 360 degrees. Going from 359 to 2 gives d = -357, which becomes 3,
            // so the sum stays right over more than a full circle.
            if (d > 180.0f) d -= 360.0f;
            if (d < -180.0f) d += 360.0f;
            turned += d;
            last = y;
        });
        EXPECT_EQ(airborne, 0) << NameOf(kind);
        EXPECT_GT(turned, 90.0f) << NameOf(kind); // it turns right, and hard
        EXPECT_GT(v->Speed() * 3.6f, 10.0f) << NameOf(kind);
    }
}

TEST(VehicleDriving, IntoAWallAtAHundredNeitherNaNNorThrough) {
    for (Kind kind : {Kind::Car, Kind::Truck, Kind::Tractor}) {
        World w;
        MakeFlatGround(100.0f, -100.0f, 200.0f);
        GameObject* wall = GameObject::Create("Wall");
        wall->GetTransform().SetPosition({0, 2.0f, 40.0f});
        // The box is centred at z = 40 and 0.5 m thick, so its near face is at 39.75 m.
        wall->AddComponent<BoxCollider>()->SetSize({30.0f, 6.0f, 0.5f});
        VehicleController* v = Settled(w, kind, {0, 0, 0});
        Rigidbody* body = v->GetRigidbody();
        // At 27.8 m/s the body covers 0.56 m in one step, more than the wall's thickness, so a
        // contact test at step ends alone could miss the wall.
        body->SetVelocity({0, 0, 100.0f / 3.6f});
        // The wheels get the matching spin v / r, otherwise they would start as locked tyres and
        // brake the run-up. A radius of 0.4 m would need 69.4 rad/s.
        for (Wheel& wh : v->wheels) wh.SetAngularVelocity(100.0f / 3.6f / wh.radius);
        v->input.SetThrottle(1.0f);
        const float halfLength = 0.5f * testvehicles::FiguresOf(kind).chassisSize.z;
        bool finite = true;
        float furthest = 0.0f;
        w.RunEachStep(3.0, [&] {
            // Once false, the flag stays false. It is needed besides furthest, because
            // std::max(furthest, NaN) returns furthest and would hide a broken position.
            finite = finite && Finite(v->GetTransform().Position()) && Finite(body->Velocity()) &&
                     Finite(body->AngularVelocity());
            for (const Wheel& wh : v->wheels) finite = finite && std::isfinite(wh.AngularVelocity());
            furthest = std::max(furthest, v->GetTransform().Position().z);
        });
        EXPECT_TRUE(finite) << NameOf(kind);
        // The nose is the origin plus half the chassis length. It may press 0.55 m past the near
        // face, but not carry on through.
        EXPECT_LT(furthest + halfLength, 40.0f + 0.3f) << NameOf(kind);
        EXPECT_TRUE(std::isfinite(v->Engine().Rpm())) << NameOf(kind);
    }
}

// Rear-wheel drive with its left rear wheel on ice: the open differential
// spins it and the car hardly moves; locked, the other wheel pulls.
TEST(VehicleDriving, LockedDifferentialPullsWhereAnOpenOneSpinsTheWheelOnIce) {
    // Index 0 holds the open run and index 1 the locked one.
    float distance[2] = {0, 0};
    float iceSpin[2] = {0, 0};
    for (int locked = 0; locked < 2; ++locked) {
        World w;
        MakeFlatGround();
        VehicleController* v = Settled(w, Kind::Car, {0, 0, 0});
        v->powertrain.FindDifferential("Center")->torqueSplit = 1.0f; // all to the rear output
        v->powertrain.FindDifferential("Rear")->type = locked ? DifferentialType::Locked : DifferentialType::Open;
        Wheel& ice = v->wheels[2];
        ice.forwardFriction.grip = 0.05f;
        ice.sidewaysFriction.grip = 0.05f;
        const Vector3 start = v->GetTransform().Position();
        v->input.SetThrottle(1.0f);
        float spin = 0.0f;
        // Rim speed minus car speed is the slip in m/s; a wheel that rolls cleanly gives about 0.
        w.RunEachStep(5.0, [&] { spin = std::max(spin, ice.AngularVelocity() * ice.radius - v->ForwardSpeed()); });
        distance[locked] = Vector3::Distance(v->GetTransform().Position(), start);
        iceSpin[locked] = spin;
    }
    // An open differential gives both wheels equal torque, so the little that the ice can take
    // also caps the wheel with grip. A locked one ties their speeds together instead.
    EXPECT_LT(distance[0], 6.0f);
    EXPECT_GT(iceSpin[0], 5.0f); // rim speed well above the car's
    EXPECT_GT(distance[1], 12.0f);
    // This is the stricter bound once the open run passes 3 m: at 5 m, the locked run needs more
    // than 20 m.
    EXPECT_GT(distance[1], 4.0f * distance[0]);
}

TEST(VehicleDriving, ClosedClutchStallsTheEngineAndTheStartRequestBringsItBack) {
    World w;
    MakeFlatGround();
    VehicleController* v = Settled(w, Kind::Truck, {0, 0, 0});
    int starts = 0;
    // Subscribed after settling, so the first start is not counted.
    v->Engine().onStart.Subscribe([&] { ++starts; });
    v->powertrain.clutch.automatic = false;
    v->input.SetClutch(0.0f); // released: closed
    v->GetTransmission().shiftType = ShiftType::Manual;
    v->GetTransmission().ShiftInto(1, true);
    // The brakes hold the wheels while the closed clutch ties the engine to them, which drags it
    // down until it stalls.
    v->input.SetBrakes(1.0f);
    w.Run(2.0);
    EXPECT_FALSE(v->Engine().IsRunning());
    EXPECT_TRUE(v->Engine().HasStalled());
    EXPECT_LT(v->Speed(), 0.2f);

    // The automatic clutch has to be back before the restart, since first gear and the brakes are
    // still on.
    v->powertrain.clutch.automatic = true;
    v->input.engineStartStop = true;
    w.harness.Step(2);
    EXPECT_TRUE(v->Engine().IsStarting());
    // The event marks the end of starting, not the request: two steps in, the engine is cranking
    // and nothing has been raised.
    EXPECT_EQ(starts, 0);
    w.Run(1.0);
    EXPECT_TRUE(v->Engine().IsRunning());
    EXPECT_EQ(starts, 1);
    // With the automatic clutch it idles in gear against the brakes.
    w.Run(3.0);
    EXPECT_TRUE(v->Engine().IsRunning());
    // The same request stops an engine that is running.
    v->input.engineStartStop = true;
    w.harness.Step(2);
    EXPECT_FALSE(v->Engine().IsRunning());
}

TEST(VehicleDriving, AnEmptyTankStopsTheEngineAndKeepsItFromStarting) {
    World w;
    MakeFlatGround();
    VehicleController* v = Settled(w, Kind::Car, {0, 0, 0});
    // A nearly empty tank and twentyfold consumption let it run dry within the 2000 steps, or 40
    // s, allowed below.
    v->fuel.amount = 0.02f;
    v->fuel.consumptionMultiplier = 20.0f;
    v->input.SetThrottle(1.0f);
    ASSERT_TRUE(w.harness.StepUntil([&] { return !v->Engine().IsRunning(); }, 2000));
    // Exact equality holds the amount to zero, so the last step's consumption must not take it
    // below.
    EXPECT_EQ(v->fuel.amount, 0.0f);
    EXPECT_GT(v->ForwardSpeed(), 1.0f); // it was driving when the tank ran dry
    v->input.engineStartStop = true;
    w.Run(2.0);
    EXPECT_FALSE(v->Engine().IsRunning());
    EXPECT_FALSE(v->Engine().IsStarting());
    v->fuel.amount = 10.0f;
    v->input.engineStartStop = true;
    w.Run(2.0);
    EXPECT_TRUE(v->Engine().IsRunning());
}

} // namespace
