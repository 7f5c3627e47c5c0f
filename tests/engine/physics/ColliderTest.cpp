/*
 * Checks how collider components follow their objects: which Rigidbody they attach to, what world
 * shape they take from pose and scale, which layers they collide on, and what a terrain does
 * without usable data. Some changes act at once and others at the next step, and where a harness
 * step stands between a change and its check shows which is which. Results are read through
 * bounds, centre of mass, closest points, raycasts and resting heights.
 */
#include "ComponentTestSupport.h"

#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

using namespace engine;

using namespace physics_components_test;
using testsupport::ExpectNear;

namespace {

TEST(Collider, JoinsTheNearestEnabledRigidbodyAboveItAndLeavesWhenThatChanges) {
    test::EngineHarness harness;
    GameObject* cart = MakeBox("Cart", {0, 0, 0}, {1, 1, 1}, true);
    auto* body = cart->GetComponent<Rigidbody>();
    // Keeps the cart from falling, so the only motion is the one given by SetVelocity below.
    body->SetUseGravity(false);
    GameObject* plank = MakeBox("Plank", {3, 0, 0}, {1, 1, 1}, false);
    auto* plankCollider = plank->GetComponent<BoxCollider>();
    harness.Step();
    EXPECT_EQ(plankCollider->AttachedRigidbody(), nullptr);
    ExpectNear(body->CenterOfMass(), {0, 0, 0});

    // Re-parenting is picked up at the next step: two equal boxes, the centre between them.
    plank->GetTransform().SetParent(&cart->GetTransform());
    harness.Step();
    EXPECT_EQ(plankCollider->AttachedRigidbody(), body);
    // The cart's box is at x = 0 and the plank's at 3, with equal sizes, so the centre of mass is
    // halfway, at 1.5.
    ExpectNear(body->CenterOfMass(), {1.5f, 0, 0});

    // A disabled body lets its colliders go at once, and takes them back.
    body->SetEnabled(false);
    // No step comes before this check, unlike after a change of parent. The cart's own box is let
    // go as well as the plank's.
    EXPECT_EQ(plankCollider->AttachedRigidbody(), nullptr);
    EXPECT_EQ(cart->GetComponent<BoxCollider>()->AttachedRigidbody(), nullptr);
    body->SetEnabled(true);
    EXPECT_EQ(plankCollider->AttachedRigidbody(), body);

    // The plank moves with the body, then stays behind once unparented.
    body->SetVelocity({0, 0, 2});
    harness.StepSeconds(1.0);
    EXPECT_NEAR(plankCollider->GetBounds().center.z, cart->GetTransform().Position().z, 1e-3f);
    plank->GetTransform().SetParent(nullptr);
    harness.Step();
    EXPECT_EQ(plankCollider->AttachedRigidbody(), nullptr);
    ExpectNear(body->CenterOfMass(), {0, 0, 0});
    // Taken after the step that detaches the plank. The comparison below is exact, because a
    // collider without a body must not move at all.
    float left = plankCollider->GetBounds().center.z;
    harness.Step(5);
    EXPECT_EQ(plankCollider->GetBounds().center.z, left);
}

TEST(Collider, ShapesFollowTheObjectsPoseAndLossyScale) {
    test::EngineHarness harness;
    // Turned 90 degrees about Y: the object's Z runs along world X.
    GameObject* box = MakeBox("Box", {2, 0, 0}, {1, 1, 3}, false);
    box->GetTransform().SetEulerAngles({0, 90, 0});
    box->GetTransform().SetLocalScale({2, 1, 1});
    auto* boxCollider = box->GetComponent<BoxCollider>();
    // The local offset of 1 along Z becomes world +X, so the box is centred at x = 3.
    boxCollider->SetCenter({0, 0, 1});
    GameObject* ball = GameObject::Create("Ball");
    ball->GetTransform().SetLocalScale({1, 2, 1});
    auto* sphere = ball->AddComponent<SphereCollider>(); // radius 0.5, by the largest axis
    GameObject* pill = GameObject::Create("Pill");
    pill->GetTransform().SetLocalScale({0.5f, 1, 3});
    auto* capsule = pill->AddComponent<CapsuleCollider>(); // radius 0.5, height 2
    capsule->SetDirection(CapsuleAxis::Z);
    // The box measures (2, 1, 3) after scaling, and the turn swaps X and Z to (3, 1, 2). The
    // sphere's radius grows from 0.5 to 1 by its Y scale of 2. The capsule lies along Z, where its
    // height of 2 becomes 6, while its radius stays 0.5 because the larger of 0.5 and 1 is used.
    const std::pair<Collider*, Vector3> cases[] = {
        {boxCollider, {3, 1, 2}},
        {sphere, {2, 2, 2}},
        {capsule, {1, 1, 6}}, // radius by the larger of x and y
    };
    for (const auto& [collider, size] : cases) {
        SCOPED_TRACE(collider->GetName());
        ExpectNear(collider->GetBounds().Size(), size, 1e-3f);
    }
    ExpectNear(boxCollider->GetBounds().center, {3, 0, 0}, 1e-4f);
    // The box reaches from x = 1.5 to 4.5, so a point outside is brought to the near face. The
    // next point lies inside and comes back unchanged.
    ExpectNear(boxCollider->ClosestPoint({10, 0, 0}), {4.5f, 0, 0}, 1e-4f);
    ExpectNear(boxCollider->ClosestPoint({3.2f, 0.1f, 0.3f}), {3.2f, 0.1f, 0.3f}, 1e-4f);

    // A new scale is picked up by the next step; a new size at once.
    box->GetTransform().SetLocalScale({1, 1, 1});
    harness.Step();
    ExpectNear(boxCollider->GetBounds().Size(), {3, 1, 1}, 1e-3f);
    boxCollider->SetSize({1, 1, 1});
    ExpectNear(boxCollider->GetBounds().Size(), {1, 1, 1}, 1e-3f);

    box->SetActive(false);
    // An inactive object has no shape to measure: the bounds are the default ones, and
    // ClosestPoint returns the point it was given.
    EXPECT_EQ(boxCollider->GetBounds(), Bounds());
    ExpectNear(boxCollider->ClosestPoint({10, 0, 0}), {10, 0, 0});
}

TEST(Collider, LayersFollowTheObjectAndTheCollisionMatrix) {
    test::EngineHarness harness;
    GameObject* floor = MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20}, false);
    floor->SetLayer(TestLayers::Ground);
    Physics::IgnoreLayerCollision(TestLayers::Ground, TestLayers::Anchor);
    // Set as Ground and Anchor but asked as Anchor and Ground: the order of the two layers does
    // not matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(TestLayers::Anchor, TestLayers::Ground));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(TestLayers::Ground, TestLayers::Mud));
    GameObject* ghost = GameObject::Create("Ghost");
    // Given before the components are added, so the collider is on the ignored layer from the
    // start.
    ghost->SetLayer(TestLayers::Anchor);
    ghost->GetTransform().SetPosition({-3, 1, 0});
    ghost->AddComponent<Rigidbody>();
    ghost->AddComponent<BoxCollider>();
    GameObject* crate = MakeBox("Crate", {3, 1, 0}, {1, 1, 1}, true);

    harness.StepSeconds(1.0);
    // The floor's underside is at y = -1, so the ghost has gone right through. A second of free
    // fall from y = 1 leads to about -3.9.
    EXPECT_LT(ghost->GetTransform().Position().y, -1.0f);
    // A box 1 high rests with its centre at 0.5.
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.02f);

    // Moving the resting crate to the ignored layer drops it through.
    crate->SetLayer(TestLayers::Anchor);
    harness.StepSeconds(1.0);
    EXPECT_LT(crate->GetTransform().Position().y, -1.0f);
}

TEST(Collider, AMissingOrBrokenHeightfieldIsLoggedAndSimulatesNothing) {
    test::EngineHarness harness;
    // The scene names this file without its ending, as "terrain/Broken". Nothing is added for
    // "terrain/Gone", so one component has no file and the other has one it cannot read.
    harness.AddContent("terrain/Broken.height", "not a heightfield");
    harness.DefineSceneJson("Hills", R"({ "objects": [
        { "name": "Missing", "components": [ { "type": "TerrainCollider", "fields": { "heightfield": "terrain/Gone" } } ] },
        { "name": "Broken", "components": [ { "type": "TerrainCollider", "fields": { "heightfield": "terrain/Broken" } } ] }
    ] })");
    // Made before the scene is loaded, so that errors logged during loading are caught too.
    LogCapture capture;
    ASSERT_TRUE(harness.LoadScene("Hills").IsValid());
    harness.Step();
    // Joins the error texts into one string, so the checks depend neither on the order of the
    // messages nor on how many there are.
    std::string errors;
    for (const LogEntry& e : capture.Entries())
        if (e.level == LogLevel::Error) errors += e.text + "\n";
    EXPECT_NE(errors.find("\"terrain/Gone\""), std::string::npos) << errors;
    EXPECT_NE(errors.find("terrain/Broken.height"), std::string::npos) << errors;
    for (const char* name : {"Missing", "Broken"}) {
        auto* terrain = GameObject::Find(name)->GetComponent<TerrainCollider>();
        EXPECT_EQ(terrain->Simulated(), nullptr);
        EXPECT_EQ(terrain->Heightfield(), nullptr);
    }
    // Neither component may leave a shape behind for the ray to hit.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));

    // Data given later makes the collider.
    auto* late = GameObject::Find("Missing")->GetComponent<TerrainCollider>();
    // Takes effect without a step: the ray below finds the new field straight away and reports
    // this same component.
    late->SetHeightfield(FlatField(3, 1.0f));
    PhysicsHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider.Get(), late);
}

} // namespace
