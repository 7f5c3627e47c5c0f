/*
 * Keeps one vertex array with two buffers per mesh id and refills them when the mesh's version
 * changes. Prepare finds or creates the entry and calls Upload, which packs vertices and then
 * indices through one shared staging buffer. Collect drops entries by their owner, so a pointer
 * from Prepare must not be kept across it. Uploading and deleting need a current GL context.
 */
#include "engine/render/gl/GlMeshCache.h"

#include "engine/log/Log.h"
#include "engine/render/gl/GlCacheSweep.h"
#include "engine/render/Mesh.h"
#include "engine/render/RgbaImage.h"

#include <epoxy/gl.h>

#include <cstring>

namespace engine {

namespace {

// Interleaved vertex: position, normal, uv, colour (4 bytes), uv2.
struct PackedVertex {
    float position[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
    float uv2[2];
};
// 12 + 12 + 8 + 4 + 8 = 44 bytes, so there is no padding. The structs are uploaded as raw bytes
// and the stride is taken from this size.
static_assert(sizeof(PackedVertex) == 44);

} // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : entries) Delete(entry);
}

void GlMeshCache::Delete(Entry& entry) {
    if (entry.vao) glDeleteVertexArrays(1, &entry.vao);
    if (entry.vbo) glDeleteBuffers(1, &entry.vbo);
    if (entry.ibo) glDeleteBuffers(1, &entry.ibo);
    // Zeroed names make a second Delete harmless and tell Upload to create new objects.
    entry.vao = entry.vbo = entry.ibo = 0;
}

const GlMeshCache::Entry* GlMeshCache::Prepare(const Mesh& mesh) {
    auto [it, added] = entries.try_emplace(mesh.Id());
    Entry& entry = it->second;
    if (added) {
        entry.owner = mesh.weak_from_this();
        // weak_from_this is empty for a mesh that no shared_ptr holds. Such an entry is marked
        // unshared and goes at the next Collect.
        entry.shared = !entry.owner.expired();
    }
    if (added || entry.version != mesh.Version()) {
        // Recorded even when the indices turn out invalid, so the error is logged once for this
        // version and not on each call.
        entry.version = mesh.Version();
        entry.drawable = mesh.IndicesValid();
        if (entry.drawable)
            Upload(mesh, entry);
        else
            Log::Error("Mesh '" + mesh.name + "' has triangle indices outside its vertices; not drawn");
    }
    return entry.drawable ? &entry : nullptr;
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    // The vertex array remembers the attribute layout and the index buffer, so both are set only
    // once. Later uploads refill the same buffers, and the layout stays valid.
    if (!entry.vao) {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vbo);
        glGenBuffers(1, &entry.ibo);
        glBindVertexArray(entry.vao);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.ibo);
        const GLsizei stride = sizeof(PackedVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
        glEnableVertexAttribArray(3);
        // GL_TRUE normalises the bytes, so the shader reads 255 as 1.0.
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, color)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, uv2)));
    } else {
        glBindVertexArray(entry.vao);
        // The GL_ARRAY_BUFFER binding is not part of the vertex array's state and has to be made
        // again; the index buffer comes back with the vertex array.
        glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
    }
    const size_t n = static_cast<size_t>(mesh.VertexCount());
    const auto& positions = mesh.Vertices();
    // An optional attribute counts only when it has one value per vertex. With any other length
    // the loop below uses a default for all vertices and never indexes past its end.
    const bool hasNormals = mesh.Normals().size() == n;
    const bool hasUv = mesh.Uv().size() == n;
    const bool hasUv2 = mesh.Uv2().size() == n;
    const bool hasColors = mesh.Colors().size() == n;
    staging.resize(n * sizeof(PackedVertex));
    auto* out = reinterpret_cast<PackedVertex*>(staging.data());
    for (size_t i = 0; i < n; ++i) {
        PackedVertex& v = out[i];
        v.position[0] = positions[i].x;
        v.position[1] = positions[i].y;
        v.position[2] = positions[i].z;
        Vector3 normal = hasNormals ? mesh.Normals()[i] : Vector3::Up();
        v.normal[0] = normal.x;
        v.normal[1] = normal.y;
        v.normal[2] = normal.z;
        Vector2 uv = hasUv ? mesh.Uv()[i] : Vector2();
        v.uv[0] = uv.x;
        v.uv[1] = uv.y;
        Color c = hasColors ? mesh.Colors()[i] : Color::White();
        v.color[0] = RgbaImage::ToByte(c.r);
        v.color[1] = RgbaImage::ToByte(c.g);
        v.color[2] = RgbaImage::ToByte(c.b);
        v.color[3] = RgbaImage::ToByte(c.a);
        // uv2.x scales the terrain's second layer: 1 when absent.
        Vector2 uv2 = hasUv2 ? mesh.Uv2()[i] : Vector2(1.0f, 0.0f);
        v.uv2[0] = uv2.x;
        v.uv2[1] = uv2.y;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging.size()), staging.data(), GL_DYNAMIC_DRAW);

    // A repeated upload would otherwise append to the ranges of the previous version.
    entry.ranges.clear();
    size_t total = 0;
    for (int s = 0; s < mesh.SubMeshCount(); ++s) total += mesh.Triangles(s).size();
    // The staging buffer can be reused at once, because glBufferData has already copied the
    // vertices.
    staging.resize(total * sizeof(uint32_t));
    uint32_t offset = 0;
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& indices = mesh.Triangles(s);
        // An empty sub-mesh (a paint slot a part does not use) has no data to copy.
        if (!indices.empty())
            std::memcpy(staging.data() + offset * sizeof(uint32_t), indices.data(), indices.size() * sizeof(uint32_t));
        // Offsets count indices, not bytes. Sub-meshes of 6, 0 and 3 indices give (0, 6), (6, 0)
        // and (6, 3); the empty one keeps its place so that ranges[s] still belongs to sub-mesh s.
        entry.ranges.emplace_back(offset, static_cast<uint32_t>(indices.size()));
        offset += static_cast<uint32_t>(indices.size());
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging.size()), staging.data(), GL_DYNAMIC_DRAW);
    // Unbinding comes after the index upload, which needs the vertex array's index buffer. It also
    // keeps later index buffer bindings from changing this mesh's vertex array.
    glBindVertexArray(0);
}

void GlMeshCache::Collect() { SweepExpired(entries, Delete); }

} // namespace engine
