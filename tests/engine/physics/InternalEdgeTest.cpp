#include "PhysicsTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace physics_test {
namespace {

// A flat floor of 0.5 m triangles: where a ball crosses the edge between two of them,
// Bullet's contact normal leans off the face and kicks the ball upwards unless the
// contact is given the face's normal.
enum class Floor { Box, Mesh, MeshOnStaticBody, Heightfield };

constexpr float Size = 40.0f;
constexpr float Cell = 0.5f;

MeshGeometry FlatMesh() {
    MeshGeometry g;
    int n = static_cast<int>(Size / Cell);
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) g.vertices.push_back({x * Cell, 0.0f, z * Cell});
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            int32_t i = z * (n + 1) + x;
            g.triangles.insert(g.triangles.end(), {i, i + n + 1, i + 1, i + 1, i + n + 1, i + n + 2});
        }
    return g;
}

void MakeFloor(PhysicsWorld& world, Floor floor) {
    PhysicsCollider* c = nullptr;
    switch (floor) {
    case Floor::Box:
        c = world.CreateCollider(BoxGeometry{{Size, 1.0f, Size}}, nullptr, {Size / 2, -0.5f, Size / 2});
        break;
    case Floor::Mesh: c = world.CreateCollider(FlatMesh()); break;
    case Floor::MeshOnStaticBody: c = world.CreateCollider(FlatMesh(), world.CreateBody(BodyType::Static)); break;
    case Floor::Heightfield:
        c = world.CreateCollider(MakeField(static_cast<int>(Size / Cell) + 1, static_cast<int>(Size / Cell) + 1, Cell,
                                           [](float, float) { return 0.0f; }));
        break;
    }
    ASSERT_TRUE(c->IsValid());
}

// Worst vertical speed of a 0.3 m ball sent sliding across the floor at 7 m/s, a little
// off the grid's axes so that it crosses edges of every direction.
struct SlideRun {
    float worstVerticalSpeed = 0.0f;
    float travelled = 0.0f;
};

SlideRun Slide(Floor floor, bool smooth) {
    PhysicsWorld world;
    world.SetSmoothInternalEdges(smooth);
    world.SetBuildTerrainEdgeMaps(true);
    MakeFloor(world, floor);
    PhysicsBody* ball = world.CreateBody(BodyType::Dynamic, {3.1f, 0.3f, 3.3f});
    world.CreateCollider(SphereGeometry{0.3f}, ball);
    ball->SetMass(20.0f);
    Steps(world, 10);
    ball->SetVelocity({6.9f, 0.0f, 1.2f});
    SlideRun run;
    float startX = ball->Position().x;
    for (int i = 0; i < 100; ++i) {
        world.Step(Step);
        run.worstVerticalSpeed = std::max(run.worstVerticalSpeed, std::fabs(ball->Velocity().y));
    }
    run.travelled = ball->Position().x - startX;
    return run;
}

TEST(InternalEdgeTest, BallCrossesTriangleEdgesAsSmoothlyAsAPlainFloor) {
    SlideRun plain = Slide(Floor::Box, true);
    EXPECT_LT(plain.worstVerticalSpeed, 0.05f);
    EXPECT_GT(plain.travelled, 5.0f);
    for (Floor floor : {Floor::Mesh, Floor::MeshOnStaticBody, Floor::Heightfield}) {
        SCOPED_TRACE(static_cast<int>(floor));
        SlideRun smoothed = Slide(floor, true);
        SlideRun rough = Slide(floor, false);
        std::printf("floor %d: worst vertical speed plain %.3f, smoothed %.3f, unsmoothed %.3f m/s; "
                    "travelled %.2f, %.2f, %.2f m\n",
                    static_cast<int>(floor), plain.worstVerticalSpeed, smoothed.worstVerticalSpeed,
                    rough.worstVerticalSpeed, plain.travelled, smoothed.travelled, rough.travelled);
        // What is left with smoothing is the odd step where the ball has no contact and
        // falls for one step (g * dt, 0.196 m/s), not a kick up off an edge.
        EXPECT_LT(smoothed.worstVerticalSpeed, 9.81f * Step + 0.02f);
        EXPECT_NEAR(smoothed.travelled, plain.travelled, 0.02f * plain.travelled);
        EXPECT_GT(rough.worstVerticalSpeed, 3.0f * smoothed.worstVerticalSpeed)
            << "without smoothing the edges should kick the ball";
        EXPECT_LT(rough.travelled, plain.travelled - 0.3f) << "and cost it speed";
    }
}

} // namespace
} // namespace physics_test
