#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace engine {

enum class ShapeType { Box, Sphere, Capsule, ConvexHull, Mesh, Heightfield };

// Meshes and heightfields are the concave shapes: surfaces without an inside.
constexpr bool IsConvex(ShapeType type) { return type != ShapeType::Mesh && type != ShapeType::Heightfield; }

// All sizes in metres, in the collider's own frame.
struct BoxGeometry {
    Vector3 size{1.0f, 1.0f, 1.0f}; // full edge lengths, centred on the collider
};

struct SphereGeometry {
    float radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

// 0, 1 or 2: the vector component the axis runs along.
constexpr int AxisIndex(CapsuleAxis axis) { return static_cast<int>(axis); }

struct CapsuleGeometry {
    float radius = 0.5f;
    float height = 2.0f; // end to end, caps included
    CapsuleAxis axis = CapsuleAxis::Y;
};

struct ConvexHullGeometry {
    std::vector<Vector3> points;
};

// A static triangle mesh. uv, when it has one entry per vertex, lets raycasts
// return the texture coordinate of the hit.
// As a shared asset it loads from "<name>.json" with these keys.
struct MeshGeometry {
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles; // three vertex indices per triangle
    std::vector<Vector2> uv;

    template <class V>
    void Fields(V& v) {
        v.Field("vertices", vertices);
        v.Field("triangles", triangles);
        v.Field("uv", uv);
    }
};

// A grid of heights. Sample (x, z) sits at (x * cellSizeX, heights[z * samplesX + x],
// z * cellSizeZ) in the collider's frame, so the field spans (samplesX - 1) * cellSizeX
// along X and (samplesZ - 1) * cellSizeZ along Z from the collider's origin. Each
// cell is split along the diagonal from (x, z + 1) to (x + 1, z). Raycasts return the
// texture coordinate (x / width, z / length) of the hit, 0..1 across the field.
struct HeightfieldGeometry {
    int samplesX = 0;
    int samplesZ = 0;
    float cellSizeX = 1.0f;
    float cellSizeZ = 1.0f;
    std::vector<float> heights;
};

using ColliderGeometry =
    std::variant<BoxGeometry, SphereGeometry, CapsuleGeometry, ConvexHullGeometry, MeshGeometry, HeightfieldGeometry>;

} // namespace engine
