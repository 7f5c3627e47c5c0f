/*
 * Checks single colliders: the closest point on each shape, world bounds under a moved body, and
 * what a trigger or disabled collider still stops. Each test builds its own PhysicsWorld, so
 * nothing carries over between them. The first two read their results straight after creation or a
 * pose change, without a step; the third has to step the world, since the effect shows only in
 * where the box ends up.
 */
#include "PhysicsTestSupport.h"

#include <cmath>

using namespace engine;
using namespace physics_test;

TEST(PhysicsCollider, ClosestPointOnEachShape) {
    PhysicsWorld world;
    // A 2 m cube turned 45 degrees about Y: one corner points along +X.
    PhysicsCollider* box = world.CreateCollider(BoxGeometry{{2, 2, 2}}, nullptr, {10, 0, 0}, Quaternion::Euler(0, 45, 0));
    PhysicsCollider* sphere = world.CreateCollider(SphereGeometry{1.0f}, nullptr, {0, 0, 0});
    PhysicsCollider* capsule = world.CreateCollider(CapsuleGeometry{0.5f, 3.0f, CapsuleAxis::X}, nullptr, {0, 0, 20});
    ConvexHullGeometry cube;
    // The three low bits of i pick the signs of x, y and z: i = 5 (binary 101) gives (1, -1, 1).
    for (int i = 0; i < 8; ++i) cube.points.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
    PhysicsCollider* hull = world.CreateCollider(cube, nullptr, {0, 0, 40});
    MeshGeometry quad;
    quad.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}};
    quad.triangles = {0, 2, 1, 1, 2, 3};
    PhysicsCollider* mesh = world.CreateCollider(quad, nullptr, {0, 0, 60});
    PhysicsCollider* field =
        world.CreateCollider(MakeField(5, 5, 1.0f, [](float, float) { return 2.0f; }), nullptr, {0, 0, 80});

    struct Case {
        const char* what;
        PhysicsCollider* collider;
        Vector3 point;
        Vector3 expected;
        float tolerance;
    };
    // Half the diagonal of a 2 m square, so the box's corner lies at x = 10 + 1.414.
    const float corner = std::sqrt(2.0f);
    // The inside rows have zero tolerance because a point already in a solid shape must come back
    // unchanged. The capsule's 3 m include its caps, so its end lies 1.5 m from the centre.
    const Case cases[] = {
        {"box above", box, {10, 5, 0}, {10, 1, 0}, 1e-4f},
        {"box corner", box, {13, 0, 0}, {10 + corner, 0, 0}, 1e-4f},
        {"box inside", box, {10.2f, 0.1f, 0.3f}, {10.2f, 0.1f, 0.3f}, 0},
        {"sphere", sphere, {0, 3, 0}, {0, 1, 0}, 1e-5f},
        {"sphere inside", sphere, {0.1f, 0.2f, 0}, {0.1f, 0.2f, 0}, 0},
        {"capsule side", capsule, {0.5f, 2, 20}, {0.5f, 0.5f, 20}, 1e-5f},
        {"capsule end", capsule, {5, 0, 20}, {1.5f, 0, 20}, 1e-5f},
        {"hull", hull, {0, 3, 40}, {0, 1, 40}, 0.02f}, // a hull keeps a 1 cm margin
        {"hull inside", hull, {0.5f, 0.5f, 40}, {0.5f, 0.5f, 40}, 0},
        {"mesh above", mesh, {0.3f, 2, 60.7f}, {0.3f, 0, 60.7f}, 1e-5f},
        {"mesh beside", mesh, {3, 0, 60.5f}, {1, 0, 60.5f}, 1e-5f},
        {"heightfield", field, {1.5f, 9, 81}, {1.5f, 2, 81}, 1e-4f},
        {"heightfield below", field, {2, -3, 82}, {2, 2, 82}, 1e-4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(c.collider->ClosestPoint(c.point), c.expected, c.tolerance);
    }
}

TEST(PhysicsCollider, BoundsFollowThePoseOfTheColliderAndItsBody) {
    PhysicsWorld world;
    PhysicsBody* body = world.CreateBody(BodyType::Kinematic, {0, 5, 0});
    PhysicsCollider* c = world.CreateCollider(BoxGeometry{{2, 1, 4}}, body, {1, 0, 0}, Quaternion::Euler(0, 90, 0));
    Bounds b = c->WorldBounds();
    ExpectNear(b.center, {1, 5, 0}, 1e-4f);
    ExpectNear(b.extents, {2, 0.5f, 1}, 1e-4f);
    // The roll turns the collider's offset (1, 0, 0) into (0, 1, 0), moving the centre to y = 6,
    // and swaps the x and y extents.
    body->SetPose({0, 5, 0}, Quaternion::Euler(0, 0, 90)); // collider's +X now points up
    b = c->WorldBounds();
    ExpectNear(b.center, {0, 6, 0}, 1e-4f);
    ExpectNear(b.extents, {0.5f, 2, 1}, 1e-4f);

    PhysicsCollider* field =
        world.CreateCollider(MakeField(3, 5, 2.0f, [](float x, float) { return x; }), nullptr, {10, 1, 0});
    // A field is placed by its lowest corner: 3 by 5 samples 2 m apart span 4 m by 8 m.
    b = field->WorldBounds();
    ExpectNear(b.Min(), {10, 1, 0}, 1e-4f);
    ExpectNear(b.Max(), {14, 5, 8}, 1e-4f);
}

TEST(PhysicsCollider, DisabledOrRetriggeredCollidersChangeWhatTheyStop) {
    PhysicsWorld world;
    PhysicsCollider* floor = world.CreateCollider(BoxGeometry{{10, 1, 10}}, nullptr, {0, 0, 0});
    PhysicsBody* box = world.CreateBody(BodyType::Dynamic, {0, 1.5f, 0});
    world.CreateCollider(BoxGeometry{}, box);
    Steps(world, 30);
    EXPECT_NEAR(box->Position().y, 1.0f, 0.02f);

    floor->SetTrigger(true);
    Steps(world, 10);
    EXPECT_LT(box->Position().y, 0.9f);

    floor->SetTrigger(false);
    floor->SetEnabled(false);
    // Put back above the floor at rest; the box had already sunk, so the check below would
    // otherwise prove nothing.
    box->SetPosition({0, 1.5f, 0});
    box->SetVelocity({});
    Steps(world, 20);
    EXPECT_LT(box->Position().y, 1.0f);
    RaycastHit hit;
    // (3, 3) is over the floor but clear of the box, so only the disabled floor could answer.
    EXPECT_FALSE(world.Raycast({3, 5, 3}, {0, -1, 0}, hit));
}
