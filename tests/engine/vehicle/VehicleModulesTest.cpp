// The controller's companions in a world: trailer hitch, vehicle changer,
// dashboard display, wheel visuals, brake modifiers and the mud model's hooks.
#include "VehicleTestSupport.h"

#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/DashboardDisplay.h"
#include "engine/vehicle/TrailerHitch.h"
#include "engine/vehicle/VehicleChanger.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vehicletest;

namespace {

// Running the world here moves everything already in it, so a car made earlier has settled for a
// second longer than the newest one.
VehicleController* Car(World& w, Vector3 at = {0, 0, 0}) {
    VehicleController* v = testvehicles::MakeVehicle(Kind::Car, at + Vector3{0, SpawnHeight(Kind::Car), 0});
    w.Run(1.0);
    return v;
}

TEST(VehicleModules, TheHitchAttachesInRangeTowsByItsJointAndDetaches) {
    World w;
    MakeFlatGround();
    VehicleController* v = Car(w);
    auto* hitch = v->GetGameObject().AddComponent<TrailerHitch>();
    hitch->hitchPoint = {0, 0.0f, -2.1f};
    v->trailerHitch = hitch;
    // A floating sledge behind the car (no wheels: gravity off, it only follows the joint).
    GameObject* t = GameObject::Create("Trailer");
    // In the car's frame the hitch point is at z = -2.1 and the trailer's origin at -4.6, so a
    // trailer point of 2.5 meets the hitch exactly, while 3.0 lands at -1.6 and leaves the 0.5 m
    // gap.
    t->GetTransform().SetPosition(v->GetTransform().TransformPoint({0, 0.0f, -4.6f}));
    auto* trailer = t->AddComponent<Rigidbody>();
    trailer->SetMass(300.0f);
    trailer->SetUseGravity(false);
    t->AddComponent<BoxCollider>()->SetSize({1.5f, 0.6f, 3.0f});
    t->SetLayer(testvehicles::ChassisLayer);
    hitch->trailer = trailer;
    hitch->trailerPoint = {0, 0, 3.0f}; // 0.5 m short of the ball: out of range
    hitch->attachRange = 0.3f;
    EXPECT_FALSE(hitch->IsInRange());
    v->input.trailerAttachDetach = true;
    w.harness.Step(2);
    EXPECT_FALSE(hitch->IsAttached());
    EXPECT_FALSE(v->input.trailerAttachDetach); // the request was taken
    hitch->trailerPoint = {0, 0, 2.5f};
    EXPECT_TRUE(hitch->IsInRange());
    v->input.trailerAttachDetach = true;
    w.harness.Step(2);
    ASSERT_TRUE(hitch->IsAttached());

    // Both points are turned into world space on each call, so the gap follows the two bodies as
    // they move.
    auto gap = [&] {
        return Vector3::Distance(v->GetTransform().TransformPoint(hitch->hitchPoint),
                                 t->GetTransform().TransformPoint(hitch->trailerPoint));
    };
    v->input.SetThrottle(0.6f);
    float worst = 0.0f;
    // The worst gap of all steps is kept, so a joint that stretches for a moment as the car pulls
    // off is noticed.
    w.RunEachStep(4.0, [&] { worst = std::max(worst, gap()); });
    EXPECT_GT(v->ForwardSpeed(), 3.0f);
    EXPECT_LT(worst, 0.15f);
    EXPECT_GT(trailer->Velocity().z, 2.0f);

    // The same request detaches when a trailer is on.
    v->input.trailerAttachDetach = true;
    w.harness.Step(1);
    EXPECT_FALSE(hitch->IsAttached());
    w.Run(2.0);
    // The throttle is still at 0.6, so the car pulls away from the sledge, which nothing drives
    // any more.
    EXPECT_GT(gap(), 2.0f);
}

TEST(VehicleModules, TheChangerHandsTheInputSourceAndTheDashboardShowsTheCurrentCar) {
    World w;
    MakeFlatGround();
    VehicleController* a = Car(w, {-5, 0, 0});
    VehicleController* b = Car(w, {5, 0, 0});
    float pedal = 0.8f;
    // Both cars get a source that asks for throttle, so the second one standing still shows that
    // only the entered car reads its source.
    for (VehicleController* v : {a, b}) v->input.source = [&](InputHandler& in) { in.SetThrottle(pedal); };
    VehicleChanger changer;
    DashboardDisplay dash;
    // The dashboard can be read before it has a vehicle.
    EXPECT_EQ(dash.GearName(), "");
    EXPECT_EQ(dash.SpeedKmh(), 0.0f);
    changer.Enter(a);
    dash.SetVehicle(a);
    w.Run(3.0);
    EXPECT_GT(a->ForwardSpeed(), 5.0f);
    EXPECT_LT(b->Speed(), 0.1f);
    EXPECT_NEAR(dash.SpeedKmh(), a->ForwardSpeed() * 3.6f, 0.5f);
    EXPECT_EQ(dash.GearName(), a->GetTransmission().GearName());
    EXPECT_GT(dash.Rpm(), a->Engine().idleRpm);
    EXPECT_TRUE(dash.IsEngineRunning());

    changer.Enter(b);
    EXPECT_EQ(changer.Current(), b);
    // Checked without a step in between: changing cars releases the old one within the call.
    EXPECT_FALSE(a->input.automaticInput);
    EXPECT_EQ(a->input.Throttle(), 0.0f); // left with its pedals released
    w.Run(2.0);
    EXPECT_GT(b->ForwardSpeed(), 3.0f);
    changer.Leave();
    EXPECT_EQ(changer.Current(), nullptr);
    EXPECT_FALSE(b->input.automaticInput);
}

TEST(VehicleModules, WheelVisualsFollowSpinSteerAndTravel) {
    World w;
    MakeFlatGround();
    VehicleController* v = Car(w);
    GameObject* visual = GameObject::Create("WheelFL");
    v->wheels[0].visual = &visual->GetTransform();
    w.harness.Step(1);
    // The visual is an object of its own, not a child of the car, so its world position is brought
    // into the car's frame first.
    const Vector3 rest = v->GetTransform().InverseTransformPoint(visual->GetTransform().Position());
    EXPECT_NEAR(rest.x, v->wheels[0].position.x, 1e-3f);
    // Compression raises the wheel from its mounting position: 0.05 m of travel puts the visual
    // 0.05 m above it.
    EXPECT_NEAR(rest.y, v->wheels[0].position.y + v->wheels[0].Compression(), 1e-3f);
    v->input.SetThrottle(0.5f);
    v->input.SetSteering(-1.0f);
    w.Run(1.0);
    EXPECT_NE(v->wheels[0].SpinAngle(), 0.0f);
    EXPECT_LT(v->wheels[0].SteerAngle(), -10.0f);
    // Ackermann: the inner (left) front wheel turns further than the outer one.
    EXPECT_LT(v->wheels[0].SteerAngle(), v->wheels[1].SteerAngle());
    // Spin is applied first, then steer, then the car's rotation. With spin and steer swapped, the
    // steering axis would turn round with the rolling wheel.
    const Quaternion expected = v->GetTransform().Rotation() *
                                Quaternion::AngleAxis(v->wheels[0].SteerAngle(), Vector3::Up()) *
                                Quaternion::AngleAxis(v->wheels[0].SpinAngle(), Vector3::Right());
    EXPECT_LT(Quaternion::Angle(visual->GetTransform().Rotation(), expected), 0.5f);
}

// A mud model scales grip and motor torque per step; the brake modifiers scale braking.
TEST(VehicleModules, GripTorqueAndBrakeModifiersWrittenAtRunTimeTakeEffect) {
    float speed[2] = {0, 0};
    for (int mud = 0; mud < 2; ++mud) {
        World w;
        MakeFlatGround();
        VehicleController* v = Car(w);
        if (mud) {
            // The hook scales what MotorTorque reports on each step. If its own result came back
            // to it, 200 steps would leave 0.3^200 of the torque, which is zero in a float, and
            // the check below would fail.
            v->beforeWheels = [](VehicleController& c) {
                for (Wheel& wh : c.wheels) wh.SetMotorTorque(wh.MotorTorque() * 0.3f);
            };
        }
        v->input.SetThrottle(1.0f);
        w.Run(4.0);
        speed[mud] = v->ForwardSpeed();
        if (mud) {
            EXPECT_GT(v->wheels[2].MotorTorque(), 0.0f); // reports the powertrain's torque, not compounded
        }
    }
    // At constant force, 30 % of the torque would give about 30 % of the speed. The bound of 60 %
    // leaves room for gear changes and wheelspin in the full run.
    EXPECT_LT(speed[1], 0.6f * speed[0]);

    float stop[2] = {0, 0};
    for (int weak = 0; weak < 2; ++weak) {
        World w;
        MakeFlatGround();
        VehicleController* v = Car(w);
        v->input.swapInputInReverse = false;
        // The modifier is a function whose result scales the brake torque, here to 15 %.
        if (weak) v->brakes.AddTorqueModifier([] { return 0.15f; });
        v->speedLimiter.enabled = true;
        v->speedLimiter.limit = 42.0f;
        v->input.SetThrottle(1.0f);
        ASSERT_TRUE(w.harness.StepUntil([&] { return v->ForwardSpeed() * 3.6f >= 40.0f; }, 3000));
        const Vector3 start = v->GetTransform().Position();
        v->input.SetThrottle(0.0f);
        v->input.SetBrakes(1.0f);
        ASSERT_TRUE(w.harness.StepUntil([&] { return v->Speed() < 0.05f; }, 3000));
        stop[weak] = Vector3::Distance(start, v->GetTransform().Position());
    }
    // Far less than the 1 / 0.15 = 6.7 that torque alone would suggest, since full brakes may be
    // held back by tyre grip.
    EXPECT_GT(stop[1], 2.0f * stop[0]);

    // Forward grip near zero: the wheels spin and the car hardly moves.
    World w;
    MakeFlatGround();
    VehicleController* v = Car(w);
    // Only forward grip is cut, and on all the wheels, so no driven wheel is left to pull the car.
    for (Wheel& wh : v->wheels) wh.forwardFriction.grip = 0.012f;
    v->input.SetThrottle(1.0f);
    w.Run(3.0);
    EXPECT_LT(v->ForwardSpeed(), 1.5f);
    EXPECT_GT(v->wheels[2].AngularVelocity() * v->wheels[2].radius, 5.0f);
}

} // namespace
