/*
 * Generates meshes in code: solids, flat panels, tubes and terrain patches. The primitives fill a
 * local Builder, which orients each triangle by an outside direction passed with it, and hand its
 * arrays to a new Mesh through Finish. Terrain keeps arrays of its own, because it also carries
 * colours and second texture coordinates, and winds its surface by a fixed index order. Either way
 * the vertices go into the mesh before the triangles, since SetTriangles checks indices against
 * the vertices present.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/math/Mathf.h"
#include "engine/render/TerrainSurfaces.h"
#include "engine/terrain/HeightfieldData.h"
#include "engine/terrain/SurfaceMap.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Collects vertices and triangles; triangles are wound so that their face
// normal points the way the caller says is outside.
struct Builder {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> indices;

    int Add(Vector3 p, Vector3 n, Vector2 uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<int>(positions.size()) - 1;
    }
    // The cross product points along the normal for the given order, so its sign against outside
    // tells whether to swap. Only the sign counts: outside need not have unit length or be exact,
    // just lie on the right side.
    void Triangle(int a, int b, int c, Vector3 outside) {
        Vector3 n = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (n.SqrMagnitude() < 1e-14f) return;  // no area: a cone's tip
        if (Vector3::Dot(n, outside) < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    // Corners go round the edge in order, with the diagonal from a to c. Each half is tested by
    // itself, so a quad with two neighbouring corners in one place still yields its one good
    // triangle.
    void Quad(int a, int b, int c, int d, Vector3 outside) {
        Triangle(a, b, c, outside);
        Triangle(a, c, d, outside);
    }
    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUv(std::move(uvs));
        mesh->SetTriangles(indices);
        return mesh;
    }
};

} // namespace

// Each face has four vertices of its own, 24 in all, because a corner shared by three faces could
// not hold three flat normals.
std::shared_ptr<Mesh> MeshBuilder::Box(Vector3 size) {
    Builder b;
    const Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            Vector3 n = axes[axis] * sign;
            // The other two axes follow cyclically: for Y (1) they are Z (2) and X (0). Both signs
            // use the same u and v, so one of two opposite faces starts inside out and Triangle
            // turns it.
            Vector3 u = axes[(axis + 1) % 3];
            Vector3 v = axes[(axis + 2) % 3];
            // Corners are placed on a cube of half-size 1 and then stretched. With size (2, 4, 6)
            // the +X corner (-1, 1) is (1, -1, 1) scaled by (1, 2, 3), giving (1, -2, 3).
            auto corner = [&](float s, float t) {
                return Vector3::Scale(n + u * s + v * t, h);
            };
            int i0 = b.Add(corner(-1, -1), n, {0, 0});
            int i1 = b.Add(corner(1, -1), n, {1, 0});
            int i2 = b.Add(corner(1, 1), n, {1, 1});
            int i3 = b.Add(corner(-1, 1), n, {0, 1});
            b.Quad(i0, i1, i2, i3, n);
        }
    }
    return b.Finish("Box");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float bottomRadius, float topRadius, float height, int segments) {
    segments = segments < 3 ? 3 : segments;
    Builder b;
    const float y0 = -height * 0.5f, y1 = height * 0.5f;
    // Tilts the side's normal up when the bottom is wider. With radii 3 and 0 and height 4, the
    // normal at angle 0 is (4, 3, 0) / 5, square to the side's direction (-3, 4, 0).
    const float slope = bottomRadius - topRadius;
    // One more column than segments: the last lies on the first but has t = 1, so the texture does
    // not run backwards over the closing segment.
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / segments;
        float a = t * 2.0f * Mathf::PI;
        float c = std::cos(a), s = std::sin(a);
        Vector3 n = Vector3(c * height, slope, s * height).Normalized();
        b.Add({c * bottomRadius, y0, s * bottomRadius}, n, {t, 0});
        b.Add({c * topRadius, y1, s * topRadius}, n, {t, 1});
    }
    for (int i = 0; i < segments; ++i) {
        int a = i * 2, c = a + 2;
        // The diagonal's midpoint with its height removed points away from the axis. This holds
        // for a cone too, where the top vertex lies on the axis and adds nothing sideways.
        Vector3 mid = (b.positions[a] + b.positions[c + 1]) * 0.5f;
        b.Quad(a, c, c + 1, a + 1, Vector3(mid.x, 0.0f, mid.z));
    }
    // Caps get vertices of their own, since the rim needs a vertical normal here and a sideways
    // one on the wall.
    auto cap = [&](float y, float radius, Vector3 n) {
        int centre = b.Add({0, y, 0}, n, {0.5f, 0.5f});
        for (int i = 0; i <= segments; ++i) {
            float a = static_cast<float>(i) / segments * 2.0f * Mathf::PI;
            float c = std::cos(a), s = std::sin(a);
            b.Add({c * radius, y, s * radius}, n, {0.5f + c * 0.5f, 0.5f + s * 0.5f});
        }
        for (int i = 0; i < segments; ++i) b.Triangle(centre, centre + 1 + i, centre + 2 + i, n);
    };
    if (bottomRadius > 0.0f) cap(y0, bottomRadius, Vector3::Down());
    if (topRadius > 0.0f) cap(y1, topRadius, Vector3::Up());
    return b.Finish(topRadius > 0.0f ? "Cylinder" : "Cone");
}

// Rows run from the bottom pole (v = 0) to the top one (v = 1), each with segments + 1 vertices so
// the seam holds both u = 0 and u = 1. With 16 segments and 8 rings that is 17 * 9 = 153 vertices.
std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
    segments = segments < 3 ? 3 : segments;
    rings = rings < 2 ? 2 : rings;
    Builder b;
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / rings;
        float polar = v * Mathf::PI;
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / segments;
            float a = u * 2.0f * Mathf::PI;
            Vector3 n(std::sin(polar) * std::cos(a), -std::cos(polar), std::sin(polar) * std::sin(a));
            b.Add(n * radius, n, {u, v});
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            int a = r * row + s, c = a + 1, d = a + row, e = d + 1;
            Vector3 outside = b.positions[a] + b.positions[e];
            // At the bottom pole a and c coincide, and at the top d and e do, so each end row gets
            // just one triangle per segment.
            if (r > 0) b.Triangle(a, c, e, outside);
            if (r < rings - 1) b.Triangle(a, e, d, outside);
        }
    }
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> MeshBuilder::Quad(float width, float height) {
    Builder b;
    const float w = width * 0.5f, h = height * 0.5f;
    const Vector3 n = Vector3::Back();
    int i0 = b.Add({-w, -h, 0}, n, {0, 0});
    int i1 = b.Add({w, -h, 0}, n, {1, 0});
    int i2 = b.Add({w, h, 0}, n, {1, 1});
    int i3 = b.Add({-w, h, 0}, n, {0, 1});
    b.Quad(i0, i1, i2, i3, n);
    return b.Finish("Quad");
}

std::shared_ptr<Mesh> MeshBuilder::Plane(float width, float depth) {
    Builder b;
    const float w = width * 0.5f, d = depth * 0.5f;
    const Vector3 n = Vector3::Up();
    int i0 = b.Add({-w, 0, -d}, n, {0, 0});
    int i1 = b.Add({w, 0, -d}, n, {1, 0});
    int i2 = b.Add({w, 0, d}, n, {1, 1});
    int i3 = b.Add({-w, 0, d}, n, {0, 1});
    b.Quad(i0, i1, i2, i3, n);
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> MeshBuilder::Tube(std::span<const Vector3> points, float radius, int sides) {
    sides = sides < 3 ? 3 : sides;
    Builder b;
    // One point gives no direction; the result is then a mesh without vertices, not null.
    if (points.size() < 2) return b.Finish("Tube");
    // A frame carried along the line (parallel transport), so rings do not twist.
    Vector3 tangent = (points[1] - points[0]).Normalized();
    // Any vector square to the first tangent will do. Near vertical the cross product with up
    // shrinks towards zero, so right takes over from |y| = 0.99.
    Vector3 side = Vector3::Cross(tangent, std::fabs(tangent.y) < 0.99f ? Vector3::Up() : Vector3::Right()).Normalized();
    float length = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        Vector3 next = i + 1 < points.size() ? points[i + 1] - points[i] : points[i] - points[i - 1];
        Vector3 prev = i > 0 ? points[i] - points[i - 1] : next;
        Vector3 t = (prev.Normalized() + next.Normalized()).Normalized();
        // Where the line doubles back the two directions cancel, and the previous ring's tangent
        // stands in.
        if (t.SqrMagnitude() < 1e-6f) t = tangent;
        side = Vector3::ProjectOnPlane(side, t).Normalized();
        if (side.SqrMagnitude() < 1e-6f) side = Vector3::Cross(t, Vector3::Right()).Normalized();
        Vector3 up = Vector3::Cross(t, side);
        if (i > 0) length += Vector3::Distance(points[i], points[i - 1]);
        for (int s = 0; s <= sides; ++s) {
            float a = static_cast<float>(s) / sides * 2.0f * Mathf::PI;
            Vector3 n = side * std::cos(a) + up * std::sin(a);
            // The second texture coordinate is the distance along the line, not 0..1, so a texture
            // keeps its scale whatever the tube's length.
            b.Add(points[i] + n * radius, n, {static_cast<float>(s) / sides, length});
        }
        tangent = t;
    }
    const int row = sides + 1;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        for (int s = 0; s < sides; ++s) {
            int a = static_cast<int>(i) * row + s, c = a + 1, d = a + row, e = d + 1;
            b.Quad(a, c, e, d, b.normals[a] + b.normals[e]);
        }
    }
    return b.Finish("Tube");
}

namespace {

// Sample indices from first to last, every step apart, the last always included.
std::vector<int> SampleRun(int first, int last, int step) {
    // From 0 to 10 by 4 this gives 0, 4, 8, 10, so the last gap may be shorter. The strict
    // comparison keeps last from being added twice. The step must be positive or the loop would
    // not end.
    std::vector<int> run;
    for (int i = first; i < last; i += step) run.push_back(i);
    run.push_back(last);
    return run;
}

} // namespace

std::shared_ptr<Mesh> MeshBuilder::Terrain(const HeightfieldData& field, const SurfaceMap* surfaces,
                                           const TerrainPatch& patch) {
    const int sx = field.samplesX, sz = field.samplesZ;
    if (sx < 2 || sz < 2 || field.heights.size() != static_cast<size_t>(sx) * sz) return nullptr;
    // Starting no later than the last sample but one leaves at least one cell. With 65 samples, x0
    // = 32 and cellsX = 40, x1 becomes min(72, 64) = 64.
    const int x0 = std::clamp(patch.x0, 0, sx - 2), z0 = std::clamp(patch.z0, 0, sz - 2);
    const int x1 = patch.cellsX > 0 ? std::min(x0 + patch.cellsX, sx - 1) : sx - 1;
    const int z1 = patch.cellsZ > 0 ? std::min(z0 + patch.cellsZ, sz - 1) : sz - 1;
    const std::vector<int> xs = SampleRun(x0, x1, std::max(patch.step, 1));
    const std::vector<int> zs = SampleRun(z0, z1, std::max(patch.step, 1));
    const int nx = static_cast<int>(xs.size()), nz = static_cast<int>(zs.size());
    // The map is read with the field's sample coordinates, so one of another size is ignored
    // altogether.
    const bool typed = surfaces && surfaces->samplesX == sx && surfaces->samplesZ == sz &&
                       surfaces->surfaces.size() == field.heights.size();
    const float cell = field.cellSize;

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    // Without a surface map everything is the first layer.
    std::vector<Color> colors;
    std::vector<Vector2> soil;  // the second layer's brightness and wetness
    const size_t reserve = static_cast<size_t>(nx) * nz + (patch.skirt > 0.0f ? 2 * (nx + nz) : 0);
    positions.reserve(reserve);
    normals.reserve(reserve);
    uvs.reserve(reserve);
    colors.reserve(reserve);
    soil.reserve(reserve);
    auto addSample = [&](int x, int z, float drop) {
        positions.push_back({x * cell, field.At(x, z) - drop, z * cell});
        // Central differences at full resolution (one-sided at the edges), so
        // every level of detail shades alike.
        int xa = x > 0 ? x - 1 : x, xb = x < sx - 1 ? x + 1 : x;
        int za = z > 0 ? z - 1 : z, zb = z < sz - 1 ? z + 1 : z;
        float dx = (field.At(xb, z) - field.At(xa, z)) / ((xb - xa) * cell);
        float dz = (field.At(x, zb) - field.At(x, za)) / ((zb - za) * cell);
        normals.push_back(Vector3(-dx, 1.0f, -dz).Normalized());
        uvs.push_back({static_cast<float>(x) / (sx - 1), static_cast<float>(z) / (sz - 1)});
        Color weights(1, 0, 0, 0);
        float brightness = 1.0f, wet = 0.0f;
        if (typed) {
            const TerrainSurface& surface = TerrainSurfaces::Get(surfaces->At(x, z));
            weights = surface.weights;
            brightness = surface.brightness;
            wet = surface.wet;
        }
        colors.push_back(weights);
        soil.push_back({brightness, wet});
        return static_cast<int>(positions.size()) - 1;
    };
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i) addSample(xs[static_cast<size_t>(i)], zs[static_cast<size_t>(j)], 0.0f);

    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(nx - 1) * (nz - 1) * 6);
    for (int j = 0; j + 1 < nz; ++j) {
        for (int i = 0; i + 1 < nx; ++i) {
            // Vertices lie row by row along x, which the start and stride values of the skirt's
            // edges also rely on.
            int v00 = j * nx + i, v10 = v00 + 1, v01 = v00 + nx, v11 = v01 + 1;
            // Split along (x, z + 1) - (x + 1, z), as the collider does; both wind to face up.
            indices.insert(indices.end(), {v00, v01, v10, v10, v01, v11});
        }
    }
    if (patch.skirt > 0.0f) {
        // A curtain hanging from each edge hides the gaps where a neighbour
        // is drawn at another level of detail. Edge: start vertex, stride, count, outward.
        struct Edge {
            int first, stride, count;
            Vector3 outward;
        };
        const Edge edges[4] = {{0, 1, nx, Vector3::Back()},
                               {(nz - 1) * nx, 1, nx, Vector3::Forward()},
                               {0, nx, nz, Vector3::Left()},
                               {nx - 1, nx, nz, Vector3::Right()}};
        for (const Edge& e : edges) {
            int previousTop = -1, previousBottom = -1;
            for (int k = 0; k < e.count; ++k) {
                int top = e.first + k * e.stride;
                Vector3 p = positions[static_cast<size_t>(top)];
                // The sample is recovered from the vertex, as a step above 1 makes vertex and
                // sample numbers differ. Rounding absorbs the float error of multiplying and
                // dividing by cell.
                int x = static_cast<int>(std::lround(p.x / cell)), z = static_cast<int>(std::lround(p.z / cell));
                // The lower vertex takes the normal, colour and texture coordinates of the sample
                // above it, so the curtain looks like the ground's edge.
                int bottom = addSample(x, z, patch.skirt);
                if (previousTop >= 0) {
                    int quad[4] = {previousTop, top, bottom, previousBottom};
                    Vector3 n = Vector3::Cross(positions[static_cast<size_t>(quad[1])] - positions[static_cast<size_t>(quad[0])],
                                               positions[static_cast<size_t>(quad[2])] - positions[static_cast<size_t>(quad[0])]);
                    // Swapping these two opposite corners reverses both triangles at once.
                    if (Vector3::Dot(n, e.outward) < 0.0f) std::swap(quad[1], quad[3]);
                    indices.insert(indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
                }
                previousTop = top;
                previousBottom = bottom;
            }
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Terrain";
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uvs));
    mesh->SetColors(std::move(colors));
    mesh->SetUv2(std::move(soil));
    mesh->SetTriangles(indices);
    return mesh;
}

} // namespace engine
