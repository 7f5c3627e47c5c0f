/*
 * Checks the ribbon mesh that LineRenderer builds from its points: width, colours, facing, texture
 * coordinates and bounds. Point i becomes vertices 2i and 2i + 1, and the checks index the mesh by
 * that rule. BuildGeometry takes the viewer's position, so the tests can choose the view without a
 * camera or a rendered frame.
 */
#include "engine/object/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "support/EngineHarness.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::ExpectNear;

namespace {

class LineRendererTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the harness is already up when the object
    // is created.
    LineRendererTest() { line = GameObject::Create("Line")->AddComponent<LineRenderer>(); }

    // Distance between the two ribbon vertices at a line point.
    float WidthAt(const Mesh& mesh, int point) const {
        return Vector3::Distance(mesh.Vertices()[static_cast<size_t>(point * 2)],
                                 mesh.Vertices()[static_cast<size_t>(point * 2 + 1)]);
    }

    test::EngineHarness harness;
    LineRenderer* line = nullptr;
};

TEST_F(LineRendererTest, WidthFollowsMultiplierAndCurve) {
    const Vector3 points[] = {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}};
    line->SetPositions(points);
    line->widthMultiplier = 0.5f;
    const Mesh& flat = line->BuildGeometry({5, 10, 0});
    // Three points give 3 * 2 = 6 vertices, and two segments of two triangles each give 4
    // triangles.
    ASSERT_EQ(flat.VertexCount(), 6);
    EXPECT_EQ(flat.TriangleCount(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(WidthAt(flat, i), 0.5f, 1e-5f);
    // Seen from above, the ribbon spreads across Z, centred on the points.
    ExpectNear(flat.Vertices()[2], {5, 0, -0.25f}, 1e-5f);

    // These widths replace the 0.5 multiplier set above instead of being scaled by it. The middle
    // point is halfway along, so its width is 0.2 + 0.8 * 0.5 = 0.6.
    line->SetWidth(0.2f, 1.0f);
    line->startColor = Color::Red();
    line->endColor = Color::Blue();
    const Mesh& tapered = line->BuildGeometry({5, 10, 0});
    EXPECT_NEAR(WidthAt(tapered, 0), 0.2f, 1e-5f);
    EXPECT_NEAR(WidthAt(tapered, 1), 0.6f, 1e-5f);
    EXPECT_NEAR(WidthAt(tapered, 2), 1.0f, 1e-5f);
    EXPECT_EQ(tapered.Colors()[0], Color::Red());
    EXPECT_EQ(tapered.Colors()[5], Color::Blue());
    EXPECT_EQ(tapered.Uv()[2].x, 0.5f);
}

TEST_F(LineRendererTest, FacesTheViewerOrLiesAcrossTheTransform) {
    const Vector3 points[] = {{0, 0, 0}, {0, 0, 10}};
    line->SetPositions(points);
    // Viewed from the side the ribbon stands up; viewed from above it lies flat.
    const Mesh& side = line->BuildGeometry({10, 0, 5});
    // No width was set in this test, so the expected 1 is the default.
    EXPECT_NEAR(std::fabs(side.Vertices()[0].y - side.Vertices()[1].y), 1.0f, 1e-5f);
    const Mesh& above = line->BuildGeometry({0, 10, 5});
    EXPECT_NEAR(std::fabs(above.Vertices()[0].x - above.Vertices()[1].x), 1.0f, 1e-5f);

    // Aligned to its transform pitched 90 degrees (Z pointing down), it lies
    // flat whatever the viewer.
    line->alignment = LineAlignment::TransformZ;
    line->GetTransform().SetEulerAngles({90, 0, 0});
    // The viewer stands where the ribbon stood upright above, so lying flat now shows that the
    // viewer no longer matters.
    const Mesh& laid = line->BuildGeometry({10, 0, 5});
    EXPECT_NEAR(laid.Vertices()[0].y, 0.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(laid.Vertices()[0].x - laid.Vertices()[1].x), 1.0f, 1e-5f);
}

TEST_F(LineRendererTest, PointsAndTextureModes) {
    // Point 0 is never set and must start at the origin, because the lengths used below rely on
    // it.
    line->SetPositionCount(3);
    line->SetPosition(1, {4, 0, 0});
    line->SetPosition(2, {4, 0, 2});
    line->SetPosition(7, {1, 1, 1});  // ignored
    EXPECT_EQ(line->GetPosition(9), Vector3());
    // The buffer is shorter than the line on purpose: only the two points that fit are copied, and
    // the return value says so.
    Vector3 copy[2];
    EXPECT_EQ(line->GetPositions(copy), 2);
    EXPECT_EQ(copy[1], Vector3(4, 0, 0));

    struct Case {
        LineTextureMode mode;
        float middle;
        float end;
    };
    // The segments are 4 and 2 long, 6 in total. Stretch puts the middle point at 4 / 6, Tile uses
    // the distances 4 and 6 themselves, and the two per-segment modes ignore length and count
    // segments, scaled to 1 or whole.
    for (const Case& c : {Case{LineTextureMode::Stretch, 4.0f / 6.0f, 1.0f}, Case{LineTextureMode::Tile, 4.0f, 6.0f},
                          Case{LineTextureMode::DistributePerSegment, 0.5f, 1.0f},
                          Case{LineTextureMode::RepeatPerSegment, 1.0f, 2.0f}}) {
        line->textureMode = c.mode;
        const Mesh& mesh = line->BuildGeometry({0, 10, 0});
        EXPECT_NEAR(mesh.Uv()[2].x, c.middle, 1e-5f);
        EXPECT_NEAR(mesh.Uv()[4].x, c.end, 1e-5f);
    }
    // Local points follow the object.
    line->useWorldSpace = false;
    // The points all have y = 0, so a centre at 5 can only come from applying the transform.
    line->GetTransform().SetPosition({0, 5, 0});
    EXPECT_NEAR(line->GetBounds().center.y, 5.0f, 1e-5f);
}

} // namespace
