#include "PhysicsTestSupport.h"

#include "engine/physics/TerrainEdgeMap.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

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
        // As on the plain floor: no kick up off an edge, and no step without a contact
        // where the ball would fall for a step (g * dt, 0.196 m/s).
        EXPECT_LT(smoothed.worstVerticalSpeed, 0.05f);
        EXPECT_NEAR(smoothed.travelled, plain.travelled, 0.02f * plain.travelled);
        EXPECT_GT(rough.worstVerticalSpeed, 3.0f * smoothed.worstVerticalSpeed)
            << "without smoothing the edges should kick the ball";
        EXPECT_LT(rough.travelled, plain.travelled - 0.3f) << "and cost it speed";
    }
}

// The map filled from the grid holds what Bullet's own search of the triangles finds, entry
// for entry, on a bumpy field with cells that are not square (convex, concave and flat edges,
// both triangle halves, the borders).
TEST(InternalEdgeTest, GridEdgeMapMatchesBulletsOwn) {
    HeightfieldGeometry g;
    g.samplesX = 13;
    g.samplesZ = 9;
    g.cellSizeX = 0.7f;
    g.cellSizeZ = 1.3f;
    uint32_t seed = 12345;
    for (int z = 0; z < g.samplesZ; ++z)
        for (int x = 0; x < g.samplesX; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // A third of the samples flat at 0, so that planar edges show up too.
            float bump = ((seed >> 8) % 3 == 0) ? 0.0f : static_cast<float>((seed >> 12) % 1000) / 500.0f - 1.0f;
            g.heights.push_back(bump);
        }
    auto [lo, hi] = std::minmax_element(g.heights.begin(), g.heights.end());
    btHeightfieldTerrainShape field(g.samplesX, g.samplesZ, g.heights.data(), *lo, *hi, 1, false);
    field.setLocalScaling(btVector3(g.cellSizeX, 1.0f, g.cellSizeZ));
    btTriangleInfoMap bullets;
    btGenerateInternalEdgeInfo(&field, &bullets);

    TerrainEdgeMap ours(g, (*lo + *hi) * 0.5f);
    ours.FillAll();
    ASSERT_EQ(ours.Map().size(), bullets.size());
    ASSERT_EQ(bullets.size(), 2 * (g.samplesX - 1) * (g.samplesZ - 1));
    int convex = 0, concave = 0, flat = 0;
    for (int i = 0; i < bullets.size(); ++i) {
        int key = bullets.getKeyAtIndex(i).getUid1();
        const btTriangleInfo& want = *bullets.getAtIndex(i);
        const btTriangleInfo* got = ours.Map().find(btHashInt(key));
        ASSERT_NE(got, nullptr) << "key " << key;
        EXPECT_EQ(got->m_flags, want.m_flags) << "key " << key;
        EXPECT_NEAR(got->m_edgeV0V1Angle, want.m_edgeV0V1Angle, 1e-4f) << "key " << key;
        EXPECT_NEAR(got->m_edgeV1V2Angle, want.m_edgeV1V2Angle, 1e-4f) << "key " << key;
        EXPECT_NEAR(got->m_edgeV2V0Angle, want.m_edgeV2V0Angle, 1e-4f) << "key " << key;
        for (float a : {want.m_edgeV0V1Angle, want.m_edgeV1V2Angle, want.m_edgeV2V0Angle}) {
            if (a == 0.0f) ++flat;
            else if (a > 0.0f && a < 6.0f) ++concave;
            else if (a < 0.0f) ++convex;
        }
    }
    EXPECT_GT(convex, 10);
    EXPECT_GT(concave, 10);
    EXPECT_GT(flat, 4);
    // A triangle outside the field has no entry to fill.
    EXPECT_FALSE(ours.Fill(2 * (g.samplesX - 1), 0));
    EXPECT_FALSE(ours.Fill(0, g.samplesZ - 1));
    EXPECT_FALSE(ours.Fill(-1, 0));
}

// A ball rolling fast over gently rolling terrain of 1 m cells (the world's ground) follows
// the surface: its vertical speed stays what the slope asks for, not the kicks the
// unsmoothed edges give it.
TEST(InternalEdgeTest, BallRollsOverRollingTerrainWithoutKicks) {
    auto height = [](float x, float z) { return 0.6f * std::sin(x * 0.11f) * std::cos(z * 0.07f); };
    auto run = [&](bool smooth) {
        PhysicsWorld world;
        world.SetSmoothInternalEdges(smooth);
        world.CreateCollider(MakeField(81, 81, 1.0f, height));
        Vector3 start{10.3f, 0.0f, 20.6f};
        start.y = height(start.x, start.z) + 0.3f;
        PhysicsBody* ball = world.CreateBody(BodyType::Dynamic, start);
        world.CreateCollider(SphereGeometry{0.3f}, ball);
        ball->SetMass(20.0f);
        Steps(world, 10);
        ball->SetVelocity({9.5f, 0.0f, 1.7f});
        float worst = 0.0f;
        for (int i = 0; i < 200; ++i) {
            world.Step(Step);
            Vector3 p = ball->Position();
            Vector3 v = ball->Velocity();
            // The surface's own rise along the ball's path.
            float e = 0.01f;
            float dhdx = (height(p.x + e, p.z) - height(p.x - e, p.z)) / (2 * e);
            float dhdz = (height(p.x, p.z + e) - height(p.x, p.z - e)) / (2 * e);
            float follow = dhdx * v.x + dhdz * v.z;
            worst = std::max(worst, std::fabs(v.y - follow));
        }
        return worst;
    };
    float smoothed = run(true);
    float rough = run(false);
    std::printf("rolling terrain: worst vertical speed off the surface smoothed %.3f, unsmoothed %.3f m/s\n",
                smoothed, rough);
    EXPECT_LT(smoothed, 0.05f);
    EXPECT_GT(rough, 0.5f);
}

} // namespace
} // namespace physics_test
