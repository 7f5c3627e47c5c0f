/*
 * Drives a simple four-wheeled car through a simulated world and checks its wheel torques,
 * steering angles, speed and position. Each test creates the world first, then usually some
 * ground, then the car, and sets the drive layout before time runs. Inputs go to the controller,
 * which passes torque, brake and steering to the wheel colliders during the following steps, so
 * wheel values are read only after the world has run. Most driving tests let the car settle on its
 * springs first, so that the landing does not disturb what they measure.
 */
#include "VehicleTestSupport.h"

#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/SimpleCarController.h"
#include "engine/vehicle/WheelCollider.h"

#include <gtest/gtest.h>

#include <array>

using namespace vehicletest;

namespace {

// A 1200 kg car on four wheel colliders, its origin 0.7 m above the ground.
struct SimpleCar {
    // Builds the body first and then the wheels as its children. The wheels are placed in local
    // space, so a car created on a slope has them turned with it.
    explicit SimpleCar(Vector3 position = {0, 0.7f, 0}, Quaternion rotation = Quaternion::Identity()) {
        root = GameObject::Create("SimpleCar");
        root->GetTransform().SetPosition(position);
        root->GetTransform().SetRotation(rotation);
        root->AddComponent<BoxCollider>()->SetSize({1.7f, 0.6f, 4.0f});
        body = root->AddComponent<Rigidbody>();
        body->SetMass(1200.0f);
        // The centre of mass lies 0.3 m below the origin, which makes the car less eager to roll
        // in turns.
        body->SetCenterOfMass({0, -0.3f, 0});
        car = root->AddComponent<SimpleCarController>();
        // The order is front left, front right, rear left, rear right, with +z forward and +x to
        // the right. Layout and the tests rely on it when they take indices below 2 as the front
        // axle.
        const std::array<Vector3, 4> at{Vector3(-0.8f, -0.1f, 1.3f), Vector3(0.8f, -0.1f, 1.3f),
                                        Vector3(-0.8f, -0.1f, -1.3f), Vector3(0.8f, -0.1f, -1.3f)};
        const std::array<const char*, 4> names{"FL", "FR", "RL", "RR"};
        for (size_t i = 0; i < 4; ++i) {
            GameObject* w = GameObject::Create(names[i]);
            w->GetTransform().SetParent(&root->GetTransform(), false);
            w->GetTransform().SetLocalPosition(at[i]);
            wheels[i] = w->AddComponent<WheelCollider>();
        }
        // The controller reaches its wheels through these four pointers, so they have to be set
        // before the world runs.
        car->wheelFL = wheels[0];
        car->wheelFR = wheels[1];
        car->wheelRL = wheels[2];
        car->wheelRR = wheels[3];
    }
    // Front wheels steer; the rest as the layout says.
    void Layout(DriveType drive, bool frontHandbrake, bool rearHandbrake, float frontSteer, float rearSteer,
                float frontBrake, float rearBrake) {
        car->driveType = drive;
        for (int i = 0; i < 4; ++i) {
            const bool front = i < 2;
            // Only the front wheels have steering switched on, so a rear steering multiplier is
            // stored but turns nothing.
            wheels[i]->steer = front;
            wheels[i]->handbrake = front ? frontHandbrake : rearHandbrake;
            wheels[i]->steeringMultiplier = front ? frontSteer : rearSteer;
            wheels[i]->brakingMultiplier = front ? frontBrake : rearBrake;
        }
    }
    // Degrees from +z, positive to the right: a forward vector of (1, 0, 0) gives 90. The range is
    // -180 to 180, so a car turning further would wrap round.
    float Heading() const {
        const Vector3 f = root->GetTransform().Forward();
        return std::atan2(f.x, f.z) * 57.29578f;
    }
    Vector3 Position() const { return root->GetTransform().Position(); }

    // These pointers are borrowed from the object tree; nothing in this struct deletes them.
    GameObject* root = nullptr;
    Rigidbody* body = nullptr;
    SimpleCarController* car = nullptr;
    std::array<WheelCollider*, 4> wheels{};
};

// One row holds the settings for Layout followed by the results to expect: the last two flags say
// which axles must receive motor torque.
struct LayoutCase {
    const char* name;
    DriveType drive;
    bool frontHandbrake, rearHandbrake;
    float frontSteer, rearSteer, frontBrake, rearBrake;
    bool frontDriven, rearDriven;
};

// The three layouts a car preset applies.
const LayoutCase Layouts[] = {
    {"front", DriveType::FrontWheelDrive, false, true, 1.0f, 0.05f, 1.0f, 0.75f, true, false},
    {"rear", DriveType::RearWheelDrive, true, false, 1.0f, 0.0f, 0.75f, 1.0f, false, true},
    {"all", DriveType::AllWheelDrive, true, true, 1.0f, -1.0f, 1.0f, 0.0f, true, true},
};

} // namespace

TEST(SimpleCar, EachLayoutDrivesSteersAndBrakesAsConfigured) {
    for (const LayoutCase& c : Layouts) {
        SCOPED_TRACE(c.name);
        // A fresh world for each layout keeps one car from meeting the last one.
        World world;
        MakeFlatGround();
        SimpleCar car;
        car.Layout(c.drive, c.frontHandbrake, c.rearHandbrake, c.frontSteer, c.rearSteer, c.frontBrake, c.rearBrake);
        world.Run(1.0);
        for (WheelCollider* w : car.wheels) EXPECT_TRUE(w->IsGrounded());
        EXPECT_LT(car.car->Speed(), 0.05f) << "settles at rest";

        // Drive: only the driven axle gets torque, and the car pulls away.
        car.car->SetInputs(1, 0, 0, false);
        world.Run(4.0);
        for (int i = 0; i < 4; ++i) {
            const bool driven = i < 2 ? c.frontDriven : c.rearDriven;
            // Comparing the two truth values checks both directions at once: a driven wheel must
            // have torque and an undriven one must not.
            EXPECT_EQ(car.wheels[i]->motorTorque > 0.0f, driven) << i;
        }
        EXPECT_GT(car.car->ForwardSpeed(), 6.0f);
        EXPECT_NEAR(car.Position().x, 0.0f, 0.3f) << "straight";
        EXPECT_NEAR(car.Heading(), 0.0f, 2.0f);

        // Steer right: the front wheels turn by the full angle, the rear ones not at all.
        car.car->SetInputs(0.5f, 1, 0, false);
        world.Run(2.0);
        // Each layout has a front steering multiplier of 1, so the full angle is expected. The
        // rear must read exactly 0 even where its multiplier is 0.05 or -1, because steering is
        // off there.
        EXPECT_FLOAT_EQ(car.wheels[0]->steerAngle, car.car->maxSteerAngle);
        EXPECT_FLOAT_EQ(car.wheels[1]->steerAngle, car.car->maxSteerAngle);
        EXPECT_EQ(car.wheels[2]->steerAngle, 0.0f);
        EXPECT_EQ(car.wheels[3]->steerAngle, 0.0f);
        EXPECT_GT(car.Heading(), 20.0f) << "turned right";
        for (WheelCollider* w : car.wheels) EXPECT_TRUE(w->IsGrounded());

        // Brake: each wheel by its multiplier; the car stops.
        car.car->SetInputs(0, 0, 1, false);
        world.Run(0.1);
        // The pedal torque is scaled by axle: the front layout brakes its rear wheels with 0.75 of
        // it, and the all-wheel layout brakes its rear wheels not at all.
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(car.wheels[i]->brakeTorque,
                            car.car->brakeTorque * (i < 2 ? c.frontBrake : c.rearBrake)) << i;
        // The wait is capped at 400 steps, so a car that never stops fails the test instead of
        // hanging it.
        EXPECT_TRUE(world.harness.StepUntil([&] { return car.car->Speed() < 0.05f; }, 400));

        // Handbrake: only on the wheels that have one.
        car.car->SetInputs(0, 0, 0, true);
        world.Run(0.1);
        // The handbrake ignores the braking multiplier: in the all-wheel layout the rear wheels,
        // at multiplier 0, still get the full handbrake torque.
        for (int i = 0; i < 4; ++i) {
            const bool has = i < 2 ? c.frontHandbrake : c.rearHandbrake;
            EXPECT_FLOAT_EQ(car.wheels[i]->brakeTorque, has ? car.car->handbrakeTorque : 0.0f) << i;
        }
        EXPECT_TRUE(Finite(car.Position()));
    }
}

TEST(SimpleCar, InverseInputDrivesAndSteersTheOtherWay) {
    for (bool inverse : {false, true}) {
        World world;
        MakeFlatGround(60.0f, -300.0f, 300.0f);
        SimpleCar car;
        car.Layout(DriveType::AllWheelDrive, true, true, 1, 0, 1, 1);
        car.car->inverseInput = inverse;
        world.Run(0.5);
        car.car->SetInputs(1, 0.5f, 0, false);
        world.Run(2.0);
        // Two checks are needed because a car that stands still is neither above 1 nor below -1.
        // Each pass of the loop demands real movement in its own direction.
        EXPECT_EQ(car.car->ForwardSpeed() > 1.0f, !inverse);
        EXPECT_EQ(car.car->ForwardSpeed() < -1.0f, inverse);
        EXPECT_EQ(car.wheels[0]->steerAngle > 0.0f, !inverse);
    }
}

TEST(SimpleCar, SteeringTurnsAtItsSpeedAndInputsAreClamped) {
    World world;
    MakeFlatGround();
    SimpleCar car;
    car.Layout(DriveType::FrontWheelDrive, false, true, 0.5f, 0, 1, 1);
    car.car->steerSpeed = 50.0f;
    // The arguments are throttle, steering, brake and handbrake. Steering clamps to -1 to 1,
    // throttle here to 1 and the brake to 0, and the getters show it before any step has run.
    car.car->SetInputs(3.0f, -7.0f, -1.0f, false);
    EXPECT_EQ(car.car->Throttle(), 1.0f);
    EXPECT_EQ(car.car->Steering(), -1.0f);
    EXPECT_EQ(car.car->Brake(), 0.0f);
    world.Run(0.2);
    // In 0.2 s at 50 degrees per second the angle reaches 10 degrees to the left. The tolerance of
    // 1.01 leaves room for one step of 0.02 s, which is 1 degree.
    EXPECT_NEAR(car.car->SteerAngle(), -10.0f, 1.01f) << "50 degrees per second";
    // The wheel gets half of the controller's angle, so about -5 degrees here.
    EXPECT_NEAR(car.wheels[0]->steerAngle, 0.5f * car.car->SteerAngle(), 1e-4f) << "the wheel's multiplier";
    // NaN has to become 0, since one NaN torque or angle would spread through the whole
    // simulation.
    car.car->SetInputs(std::nanf(""), std::nanf(""), std::nanf(""), false);
    EXPECT_EQ(car.car->Throttle(), 0.0f);
    EXPECT_EQ(car.car->Steering(), 0.0f);
    EXPECT_EQ(car.car->Brake(), 0.0f);
}

TEST(SimpleCar, HandbrakeHoldsItOnASlopeAndItRollsWithout) {
    for (bool held : {true, false}) {
        World world;
        const Quaternion surface = MakeSlope(15.0f);
        // Both the offset and the rotation are turned by the slope, so the car starts 0.7 m out
        // along the surface normal with its wheels square to the ground.
        SimpleCar car(surface * Vector3(0, 0.7f, 0), surface);
        car.Layout(DriveType::AllWheelDrive, true, true, 1, 0, 1, 1);
        car.car->SetInputs(0, 0, 0, held);
        world.Run(2.0);
        // The start is taken after two seconds, so that settling on the springs does not count as
        // movement.
        const Vector3 start = car.Position();
        world.Run(10.0);
        const float moved = Vector3::Distance(car.Position(), start);
        // The free car proves that the slope is steep enough to roll on; without it the held case
        // could pass for the wrong reason.
        if (held)
            EXPECT_LT(moved, 0.01f);
        else
            EXPECT_GT(moved, 5.0f);
    }
}

TEST(SimpleCar, MaxSpeedStopsTheMotorPushing) {
    World world;
    MakeFlatGround();
    SimpleCar car;
    car.Layout(DriveType::AllWheelDrive, true, true, 1, 0, 1, 1);
    // The limit is in km/h, which is why the measured speed is multiplied by 3.6 before it is
    // compared.
    car.car->maxSpeed = 30.0f;
    world.Run(0.5);
    car.car->SetInputs(1, 0, 0, false);
    float fastest = 0.0f;
    // The top value is gathered at each step, so a brief overshoot is caught even if the car has
    // slowed again by the end.
    world.RunEachStep(10.0, [&] { fastest = std::max(fastest, car.car->Speed() * 3.6f); });
    // The lower bound shows that the car really reached its limit; a weak motor alone would also
    // pass the upper one.
    EXPECT_GT(fastest, 28.0f);
    EXPECT_LT(fastest, 32.0f);
}

TEST(SimpleCar, AWheelInTheAirSpinsUpAndItsBrakeStopsIt) {
    World world;
    SimpleCar car({0, 50, 0});
    // A kinematic body does not fall, so the car hangs at 50 m with its wheels clear of
    // everything.
    car.body->SetKinematic(true);
    car.Layout(DriveType::FrontWheelDrive, false, true, 1, 0, 1, 1);
    car.car->SetInputs(1, 0, 0, false);
    world.Run(0.5);
    EXPECT_FALSE(car.wheels[0]->IsGrounded());
    EXPECT_GT(car.wheels[0]->AngularVelocity(), 10.0f);
    EXPECT_EQ(car.wheels[2]->AngularVelocity(), 0.0f) << "undriven";
    car.car->SetInputs(0, 0, 1, false);
    world.Run(0.5);
    // Brake torque opposes rotation and must stop at zero. Applied blindly for a full step it
    // would spin the light wheel backwards, hence the exact comparison.
    EXPECT_EQ(car.wheels[0]->AngularVelocity(), 0.0f) << "stopped, not turned backwards";
}

TEST(SimpleCar, LockedSlidingWheelsLeaveSkidMarksOnlyWhenSwitchedOn) {
    for (bool marks : {true, false}) {
        World world;
        MakeFlatGround();
        SimpleCar car;
        car.Layout(DriveType::AllWheelDrive, true, true, 1, 0, 1, 1);
        car.car->SetSkidMarks(marks);
        // So much brake torque locks the wheels, which makes the tyres slide instead of rolling to
        // a stop.
        car.car->brakeTorque = 20000.0f;
        world.Run(0.5);
        car.car->SetInputs(1, 0, 0, false);
        world.Run(4.0);
        for (WheelCollider* w : car.wheels) EXPECT_TRUE(w->SkidPoints().empty()) << "a clean pull-away";
        car.car->SetInputs(0, 0, 1, false);
        world.Run(0.3);
        // Skidding is reported with marks on or off; the switch decides only whether points are
        // recorded.
        EXPECT_TRUE(car.wheels[0]->IsSkidding());
        EXPECT_EQ(car.wheels[0]->SkidPoints().empty(), !marks);
        EXPECT_LE(car.wheels[0]->SkidPoints().size(), WheelCollider::MaxSkidPoints);
    }
}

TEST(SimpleCar, ADynamicGroundBodyTakesTheWheelsReaction) {
    World world;
    GameObject* plank = GameObject::Create("Plank");
    plank->GetTransform().SetPosition({0, -0.5f, 0});
    plank->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
    auto* plankBody = plank->AddComponent<Rigidbody>();
    plankBody->SetMass(5000.0f);
    // Without this the plank would fall by its own weight, and its downward speed would prove
    // nothing about the wheels.
    plankBody->SetUseGravity(false);
    SimpleCar car;
    car.body->SetUseGravity(false);
    // The car's weight, as a push through its wheels only.
    car.root->GetTransform().SetPosition({0, 0.62f, 0});
    world.Run(0.1);
    // The plank's top is at y = 0 and the car was set down at 0.62 m, 8 cm lower than its usual
    // start, so the springs begin compressed.
    EXPECT_TRUE(car.wheels[0]->IsGrounded());
    EXPECT_GT(car.wheels[0]->Load(), 0.0f);
    // The springs push both bodies apart, so the plank must move down while the car moves up. A
    // wheel that pushed only its own car would leave the plank at rest.
    EXPECT_LT(plankBody->Velocity().y, -0.01f) << "pushed away by the springs";
    EXPECT_GT(car.body->Velocity().y, 0.01f);
}
