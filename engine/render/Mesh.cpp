/*
 * Holds vertex streams and one index list per sub-mesh, checking indices against the vertex count
 * as they are set. Each change to the data raises version, while id stays with the object for
 * life, so the pair tells one state of a mesh from another. Vertices must be in place before their
 * triangles are set. Replacing vertices later does not recheck the indices, which is what
 * IndicesValid is for.
 */
#include "engine/render/Mesh.h"

#include "engine/log/Log.h"

#include <atomic>

namespace engine {

namespace {

std::atomic<uint64_t> g_nextMeshId{1};

} // namespace

// There is at least one sub-mesh from the start, so sub-mesh 0 can be filled without calling
// SetSubMeshCount.
Mesh::Mesh() : subMeshes(1), id(g_nextMeshId++) {}

// A copy is a separate mesh with its own id. Copying the enable_shared_from_this base does not tie
// it to the other's shared owners.
Mesh::Mesh(const Mesh& other)
    : std::enable_shared_from_this<Mesh>(other), name(other.name), vertices(other.vertices), normals(other.normals),
      uv(other.uv), uv2(other.uv2), colors(other.colors), subMeshes(other.subMeshes), bounds(other.bounds),
      id(g_nextMeshId++) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name = other.name;
    vertices = other.vertices;
    normals = other.normals;
    uv = other.uv;
    uv2 = other.uv2;
    colors = other.colors;
    subMeshes = other.subMeshes;
    bounds = other.bounds;
    // The id stays the same here, so version is the only sign that the contents were replaced.
    ++version;
    return *this;
}

// Leaves bounds and triangles as they were; bounds follow on RecalculateBounds or on SetTriangles
// with calculateBounds.
void Mesh::SetVertices(std::vector<Vector3> values) {
    vertices = std::move(values);
    ++version;
}

void Mesh::SetNormals(std::vector<Vector3> values) {
    normals = std::move(values);
    ++version;
}

void Mesh::SetUv(std::vector<Vector2> values) {
    uv = std::move(values);
    ++version;
}

void Mesh::SetUv2(std::vector<Vector2> values) {
    uv2 = std::move(values);
    ++version;
}

void Mesh::SetColors(std::vector<Color> values) {
    colors = std::move(values);
    ++version;
}

void Mesh::SetSubMeshCount(int count) {
    // Shrinking discards the triangles of the sub-meshes cut off; growing adds empty ones.
    subMeshes.resize(static_cast<size_t>(count < 1 ? 1 : count));
    ++version;
}

bool Mesh::SetTriangles(std::span<const int> indices, int subMesh, bool calculateBounds) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Log::Error("Mesh '" + name + "': sub-mesh " + std::to_string(subMesh) + " out of range");
        return false;
    }
    if (indices.size() % 3 != 0) {
        Log::Error("Mesh '" + name + "': triangle index count " + std::to_string(indices.size()) +
                   " is not a multiple of 3");
        return false;
    }
    // All indices are checked before any is stored, so a refused list leaves the old triangles
    // untouched. With 4 vertices, 0 to 3 are accepted and 4 is refused.
    const int count = VertexCount();
    for (int index : indices) {
        if (index < 0 || index >= count) {
            Log::Error("Mesh '" + name + "': triangle index " + std::to_string(index) + " is outside the " +
                       std::to_string(count) + " vertices");
            return false;
        }
    }
    subMeshes[static_cast<size_t>(subMesh)].assign(indices.begin(), indices.end());
    if (calculateBounds) RecalculateBounds();
    ++version;
    return true;
}

const std::vector<uint32_t>& Mesh::Triangles(int subMesh) const {
    // A lasting empty list, so an out-of-range sub-mesh can still return a reference.
    static const std::vector<uint32_t> none;
    if (subMesh < 0 || subMesh >= SubMeshCount()) return none;
    return subMeshes[static_cast<size_t>(subMesh)];
}

size_t Mesh::TriangleCount() const {
    size_t n = 0;
    for (const auto& s : subMeshes) n += s.size() / 3;
    return n;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices.size());
    for (const auto& indices : subMeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // Indices may have outlived a larger vertex list; such triangles are skipped rather
            // than read out of bounds.
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
            // Length is twice the area: larger faces weigh more.
            Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            sums[a] += n;
            sums[b] += n;
            sums[c] += n;
        }
    }
    for (Vector3& n : sums) n = n.Normalized();
    normals = std::move(sums);
    ++version;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
    } else {
        // Starting from a real vertex means the box never includes a point, such as the origin,
        // that the mesh doesn't reach.
        Vector3 mn = vertices[0], mx = vertices[0];
        for (const Vector3& v : vertices) {
            mn = Vector3::Min(mn, v);
            mx = Vector3::Max(mx, v);
        }
        bounds.SetMinMax(mn, mx);
    }
    ++version;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    uv2.clear();
    colors.clear();
    subMeshes.assign(1, {});
    bounds = Bounds();
    ++version;
}

// Replaces everything with a single sub-mesh. The vertices go in first because SetTriangles checks
// against their count. If it refuses the indices, the result is false and the mesh keeps the new
// vertices with no triangles.
bool Mesh::SetGeometry(std::span<const Vector3> positions, std::span<const Color> vertexColors,
                       std::span<const Vector2> texcoords, std::span<const int> indices) {
    vertices.assign(positions.begin(), positions.end());
    colors.assign(vertexColors.begin(), vertexColors.end());
    uv.assign(texcoords.begin(), texcoords.end());
    normals.clear();
    uv2.clear();
    subMeshes.resize(1);
    // Clearing keeps the list's capacity, which helps a mesh that is rebuilt often.
    subMeshes[0].clear();
    ++version;
    return SetTriangles(indices);
}

void Mesh::UpdatePositionsAndNormals(std::span<const Vector3> positions, std::span<const Vector3> vertexNormals) {
    vertices.assign(positions.begin(), positions.end());
    // Normals are taken only when there is one per position; otherwise they are dropped so that no
    // stale or partial set remains. Triangles, colours and texture coordinates stay as they are.
    if (vertexNormals.size() == positions.size()) normals.assign(vertexNormals.begin(), vertexNormals.end());
    else normals.clear();
    RecalculateBounds();
    ++version;
}

bool Mesh::IndicesValid() const {
    for (const auto& indices : subMeshes)
        for (uint32_t i : indices)
            if (i >= vertices.size()) return false;
    return true;
}

} // namespace engine
