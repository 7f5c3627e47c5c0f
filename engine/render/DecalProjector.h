#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// A decal: the material's texture on a size.x by size.y quad at the
// object's position, facing back along the projection direction (its +Z),
// so a projector pointing down lays it on the ground under it. The fade
// factor (0..1) multiplies its opacity; at 0 it is not drawn. size.z is the
// depth of the box used for culling.
class DecalProjector final : public Renderer {
public:
    // A decal lies on a surface: it casts no shadow.
    DecalProjector() { castShadows = false; }

    Vector3 size = Vector3::One();
    float fadeFactor = 1.0f;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v.Field("size", size);
        v.Field("fadeFactor", fadeFactor);
    }

    Material* GetProjectorMaterial() { return GetMaterial(0); }

    Bounds GetBounds() override;
    void CollectDraws(const RenderView& view, std::vector<DrawItem>& out) override;

protected:
    const Material& DefaultMaterial() const override;

private:
    Matrix4x4 QuadMatrix() const;
};

} // namespace engine
