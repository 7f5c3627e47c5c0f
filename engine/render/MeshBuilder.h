#pragma once

#include "engine/render/Mesh.h"

#include <memory>
#include <span>

namespace engine {

struct HeightfieldData;
struct SurfaceMap;

// Generated meshes. Primitives are centred on the origin, with normals,
// texture coordinates and bounds.
// Part of a heightfield for a terrain mesh: cells from sample (x0, z0),
// every step-th sample (the last one always), and optionally a skirt: a
// curtain this deep hanging from the edges.
struct TerrainPatch {
    int x0 = 0;
    int z0 = 0;
    int cellsX = 0;  // 0: to the field's edge
    int cellsZ = 0;
    int step = 1;
    float skirt = 0.0f;
};

class MeshBuilder {
public:
    static std::shared_ptr<Mesh> Box(Vector3 size = Vector3::One());
    // Along Y, height tall; a top radius of 0 makes a cone (no top cap).
    static std::shared_ptr<Mesh> Cylinder(float bottomRadius = 0.5f, float topRadius = 0.5f, float height = 2.0f,
                                          int segments = 16);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 8);
    // In the XY plane, facing -Z (towards a camera looking along +Z).
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    // In the XZ plane, facing up.
    static std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f);
    // A tube of the given radius along the points, sides vertices around each
    // ring (at least 3), open at the ends.
    static std::shared_ptr<Mesh> Tube(std::span<const Vector3> points, float radius, int sides = 8);

    // One vertex per heightfield sample at (x * cellSize, height, z * cellSize),
    // local to the heightfield's origin (place the object there), split into
    // triangles as the collider splits its cells. Texture coordinates run 0..1
    // over the field. Each vertex colour holds the weights of the terrain
    // shader's four layers and uv2.x a brightness for the second one, from
    // the TerrainSurfaces entry of the sample's surface when the surface map
    // has the field's size, else the first layer. A patch limits it to part
    // of the field at a level of detail. Null for an empty field.
    static std::shared_ptr<Mesh> Terrain(const HeightfieldData& field, const SurfaceMap* surfaces = nullptr,
                                         const TerrainPatch& patch = {});
};

} // namespace engine
