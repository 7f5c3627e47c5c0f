/*
 * Builds flat-shaded meshes from simple solids and assembles a complete wheel out of them. The
 * solids break down into quads and triangles, so new geometry enters through Shape::Triangle,
 * which fixes the winding, stores vertices and normals in step, and files the indices under a
 * slot. Build then copies the gathered arrays into an engine mesh with one sub-mesh per slot. It
 * leaves the Shape unchanged, so shapes can be added first and built as often as needed. MakeWheel
 * runs that whole path for a two-slot shape.
 */
#include "Shapes.h"

#include <cmath>

namespace cargen {

namespace {

constexpr float kPi = 3.14159265358979f;

Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A vector too short to have a direction becomes straight up, which avoids dividing by zero.
Vector3 Normalized(Vector3 v) {
    float l = std::sqrt(Dot(v, v));
    return l > 1e-9f ? Vector3{v.x / l, v.y / l, v.z / l} : Vector3{0, 1, 0};
}

// This is the average of the points, not the centre of the area, so a cluster of points along one
// side pulls it that way. The prisms fan their end caps from it.
Vector2 Centroid(const std::vector<Vector2>& p) {
    Vector2 c{0, 0};
    for (const Vector2& v : p) {
        c.x += v.x;
        c.y += v.y;
    }
    return {c.x / static_cast<float>(p.size()), c.y / static_cast<float>(p.size())};
}

} // namespace

Shape::Shape(int slots) : triangles(static_cast<size_t>(slots)) {}

// The outward vector only picks a side, so it needs neither unit length nor an exact angle. With
// a=(0,0,0), b=(1,0,0), c=(0,1,0) and outward (0,0,-1), the cross product is (0,0,1), so b and c
// swap and the stored normal is (0,0,-1).
void Shape::Triangle(int slot, Vector3 a, Vector3 b, Vector3 c, Vector3 outward) {
    Vector3 n = Cross(b - a, c - a);
    if (Dot(n, n) < 1e-14f) return; // degenerate
    if (Dot(n, outward) < 0) std::swap(b, c);
    n = Normalized(Cross(b - a, c - a));
    // Vertices are not shared between triangles: each corner carries its own face's normal, which
    // keeps edges hard.
    int base = static_cast<int>(positions.size());
    for (Vector3 p : {a, b, c}) {
        positions.push_back(p);
        normals.push_back(n);
    }
    auto& list = triangles[static_cast<size_t>(slot)];
    list.insert(list.end(), {base, base + 1, base + 2});
}

// Corners must run around the perimeter, since the quad is cut along a-c. Each half is oriented by
// itself, and a quad with two equal neighbouring corners shrinks to one triangle.
void Shape::Quad(int slot, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
    Triangle(slot, a, b, c, outward);
    Triangle(slot, a, c, d, outward);
}

void Shape::Box(int slot, Vector3 c, Vector3 s) {
    Vector3 h = s * 0.5f;
    // Bits of the index choose the corner: 1 for +x, 2 for +y, 4 for +z. Corner 5 is therefore
    // right, bottom, front, and each face below lists its four indices in perimeter order.
    Vector3 p[8];
    for (int i = 0; i < 8; ++i)
        p[i] = {c.x + ((i & 1) ? h.x : -h.x), c.y + ((i & 2) ? h.y : -h.y), c.z + ((i & 4) ? h.z : -h.z)};
    Quad(slot, p[0], p[2], p[6], p[4], {-1, 0, 0});
    Quad(slot, p[1], p[3], p[7], p[5], {1, 0, 0});
    Quad(slot, p[0], p[1], p[5], p[4], {0, -1, 0});
    Quad(slot, p[2], p[3], p[7], p[6], {0, 1, 0});
    Quad(slot, p[0], p[1], p[3], p[2], {0, 0, -1});
    Quad(slot, p[4], p[5], p[7], p[6], {0, 0, 1});
}

// Points hold z in x and y in y. They may run either way round, but must be in order, and the last
// joins the first. An empty profile adds nothing.
void Shape::Prism(int slot, const std::vector<Vector2>& zy, float x0, float x1) {
    Vector2 c = Centroid(zy);
    const size_t n = zy.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = zy[i], b = zy[(i + 1) % n];
        Vector2 mid{(a.x + b.x) * 0.5f - c.x, (a.y + b.y) * 0.5f - c.y};
        Vector2 e{b.x - a.x, b.y - a.y};
        Vector3 out{0, -e.x, e.y};
        // The edge's perpendicular is flipped if it points towards the centroid. For an edge from
        // (1,-1) to (1,1) around a centroid at 0, it is (0,0,2) and the midpoint is (1,0), so the
        // product is 2 and it stays.
        if (out.z * mid.x + out.y * mid.y < 0) out = out * -1.0f;
        Quad(slot, {x0, a.y, a.x}, {x1, a.y, a.x}, {x1, b.y, b.x}, {x0, b.y, b.x}, out);
        Triangle(slot, {x0, c.y, c.x}, {x0, a.y, a.x}, {x0, b.y, b.x}, {-1, 0, 0});
        Triangle(slot, {x1, c.y, c.x}, {x1, a.y, a.x}, {x1, b.y, b.x}, {1, 0, 0});
    }
}

void Shape::PrismZ(int slot, const std::vector<Vector2>& xy, float z0, float z1) {
    Vector2 c = Centroid(xy);
    const size_t n = xy.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = xy[i], b = xy[(i + 1) % n];
        Vector2 mid{(a.x + b.x) * 0.5f - c.x, (a.y + b.y) * 0.5f - c.y};
        Vector2 e{b.x - a.x, b.y - a.y};
        Vector3 out{e.y, -e.x, 0};
        if (out.x * mid.x + out.y * mid.y < 0) out = out * -1.0f;
        Quad(slot, {a.x, a.y, z0}, {a.x, a.y, z1}, {b.x, b.y, z1}, {b.x, b.y, z0}, out);
        Triangle(slot, {c.x, c.y, z0}, {a.x, a.y, z0}, {b.x, b.y, z0}, {0, 0, -1});
        Triangle(slot, {c.x, c.y, z1}, {a.x, a.y, z1}, {b.x, b.y, z1}, {0, 0, 1});
    }
}

// The ring is stored as (z, y) to suit Prism. Each segment costs four triangles, two on the side
// and one per cap, so 12 segments make 48.
void Shape::CylinderX(int slot, Vector3 c, float r, float w, int seg) {
    std::vector<Vector2> ring;
    for (int i = 0; i < seg; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(seg);
        ring.push_back({c.z + r * std::cos(t), c.y + r * std::sin(t)});
    }
    Prism(slot, ring, c.x - w * 0.5f, c.x + w * 0.5f);
}

void Shape::CylinderZ(int slot, Vector3 c, float r, float len, int seg) {
    std::vector<Vector2> ring;
    for (int i = 0; i < seg; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(seg);
        ring.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
    }
    PrismZ(slot, ring, c.z - len * 0.5f, c.z + len * 0.5f);
}

// Unlike the other two cylinders, c is the middle of the base: the side rises from c.y to c.y + h,
// and only the top is capped.
void Shape::CylinderY(int slot, Vector3 c, float r, float h, int seg) {
    for (int i = 0; i < seg; ++i) {
        float t0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(seg);
        float t1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(seg);
        Vector3 a{c.x + r * std::cos(t0), c.y, c.z + r * std::sin(t0)};
        Vector3 b{c.x + r * std::cos(t1), c.y, c.z + r * std::sin(t1)};
        Vector3 up{0, h, 0};
        Vector3 mid = (a + b) * 0.5f - c;
        Quad(slot, a, b, b + up, a + up, {mid.x, 0, mid.z});
        Triangle(slot, c + up, a + up, b + up, {0, 1, 0});
    }
}

void Shape::Bar(int slot, Vector3 a, Vector3 b, float t) {
    Vector3 axis = Normalized(b - a);
    // A nearly vertical bar takes x as its helper direction, because crossing it with y would give
    // a vector close to zero.
    Vector3 side = std::fabs(axis.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0};
    Vector3 u = Normalized(Cross(axis, side)) * (t * 0.5f);
    Vector3 v = Normalized(Cross(axis, u)) * (t * 0.5f);
    // Neighbouring corners add up to twice u or v, plus or minus, which is the outward direction
    // of the side between them. A thickness of 0.1 puts corners 0.05 out along both u and v.
    Vector3 corners[4] = {u + v, u - v, u * -1.0f - v, v - u};
    for (int i = 0; i < 4; ++i) {
        Vector3 p = corners[i], q = corners[(i + 1) % 4];
        Quad(slot, a + p, b + p, b + q, a + q, (p + q));
    }
    Quad(slot, a + corners[0], a + corners[1], a + corners[2], a + corners[3], axis * -1.0f);
    Quad(slot, b + corners[0], b + corners[1], b + corners[2], b + corners[3], axis);
}

// Degenerate triangles were dropped on entry and are not counted.
size_t Shape::TriangleCount() const {
    size_t n = 0;
    for (const auto& t : triangles) n += t.size() / 3;
    return n;
}

std::shared_ptr<engine::Mesh> Shape::Build(const std::vector<Color>& slotColors, Vector3 origin) const {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<Vector3> moved = positions;
    for (Vector3& p : moved) p = p - origin;
    mesh->SetVertices(std::move(moved));
    mesh->SetNormals(normals);
    // Slots beyond the end of slotColors stay white, and surplus colours are ignored. The UVs are
    // distances from the origin in model units, not scaled to 0..1.
    std::vector<Color> colors(positions.size(), Color(1, 1, 1, 1));
    std::vector<Vector2> uv(positions.size(), Vector2{0, 0});
    for (size_t s = 0; s < triangles.size(); ++s)
        for (int i : triangles[s])
            colors[static_cast<size_t>(i)] = s < slotColors.size() ? slotColors[s] : Color(1, 1, 1, 1);
    // Planar side mapping, for decals and mud layers.
    for (size_t i = 0; i < positions.size(); ++i) uv[i] = {positions[i].z - origin.z, positions[i].y - origin.y};
    mesh->SetColors(std::move(colors));
    mesh->SetUv(std::move(uv));
    // Empty slots still get a sub-mesh, so a sub-mesh index equals its slot number.
    mesh->SetSubMeshCount(static_cast<int>(triangles.size()));
    for (size_t s = 0; s < triangles.size(); ++s) (void)mesh->SetTriangles(triangles[s], static_cast<int>(s), false);
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Mesh> MakeWheel(float r, float w, float rimR, int lugs, bool tractor) {
    Shape s(2);
    const float hw = w * 0.5f;
    const float depth = tractor ? r * 0.07f : r * 0.04f;
    const float inner = r - depth;
    // One lug and one groove make a pair of segments, so 20 lugs give 40 steps of 9 degrees. Zero
    // lugs give an empty mesh.
    const int seg = lugs * 2;
    // Angle 0 points along +z and grows towards +y.
    auto at = [](float radius, float t, float x) { return Vector3{x, radius * std::sin(t), radius * std::cos(t)}; };
    // Tread: alternating raised lugs and grooves; tractor lugs chevron across the face.
    for (int i = 0; i < seg; ++i) {
        float t0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(seg);
        float t1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(seg);
        float tm = (t0 + t1) * 0.5f;
        Vector3 outDir{0, std::sin(tm), std::cos(tm)};
        bool lug = (i % 2) == 0;
        float rr = lug ? r : inner;
        if (tractor && lug) {
            // a chevron: the lug's middle leads its ends
            float skew = (t1 - t0) * 0.8f;
            // With 9 degree steps the lug's middle is shifted 7.2 degrees, overhanging the groove
            // after it. It ends 1.8 steps from t0, short of the next lug's ends at 2 steps.
            Vector3 a0 = at(r, t0, -hw), a1 = at(r, t1, -hw);
            Vector3 m0 = at(r, t0 + skew, 0), m1 = at(r, t1 + skew, 0);
            Vector3 b0 = at(r, t0, hw), b1 = at(r, t1, hw);
            s.Quad(Tyre, a0, m0, m1, a1, outDir);
            s.Quad(Tyre, m0, b0, b1, m1, outDir);
            Vector3 g0 = at(inner, t0, -hw), g1 = at(inner, t1, -hw), h0 = at(inner, t0, hw), h1 = at(inner, t1, hw);
            Vector3 gm0 = at(inner, t0 + skew, 0), gm1 = at(inner, t1 + skew, 0);
            // This is the direction of growing angle, so the wall at t0 faces its negative and the
            // wall at t1 faces along it.
            Vector3 back0{0, std::cos(t0), -std::sin(t0)};
            s.Quad(Tyre, a0, m0, gm0, g0, back0 * -1.0f);
            s.Quad(Tyre, m0, b0, h0, gm0, back0 * -1.0f);
            Vector3 fwd1{0, std::cos(t1), -std::sin(t1)};
            s.Quad(Tyre, a1, m1, gm1, g1, fwd1);
            s.Quad(Tyre, m1, b1, h1, gm1, fwd1);
        } else {
            s.Quad(Tyre, at(rr, t0, -hw), at(rr, t0, hw), at(rr, t1, hw), at(rr, t1, -hw), outDir);
            if (lug) {
                Vector3 n0{0, std::cos(t0), -std::sin(t0)};
                s.Quad(Tyre, at(r, t0, -hw), at(r, t0, hw), at(inner, t0, hw), at(inner, t0, -hw), n0 * -1.0f);
                s.Quad(Tyre, at(r, t1, -hw), at(r, t1, hw), at(inner, t1, hw), at(inner, t1, -hw),
                       Vector3{0, std::cos(t1), -std::sin(t1)});
            }
        }
        // Sidewalls from the tread down to the rim, both faces.
        for (float side : {-1.0f, 1.0f}) {
            Vector3 out{side, 0, 0};
            // The sidewall starts at rr, following the step between lug and groove, and narrows to
            // 92% of the half width at the rim. That is just outside the rim's lip at 90%.
            float bulge = hw * 0.92f;
            s.Quad(Tyre, at(rr, t0, side * hw), at(rr, t1, side * hw), at(rimR, t1, side * bulge),
                   at(rimR, t0, side * bulge), out);
        }
        // Rim: a dished disc with a hub.
        for (float side : {-1.0f, 1.0f}) {
            Vector3 out{side, 0, 0};
            // For a half width of 0.15 the lip sits at 0.135 and the disc is sunk to 0.0825. The
            // disc runs flat from 85% to 35% of the rim radius, then the hub rises to a shallow
            // point.
            float face = side * hw * 0.55f;
            float hubR = rimR * 0.35f;
            s.Quad(Rim, at(rimR, t0, side * hw * 0.9f), at(rimR, t1, side * hw * 0.9f), at(rimR * 0.85f, t1, face),
                   at(rimR * 0.85f, t0, face), out);
            s.Quad(Rim, at(rimR * 0.85f, t0, face), at(rimR * 0.85f, t1, face), at(hubR, t1, face), at(hubR, t0, face), out);
            s.Triangle(Rim, {face + side * 0.04f * r, 0, 0}, at(hubR, t0, face), at(hubR, t1, face), out);
        }
    }
    // Colours follow the WheelSlot order, tyre then rim. The default origin suits because the
    // wheel is built around its own centre.
    return s.Build({Color(0.08f, 0.08f, 0.08f, 1), Color(0.6f, 0.6f, 0.58f, 1)});
}

} // namespace cargen
