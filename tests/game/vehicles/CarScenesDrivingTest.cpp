// The five cars as the game loads them (their generated scenes), driven on
// flat, sloped and seamed test ground in a headless physics world.
#include "engine/vehicle/VehicleTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/vehicles/CarSpawner.h"
#include "game/vehicles/CarView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace vehicletest;
using game::CarView;

namespace {

// A car scene loaded into the test world: the car at the position, facing
// heading on the ground's rotation, the player inside, engine running.
struct LoadedCar {
    // Non-owning pointers into the loaded scene, good only while its World lives. All three stay
    // null if the scene has no car view, which is why the tests assert v before using it.
    CarView* view = nullptr;
    VehicleController* v = nullptr;
    Rigidbody* body = nullptr;
};

LoadedCar LoadCar(World& w, const std::string& id, Vector3 at, Quaternion ground = Quaternion::Identity(),
                  float heading = 0.0f) {
    // Types come first, since the scene cannot create game components before they are registered.
    // The load is additive so that the ground already built in the world stays.
    game::RegisterGameTypes();
    LoadedCar car;
    engine::Scene scene = w.harness.LoadScene(id, engine::LoadSceneMode::Additive);
    EXPECT_TRUE(scene.IsValid()) << id;
    car.view = game::CarSpawner::FindCarViewInScene(scene);
    if (!car.view) return car;
    car.v = car.view->carController.Get();
    car.body = car.view->GetVehicleRigidbody();
    // Places the car 5 cm off the surface, measured along the ground's normal and not straight up,
    // so on a slope all four wheels drop onto it alike.
    const Vector3 position = at + ground * Vector3{0, 0.05f, 0};
    // The heading is applied inside the ground's rotation, so it turns the car about the slope's
    // normal: 180 faces it the other way along the slope, still flat on it.
    const Quaternion rotation = ground * Quaternion::Euler(0, heading, 0);
    // Transform and body get the same pose, so they agree when the next physics step begins.
    car.view->GetTransform().SetPositionAndRotation(position, rotation);
    car.body->SetPosition(position);
    car.body->SetRotation(rotation);
    // The id and the player flag are set before Init so that it finds them in place; the engine is
    // started after it.
    car.view->id = static_cast<game::ECarID>(0);
    car.view->isPlayerInside = true;
    car.view->Init(true);
    car.v->Engine().Start();
    return car;
}

// Limits for one car, in km/h, seconds and metres. The seam test also derives its crossing speed
// from minKmh, so changing a band changes that test too.
struct CarCase {
    const char* id;
    float minKmh, maxKmh;   // top speed band on flat firm ground
    float topSeconds;
    float brakeKmh, brakeMetres; // full brakes from this speed stop within
};

// Bands: what the real kind of vehicle does. Stopping distances on a dry road
// without reaction time (the tractors from their top speed).
const CarCase Cars[] = {
    {"LadaNiva", 120.0f, 145.0f, 90.0f, 50.0f, 18.0f},
    {"GAZ66", 80.0f, 95.0f, 90.0f, 50.0f, 24.0f},
    {"Kirovec", 35.0f, 45.0f, 60.0f, 38.0f, 20.0f},
    {"MTZ80", 30.0f, 40.0f, 60.0f, 30.0f, 15.0f},
    {"NissanPatrolY60", 130.0f, 160.0f, 90.0f, 50.0f, 20.0f},
};

// For tests that begin with a car at rest and its engine running. A missing car is passed on as a
// null v instead of being dereferenced, and the caller's assertion reports it.
LoadedCar Settled(World& w, const std::string& id, Vector3 at, Quaternion ground = Quaternion::Identity(),
                  float heading = 0.0f) {
    LoadedCar car = LoadCar(w, id, at, ground, heading);
    w.Run(1.5); // settles on its springs while the engine starts
    if (car.v) {
        EXPECT_TRUE(car.v->Engine().IsRunning()) << id;
    }
    return car;
}

} // namespace

// As authored: parked on flat ground the body stands with its origin on the
// ground and every wheel, drawn where it turns, touches it at half travel.
TEST(CarScenesDriving, ItStandsOnItsWheels) {
    for (const CarCase& c : Cars) {
        World w;
        MakeFlatGround();
        LoadedCar car = Settled(w, c.id, {0, 0, 0});
        ASSERT_TRUE(car.v) << c.id;
        w.Run(2.0);
        EXPECT_NEAR(car.view->GetTransform().Position().y, 0.0f, 0.05f) << c.id;
        EXPECT_EQ(car.v->GroundedWheelCount(), 4) << c.id;
        for (const Wheel& wheel : car.v->wheels) {
            ASSERT_TRUE(wheel.visual) << c.id << " " << wheel.name;
            // On ground at height 0 a wheel touches when its centre stands one radius up, so this
            // catches a visual wheel that floats or sinks.
            EXPECT_NEAR(wheel.visual->Position().y, wheel.radius, 0.05f) << c.id << " " << wheel.name;
            // For example, a wheel with 0.2 m of travel has to rest at 0.1 m of compression, give
            // or take 0.05.
            EXPECT_NEAR(wheel.Compression(), 0.5f * wheel.travel, 0.05f) << c.id << " " << wheel.name;
        }
    }
}

TEST(CarScenesDriving, FullThrottleInAutomaticReachesTheTopSpeedOfItsKind) {
    for (const CarCase& c : Cars) {
        World w;
        // The ground has to outlast the fastest run: 160 km/h is 44.4 m/s, which covers 4000 m in
        // 90 seconds.
        MakeFlatGround(60.0f, -100.0f, 4000.0f);
        LoadedCar car = Settled(w, c.id, {0, 0, 0});
        ASSERT_TRUE(car.v) << c.id;
        car.v->input.SetThrottle(1.0f);
        float top = 0.0f;
        // Keeps the highest speed of the whole run, not the last one, so a brief overshoot also
        // breaks the upper limit. Speeds are in m/s, hence the factor 3.6 below.
        w.RunEachStep(c.topSeconds, [&] { top = std::max(top, car.v->ForwardSpeed()); });
        RecordProperty(std::string(c.id) + "_topKmh", std::to_string(top * 3.6f));
        EXPECT_GE(top * 3.6f, c.minKmh) << c.id;
        EXPECT_LE(top * 3.6f, c.maxKmh) << c.id;
        // The automatic must have shifted up to its last gear; a top speed reached in a lower one
        // would not do.
        EXPECT_EQ(car.v->GetTransmission().Gear(), car.v->GetTransmission().ForwardGearCount()) << c.id;
        EXPECT_LT(std::abs(car.view->GetTransform().Position().x), 5.0f) << c.id; // straight
    }
}

TEST(CarScenesDriving, InLowRangeItClimbsAThirtyPercentSlopeFromRest) {
    for (const CarCase& c : Cars) {
        World w;
        // A 30 percent slope rises 0.3 m per metre forward, which is an angle of about 16.7
        // degrees.
        const float angle = std::atan(0.3f) * 180.0f / 3.14159265f;
        const Quaternion slope = MakeSlope(angle, -150.0f, 150.0f);
        LoadedCar car = Settled(w, c.id, slope * Vector3{0, 0, -100.0f}, slope);
        ASSERT_TRUE(car.v) << c.id;
        // The HUD's low-range mode, as the car applies it.
        game::GameWorld::Self->currentGearboxMode = 5;
        // Read before the Step in which the car applies the mode, so this is still the normal
        // ratio.
        const float base = car.v->GetTransmission().finalDriveRatio;
        w.harness.Step();
        EXPECT_NEAR(car.v->GetTransmission().finalDriveRatio, base * car.view->lowRangeFactor, 1e-3f) << c.id;
        const Vector3 start = car.view->GetTransform().Position();
        car.v->input.SetThrottle(1.0f);
        w.Run(15.0);
        const Vector3 moved = car.view->GetTransform().Position() - start;
        EXPECT_EQ(car.v->GetTransmission().Gear(), 1) << c.id;
        EXPECT_GT(Vector3::Dot(moved, slope * Vector3::Forward()), 8.0f) << c.id;
        // On this slope a climb of 2.4 m takes about 8.4 m of travel, so this is slightly stricter
        // than the 8 m asked for above.
        EXPECT_GT(moved.y, 2.4f) << c.id;
        EXPECT_GT(car.v->ForwardSpeed(), 0.5f) << c.id;
        EXPECT_TRUE(car.v->Engine().IsRunning()) << c.id;
        // The mode is reached through a static pointer, so it is put back before the next car. The
        // checks since it was set are all EXPECT, which do not leave the test, so a failure still
        // gets here.
        game::GameWorld::Self->currentGearboxMode = 0;
    }
}

TEST(CarScenesDriving, FullBrakesStopItWithinTheDistanceOfItsKind) {
    for (const CarCase& c : Cars) {
        World w;
        MakeFlatGround();
        LoadedCar car = Settled(w, c.id, {0, 0, 0});
        ASSERT_TRUE(car.v) << c.id;
        car.v->speedLimiter.enabled = true;
        // The limit sits 2 km/h above the braking speed: high enough for the car to reach it, low
        // enough that braking starts close to it.
        car.v->speedLimiter.limit = c.brakeKmh + 2.0f;
        car.v->input.SetThrottle(1.0f);
        ASSERT_TRUE(w.harness.StepUntil([&] { return car.v->ForwardSpeed() * 3.6f >= c.brakeKmh; }, 5000)) << c.id;
        const Vector3 start = car.view->GetTransform().Position();
        car.v->input.SetThrottle(0.0f);
        car.v->input.SetBrakes(1.0f);
        // Stopped: held at a standstill in automatic the pedal then selects reverse.
        ASSERT_TRUE(w.harness.StepUntil([&] { return car.v->ForwardSpeed() < 0.05f; }, 1000)) << c.id;
        // Measured from the point where the pedal was pressed, in a straight line, which is enough
        // because the car is not steered.
        const float distance = Vector3::Distance(car.view->GetTransform().Position(), start);
        const float v0 = c.brakeKmh / 3.6f;
        RecordProperty(std::string(c.id) + "_brakeMetres", std::to_string(distance));
        EXPECT_LT(distance, c.brakeMetres) << c.id;
        // The shortest stop at a friction of 1.1 is v²/(2·1.1·9.81). From 50 km/h, or 13.9 m/s,
        // that is about 8.9 m, so LadaNiva has to stop between 8.9 and 18 m.
        EXPECT_GT(distance, v0 * v0 / (2.0f * 1.1f * 9.81f)) << c.id; // no better than the tyres allow
    }
}

TEST(CarScenesDriving, ParkedOnFifteenDegreesWithTheHandbrakeItMovesLessThanACentimetre) {
    for (const CarCase& c : Cars) {
        // Tests the car facing both ways along the slope, since the load shifts between the braked
        // and the unbraked axle.
        for (float heading : {0.0f, 180.0f}) {
            World w;
            const Quaternion slope = MakeSlope(15.0f);
            LoadedCar car = LoadCar(w, c.id, {0, 0, 0}, slope, heading);
            ASSERT_TRUE(car.v) << c.id;
            // With idle braking off, the engine stopped and the gearbox in neutral, the handbrake
            // alone has to hold the car.
            car.v->brakes.brakeWhileIdle = false;
            car.v->input.SetHandbrake(1.0f);
            car.v->Engine().Stop();
            car.v->GetTransmission().ShiftInto(0, true);
            // Lets the springs settle before the start point is taken; otherwise their movement
            // would count as rolling.
            w.Run(3.0);
            const Vector3 start = car.view->GetTransform().Position();
            float maxSpeed = 0.0f;
            // The peak speed also catches a car that rocks or creeps and comes back, which the
            // distance between start and end would miss.
            w.RunEachStep(10.0, [&] { maxSpeed = std::max(maxSpeed, car.v->Speed()); });
            const float moved = Vector3::Distance(car.view->GetTransform().Position(), start);
            EXPECT_LT(moved, 0.01f) << c.id << " heading " << heading;
            EXPECT_LT(maxSpeed, 0.01f) << c.id << " heading " << heading;
            EXPECT_EQ(car.v->GroundedWheelCount(), 4) << c.id;
        }
    }
}

// Two terrain chunks meeting at z = 200, their edge rows shared, as the
// streamed world's chunks do: crossing the seam at 60 km/h (the tractors at
// their top speed) gives no jump.
TEST(CarScenesDriving, CrossingAChunkSeamGivesNoJump) {
    // One function of world position shapes both chunks, so their heights agree along the shared
    // edge.
    auto height = [](float x, float z) { return 0.4f * std::sin(z * 0.05f) + 0.2f * std::sin(x * 0.07f); };
    for (const CarCase& c : Cars) {
        World w;
        // 301 rows 2 m apart run from -400 to 200, exactly where the second chunk begins; its 151
        // rows reach 500. Changing a count or the spacing would open a gap or an overlap.
        MakeField("ChunkA", {-40.0f, 0, -400.0f}, 41, 301, 2.0f, height);
        MakeField("ChunkB", {-40.0f, 0, 200.0f}, 41, 151, 2.0f, height);
        LoadedCar car = Settled(w, c.id, {0, height(0, -380.0f), -380.0f});
        ASSERT_TRUE(car.v) << c.id;
        // Gives 60 km/h for the three faster cars, 33 for Kirovec and 28 for MTZ80, just under the
        // lower end of their bands so that they can get there.
        const float kmh = std::min(60.0f, c.minKmh - 2.0f);
        car.v->speedLimiter.enabled = true;
        car.v->speedLimiter.limit = kmh + 2.0f;
        car.v->input.SetThrottle(1.0f);
        ASSERT_TRUE(w.harness.StepUntil([&] { return car.v->ForwardSpeed() * 3.6f >= kmh; }, 5000)) << c.id;
        // The speed must be reached well before the measured stretch from 185 to 230, so that the
        // run-up does not disturb the readings.
        ASSERT_LT(car.view->GetTransform().Position().z, 170.0f) << c.id;
        float worstVertical = 0.0f, worstPitchRate = 0.0f;
        int airborne = 0;
        while (car.view->GetTransform().Position().z < 230.0f) {
            const float z = car.view->GetTransform().Position().z;
            w.harness.Step();
            // The skip comes after the Step; placed before it, the car would stop advancing and
            // the loop would not end.
            if (z < 185.0f) continue;
            // Vertical speed beyond what the rolling ground itself asks for.
            const float slope = 0.4f * 0.05f * std::cos(z * 0.05f) * car.v->ForwardSpeed();
            // The slope term is the derivative of the height along z times the speed. At 60 km/h
            // it peaks at 0.02 · 16.7, about 0.33 m/s, which would fail the limit without any jump
            // if it were not subtracted.
            worstVertical = std::max(worstVertical, std::abs(car.body->Velocity().y - slope));
            worstPitchRate = std::max(worstPitchRate, std::abs(car.body->AngularVelocity().x));
            // Adds up missing wheel contacts over the steps, so a single wheel off the ground for
            // one step makes the sum non-zero.
            airborne += 4 - car.v->GroundedWheelCount();
        }
        EXPECT_LT(worstVertical, 0.3f) << c.id;
        EXPECT_LT(worstPitchRate, 0.2f) << c.id;
        EXPECT_EQ(airborne, 0) << c.id;
    }
}

TEST(CarScenesDriving, AFullLockTurnAtTwentyKeepsEveryWheelOnTheGround) {
    for (const CarCase& c : Cars) {
        World w;
        MakeFlatGround(200.0f, -200.0f, 200.0f);
        LoadedCar car = Settled(w, c.id, {0, 0, 0});
        ASSERT_TRUE(car.v) << c.id;
        car.v->speedLimiter.enabled = true;
        car.v->speedLimiter.limit = 20.0f;
        car.v->input.SetThrottle(1.0f);
        // Waits for 17 and not 20 km/h, since the limiter may hold the car a little under its
        // limit.
        ASSERT_TRUE(w.harness.StepUntil([&] { return car.v->ForwardSpeed() * 3.6f >= 17.0f; }, 3000)) << c.id;
        car.v->input.SetSteering(1.0f);
        int airborne = 0;
        float turned = 0.0f, last = car.view->GetTransform().EulerAngles().y;
        w.RunEachStep(8.0, [&] {
            airborne += 4 - car.v->GroundedWheelCount();
            const float y = car.view->GetTransform().EulerAngles().y;
            float d = y - last;
            // Brings the step from one yaw to the next back across the 0/360 border: from 359 to 2
            // the difference is -357, which becomes +3. This holds as long as a step turns the car
            // by less than 180 degrees.
            if (d > 180.0f) d -= 360.0f;
            if (d < -180.0f) d += 360.0f;
            turned += d;
            last = y;
        });
        EXPECT_EQ(airborne, 0) << c.id;
        // The sum is signed, so positive steering has to turn the car towards increasing yaw, not
        // just anywhere.
        EXPECT_GT(turned, 90.0f) << c.id;
        EXPECT_GT(car.v->Speed() * 3.6f, 10.0f) << c.id;
    }
}

TEST(CarScenesDriving, IntoAWallAtAHundredNeitherNaNNorThrough) {
    for (const CarCase& c : Cars) {
        World w;
        MakeFlatGround(100.0f, -100.0f, 200.0f);
        GameObject* wall = GameObject::Create("Wall");
        wall->GetTransform().SetPosition({0, 2.0f, 40.0f});
        wall->AddComponent<BoxCollider>()->SetSize({30.0f, 6.0f, 0.5f});
        LoadedCar car = Settled(w, c.id, {0, 0, 0});
        ASSERT_TRUE(car.v) << c.id;
        car.body->SetVelocity({0, 0, 100.0f / 3.6f});
        // Spins the wheels to match the body's 27.8 m/s, so the car arrives rolling and not braked
        // by standing wheels. A radius of 0.4 m gives about 69 rad/s.
        for (Wheel& wh : car.v->wheels) wh.SetAngularVelocity(100.0f / 3.6f / wh.radius);
        car.v->input.SetThrottle(1.0f);
        auto* box = car.view->GetComponent<BoxCollider>();
        // Distance from the car's origin to the front of its box, so that the nose and not the
        // origin is compared with the wall.
        const float front = box->Center().z + 0.5f * box->Size().z;
        bool finite = true;
        float furthest = 0.0f;
        w.RunEachStep(3.0, [&] {
            // Once false the flag stays false. It is needed beside the distance check because
            // std::max keeps the old value when the new one is NaN, so a broken position would not
            // show in furthest.
            finite = finite && Finite(car.view->GetTransform().Position()) && Finite(car.body->Velocity()) &&
                     Finite(car.body->AngularVelocity());
            for (const Wheel& wh : car.v->wheels) finite = finite && std::isfinite(wh.AngularVelocity());
            furthest = std::max(furthest, car.view->GetTransform().Position().z);
        });
        EXPECT_TRUE(finite) << c.id;
        // The wall is 0.5 m thick around z = 40, so its near face is at 39.75. The nose may sink
        // in by at most 0.55 m at any step.
        EXPECT_LT(furthest + front, 40.0f + 0.3f) << c.id;
        EXPECT_TRUE(std::isfinite(car.v->Engine().Rpm())) << c.id;
    }
}
