#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Mesh;

// GPU copies of meshes: one vertex array per mesh, uploaded again when the
// mesh's version changes and dropped once the mesh is gone.
class GlMeshCache {
public:
    struct Entry {
        std::weak_ptr<const Mesh> owner;
        bool shared = false;  // false: not held by a shared_ptr; dropped at the end of the frame
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ibo = 0;
        uint32_t version = 0;
        // Index offset and count of each sub-mesh.
        std::vector<std::pair<uint32_t, uint32_t>> ranges;
        bool drawable = false;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The mesh on the GPU, uploaded if new or changed; null when it cannot be
    // drawn (an index outside its vertices: logged once per version).
    const Entry* Prepare(const Mesh& mesh);
    // Drops the copies of meshes that are gone.
    void Collect();

private:
    void Upload(const Mesh& mesh, Entry& entry);
    static void Delete(Entry& entry);

    std::unordered_map<uint64_t, Entry> entries;
    std::vector<uint8_t> staging;
};

} // namespace engine
