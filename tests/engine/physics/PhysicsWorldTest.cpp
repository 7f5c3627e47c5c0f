#include "PhysicsTestSupport.h"

#include "engine/log/Log.h"

#include <cmath>

#include <array>

using namespace engine;
using namespace physics_test;

namespace {

// A flat heightfield at y = 3 whose corner sits at (-4, 1, -4).
PhysicsCollider* FlatGround(PhysicsWorld& world) {
    return world.CreateCollider(MakeField(9, 9, 1.0f, [](float, float) { return 2.0f; }), nullptr, {-4, 1, -4});
}

PhysicsCollider* StaticFloor(PhysicsWorld& world, int layer = 0) {
    PhysicsCollider* floor = world.CreateCollider(BoxGeometry{{20, 1, 20}}, nullptr, {0, 0, 0}); // top at y = 0.5
    floor->SetLayer(layer);
    return floor;
}

PhysicsBody* DropBox(PhysicsWorld& world, Vector3 position, int layer = 0) {
    PhysicsBody* body = world.CreateBody(BodyType::Dynamic, position);
    world.CreateCollider(BoxGeometry{{1, 1, 1}}, body)->SetLayer(layer);
    return body;
}

} // namespace

TEST(PhysicsWorld, BoxFallsOnHeightfieldRestsAtItsSurfaceAndSleepsInContact) {
    PhysicsWorld world;
    EventLog log;
    world.SetContactListener(&log);
    FlatGround(world);
    PhysicsBody* body = world.CreateBody(BodyType::Dynamic, {0.3f, 6, -0.2f}, Quaternion::Euler(0, 30, 0));
    world.CreateCollider(BoxGeometry{{1, 0.5f, 1}}, body);

    Steps(world, 200);
    ExpectNear(body->Position(), {0.3f, 3.25f, -0.2f}, 0.02f);
    EXPECT_LT(body->Velocity().Magnitude(), 0.05f);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(CountOf(log.events, "CollisionBegin"), 1u);
    EXPECT_EQ(CountOf(log.events, "CollisionEnd"), 0u);
    // Asleep, the contact is still reported.
    EXPECT_EQ(log.events.back(), "CollisionStay 1-2");
    ASSERT_FALSE(log.lastPoints.empty());
    for (const ContactPoint& p : log.lastPoints) {
        EXPECT_NEAR(p.point.y, 3.0f, 0.02f);
        EXPECT_NEAR(p.normal.y, -1.0f, 1e-3f); // from the box (B) towards the ground (A)
    }

    body->AddForce({0, 1, 0});
    EXPECT_FALSE(body->IsSleeping());
}

TEST(PhysicsWorld, RaycastOntoHeightfieldGivesPointNormalDistanceAndTextureCoord) {
    PhysicsWorld world;
    // Slope h = 0.5 x over 8 m by 4 m, corner at (10, 1, 20).
    PhysicsCollider* slope =
        world.CreateCollider(MakeField(5, 3, 2.0f, [](float x, float) { return 0.5f * x; }), nullptr, {10, 1, 20});
    // Two by two samples, one corner raised: the cell splits along (0, 1)-(1, 0).
    HeightfieldGeometry bump;
    bump.samplesX = bump.samplesZ = 2;
    bump.heights = {0, 0, 0, 1};
    world.CreateCollider(bump, nullptr, {-10, 0, 0});

    struct Case {
        Vector3 origin;
        Vector3 point;
        Vector2 uv;
    };
    const Case cases[] = {
        {{13, 100, 21}, {13, 2.5f, 21}, {3.0f / 8, 1.0f / 4}},
        {{17.5f, 100, 23.5f}, {17.5f, 4.75f, 23.5f}, {7.5f / 8, 3.5f / 4}},
        {{10.2f, 100, 20.1f}, {10.2f, 1.1f, 20.1f}, {0.2f / 8, 0.1f / 4}},
        {{-9.3f, 100, 0.4f}, {-9.3f, 0.1f, 0.4f}, {0.7f, 0.4f}},
        {{-9.7f, 100, 0.3f}, {-9.7f, 0.0f, 0.3f}, {0.3f, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin.x);
        RaycastHit hit;
        ASSERT_TRUE(world.Raycast(c.origin, {0, -3, 0}, hit)); // direction need not be unit
        ExpectNear(hit.point, c.point, 1e-3f);
        EXPECT_NEAR(hit.distance, 100 - c.point.y, 1e-3f);
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-4f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-4f);
        EXPECT_EQ(hit.triangleIndex, -1);
        EXPECT_EQ(hit.body, nullptr);
    }
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({13, 100, 21}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, slope);
    ExpectNear(hit.normal, Vector3{-0.5f, 1, 0}.Normalized(), 1e-4f);

    // Too short, wrong layer, off the field: nothing, and an empty record.
    EXPECT_FALSE(world.Raycast({13, 100, 21}, {0, -1, 0}, hit, 90.0f));
    EXPECT_FALSE(world.Raycast({13, 100, 21}, {0, -1, 0}, hit, PhysicsWorld::Infinity, LayerBit(3)));
    EXPECT_FALSE(world.Raycast({30, 100, 21}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST(PhysicsWorld, RaycastOntoMeshGivesTriangleAndInterpolatedTextureCoord) {
    PhysicsWorld world;
    MeshGeometry quad;
    quad.vertices = {{0, 0, 0}, {2, 0, 0}, {0, 0, 2}, {2, 0, 2}};
    quad.uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    quad.triangles = {0, 2, 1, 1, 2, 3};
    world.CreateCollider(quad, nullptr, {5, 1, 0});

    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({5.5f, 10, 1.0f}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.triangleIndex, 0);
    EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.5f, 1e-4f);
    ExpectNear(hit.normal, {0, 1, 0}, 1e-4f);
    ASSERT_TRUE(world.Raycast({6.5f, 10, 1.5f}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.triangleIndex, 1);
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.75f, 1e-4f);
    // From below the normal faces the ray.
    ASSERT_TRUE(world.Raycast({6.5f, -10, 1.5f}, {0, 1, 0}, hit));
    ExpectNear(hit.normal, {0, -1, 0}, 1e-4f);
}

TEST(PhysicsWorld, CollisionMatrixFiltersBodiesAndEachColliderOfACompound) {
    PhysicsWorld world;
    world.SetLayerCollision(8, 9, false);
    EXPECT_FALSE(world.LayerCollision(9, 8));
    EXPECT_EQ(world.LayerCollisionMask(8), AllLayers & ~LayerBit(9));
    StaticFloor(world, 9);
    PhysicsBody* ghost = DropBox(world, {-5, 2, 0}, 8);
    PhysicsBody* solid = DropBox(world, {5, 2, 0}, 0);
    // A lower collider on layer 8 passes the floor; the upper one lands on it.
    PhysicsBody* mixed = world.CreateBody(BodyType::Dynamic, {0, 2, 0});
    world.CreateCollider(BoxGeometry{{1, 1, 1}}, mixed)->SetLayer(8);
    world.CreateCollider(BoxGeometry{{1, 1, 1}}, mixed, {0, 2, 0});

    Steps(world, 120);
    EXPECT_LT(ghost->Position().y, -5.0f);
    EXPECT_NEAR(solid->Position().y, 1.0f, 0.02f);
    EXPECT_NEAR(mixed->Position().y, -1.0f, 0.03f);

    // Queries filter by the mask alone, not by the matrix.
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({5, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.body, solid);
    ASSERT_TRUE(world.Raycast({5, 10, 0}, {0, -1, 0}, hit, PhysicsWorld::Infinity, LayerBit(9)));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    EXPECT_EQ(hit.body, nullptr);
    EXPECT_FALSE(world.Raycast({5, 10, 0}, {0, -1, 0}, hit, PhysicsWorld::Infinity, LayerBit(5)));

    // Allowing the pair again lets a new body land on the floor.
    world.SetLayerCollision(8, 9, true);
    PhysicsBody* late = DropBox(world, {-5, 2, 3}, 8);
    Steps(world, 120);
    EXPECT_NEAR(late->Position().y, 1.0f, 0.02f);
}

namespace {

// No gravity, every event logged, and 2 m trigger cubes at the origin.
struct TriggerScene : testing::Test {
    TriggerScene() {
        world.SetGravity({});
        world.SetContactListener(&log);
    }
    PhysicsCollider* Zone() {
        PhysicsCollider* zone = world.CreateCollider(BoxGeometry{{2, 2, 2}}, nullptr, {0, 0, 0});
        zone->SetTrigger(true);
        return zone;
    }
    PhysicsWorld world;
    EventLog log;
};

} // namespace

TEST_F(TriggerScene, TriggerReportsBeginStayEndInOrderAndNeverPushes) {
    Zone();
    PhysicsBody* ball = world.CreateBody(BodyType::Dynamic, {-3, 0, 0});
    world.CreateCollider(SphereGeometry{0.25f}, ball);
    ball->SetVelocity({5, 0, 0}); // 0.1 m a step
    ball->SetAngularDrag(0);

    std::string timeline;
    for (int i = 0; i < 60; ++i) {
        log.events.clear();
        world.Step(Step);
        ASSERT_LE(log.events.size(), 1u);
        timeline += log.events.empty() ? '-' : log.events[0][7]; // B, S or E of "Trigger..."
    }
    // Contacts are found at the start of a step: the ball overlaps from x = -1.2
    // (after step 18) until x = 1.2 (after step 42).
    EXPECT_EQ(timeline, std::string(18, '-') + "B" + std::string(24, 'S') + "E" + std::string(16, '-'));
    ExpectNear(ball->Velocity(), {5, 0, 0}, 1e-5f);
    EXPECT_NEAR(ball->Position().x, 3.0f, 1e-4f);
}

TEST_F(TriggerScene, CollidersDestroyedOrDisabledInsideACallbackDropOutQuietly) {
    PhysicsCollider* zoneA = Zone();
    PhysicsCollider* zoneB = Zone();
    PhysicsBody* ball = world.CreateBody(BodyType::Dynamic, {0, 0, 0});
    world.CreateCollider(SphereGeometry{0.25f}, ball);
    // The first begin destroys one zone and disables the other: the second
    // begin of the same step is not reported.
    log.onTriggerBegin = [&](const ContactPair&) {
        world.DestroyCollider(zoneA);
        zoneB->SetEnabled(false);
    };
    Steps(world, 3);
    EXPECT_EQ(log.events, std::vector<std::string>{"TriggerBegin 1-3"});
    EXPECT_EQ(world.Colliders().size(), 2u);
    log.onTriggerBegin = nullptr;
    zoneB->SetEnabled(true);
    Steps(world, 2);
    EXPECT_EQ(log.events.back(), "TriggerStay 2-3");
}

TEST(PhysicsWorld, CollisionBeginsOnImpactAndEndsWhenApart) {
    PhysicsWorld world;
    EventLog log;
    world.SetContactListener(&log);
    StaticFloor(world);
    PhysicsBody* box = DropBox(world, {0, 3, 0});
    Steps(world, 60);
    ASSERT_EQ(CountOf(log.events, "CollisionBegin"), 1u);
    EXPECT_EQ(log.events.front(), "CollisionBegin 1-2");
    // A is the floor: the box (B) came down onto it at about sqrt(2 g h).
    EXPECT_NEAR(log.beginRelativeVelocity.y, 6.0f, 1.0f);
    EXPECT_LT(log.beginImpulse.y, -1.0f); // the floor pushed the box up, so A got pushed down

    box->SetPosition({0, 10, 0});
    log.events.clear();
    Steps(world, 2);
    EXPECT_EQ(log.events, std::vector<std::string>{"CollisionEnd 1-2"});
}

TEST(PhysicsWorld, RaycastAllSortsByDistanceAndTriggersFollowTheSetting) {
    PhysicsWorld world;
    PhysicsCollider* near = world.CreateCollider(BoxGeometry{{1, 1, 1}}, nullptr, {2, 0, 0});
    PhysicsCollider* zone = world.CreateCollider(BoxGeometry{{1, 1, 1}}, nullptr, {4, 0, 0});
    PhysicsCollider* far = world.CreateCollider(BoxGeometry{{1, 1, 1}}, nullptr, {6, 0, 0});
    zone->SetTrigger(true);

    auto ids = [](const std::vector<RaycastHit>& hits) {
        std::vector<PhysicsCollider*> out;
        for (const auto& h : hits) out.push_back(h.collider);
        return out;
    };
    std::vector<RaycastHit> hits = world.RaycastAll({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(ids(hits), (std::vector<PhysicsCollider*>{near, zone, far}));
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hits[2].distance, 5.5f, 1e-3f);
    EXPECT_EQ(ids(world.RaycastAll({0, 0, 0}, {1, 0, 0}, 10, AllLayers, QueryTriggers::Ignore)),
              (std::vector<PhysicsCollider*>{near, far}));
    world.SetQueriesHitTriggers(false);
    EXPECT_EQ(ids(world.RaycastAll({0, 0, 0}, {1, 0, 0})), (std::vector<PhysicsCollider*>{near, far}));
    EXPECT_EQ(ids(world.RaycastAll({0, 0, 0}, {1, 0, 0}, 10, AllLayers, QueryTriggers::Collide)).size(), 3u);

    // A ray that starts inside a box passes out of it unhit.
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({2, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, far);
}

TEST(PhysicsWorld, SphereCastStopsWhereTheSphereFirstTouches) {
    PhysicsWorld world;
    PhysicsCollider* wall = world.CreateCollider(BoxGeometry{{2, 2, 2}}, nullptr, {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(world.SphereCast({-5, 0.3f, 0}, 0.5f, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    ExpectNear(hit.point, {-1, 0.3f, 0}, 1e-3f);
    ExpectNear(hit.normal, {-1, 0, 0}, 1e-3f);
    EXPECT_FALSE(world.SphereCast({-5, 1.6f, 0}, 0.5f, {1, 0, 0}, hit)); // passes above
    // Starting 0.2 m into it: hit at once, the normal the way out.
    ASSERT_TRUE(world.SphereCast({-1.3f, 0, 0}, 0.5f, {1, 0, 0}, hit));
    EXPECT_EQ(hit.distance, 0.0f);
    ExpectNear(hit.normal, {-1, 0, 0}, 1e-3f);
}

TEST(PhysicsWorld, OverlapSphereFillsOnlyTheCallersBufferInIdOrder) {
    PhysicsWorld world;
    for (int i = 0; i < 5; ++i) world.CreateCollider(SphereGeometry{0.5f}, nullptr, {float(i), 0, 0});
    // Its bounds overlap the query sphere's, the box itself does not.
    PhysicsCollider* corner = world.CreateCollider(BoxGeometry{{1, 1, 1}}, nullptr, {1.3f, 1.3f, 0});
    PhysicsCollider* zone = world.CreateCollider(SphereGeometry{0.5f}, nullptr, {0, 0, 1});
    zone->SetTrigger(true);

    std::array<PhysicsCollider*, 4> buffer;
    buffer.fill(corner);
    int n = world.OverlapSphere({2, 0, 0}, 10, std::span(buffer.data(), 3));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(buffer[3], corner); // untouched past the span
    EXPECT_LT(buffer[0]->Id(), buffer[1]->Id());
    EXPECT_LT(buffer[1]->Id(), buffer[2]->Id());

    std::array<PhysicsCollider*, 16> all{};
    n = world.OverlapSphere({0, 0, 0}, 1.0f, all);
    ASSERT_EQ(n, 3); // spheres at x = 0 and 1, and the trigger
    EXPECT_EQ(all[2], zone);
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1.0f, all, AllLayers, QueryTriggers::Ignore), 2);
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1.0f, all, LayerBit(4)), 0);
}

TEST(PhysicsWorld, SameSetUpGivesTheSameMotionOnEveryRun) {
    auto simulate = [] {
        PhysicsWorld world;
        world.CreateCollider(MakeField(17, 17, 1.0f, [](float x, float z) { return 0.3f * std::sin(x) + 0.2f * z; }),
                             nullptr, {-8, 0, -8});
        std::vector<PhysicsBody*> bodies;
        for (int i = 0; i < 12; ++i) {
            PhysicsBody* b = world.CreateBody(BodyType::Dynamic, {float(i % 4) - 1.5f, 4.0f + i, float(i / 4) - 1},
                                              Quaternion::Euler(10.0f * i, 20.0f * i, 0));
            if (i % 2) world.CreateCollider(BoxGeometry{{0.8f, 0.5f, 1.2f}}, b);
            else world.CreateCollider(CapsuleGeometry{0.3f, 1.2f, CapsuleAxis::Z}, b);
            bodies.push_back(b);
        }
        Steps(world, 200);
        std::vector<float> state;
        for (PhysicsBody* b : bodies) {
            Vector3 p = b->Position();
            Quaternion q = b->Rotation();
            state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return state;
    };
    EXPECT_EQ(simulate(), simulate());
}

TEST(PhysicsWorld, RejectedGeometryIsLoggedAndTouchesNothing) {
    PhysicsWorld world;
    HeightfieldGeometry shortField;
    shortField.samplesX = shortField.samplesZ = 2;
    shortField.heights = {0, 0, 0};
    MeshGeometry badMesh;
    badMesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    badMesh.triangles = {0, 1, 3};
    const ColliderGeometry cases[] = {shortField, badMesh, ConvexHullGeometry{}};
    for (const ColliderGeometry& g : cases) {
        LogCapture capture;
        PhysicsCollider* c = world.CreateCollider(g, nullptr, {0, 0, 0});
        EXPECT_TRUE(capture.Has(LogLevel::Error, "Physics: collider rejected"));
        EXPECT_FALSE(c->IsValid());
    }
    RaycastHit hit;
    EXPECT_FALSE(world.Raycast({0.2f, 5, 0.2f}, {0, -1, 0}, hit));
    PhysicsBody* body = DropBox(world, {0.2f, 1, 0.2f});
    Steps(world, 30);
    EXPECT_LT(body->Position().y, 0.0f);
}

TEST(PhysicsWorld, TriggerOnAMovingBodyTravelsWithItAndMeetsStaticColliders) {
    PhysicsWorld world;
    EventLog log;
    world.SetContactListener(&log);
    PhysicsCollider* wall = world.CreateCollider(BoxGeometry{{1, 4, 4}}, nullptr, {3, 0, 0});
    PhysicsBody* hand = world.CreateBody(BodyType::Kinematic, {0, 0, 0});
    PhysicsCollider* held = world.CreateCollider(SphereGeometry{0.5f}, hand, {0, 1, 0});
    held->SetTrigger(true);
    for (int i = 1; i <= 30; ++i) {
        hand->MovePosition({0.1f * i, 0, 0});
        world.Step(Step);
    }
    EXPECT_EQ(CountOf(log.events, "TriggerBegin " + std::to_string(wall->Id()) + "-" + std::to_string(held->Id())), 1u);
    EXPECT_EQ(CountOf(log.events, "Collision"), 0u);
    wall->SetLayer(2);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({3, 10, 0}, {0, -1, 0}, hit, PhysicsWorld::Infinity, ~LayerBit(2)));
    EXPECT_EQ(hit.collider, held);
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);
}

TEST(PhysicsWorld, ContactsNameTheColliderOfABodyThatWasTouched) {
    PhysicsWorld world;
    EventLog log;
    world.SetContactListener(&log);
    PhysicsBody* platform = world.CreateBody(BodyType::Kinematic, {0, 0, 0});
    PhysicsCollider* post = world.CreateCollider(BoxGeometry{{1, 1, 1}}, platform, {10, 0, 0});
    MeshGeometry deck;
    deck.vertices = {{-2, 0, -2}, {2, 0, -2}, {-2, 0, 2}, {2, 0, 2}};
    deck.triangles = {0, 2, 1, 1, 2, 3};
    PhysicsCollider* mesh = world.CreateCollider(deck, platform);
    PhysicsBody* crate = world.CreateBody(BodyType::Dynamic, {0.5f, 1, 0.5f});
    PhysicsCollider* box = world.CreateCollider(BoxGeometry{}, crate);
    Steps(world, 60);
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.02f);
    const std::string onDeck = std::to_string(mesh->Id()) + "-" + std::to_string(box->Id());
    EXPECT_EQ(CountOf(log.events, "CollisionBegin " + onDeck), 1u);
    EXPECT_EQ(CountOf(log.events, "CollisionBegin " + std::to_string(post->Id())), 0u);
    EXPECT_EQ(log.events.back(), "CollisionStay " + onDeck);
}

namespace {

// A car body over the ground: a hull the wheel hub sits inside, and an
// underbody plate below the hub, on layer 3.
struct Car {
    PhysicsBody* body = nullptr;
    PhysicsCollider* hull = nullptr;
    PhysicsCollider* plate = nullptr;
    PhysicsCollider* ground = nullptr;
    PhysicsCollider* rock = nullptr; // on layer 5, beside the car
};

Car MakeCar(PhysicsWorld& world) {
    Car car;
    car.ground = world.CreateCollider(BoxGeometry{{20, 1, 20}}, nullptr, {0, -0.5f, 0}); // top at y = 0
    car.body = world.CreateBody(BodyType::Kinematic, {0, 1, 0});
    car.hull = world.CreateCollider(BoxGeometry{{2, 0.6f, 4}}, car.body, {0, 0.3f, 0});
    car.plate = world.CreateCollider(BoxGeometry{{2, 0.05f, 4}}, car.body, {0, -0.3f, 0});
    car.plate->SetLayer(3);
    car.rock = world.CreateCollider(SphereGeometry{0.5f}, nullptr, {3, 0.5f, 0});
    car.rock->SetLayer(5);
    return car;
}

} // namespace

TEST(PhysicsWorld, QueryFiltersIgnoreABodyCollidersAndWhatTheCallbackRejects) {
    PhysicsWorld world;
    Car car = MakeCar(world);
    const Vector3 hub{0.8f, 1.2f, 1.5f}; // inside the hull, above the plate
    const Vector3 down{0, -1, 0};
    RaycastHit hit;

    // Unfiltered, the wheel's cast meets its own car: the underbody, or the
    // hull that a swept shape starts in.
    ASSERT_TRUE(world.Raycast(hub, down, hit, 5.0f));
    EXPECT_EQ(hit.collider, car.plate);
    ASSERT_TRUE(world.SphereCast(hub, 0.1f, down, hit, 5.0f));
    EXPECT_EQ(hit.collider, car.hull);
    EXPECT_EQ(hit.distance, 0.0f);

    PhysicsQueryFilter own;
    own.ignoreBody = car.body;
    ASSERT_TRUE(world.Raycast(hub, down, hit, 5.0f, own));
    EXPECT_EQ(hit.collider, car.ground);
    EXPECT_NEAR(hit.distance, 1.2f, 1e-3f);
    ASSERT_TRUE(world.SphereCast(hub, 0.1f, down, hit, 5.0f, own));
    EXPECT_EQ(hit.collider, car.ground);
    EXPECT_NEAR(hit.distance, 1.1f, 1e-3f);
    const QueryShape wheel = QueryShape::Cylinder(0.4f, 0.3f, CapsuleAxis::X);
    ASSERT_TRUE(world.ShapeCast(wheel, hub, {}, down, hit, 5.0f, own));
    EXPECT_EQ(hit.collider, car.ground);
    EXPECT_NEAR(hit.distance, 0.8f, 2e-3f);
    std::vector<RaycastHit> all = world.RaycastAll(hub, down, 5.0f, own);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].collider, car.ground);

    // The same by naming the plate, or by its layer, or by a callback.
    const std::array<const PhysicsCollider*, 1> plateOnly{car.plate};
    PhysicsQueryFilter listed;
    listed.ignoreColliders = plateOnly;
    ASSERT_TRUE(world.Raycast(hub, down, hit, 5.0f, listed));
    EXPECT_EQ(hit.collider, car.ground);
    EXPECT_TRUE(world.Raycast(hub, down, hit, 5.0f, ~LayerBit(3)));
    EXPECT_EQ(hit.collider, car.ground);
    int asked = 0;
    PhysicsQueryFilter judged;
    judged.accept = [&](const PhysicsCollider& c) {
        ++asked;
        return c.Body() == nullptr;
    };
    ASSERT_TRUE(world.Raycast(hub, down, hit, 5.0f, judged));
    EXPECT_EQ(hit.collider, car.ground);
    EXPECT_GE(asked, 2); // the plate and the ground at least
    judged.accept = [](const PhysicsCollider&) { return false; };
    EXPECT_FALSE(world.Raycast(hub, down, hit, 5.0f, judged));

    // Overlaps take the same filter; the mask still applies with a filter.
    std::array<PhysicsCollider*, 8> found{};
    EXPECT_EQ(world.OverlapSphere({1.5f, 0.5f, 0}, 1.2f, found), 4); // ground, hull, plate, rock
    PhysicsQueryFilter notRocks = own;
    EXPECT_EQ(world.OverlapSphere({1.5f, 0.5f, 0}, 1.2f, found, notRocks), 2);
    notRocks.layerMask = ~LayerBit(5);
    ASSERT_EQ(world.OverlapSphere({1.5f, 0.5f, 0}, 1.2f, found, notRocks), 1);
    EXPECT_EQ(found[0], car.ground);
    notRocks.accept = [&](const PhysicsCollider& c) { return &c != car.ground; };
    EXPECT_EQ(world.OverlapSphere({1.5f, 0.5f, 0}, 1.2f, found, notRocks), 0);
}

TEST(PhysicsWorld, ShapeCastsOfEachShapeStopWhereTheShapeFirstTouchesAndHitWhatTheyStartInAtZero) {
    PhysicsWorld world;
    PhysicsCollider* wall = world.CreateCollider(BoxGeometry{{2, 2, 2}}, nullptr, {0, 0, 0}); // x in [-1, 1]
    const Quaternion quarterTurn = Quaternion::Euler(0, 90, 0);
    struct Case {
        const char* name;
        QueryShape shape;
        Quaternion rotation;
        float reach; // how far the shape reaches along +x from its centre
    };
    const Case cases[] = {
        {"sphere", QueryShape::Sphere(0.5f), Quaternion::Identity(), 0.5f},
        {"capsule", QueryShape::Capsule(0.3f, 1.5f), Quaternion::Identity(), 0.3f},
        {"capsule lying along x", QueryShape::Capsule(0.3f, 1.5f, CapsuleAxis::X), Quaternion::Identity(), 0.75f},
        {"box", QueryShape::Box({1.0f, 0.5f, 0.5f}), Quaternion::Identity(), 0.5f},
        {"box turned a quarter", QueryShape::Box({1.0f, 0.5f, 0.4f}), quarterTurn, 0.2f},
        {"wheel", QueryShape::Cylinder(0.4f, 0.3f, CapsuleAxis::Z), Quaternion::Identity(), 0.4f},
        {"wheel turned a quarter", QueryShape::Cylinder(0.4f, 0.3f, CapsuleAxis::Z), quarterTurn, 0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        ASSERT_TRUE(world.ShapeCast(c.shape, {-5, 0.2f, 0}, c.rotation, {1, 0, 0}, hit, 10.0f));
        EXPECT_EQ(hit.collider, wall);
        EXPECT_NEAR(hit.distance, 4.0f - c.reach, 2e-3f);
        ExpectNear(hit.normal, {-1, 0, 0}, 1e-2f);
        EXPECT_NEAR(hit.point.x, -1.0f, 2e-3f);
        EXPECT_FALSE(world.ShapeCast(c.shape, {-5, 0.2f, 0}, c.rotation, {1, 0, 0}, hit, 3.9f - c.reach));
        EXPECT_FALSE(world.ShapeCast(c.shape, {-5, 0.2f, 0}, c.rotation, {-1, 0, 0}, hit, 10.0f));

        // Starting 0.1 m into the wall, or just touching it, whichever way the
        // cast goes: hit at once, the normal pointing out.
        for (float into : {0.1f, 0.0f}) {
            for (Vector3 way : {Vector3{1, 0, 0}, Vector3{0, 0, 1}, Vector3{-1, 0, 0}}) {
                Vector3 start{-1.0f - c.reach + into, 0.2f, 0};
                ASSERT_TRUE(world.ShapeCast(c.shape, start, c.rotation, way, hit, 10.0f)) << into;
                EXPECT_EQ(hit.collider, wall);
                EXPECT_EQ(hit.distance, 0.0f);
                ExpectNear(hit.normal, {-1, 0, 0}, 1e-2f);
                EXPECT_NEAR(hit.point.x, -1.0f, 2e-3f);
            }
        }
    }
    // Rays still pass out of what they start in; bad sizes hit nothing.
    RaycastHit hit;
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit, 10.0f));
    EXPECT_FALSE(world.ShapeCast(QueryShape::Sphere(std::nanf("")), {-5, 0, 0}, {}, {1, 0, 0}, hit, 10.0f));
    EXPECT_FALSE(world.ShapeCast(QueryShape::Box({1, -1, 1}), {-5, 0, 0}, {}, {1, 0, 0}, hit, 10.0f));
}

TEST(PhysicsWorld, AShapeRestingOnTheGroundHitsItAtZeroWhicheverWayItIsCast) {
    PhysicsWorld world;
    PhysicsCollider* field = FlatGround(world); // y = 3
    const QueryShape ball = QueryShape::Sphere(0.5f);
    RaycastHit hit;
    ASSERT_TRUE(world.ShapeCast(ball, {0, 3.45f, 0}, {}, {1, 0, 0}, hit, 2.0f));
    EXPECT_EQ(hit.collider, field);
    EXPECT_EQ(hit.distance, 0.0f);
    ExpectNear(hit.normal, {0, 1, 0}, 1e-3f);
    EXPECT_NEAR(hit.point.y, 3.0f, 2e-3f);
    EXPECT_FALSE(world.ShapeCast(ball, {0, 3.6f, 0}, {}, {1, 0, 0}, hit, 2.0f)); // clears it
    ASSERT_TRUE(world.ShapeCast(ball, {0, 5.0f, 0}, {}, {0, -1, 0}, hit, 5.0f));
    EXPECT_NEAR(hit.distance, 1.5f, 2e-3f);
}

TEST(PhysicsWorld, PenetrationsGiveTheWayOutOfEachColliderTheShapeOverlaps) {
    PhysicsWorld world;
    PhysicsCollider* floor = StaticFloor(world);                                                // top at y = 0.5
    PhysicsCollider* wall = world.CreateCollider(BoxGeometry{{1, 4, 20}}, nullptr, {3, 2, 0}); // face at x = 2.5
    PhysicsCollider* field = FlatGround(world);                                                 // y = 3, x, z in [-4, 4]
    (void)field;
    const QueryShape mover = QueryShape::Capsule(0.4f, 1.8f);

    // Sunk 0.1 m into the floor and 0.25 m into the wall: deepest first.
    std::array<Penetration, 4> found{};
    ASSERT_EQ(world.ComputePenetrations(mover, {2.35f, 1.3f, 0}, {}, found), 2);
    EXPECT_EQ(found[0].collider, wall);
    ExpectNear(found[0].direction, {-1, 0, 0}, 1e-3f);
    EXPECT_NEAR(found[0].depth, 0.25f, 2e-3f);
    EXPECT_NEAR(found[0].point.x, 2.5f, 2e-3f);
    EXPECT_EQ(found[1].collider, floor);
    ExpectNear(found[1].direction, {0, 1, 0}, 1e-3f);
    EXPECT_NEAR(found[1].depth, 0.1f, 2e-3f);
    // Pushed out along both, it touches them and overlaps neither.
    Vector3 out = Vector3{2.35f, 1.3f, 0} + found[0].direction * found[0].depth + found[1].direction * found[1].depth;
    ASSERT_EQ(world.ComputePenetrations(mover, out, {}, found), 2);
    EXPECT_LT(found[0].depth, 2e-3f);

    // A buffer of one keeps the deepest; filters apply; apart is nothing.
    ASSERT_EQ(world.ComputePenetrations(mover, {2.35f, 1.3f, 0}, {}, std::span(found.data(), 1)), 1);
    EXPECT_EQ(found[0].collider, wall);
    const std::array<const PhysicsCollider*, 1> notTheWall{wall};
    PhysicsQueryFilter filter;
    filter.ignoreColliders = notTheWall;
    ASSERT_EQ(world.ComputePenetrations(mover, {2.35f, 1.3f, 0}, {}, found, filter), 1);
    EXPECT_EQ(found[0].collider, floor);
    EXPECT_EQ(world.ComputePenetrations(mover, {0, 2.0f, 0}, {}, found), 0);

    // A heightfield and a lying capsule; one collider at a time.
    Penetration one;
    ASSERT_TRUE(world.ComputePenetration(QueryShape::Capsule(0.4f, 1.8f, CapsuleAxis::X), {0, 3.2f, 0}, {}, *field, one));
    ExpectNear(one.direction, {0, 1, 0}, 1e-3f);
    EXPECT_NEAR(one.depth, 0.2f, 2e-3f);
    EXPECT_FALSE(world.ComputePenetration(mover, {0, 2.0f, 0}, {}, *wall, one));
}

TEST(PhysicsWorld, SolverSettingsDecideHowABoxSunkIntoTheFloorComesOut) {
    // A box dropped 0.2 m into the floor: its top speed on the way out and where it ends.
    auto run = [](const SolverSettings& settings, float& topSpeed, bool soft = false) {
        PhysicsWorld world;
        world.SetSolver(settings);
        StaticFloor(world);                           // top at y = 0.5
        PhysicsBody* box = DropBox(world, {0, 0.8f, 0}); // resting would be y = 1
        if (soft) box->SetContactSoftness(500.0f, 50.0f);
        topSpeed = 0.0f;
        for (int i = 0; i < 60; ++i) {
            world.Step(Step);
            topSpeed = std::max(topSpeed, box->Velocity().y);
        }
        return box->Position().y;
    };
    float speed = 0.0f;
    const SolverSettings defaults;
    EXPECT_NEAR(run(defaults, speed), 1.0f, 0.01f);
    EXPECT_LT(speed, 0.5f); // split impulse pushes it out without launching it

    SolverSettings popping = defaults;
    popping.splitImpulse = false;
    EXPECT_NEAR(run(popping, speed), 1.0f, 0.01f);
    EXPECT_GT(speed, 1.5f); // the push goes into its velocity

    SolverSettings slack = popping;
    slack.contactErrorReduction = 0.0f;
    EXPECT_LT(run(slack, speed), 0.85f); // nothing corrects the overlap

    // A soft body rests lower: a spring in place of the error correction.
    float rigidY = run(defaults, speed);
    float softY = run(defaults, speed, true);
    EXPECT_LT(softY, rigidY - 0.001f);
    EXPECT_GT(softY, 0.9f);

    PhysicsWorld world;
    SolverSettings odd;
    odd.iterations = 0;
    odd.contactErrorReduction = 3.0f;
    LogCapture capture;
    world.SetSolver(odd);
    EXPECT_EQ(world.Solver().iterations, 1);
    EXPECT_EQ(world.Solver().contactErrorReduction, 1.0f);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "solver"), 2u);
}

// Static objects (colliders without a body, static bodies) sit in the broadphase alone, out
// of Bullet's per-step lists: they still hold, are hit by queries, switch type in place and
// leave cleanly, also from under a crate asleep on them.
TEST(PhysicsWorld, StaticObjectsHoldAreQueriedSwitchTypeAndLeaveCleanly) {
    PhysicsWorld world;
    PhysicsCollider* floor = StaticFloor(world);
    PhysicsBody* slab = world.CreateBody(BodyType::Static, {30, 0, 0});
    PhysicsCollider* slabTop = world.CreateCollider(BoxGeometry{{4, 1, 4}}, slab); // top at y = 0.5
    PhysicsBody* a = DropBox(world, {0, 3, 0});
    PhysicsBody* b = DropBox(world, {30, 3, 0});
    Steps(world, 200);
    for (PhysicsBody* crate : {a, b}) {
        EXPECT_NEAR(crate->Position().y, 1.0f, 0.02f);
        EXPECT_TRUE(crate->IsSleeping());
    }
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({5, 5, 5}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, floor);
    ASSERT_TRUE(world.Raycast({31, 5, 1}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->Body(), slab);

    // The slab turns kinematic and back: the crate on it stays put.
    slab->SetType(BodyType::Kinematic);
    Steps(world, 20);
    slab->SetType(BodyType::Static);
    Steps(world, 20);
    EXPECT_NEAR(b->Position().y, 1.0f, 0.02f);

    // Ground taken away from under sleeping crates: they fall.
    world.DestroyCollider(floor);
    world.DestroyCollider(slabTop);
    world.DestroyBody(slab);
    Steps(world, 25);
    EXPECT_LT(a->Position().y, 0.0f);
    EXPECT_LT(b->Position().y, 0.0f);
    EXPECT_FALSE(world.Raycast({5, 5, 5}, {0, -1, 0}, hit, 4.0f));
}

// Unloading thousands of static colliders at once: they are out of play on the spot (no
// contacts, no query hits) while their broadphase leaves go over the next steps.
TEST(PhysicsWorld, ThousandsOfStaticCollidersDestroyedAtOnceAreGoneAtOnce) {
    PhysicsWorld world;
    std::vector<PhysicsCollider*> tiles;
    for (int z = 0; z < 60; ++z)
        for (int x = 0; x < 60; ++x)
            tiles.push_back(world.CreateCollider(BoxGeometry{{1, 1, 1}}, nullptr, {x - 30.0f, 0, z - 30.0f}));
    PhysicsBody* crate = DropBox(world, {0.0f, 1.2f, 0.0f});
    Steps(world, 150);
    ASSERT_NEAR(crate->Position().y, 1.0f, 0.02f);
    ASSERT_TRUE(crate->IsSleeping());
    size_t before = world.Colliders().size();

    for (PhysicsCollider* c : tiles) world.DestroyCollider(c);
    EXPECT_EQ(world.Colliders().size(), before - tiles.size());
    RaycastHit hit;
    EXPECT_FALSE(world.Raycast({10, 5, 10}, {0, -1, 0}, hit, 10.0f));
    // A box set down where the last tiles to leave were falls through them.
    PhysicsBody* late = DropBox(world, {-20.0f, 1.0f, -20.0f});
    Steps(world, 1);
    EXPECT_LT(late->Velocity().y, -0.1f);
    EXPECT_FALSE(world.Raycast({-21, 5, -21}, {0, -1, 0}, hit, 10.0f));
    Steps(world, 24);
    EXPECT_LT(crate->Position().y, 0.0f);
    EXPECT_LT(late->Position().y, 0.0f);
}
