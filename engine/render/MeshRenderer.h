#pragma once

#include "engine/render/Renderer.h"

#include <cstdint>

namespace engine {

class Mesh;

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
    const Mesh* CurrentMesh() const;

    Bounds cachedBounds;
    uint64_t cachedMeshId = 0;
    uint32_t cachedMeshVersion = 0;
    uint32_t cachedPoseChange = 0;
    bool cacheValid = false;
};

} // namespace engine
