/*
 * Turns a mesh into the bytes of a mesh file and back. Write emits the header, the vertex arrays
 * and the sub-meshes in a fixed order, and Read walks the same order with a Reader, so a change to
 * one side has to be matched in the other. Read checks sizes before it allocates or reads, and
 * returns the first problem it meets as a Failure. The mesh's name and second texture coordinates
 * are not stored.
 */
#include "engine/render/MeshFile.h"

#include "engine/render/Mesh.h"

#include <cstring>
#include <vector>

namespace engine {

namespace {

constexpr char kMagic[4] = {'O', 'M', 'S', 'H'};
constexpr uint32_t kVersion = 1;
// Separate bits, so they combine: normals and uv together are 1 | 2 = 3.
constexpr uint32_t kNormals = 1;
constexpr uint32_t kUv = 2;
constexpr uint32_t kColors = 4;
// Far above any generated mesh; keeps a corrupt count from asking for gigabytes.
constexpr uint32_t kMaxVertices = 1u << 22;
constexpr uint32_t kMaxSubMeshes = 64;

// Lowest byte first by shifting, whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}

void PutFloat(std::string& out, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    PutU32(out, v);
}

class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes(bytes) {}
    bool U32(uint32_t& v) {
        // The position never passes the end, so the subtraction cannot wrap below zero. On failure
        // neither v nor the position changes.
        if (bytes.size() - at < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
        at += 4;
        return true;
    }
    bool Float(float& f) {
        uint32_t v;
        if (!U32(v)) return false;
        std::memcpy(&f, &v, 4);
        return true;
    }
    bool Has(size_t count) const { return bytes.size() - at >= count; }
    bool AtEnd() const { return at == bytes.size(); }

private:
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

} // namespace

std::string MeshFile::Write(const Mesh& mesh) {
    const auto n = static_cast<size_t>(mesh.VertexCount());
    uint32_t flags = 0;
    // An array of another length is left out, as the file has no count per attribute. Without the
    // n > 0 test, empty arrays would match a mesh with no vertices and set their flags.
    if (mesh.Normals().size() == n && n > 0) flags |= kNormals;
    if (mesh.Uv().size() == n && n > 0) flags |= kUv;
    if (mesh.Colors().size() == n && n > 0) flags |= kColors;
    std::string out(kMagic, 4);
    PutU32(out, kVersion);
    PutU32(out, static_cast<uint32_t>(n));
    PutU32(out, flags);
    PutU32(out, static_cast<uint32_t>(mesh.SubMeshCount()));
    for (const Vector3& p : mesh.Vertices()) {
        PutFloat(out, p.x);
        PutFloat(out, p.y);
        PutFloat(out, p.z);
    }
    if (flags & kNormals)
        for (const Vector3& p : mesh.Normals()) {
            PutFloat(out, p.x);
            PutFloat(out, p.y);
            PutFloat(out, p.z);
        }
    if (flags & kUv)
        for (const Vector2& p : mesh.Uv()) {
            PutFloat(out, p.x);
            PutFloat(out, p.y);
        }
    if (flags & kColors)
        for (const Color& c : mesh.Colors()) {
            PutFloat(out, c.r);
            PutFloat(out, c.g);
            PutFloat(out, c.b);
            PutFloat(out, c.a);
        }
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const std::vector<uint32_t>& tris = mesh.Triangles(s);
        PutU32(out, static_cast<uint32_t>(tris.size()));
        for (uint32_t i : tris) PutU32(out, i);
    }
    return out;
}

Result<std::shared_ptr<Mesh>> MeshFile::Read(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4 || std::memcmp(bytes.data(), kMagic, 4) != 0) return Failure{"not a mesh file (bad magic)"};
    Reader in(bytes.subspan(4));
    uint32_t version = 0, count = 0, flags = 0, subMeshes = 0;
    if (!in.U32(version) || !in.U32(count) || !in.U32(flags) || !in.U32(subMeshes))
        return Failure{"truncated header"};
    if (version != kVersion) return Failure{"version " + std::to_string(version) + " is not supported"};
    if (count > kMaxVertices) return Failure{"vertex count " + std::to_string(count) + " is too large"};
    if (subMeshes > kMaxSubMeshes) return Failure{"sub-mesh count " + std::to_string(subMeshes) + " is too large"};
    if (flags & ~(kNormals | kUv | kColors)) return Failure{"unknown attribute flags"};
    size_t floatsPerVertex = 3 + ((flags & kNormals) ? 3 : 0) + ((flags & kUv) ? 2 : 0) + ((flags & kColors) ? 4 : 0);
    // One check covers all the vertex data, which is why the reads below ignore their results.
    // With normals and uv a vertex is 3 + 3 + 2 = 8 floats, so 100 vertices need 3200 bytes.
    if (!in.Has(size_t{count} * floatsPerVertex * 4)) return Failure{"truncated vertices"};

    auto mesh = std::make_shared<Mesh>();
    auto readVec3 = [&](std::vector<Vector3>& v) {
        v.resize(count);
        for (Vector3& p : v) (void)(in.Float(p.x) && in.Float(p.y) && in.Float(p.z));
    };
    std::vector<Vector3> positions;
    readVec3(positions);
    mesh->SetVertices(std::move(positions));
    if (flags & kNormals) {
        std::vector<Vector3> normals;
        readVec3(normals);
        mesh->SetNormals(std::move(normals));
    }
    if (flags & kUv) {
        std::vector<Vector2> uv(count);
        for (Vector2& p : uv) (void)(in.Float(p.x) && in.Float(p.y));
        mesh->SetUv(std::move(uv));
    }
    if (flags & kColors) {
        std::vector<Color> colors(count);
        for (Color& c : colors) (void)(in.Float(c.r) && in.Float(c.g) && in.Float(c.b) && in.Float(c.a));
        mesh->SetColors(std::move(colors));
    }
    // Sub-meshes without indices are counted too, so later ones keep their number and with it
    // their material.
    mesh->SetSubMeshCount(static_cast<int>(subMeshes));
    for (uint32_t s = 0; s < subMeshes; ++s) {
        uint32_t indexCount = 0;
        if (!in.U32(indexCount)) return Failure{"truncated sub-mesh " + std::to_string(s)};
        if (indexCount % 3 != 0) return Failure{"sub-mesh " + std::to_string(s) + " index count is not a multiple of 3"};
        // Checked before the vector is sized, so a wrong count cannot ask for memory that the
        // file's own length does not account for.
        if (!in.Has(size_t{indexCount} * 4)) return Failure{"truncated sub-mesh " + std::to_string(s)};
        std::vector<int> indices(indexCount);
        for (int& i : indices) {
            uint32_t v = 0;
            (void)in.U32(v);
            // Compared while still unsigned; a value below count is also below kMaxVertices, so it
            // fits an int.
            if (v >= count) return Failure{"sub-mesh " + std::to_string(s) + " has an index outside the vertices"};
            i = static_cast<int>(v);
        }
        // Bounds are left out here and computed once after the last sub-mesh.
        if (!mesh->SetTriangles(indices, static_cast<int>(s), false))
            return Failure{"sub-mesh " + std::to_string(s) + " was refused"};
    }
    if (!in.AtEnd()) return Failure{"trailing bytes after the last sub-mesh"};
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace engine
