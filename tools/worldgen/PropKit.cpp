/*
 * Builds prop geometry in four parallel vertex arrays and one index list per sub-mesh. The shape
 * methods only append, so shapes can be combined in any order, and Build copies the result into an
 * engine mesh. Flat shapes go through Triangle, which gives each face its own vertices and so hard
 * edges; Limb and Blob share vertices between faces for smooth shading. The sub-mesh index is used
 * unchecked and must be below the count given to the constructor.
 */
#include "tools/worldgen/PropKit.h"

#include "tools/worldgen/Noise.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace worldgen {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

Vector3 Cross(Vector3 a, Vector3 b) { return Vector3::Cross(a, b); }
float Dot(Vector3 a, Vector3 b) { return Vector3::Dot(a, b); }

// Smooth 3D value noise in about [-1, 1] for the rocks' lumps.
float Lumps(uint64_t seed, Vector3 p) {
    // The top 53 bits of the hash divided by 2^53 give 0 to 1, stretched to -1 to 1. Hash takes
    // two coordinates, so the third is folded into the seed; a negative z wraps round as unsigned,
    // which is well defined.
    auto corner = [&](int x, int y, int z) {
        uint64_t h = Noise::Hash(seed + static_cast<uint64_t>(z) * 7919u, x, y);
        return static_cast<float>(h >> 11) / static_cast<float>(1ull << 53) * 2.0f - 1.0f;
    };
    // floor and not a plain cast, since a cast rounds toward zero and Blob samples negative
    // coordinates: -0.3 must fall in cell -1 with fraction 0.7.
    const int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y)),
              z0 = static_cast<int>(std::floor(p.z));
    // Flat at 0 and 1, so the noise has no creases where two cells meet; 0.25 becomes 0.0625 * 2.5
    // = 0.156.
    auto fade = [](float t) { return t * t * (3.0f - 2.0f * t); };
    const float fx = fade(p.x - x0), fy = fade(p.y - y0), fz = fade(p.z - z0);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    float v[2];
    for (int k = 0; k < 2; ++k) {
        float a = lerp(corner(x0, y0, z0 + k), corner(x0 + 1, y0, z0 + k), fx);
        float b = lerp(corner(x0, y0 + 1, z0 + k), corner(x0 + 1, y0 + 1, z0 + k), fx);
        v[k] = lerp(a, b, fy);
    }
    return lerp(v[0], v[1], fz);
}

} // namespace

// At least one sub-mesh exists, even for a count of zero or less.
PropKit::PropKit(int subMeshes) : triangles(static_cast<size_t>(std::max(subMeshes, 1))) {}

// The sole place where vertices are appended, which keeps the four arrays equally long; the index
// returned is valid in all of them.
int PropKit::Add(Vector3 p, Vector3 n, Vector2 uv, Color c) {
    positions.push_back(p);
    normals.push_back(n);
    uvs.push_back(uv);
    colors.push_back(c);
    return static_cast<int>(positions.size()) - 1;
}

void PropKit::Triangle(int sub, Vector3 a, Vector3 b, Vector3 c, Vector3 outward, Vector2 ua, Vector2 ub, Vector2 uc,
                       Color color) {
    // Twice the triangle's area as a vector. Below a length of about 1e-6 there is no usable
    // normal, and the face is dropped without adding vertices.
    Vector3 n = Cross(b - a, c - a);
    if (Dot(n, n) < 1e-12f) return;
    // Only the sign counts, so outward need not be a unit vector. The texture coordinates swap
    // along with their corners, or the picture would be sheared. For (0,0,0), (1,0,0), (0,1,0) the
    // normal is +z; an outward of -z triggers the swap.
    if (Dot(n, outward) < 0.0f) {
        std::swap(b, c);
        std::swap(ub, uc);
    }
    n = Cross(b - a, c - a).Normalized();
    auto& list = triangles[static_cast<size_t>(sub)];
    list.push_back(Add(a, n, ua, color));
    list.push_back(Add(b, n, ub, color));
    list.push_back(Add(c, n, uc, color));
}

// Split along the diagonal from a to c, so the corners must run round the edge in order. Each half
// checks its own winding; s is the texture coordinate at c.
void PropKit::Quad(int sub, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward, Color color, Vector2 s) {
    Triangle(sub, a, b, c, outward, {0, 0}, {s.x, 0}, {s.x, s.y}, color);
    Triangle(sub, a, c, d, outward, {0, 0}, {s.x, s.y}, {0, s.y}, color);
}

void PropKit::Box(int sub, Vector3 c, Vector3 size, Color color, float uvPerMetre) {
    const Vector3 h = size * 0.5f;
    // Turns signs into corners: (-1, 1, -1) is the left, top, near one, h being half the size.
    auto p = [&](float x, float y, float z) { return Vector3(c.x + x * h.x, c.y + y * h.y, c.z + z * h.z); };
    const float u = uvPerMetre;
    Quad(sub, p(-1, -1, -1), p(1, -1, -1), p(1, 1, -1), p(-1, 1, -1), {0, 0, -1}, color, {size.x * u, size.y * u});
    Quad(sub, p(1, -1, 1), p(-1, -1, 1), p(-1, 1, 1), p(1, 1, 1), {0, 0, 1}, color, {size.x * u, size.y * u});
    Quad(sub, p(-1, -1, 1), p(-1, -1, -1), p(-1, 1, -1), p(-1, 1, 1), {-1, 0, 0}, color, {size.z * u, size.y * u});
    Quad(sub, p(1, -1, -1), p(1, -1, 1), p(1, 1, 1), p(1, 1, -1), {1, 0, 0}, color, {size.z * u, size.y * u});
    Quad(sub, p(-1, 1, -1), p(1, 1, -1), p(1, 1, 1), p(-1, 1, 1), {0, 1, 0}, color, {size.x * u, size.z * u});
    Quad(sub, p(-1, -1, 1), p(1, -1, 1), p(1, -1, -1), p(-1, -1, -1), {0, -1, 0}, color, {size.x * u, size.z * u});
}

void PropKit::Limb(int sub, Vector3 a, Vector3 b, float ra, float rb, int segments, Color color, float uvAround) {
    const Vector3 axis = (b - a).Normalized();
    // A helper direction that is not nearly parallel to the axis, for otherwise the cross product
    // would shrink toward zero. Together side and other span the circle round the axis. The ends
    // stay open.
    Vector3 side = std::fabs(axis.y) < 0.9f ? Cross(axis, Vector3(0, 1, 0)) : Cross(axis, Vector3(1, 0, 0));
    side = side.Normalized();
    const Vector3 other = Cross(axis, side).Normalized();
    const float length = (b - a).Magnitude();
    const int seg = std::max(segments, 3);
    auto& list = triangles[static_cast<size_t>(sub)];
    const int first = static_cast<int>(positions.size());
    // One pair more than there are segments: the last repeats the first position but with u =
    // uvAround, so the texture closes without running backwards. 8 segments make 9 pairs, 18
    // vertices.
    for (int i = 0; i <= seg; ++i) {
        const float t = 2.0f * Pi * i / seg;
        const Vector3 dir = side * std::cos(t) + other * std::sin(t);
        // Normals lean toward the thin end as the limb tapers.
        const Vector3 n = (dir + axis * ((ra - rb) / std::max(length, 1e-3f))).Normalized();
        Add(a + dir * ra, n, {uvAround * i / seg, 0.0f}, color);
        // Must directly follow the vertex at a, as the loop below counts on pairs. v grows with
        // length over twice the circumference at a, the lower limit of 0.05 guarding very thin
        // limbs. A trunk 9.3 m long with ra 0.25 and uvAround 2 gets 9.3 / 3.14 * 2 = 5.9 repeats.
        Add(b + dir * rb, n, {uvAround * i / seg, length / std::max(2.0f * Pi * ra * 2.0f, 0.05f) * uvAround}, color);
    }
    for (int i = 0; i < seg; ++i) {
        const int a0 = first + 2 * i, b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
        // Faces point out: check the first against its outward direction.
        Vector3 out = positions[static_cast<size_t>(a0)] - a;
        Vector3 n = Cross(positions[static_cast<size_t>(b0)] - positions[static_cast<size_t>(a0)],
                          positions[static_cast<size_t>(a1)] - positions[static_cast<size_t>(a0)]);
        if (Dot(n, out) >= 0.0f)
            list.insert(list.end(), {a0, b0, a1, a1, b0, b1});
        else
            list.insert(list.end(), {a0, a1, b0, a1, b1, b0});
    }
}

void PropKit::Card(int sub, Vector3 c, Vector3 hu, Vector3 hv, Vector3 normal, Color color) {
    const Vector3 n = normal.Normalized();
    auto& list = triangles[static_cast<size_t>(sub)];
    const int a = Add(c - hu - hv, n, {0, 0}, color);
    const int b = Add(c + hu - hv, n, {1, 0}, color);
    const int d = Add(c + hu + hv, n, {1, 1}, color);
    const int e = Add(c - hu + hv, n, {0, 1}, color);
    // Drawn from both sides: the winding only needs to be consistent.
    list.insert(list.end(), {a, b, d, a, d, e});
}

void PropKit::Blob(int sub, Vector3 center, Vector3 radii, int subdivisions, uint64_t seed, float roughness,
                   float flatBelow, Color color) {
    // Icosahedron.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vector3> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                              {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (Vector3& p : v) p = p.Normalized();
    std::vector<int> f = {0, 11, 5, 0, 5, 1, 0, 1, 7, 0, 7, 10, 0, 10, 11, 1, 5, 9, 5, 11, 4, 11, 10, 2, 10, 7, 6,
                          7, 1, 8, 3, 9, 4, 3, 4, 2, 3, 2, 6, 3, 6, 8, 3, 8, 9, 4, 9, 5, 2, 4, 11, 6, 2, 10, 8, 6, 7, 9, 8, 1};
    for (int s = 0; s < subdivisions; ++s) {
        // Neighbouring faces share an edge, so its middle is kept under the sorted pair of corners
        // and made once. Separate copies would each get a normal from one side only and show as
        // seams.
        std::map<std::pair<int, int>, int> mid;
        auto middle = [&](int a, int b) {
            auto key = std::minmax(a, b);
            auto it = mid.find(key);
            if (it != mid.end()) return it->second;
            // Normalizing lifts the middle of the edge back onto the unit sphere.
            v.push_back(((v[static_cast<size_t>(a)] + v[static_cast<size_t>(b)]) * 0.5f).Normalized());
            int index = static_cast<int>(v.size()) - 1;
            mid.emplace(key, index);
            return index;
        };
        std::vector<int> next;
        for (size_t i = 0; i < f.size(); i += 3) {
            int a = f[i], b = f[i + 1], c = f[i + 2];
            int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            // Three corner triangles and the middle one, so the 20 faces become 80, 320, 1280 with
            // each pass.
            next.insert(next.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        f = std::move(next);
    }
    const int first = static_cast<int>(positions.size());
    std::vector<Vector3> placed;
    for (const Vector3& d : v) {
        // Broad lumps and finer ones; the weights add up to 1, so a roughness of 0.28 keeps the
        // radii within about 0.72 to 1.28 times.
        float lump = Lumps(seed, d * 1.7f) * 0.65f + Lumps(seed + 1, d * 4.1f) * 0.35f;
        Vector3 p = Vector3(d.x * radii.x, d.y * radii.y, d.z * radii.z) * (1.0f + roughness * lump);
        p = center + p;
        // Squeezed and not cut off: with flatBelow -0.55 a point at -0.9 ends at -0.6025.
        if (p.y < flatBelow) p.y = flatBelow + (p.y - flatBelow) * 0.15f;
        placed.push_back(p);
    }
    // Smooth normals from the faces around each corner.
    std::vector<Vector3> n(placed.size(), Vector3::Zero());
    auto& list = triangles[static_cast<size_t>(sub)];
    for (size_t i = 0; i < f.size(); i += 3) {
        int a = f[i], b = f[i + 1], c = f[i + 2];
        Vector3 fn = Cross(placed[static_cast<size_t>(b)] - placed[static_cast<size_t>(a)],
                           placed[static_cast<size_t>(c)] - placed[static_cast<size_t>(a)]);
        Vector3 out = (placed[static_cast<size_t>(a)] + placed[static_cast<size_t>(b)] + placed[static_cast<size_t>(c)]) / 3.0f - center;
        if (Dot(fn, out) < 0.0f) {
            std::swap(b, c);
            fn = fn * -1.0f;
        }
        // fn is not normalized, so larger faces weigh more in the corner's normal.
        for (int k : {a, b, c}) n[static_cast<size_t>(k)] = n[static_cast<size_t>(k)] + fn;
        list.insert(list.end(), {first + a, first + b, first + c});
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        // The undisturbed direction, not the lumpy position, so the noise does not distort the
        // texture. v and placed run in the same order.
        const Vector3 d = v[i];
        // Spherical mapping, a little darker underneath.
        Vector2 uv(std::atan2(d.x, d.z) / (2.0f * Pi) * 3.0f, d.y * 1.5f);
        Color c = color * (0.8f + 0.2f * (d.y * 0.5f + 0.5f));
        c.a = 1.0f;
        Add(placed[i], n[i].Normalized(), uv, c);
    }
}

void PropKit::GableRoof(int sub, Vector3 c, float sx, float sz, float rise, float overhang, Color color, float u) {
    const float hx = sx * 0.5f + overhang, hz = sz * 0.5f + overhang;
    const Vector3 r0(c.x - hx, c.y + rise, c.z), r1(c.x + hx, c.y + rise, c.z);
    // Eaves drop a little further over the overhang.
    const float drop = rise * overhang / (sz * 0.5f);
    const Vector3 f0(c.x - hx, c.y - drop, c.z - hz), f1(c.x + hx, c.y - drop, c.z - hz);
    const Vector3 b0(c.x - hx, c.y - drop, c.z + hz), b1(c.x + hx, c.y - drop, c.z + hz);
    // The true length up the slope, so the texture is not stretched as it would be by the ground
    // distance.
    const float slope = std::hypot(hz, rise + drop);
    // This outward vector is at right angles to the slope, whose direction from eave to ridge is
    // (0, rise + drop, hz).
    Quad(sub, f0, f1, r1, r0, {0, hz, -(rise + drop)}, color, {2.0f * hx * u, slope * u});
    Quad(sub, b1, b0, r0, r1, {0, hz, rise + drop}, color, {2.0f * hx * u, slope * u});
    // Undersides, so the roof is not see-through from below.
    Quad(sub, f0, f1, r1, r0, {0, -hz, rise + drop}, color * 0.6f, {2.0f * hx * u, slope * u});
    Quad(sub, b1, b0, r0, r1, {0, -hz, -(rise + drop)}, color * 0.6f, {2.0f * hx * u, slope * u});
}

std::shared_ptr<engine::Mesh> PropKit::Build() const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(positions);
    mesh->SetNormals(normals);
    mesh->SetUv(uvs);
    mesh->SetColors(colors);
    mesh->SetSubMeshCount(static_cast<int>(triangles.size()));
    // An unused sub-mesh keeps its place as an empty list, so the later ones still match their
    // materials.
    for (size_t s = 0; s < triangles.size(); ++s) (void)mesh->SetTriangles(triangles[s], static_cast<int>(s), false);
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace worldgen
