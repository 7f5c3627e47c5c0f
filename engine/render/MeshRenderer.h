#pragma once

#include "engine/render/Renderer.h"

#include <cstdint>

namespace engine {

class Mesh;
class MeshFilter;

// Draws the mesh of the object's MeshFilter, sub-mesh i with material i
// (the last material for sub-meshes beyond the list).
class MeshRenderer final : public Renderer {
public:
    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
    }

    // The mesh's bounds in the world; empty at the object's position without a mesh.
    Bounds GetBounds() override;
    void CollectDraws(const RenderView& view, std::vector<DrawItem>& out) override;

private:
    // The filter on the object, looked up again only after the object's
    // components changed (its transform's structure count moved).
    const MeshFilter* Filter();
    const Mesh* CurrentMesh();
    const Bounds& CachedBounds(const Mesh& mesh);

    const MeshFilter* filter = nullptr;
    uint32_t filterAt = 0;
    bool filterKnown = false;

    Bounds cachedBounds;
    uint64_t cachedMeshId = 0;
    uint32_t cachedMeshVersion = 0;
    uint32_t cachedPoseChange = 0;
    bool cacheValid = false;
};

} // namespace engine
