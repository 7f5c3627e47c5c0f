#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Triangles with per-vertex positions and optional normals, texture
// coordinates (two sets) and colours, in one or more sub-meshes (one material
// each). Front faces wind clockwise seen from the front, so a triangle's
// normal is Cross(b - a, c - a). Meshes are shared (std::shared_ptr) and
// carry a version that goes up with every change, so a backend knows when to
// upload again.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    std::string name;

    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<Vector3>& Normals() const { return normals; }
    const std::vector<Vector2>& Uv() const { return uv; }
    const std::vector<Vector2>& Uv2() const { return uv2; }
    const std::vector<Color>& Colors() const { return colors; }
    int VertexCount() const { return static_cast<int>(vertices.size()); }

    // Attribute arrays other than positions are used only when they hold one
    // entry per vertex.
    void SetVertices(std::vector<Vector3> values);
    void SetNormals(std::vector<Vector3> values);
    void SetUv(std::vector<Vector2> values);
    void SetUv2(std::vector<Vector2> values);
    void SetColors(std::vector<Color> values);

    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
    // Drops sub-meshes above the count; new ones are empty.
    void SetSubMeshCount(int count);
    // Indices into the vertices, three per triangle. A count that is not a
    // multiple of three, or an index outside the vertices, is refused with an
    // error and leaves the sub-mesh as it was. Bounds follow unless asked not to.
    bool SetTriangles(std::span<const int> indices, int subMesh = 0, bool calculateBounds = true);
    const std::vector<uint32_t>& Triangles(int subMesh = 0) const;
    // Triangles of every sub-mesh.
    size_t TriangleCount() const;

    // Smooth normals: each vertex gets the area-weighted sum of the normals of
    // the triangles around it, normalised.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds; }
    void SetBounds(const Bounds& value) { bounds = value; }

    void Clear();
    // Geometry rebuilt often (billboards, ribbons): positions, colours and
    // first texture coordinates copied into the mesh's own arrays, whose
    // storage is kept from one call to the next, and one sub-mesh of the
    // triangles, checked as SetTriangles checks them (refused: no triangles).
    // Normals and the second coordinates are dropped.
    bool SetGeometry(std::span<const Vector3> positions, std::span<const Color> vertexColors,
                     std::span<const Vector2> texcoords, std::span<const int> indices);
    // Moving geometry of a fixed topology (a rope's tube): positions and
    // normals copied into the mesh's own arrays, their storage kept, the
    // triangles and other attributes left as they are; bounds follow. Normals
    // of another count than the positions are dropped.
    void UpdatePositionsAndNormals(std::span<const Vector3> positions, std::span<const Vector3> vertexNormals);
    // True when every index of every sub-mesh is inside the current vertices.
    bool IndicesValid() const;

    uint64_t Id() const { return id; }
    uint32_t Version() const { return version; }
    void MarkChanged() { ++version; }

private:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<std::vector<uint32_t>> subMeshes;
    Bounds bounds;
    uint64_t id;
    uint32_t version = 1;
};

} // namespace engine
