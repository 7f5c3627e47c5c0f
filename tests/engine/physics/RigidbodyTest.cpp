/*
 * Runs rigid bodies inside a stepped engine and compares three views of the same object: its
 * transform, its Rigidbody component and the simulated body behind it. A frame runs its fixed
 * steps first and Update after them, so a force added in Update shows up a frame later. Poses flow
 * both ways: the simulation writes the transform, and a transform or position set by code moves
 * the body. Pusher and PoseWatcher do their work from inside the engine's callbacks, where the
 * timing matters. Each test builds its harness before it creates objects.
 */
#include "ComponentTestSupport.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneManager.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_components_test;
using testsupport::ExpectNear;

namespace {

// A terrain from a content file (whose own origin is far away: the object
// places it), a crate, and a crate squashed by its object's scale with its
// box lifted so that the object's origin is its bottom.
constexpr const char* YardScene = R"({ "objects": [
    { "name": "Ground", "id": 1, "layer": 8, "position": {"x": -10, "y": 1, "z": -10},
      "components": [ { "type": "TerrainCollider", "fields": { "heightfield": "terrain/Flat" } } ] },
    { "name": "Crate", "id": 2, "position": {"x": 0, "y": 6, "z": 0}, "euler": {"x": 0, "y": 30, "z": 0},
      "components": [ { "type": "Rigidbody", "fields": { "mass": 20, "angularDrag": 0.5 } },
                      { "type": "BoxCollider", "fields": { "size": {"x": 1, "y": 0.5, "z": 1} } } ] },
    { "name": "Flat crate", "id": 3, "position": {"x": 4, "y": 6, "z": 0}, "scale": {"x": 2, "y": 0.5, "z": 1},
      "components": [ { "type": "Rigidbody" },
                      { "type": "BoxCollider", "fields": { "center": {"x": 0, "y": 0.5, "z": 0} } } ] }
] })";

TEST(Rigidbody, SceneFileBodiesFallOntoTheTerrainAndRestWithTheirTransformsWrittenBack) {
    test::EngineHarness harness;
    std::shared_ptr<HeightfieldData> field = FlatField(21, 2.0f);
    // If this origin counted, the ground would not lie under the crates at x 0 and 4, and they
    // would fall past it.
    field->origin = {100, 5, 100};
    std::vector<uint8_t> bytes = field->Serialize();
    // The content has to be there before the scene loads, since the TerrainCollider names it,
    // without the extension, as its heightfield.
    harness.AddContent("terrain/Flat.height", std::string(bytes.begin(), bytes.end()));
    harness.DefineSceneJson("Yard", YardScene);
    ASSERT_TRUE(harness.LoadScene("Yard").IsValid());

    auto* crate = GameObject::Find("Crate")->GetComponent<Rigidbody>();
    auto* flat = GameObject::Find("Flat crate")->GetComponent<Rigidbody>();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Mass(), 20.0f);
    EXPECT_EQ(crate->AngularDrag(), 0.5f);
    ASSERT_NE(crate->Body(), nullptr);

    // Long enough for both crates to drop about 3 m and come to rest, so the checks below see a
    // settled pose.
    harness.StepSeconds(4.0);
    // The surface is at 1 + 2 = 3.
    Transform& t = crate->GetTransform();
    // The box is 0.5 high and centred on the object, so it rests with its origin 0.25 above the
    // surface: 3 + 0.25 = 3.25.
    ExpectNear(t.Position(), {0, 3.25f, 0}, 0.02f);
    EXPECT_NEAR(t.EulerAngles().y, 30.0f, 0.5f);
    EXPECT_LT(crate->Velocity().Magnitude(), 0.1f);
    // The scale of 0.5 in y halves both the box's height and its lift: the centre sits 0.25 above
    // the origin and the half height is 0.25, so the origin rests on the surface itself at 3.
    ExpectNear(flat->GetTransform().Position(), {4, 3.0f, 0}, 0.02f);
    // With no size in the scene, the box is a unit cube, and its bounds equal the object's scale.
    ExpectNear(flat->GetComponent<BoxCollider>()->GetBounds().Size(), {2, 0.5f, 1}, 0.01f);
}

// Pushes once, from its first Update.
class Pusher : public Component {
public:
    bool pushed = false;
    void Update() override {
        if (pushed) return;
        pushed = true;
        auto* body = GetComponent<Rigidbody>();
        // Adds 10 / 2 * 0.02 = 0.1 m/s along the world's Z.
        body->AddForce({0, 0, 10});                                  // 10 N on 2 kg for one 0.02 s step
        // A velocity change ignores the mass, so this gives a full 1 m/s; the yaw of 90 degrees
        // turns the local Z into the world's X.
        body->AddRelativeForce({0, 0, 1}, ForceMode::VelocityChange); // the object faces +X
        body->AddTorque({0, 1, 0}, ForceMode::VelocityChange);
    }
};

TEST(Rigidbody, ForcesAddedInUpdateActOnceInTheNextFixedStep) {
    test::EngineHarness harness;
    GameObject* object = GameObject::Create("Sled");
    object->GetTransform().SetEulerAngles({0, 90, 0});
    auto* body = object->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(2.0f);
    // Without drag the spin stays at exactly the 1 rad/s that the torque gives.
    body->SetAngularDrag(0.0f);
    auto* pusher = object->AddComponent<Pusher>();

    harness.Step(); // Update adds after this frame's fixed steps
    ASSERT_TRUE(pusher->pushed);
    ExpectNear(body->Velocity(), {0, 0, 0});
    harness.Step();
    ExpectNear(body->Velocity(), {1, 0, 0.1f});
    ExpectNear(body->AngularVelocity(), {0, 1, 0});
    // Frames of 1/30 s hold one or two steps; the forces are gone after the first.
    harness.Step(10);
    // A force applied again in each step would have added another 0.1 to z every time.
    ExpectNear(body->Velocity(), {1, 0, 0.1f});
}

TEST(Rigidbody, KinematicChildOfAMovingBodyIsDrivenAlongWithIt) {
    test::EngineHarness harness;
    GameObject* truck = MakeBox("Truck", {0, 0, 0}, {2, 1, 4}, true);
    auto* truckBody = truck->GetComponent<Rigidbody>();
    truckBody->SetUseGravity(false);
    truckBody->SetVelocity({5, 0, 0});
    GameObject* cargo = MakeBox("Cargo", {0, 2, 0}, {1, 1, 1}, true);
    cargo->GetTransform().SetParent(&truck->GetTransform());
    auto* cargoBody = cargo->GetComponent<Rigidbody>();
    // Gravity is still on for the cargo, so as a dynamic body it would fall away from the truck; a
    // kinematic one follows its transform, which the parent carries.
    cargoBody->SetKinematic(true);

    harness.StepSeconds(1.0);
    Vector3 truckAt = truck->GetTransform().Position();
    EXPECT_NEAR(truckAt.x, 5.0f, 0.2f);
    // The tolerance is tight because the offset comes from the transform hierarchy and not from
    // the solver.
    ExpectNear(cargo->GetTransform().Position(), truckAt + Vector3{0, 2, 0}, 1e-4f);
    // The body trails its transform by at most one step and moves at the truck's speed.
    EXPECT_LE(Vector3::Distance(cargoBody->Position(), cargo->GetTransform().Position()), 5.0f * 0.02f + 1e-3f);
    // The test sets no velocity on the cargo; it has to come from the way the body is moved from
    // step to step.
    ExpectNear(cargoBody->Velocity(), {5, 0, 0}, 1e-2f);
    // The cargo's collider belongs to the body on its own object, even though the parent has one
    // too.
    EXPECT_EQ(cargo->GetComponent<BoxCollider>()->AttachedRigidbody(), cargoBody);
    EXPECT_EQ(truck->GetComponent<BoxCollider>()->AttachedRigidbody(), truckBody);
}

TEST(Rigidbody, MovingTheTransformTeleportsTheBodyAndSettingThePositionMovesTheTransform) {
    test::EngineHarness harness;
    MakeTerrain("Ground", 10, 0);
    GameObject* box = MakeBox("Box", {0, 0.5f, 0}, {1, 1, 1}, true);
    auto* body = box->GetComponent<Rigidbody>();
    harness.StepSeconds(1.0);

    box->GetTransform().SetPosition({3, 5, 0});
    harness.Step();
    EXPECT_NEAR(body->Position().x, 3.0f, 1e-3f);
    EXPECT_GT(body->Position().y, 4.5f); // falling from there, not swept along the ground
    harness.StepSeconds(2.0);
    // A fall of 4.5 m takes just under a second, so two seconds leave time to settle with the
    // centre half a box above the ground.
    ExpectNear(box->GetTransform().Position(), {3, 0.5f, 0}, 0.02f);

    body->SetPosition({-4, 0.5f, 2});
    // No step runs between the call and these checks: setting the position updates transform, body
    // and ray queries at once.
    ExpectNear(box->GetTransform().Position(), {-4, 0.5f, 2});
    ExpectNear(body->Position(), {-4, 0.5f, 2});
    PhysicsHit hit;
    ASSERT_TRUE(Physics::Raycast({-4, 5, 2}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody.Get(), body);
}

TEST(Rigidbody, SettingsMadeOutOfTheSimulationApplyWhenItComesBack) {
    test::EngineHarness harness;
    GameObject* box = MakeBox("Box", {0, 5, 0}, {1, 1, 1}, true);
    auto* body = box->GetComponent<Rigidbody>();
    box->SetActive(false);
    // An inactive object has no simulated body, so the component itself must hold the settings
    // made below until the object is active again.
    EXPECT_EQ(body->Body(), nullptr);
    body->SetKinematic(true);
    body->SetMass(7.0f);
    body->AddForce({0, 100, 0}, ForceMode::VelocityChange); // nothing to push
    box->SetActive(true);
    ASSERT_NE(body->Body(), nullptr);
    EXPECT_TRUE(body->Body()->IsKinematic());
    EXPECT_EQ(body->Body()->Mass(), 7.0f);
    harness.Step(5);
    ExpectNear(box->GetTransform().Position(), {0, 5, 0});

    body->SetKinematic(false);
    harness.Step(5);
    // This also shows that the push made while inactive was dropped: 100 m/s upwards would have
    // carried the box far above 5, while gravity alone takes it below.
    EXPECT_LT(box->GetTransform().Position().y, 5.0f);
}

// Records, in each FixedUpdate, how far its transform is from its body's
// simulated pose.
class PoseWatcher : public Component {
public:
    float worstGap = 0.0f;
    // An interpolated transform shows a blended pose between steps, so the simulated pose must be
    // back in place before this callback runs, or game code would work from a lagging position.
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        worstGap = std::max(worstGap, (GetTransform().Position() - body->Position()).Magnitude());
    }
};

TEST(Rigidbody, AnInterpolatedBodyMovesInEveryRenderedFrameAndStepsFromItsSimulatedPose) {
    test::EngineHarness harness(1.0 / 60.0); // 60 frames a second, 50 fixed steps
    // The two boxes are 2 deep and 5 apart in z, so they travel side by side without touching.
    auto make = [](const char* name, float z, bool interpolate) {
        auto* body = MakeBox(name, {0, 0, z}, {1, 1, 2}, true)->GetComponent<Rigidbody>();
        body->SetUseGravity(false);
        if (interpolate) body->SetInterpolation(RigidbodyInterpolation::Interpolate);
        body->SetVelocity({10, 0, 0});
        return body;
    };
    Rigidbody* smooth = make("Smooth", 0, true);
    Rigidbody* plain = make("Plain", 5, false);
    auto* watcher = smooth->GetGameObject().AddComponent<PoseWatcher>();
    harness.Step(6);

    float smoothX = smooth->GetTransform().Position().x;
    float plainX = plain->GetTransform().Position().x;
    int plainStill = 0;
    for (int frame = 0; frame < 60; ++frame) {
        harness.Step();
        float x = smooth->GetTransform().Position().x;
        // At 10 m/s a frame covers about 0.167 m. A body shown without interpolation would move
        // 0.2 m or nothing.
        EXPECT_NEAR(x - smoothX, 10.0f / 60.0f, 5e-3f) << "frame " << frame;
        smoothX = x;
        float px = plain->GetTransform().Position().x;
        // Exact comparison is intended: in a frame without a fixed step the plain body's transform
        // is not moved at all.
        plainStill += px == plainX;
        plainX = px;
    }
    // Sixty frames hold about 50 steps, which leaves about 10 frames still; 9 allows for where the
    // count begins.
    EXPECT_GE(plainStill, 9); // one frame in six without interpolation
    EXPECT_LT(watcher->worstGap, 1e-4f);
    // The shown pose trails the simulated one by at most a step.
    float lag = smooth->Position().x - smooth->GetTransform().Position().x;
    EXPECT_GE(lag, 0.0f);
    EXPECT_LE(lag, 10.0f * 0.02f + 1e-3f);

    // Teleports from code, by the body or by the transform, are kept.
    smooth->SetPosition({-20, 0, 0});
    harness.Step();
    // One frame holds at most one step, 0.2 m of travel. Blending from the pose before the
    // teleport would show the box far from -20.
    EXPECT_NEAR(smooth->GetTransform().Position().x, -20.0f, 0.25f);
    EXPECT_NEAR(smooth->Position().x, -20.0f, 0.25f);
    smooth->GetTransform().SetPosition({50, 0, 0});
    harness.Step(2);
    // Two frames hold at most two steps, so up to 0.4 m of travel is allowed for.
    EXPECT_NEAR(smooth->GetTransform().Position().x, 50.0f, 0.45f);
    EXPECT_NEAR(smooth->Position().x, 50.0f, 0.45f);
    // The box moves towards +X from 50, so a value below that would mean the old pose near -20
    // still had a share in the blend.
    EXPECT_GT(smooth->GetTransform().Position().x, 50.0f - 1e-4f);
}

} // namespace
