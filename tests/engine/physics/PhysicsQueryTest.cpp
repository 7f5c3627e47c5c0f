/*
 * Runs the component-level Physics queries on scenes built in an engine harness: rays, sphere and
 * capsule casts, overlaps and penetrations. Most tests place objects, step the harness so that the
 * physics side takes up layers and poses set since the colliders were made, and then query. A hit
 * refers to components through handles that can become empty, while overlaps write plain pointers
 * into a buffer the caller owns. Filters narrow a query by layer mask, body, listed colliders or
 * callback.
 */
#include "ComponentTestSupport.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;

using namespace physics_components_test;
using testsupport::ExpectNear;

namespace {

TEST(PhysicsQueries, RaycastsReturnTheColliderComponentItsBodyAndTheTextureCoordinate) {
    test::EngineHarness harness;
    // Covers x, z in [-10, 10] at y = 1.
    GameObject* ground = MakeTerrain("Ground", 10, 1.0f);
    ground->SetLayer(TestLayers::Ground);
    auto* terrain = ground->GetComponent<TerrainCollider>();
    // A crate whose collider is on a child, resting on nothing (no gravity).
    GameObject* crate = GameObject::Create("Crate");
    crate->GetTransform().SetPosition({0, 3, 0});
    crate->AddComponent<Rigidbody>()->SetUseGravity(false);
    GameObject* lid = GameObject::Create("Lid");
    // Passing false keeps the lid's local pose, so it sits at the crate's centre, y = 3, and moves
    // with the crate's body.
    lid->GetTransform().SetParent(&crate->GetTransform(), false);
    auto* lidCollider = lid->AddComponent<BoxCollider>();
    GameObject* zone = MakeBox("Zone", {0, 6, 0}, {2, 2, 2}, false);
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
    harness.Step(); // the ground's layer was set after its collider was made

    PhysicsHit hit;
    // x = 2, z = -5 misses both the crate and the zone, leaving the terrain as the first hit.
    ASSERT_TRUE(Physics::Raycast({2, 10, -5}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider.Get(), terrain);
    EXPECT_EQ(hit.rigidbody.Get(), nullptr);
    EXPECT_EQ(hit.transform.Get(), &ground->GetTransform());
    ExpectNear(hit.point, {2, 1, -5}, 1e-4f);
    ExpectNear(hit.normal, {0, 1, 0}, 1e-4f);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    // The coordinate is the position across the 20 m field: (2 + 10) / 20 = 0.6 and (-5 + 10) / 20
    // = 0.25.
    EXPECT_NEAR(hit.textureCoord.x, 12.0f / 20.0f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 5.0f / 20.0f, 1e-4f);

    // Straight down the middle: the trigger, the crate, then the ground.
    std::vector<PhysicsHit> all = Physics::RaycastAll({0, 10, 0}, {0, -1, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->GetName(), "Zone");
    EXPECT_EQ(all[1].collider.Get(), lidCollider);
    EXPECT_EQ(all[1].rigidbody.Get(), crate->GetComponent<Rigidbody>());
    EXPECT_EQ(all[1].transform.Get(), &crate->GetTransform()); // the body's, not the collider's
    // The lid's top is at y = 3.5, and 10 - 3.5 = 6.5.
    EXPECT_NEAR(all[1].distance, 6.5f, 1e-4f);
    EXPECT_EQ(all[2].collider.Get(), terrain);

    // Ignore skips the zone for this one call; the world-wide setting is still on.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, Physics::Infinity, AllLayers, QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider.Get(), lidCollider);
    // Stays off for the rest of the test. The last raycast relies on it: its hit must be the
    // crate's lid, not the zone above it.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics::RaycastAll({0, 10, 0}, {0, -1, 0}).size(), 2u);
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, Physics::Infinity, LayerBit(TestLayers::Ground)));
    EXPECT_EQ(hit.collider.Get(), terrain);
    // The ground is 9 m below the origin, so 8.5 m falls short.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 8.5f, LayerBit(TestLayers::Ground)));
    // The lid ends at x = 0.5, so a bare ray at x = 0.6 would pass it; the sphere's radius makes
    // it touch.
    ASSERT_TRUE(Physics::SphereCast({0.6f, 10, 0}, 0.5f, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider.Get(), lidCollider);

    // A kept hit reads empty once its collider is gone.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    Object::Destroy(crate);
    harness.Step();
    // The hit's collider is on the lid, not the crate: destroying the parent takes the child along
    // and empties this handle too.
    EXPECT_FALSE(hit.collider);
    EXPECT_FALSE(hit.rigidbody);
}

TEST(PhysicsQueries, QueriesSeeMovedCollidersAfterTheNextStepOrASync) {
    test::EngineHarness harness;
    GameObject* post = MakeBox("Post", {0, 0, 0}, {1, 1, 1}, false);
    harness.Step();
    post->GetTransform().SetPosition({5, 0, 0});
    // Moving a transform does not move its collider at once: the ray still finds the post at its
    // old place.
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
    // Brings the physics side up to date without running a simulation step.
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
    EXPECT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}));
    post->GetTransform().SetPosition({-5, 0, 0});
    harness.Step();
    EXPECT_TRUE(Physics::Raycast({-5, 5, 0}, {0, -1, 0}));
}

TEST(PhysicsQueries, OverlapSphereFillsTheCallersBufferOldestFirst) {
    test::EngineHarness harness;
    std::vector<Collider*> made;
    for (int i = 0; i < 5; ++i) {
        GameObject* rock = MakeBox("Rock " + std::to_string(i), {static_cast<float>(i), 0, 0}, {0.5f, 0.5f, 0.5f}, false);
        // Rock 2 alone is left off the Anchor layer, so the masked query below has a gap to skip.
        rock->SetLayer(i == 2 ? TestLayers::Default : TestLayers::Anchor);
        made.push_back(rock->GetComponent<BoxCollider>());
    }
    harness.Step(); // the layers set after the colliders were made

    std::array<Collider*, 3> small{};
    // All five rocks are in range, but the result is the number written, capped by the span, and
    // the oldest are kept.
    ASSERT_EQ(Physics::OverlapSphere({2, 0, 0}, 10.0f, small), 3);
    EXPECT_EQ(small[0], made[0]);
    EXPECT_EQ(small[1], made[1]);
    EXPECT_EQ(small[2], made[2]);

    std::array<Collider*, 8> anchors{};
    int found = Physics::OverlapSphere({2, 0, 0}, 10.0f, anchors, LayerBit(TestLayers::Anchor));
    ASSERT_EQ(found, 4);
    // With rock 2 masked out, the buffer holds rocks 0, 1, 3 and 4, so index 2 is rock 3.
    EXPECT_EQ(anchors[2], made[3]);
    // The query reaches down to x = 4.2. Rock 4 ends at 4.25 and is touched, rock 3 ends at 3.25
    // and is not.
    EXPECT_EQ(Physics::OverlapSphere({4.5f, 0, 0}, 0.3f, anchors), 1);
    EXPECT_EQ(anchors[0], made[4]);
    EXPECT_EQ(Physics::OverlapSphere({2, 0, 0}, 10.0f, std::span<Collider*>()), 0);
}

TEST(PhysicsQueries, MeshColliderFromAMeshAssetReportsTriangleAndTextureCoordinate) {
    test::EngineHarness harness;
    // A 2 m square of two triangles with its corners mapped to the texture's.
    harness.AddContent("meshes/Ramp.json", R"({
        "vertices": [ {"x": 0, "y": 0, "z": 0}, {"x": 2, "y": 0, "z": 0}, {"x": 0, "y": 0, "z": 2}, {"x": 2, "y": 0, "z": 2} ],
        "triangles": [0, 2, 1, 1, 2, 3],
        "uv": [ {"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 0, "y": 1}, {"x": 1, "y": 1} ] })");
    // The field names the mesh without the .json ending under which its content was added.
    harness.DefineSceneJson("Garage", R"({ "objects": [
        { "name": "Ramp", "position": {"x": 10, "y": 1, "z": 0}, "scale": {"x": 2, "y": 1, "z": 2},
          "components": [ { "type": "MeshCollider", "fields": { "sharedMesh": "meshes/Ramp" } } ] } ] })");
    ASSERT_TRUE(harness.LoadScene("Garage").IsValid());

    PhysicsHit hit;
    // Scaled twice: the square spans 4 m; (11, 2) is a quarter across x, half along z.
    ASSERT_TRUE(Physics::Raycast({11, 5, 2}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->GetName(), "Ramp");
    // In mesh space the point is (0.5, 1). The shared edge runs where x + z = 2, and 1.5 is on the
    // side of vertex 0.
    EXPECT_EQ(hit.triangleIndex, 0);
    EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({14.5f, 5, 2}, {0, -1, 0}));
}

TEST(PhysicsQueries, FiltersIgnoreTheCastersOwnRigidbodyItsCollidersAndWhatTheCallbackRejects) {
    test::EngineHarness harness;
    MakeTerrain("Ground", 10, 0.0f);
    // A car whose underbody is a child collider below the wheel hub.
    GameObject* car = MakeBox("Car", {0, 1.3f, 0}, {2, 0.6f, 4}, true);
    auto* rb = car->GetComponent<Rigidbody>();
    // Kinematic, so gravity does not drop the car during the step and the heights used below hold.
    rb->SetKinematic(true);
    GameObject* underbody = GameObject::Create("Underbody");
    underbody->GetTransform().SetParent(&car->GetTransform(), false);
    underbody->GetTransform().SetLocalPosition({0, -0.6f, 0});
    auto* plate = underbody->AddComponent<BoxCollider>();
    plate->SetSize({2, 0.05f, 4});
    GameObject* crate = MakeBox("Crate", {3, 0.5f, 0}, {1, 1, 1}, false);
    harness.Step();

    const Vector3 hub{0.8f, 1.2f, 1.5f};
    PhysicsHit hit;
    // The hub is inside the car's own box, y 1.0 to 1.6. A ray passes out of a shape it starts in,
    // so the plate below is the first hit.
    ASSERT_TRUE(Physics::Raycast(hub, {0, -1, 0}, hit, 5.0f));
    EXPECT_EQ(hit.collider.Get(), plate);

    QueryFilter own;
    own.ignoreBody = rb;
    ASSERT_TRUE(Physics::Raycast(hub, {0, -1, 0}, hit, 5.0f, own));
    EXPECT_EQ(hit.collider->GetName(), "Ground");
    // The ground is 1.2 m below the hub. A reach of 1.1 m finds the plate but not the ground, so
    // the same ray fails once the car is ignored.
    EXPECT_TRUE(Physics::Raycast(hub, {0, -1, 0}, 1.1f));
    EXPECT_FALSE(Physics::Raycast(hub, {0, -1, 0}, 1.1f, own));
    ASSERT_TRUE(Physics::SphereCast(hub, 0.1f, {0, -1, 0}, hit, 5.0f, own));
    EXPECT_EQ(hit.collider->GetName(), "Ground");
    EXPECT_EQ(Physics::RaycastAll(hub, {0, -1, 0}, 5.0f, own).size(), 1u);

    const std::array<const Collider*, 1> plateOnly{plate};
    QueryFilter listed;
    // Naming the plate is enough for a ray, which already leaves the car's box unhit from within.
    listed.ignoreColliders = plateOnly;
    ASSERT_TRUE(Physics::Raycast(hub, {0, -1, 0}, hit, 5.0f, listed));
    EXPECT_EQ(hit.collider->GetName(), "Ground");

    QueryFilter judged;
    // Returning true keeps a collider in the query, false drops it.
    judged.accept = [](const Collider& c) { return c.GetName() != "Underbody"; };
    ASSERT_TRUE(Physics::Raycast(hub, {0, -1, 0}, hit, 5.0f, judged));
    EXPECT_EQ(hit.collider->GetName(), "Ground");

    std::array<Collider*, 8> found{};
    // Starts as a copy of own, so the body and the callback both apply. The car, the ground and
    // the crate are all within 1.2 m, and only the crate passes both.
    QueryFilter onlyLoose = own;
    onlyLoose.accept = [](const Collider& c) { return c.GetName() != "Ground"; };
    ASSERT_EQ(Physics::OverlapSphere({1.5f, 0.5f, 0}, 1.2f, found, onlyLoose), 1);
    EXPECT_EQ(found[0], crate->GetComponent<BoxCollider>());
}

TEST(PhysicsQueries, ACapsuleAgainstAWallHitsItAtZeroAndItsPenetrationPushesItOut) {
    test::EngineHarness harness;
    GameObject* wall = MakeBox("Wall", {2, 1, 0}, {1, 2, 10}, false); // its face at x = 1.5
    auto* wallCollider = wall->GetComponent<BoxCollider>();
    harness.Step();
    // A capsule of radius 0.3 standing 0.05 m into the wall, by its cap centres.
    const Vector3 bottom{1.25f, 0.5f, 0}, top{1.25f, 1.5f, 0};
    PhysicsHit hit;
    // The capsule reaches x = 1.25 + 0.3 = 1.55, past the face at 1.5, so the cast starts in
    // contact.
    ASSERT_TRUE(Physics::CapsuleCast(bottom, top, 0.3f, {1, 0, 0}, hit, 2.0f));
    EXPECT_EQ(hit.collider.Get(), wallCollider);
    EXPECT_EQ(hit.distance, 0.0f);
    ExpectNear(hit.normal, {-1, 0, 0}, 1e-2f);
    const Vector3 back{1, 0, 0};
    // From 1 m further back it reaches x = 0.55, which leaves 0.95 m to the face.
    ASSERT_TRUE(Physics::CapsuleCast(bottom - back, top - back, 0.3f, {1, 0, 0}, hit, 2.0f));
    EXPECT_NEAR(hit.distance, 0.95f, 2e-3f);

    // The same capsule given by total height: 1 m between the cap centres plus two radii of 0.3.
    // Its position is then the midpoint, y = 1.
    const QueryShape capsule = QueryShape::Capsule(0.3f, 1.6f);
    std::array<ColliderPenetration, 2> found{};
    ASSERT_EQ(Physics::ComputePenetrations(capsule, {1.25f, 1.0f, 0}, {}, found), 1);
    EXPECT_EQ(found[0].collider, wallCollider);
    ExpectNear(found[0].direction, {-1, 0, 0}, 1e-3f);
    EXPECT_NEAR(found[0].depth, 0.05f, 2e-3f);
    Vector3 direction;
    float depth = 0.0f;
    // The form for one named collider returns whether they overlap and gives direction and depth
    // through its last two arguments.
    ASSERT_TRUE(Physics::ComputePenetration(capsule, {1.25f, 1.0f, 0}, {}, *wallCollider, direction, depth));
    EXPECT_NEAR(depth, 0.05f, 2e-3f);
    QueryFilter noWall;
    noWall.accept = [](const Collider& c) { return c.GetName() != "Wall"; };
    EXPECT_EQ(Physics::ComputePenetrations(capsule, {1.25f, 1.0f, 0}, {}, found, noWall), 0);
    EXPECT_FALSE(Physics::CapsuleCast(bottom, top, 0.3f, {1, 0, 0}, hit, 2.0f, noWall));
}

} // namespace
