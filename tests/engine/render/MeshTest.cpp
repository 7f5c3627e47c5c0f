#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::ExpectNear;

namespace {

// Every generated shape must wind its triangles so that the face normal
// agrees with the vertex normals: a wrongly wound face is culled away.
TEST(MeshBuilder, ShapesWindTowardsTheirNormals) {
    const Vector3 path[] = {{0, 0, 0}, {0, 1, 0}, {1, 2, 0}, {2, 2, 1}};
    const std::pair<const char*, std::shared_ptr<Mesh>> shapes[] = {
        {"Box", MeshBuilder::Box({1, 2, 3})},
        {"Cylinder", MeshBuilder::Cylinder(0.5f, 0.5f, 2.0f, 12)},
        {"Cone", MeshBuilder::Cylinder(1.0f, 0.0f, 3.0f, 7)},
        {"Sphere", MeshBuilder::Sphere(2.0f, 10, 6)},
        {"Quad", MeshBuilder::Quad(2.0f, 1.0f)},
        {"Plane", MeshBuilder::Plane(4.0f, 4.0f)},
        {"Tube", MeshBuilder::Tube(path, 0.1f, 6)},
    };
    for (const auto& [name, mesh] : shapes) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(mesh);
        ASSERT_GT(mesh->TriangleCount(), 0u);
        ASSERT_EQ(mesh->Normals().size(), mesh->Vertices().size());
        const auto& v = mesh->Vertices();
        const auto& t = mesh->Triangles();
        int wrong = 0;
        for (size_t i = 0; i < t.size(); i += 3) {
            Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            Vector3 normal = mesh->Normals()[t[i]] + mesh->Normals()[t[i + 1]] + mesh->Normals()[t[i + 2]];
            if (Vector3::Dot(face, normal) <= 0.0f) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
    }
    // Sizes come out as asked.
    ExpectNear(MeshBuilder::Box({1, 2, 3})->GetBounds().Size(), {1, 2, 3});
    ExpectNear(MeshBuilder::Cylinder(1.0f, 0.0f, 3.0f, 8)->GetBounds().Size(), {2, 3, 2}, 1e-3f);
}

TEST(Mesh, RunTimeMeshRecomputesNormalsAndBounds) {
    Mesh mesh;
    // A roof: two triangles meeting at a ridge along Z.
    mesh.SetVertices({{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 2}, {0, 1, 2}, {1, 0, 2}});
    const int roof[] = {0, 3, 4, 0, 4, 1, 1, 4, 2, 2, 4, 5};
    ASSERT_TRUE(mesh.SetTriangles(roof));
    ExpectNear(mesh.GetBounds().Min(), {-1, 0, 0});
    ExpectNear(mesh.GetBounds().Max(), {1, 1, 2});

    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.Normals().size(), 6u);
    const float s = std::sqrt(0.5f);
    ExpectNear(mesh.Normals()[0], {-s, s, 0});  // the left slope only
    ExpectNear(mesh.Normals()[1], {0, 1, 0});   // the ridge: one triangle of each slope
    ExpectNear(mesh.Normals()[5], {s, s, 0});

    // Moving the vertices moves the bounds once asked.
    uint32_t before = mesh.Version();
    mesh.SetVertices({{0, 0, 0}, {0, 5, 0}, {1, 0, 0}, {0, 0, 1}, {0, 5, 1}, {1, 0, 1}});
    EXPECT_GT(mesh.Version(), before);
    mesh.RecalculateBounds();
    ExpectNear(mesh.GetBounds().Max(), {1, 5, 1});
}

TEST(Mesh, RefusesTrianglesThatDoNotFit) {
    Mesh mesh;
    mesh.name = "Bad";
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    const int good[] = {0, 2, 1};
    ASSERT_TRUE(mesh.SetTriangles(good));
    LogCapture log;
    const int outside[] = {0, 1, 3};
    const int negative[] = {0, -1, 2};
    const int partial[] = {0, 1};
    for (std::span<const int> bad : {std::span<const int>(outside), std::span<const int>(negative),
                                     std::span<const int>(partial)})
        EXPECT_FALSE(mesh.SetTriangles(bad));
    EXPECT_EQ(log.Count(LogLevel::Error, "Mesh 'Bad'"), 3u);
    EXPECT_EQ(mesh.Triangles(), (std::vector<uint32_t>{0, 2, 1}));
    EXPECT_FALSE(mesh.SetTriangles(good, 1));  // no such sub-mesh

    // Shrinking the vertices under existing triangles leaves a mesh that must not be drawn.
    mesh.SetVertices({{0, 0, 0}});
    EXPECT_FALSE(mesh.IndicesValid());
}

} // namespace
