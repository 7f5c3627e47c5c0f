/*
 * Draws each decal as one shared unit quad, stretched by the projector's matrix and culled by a
 * box of the full size.
 */
#include "engine/render/DecalProjector.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

namespace {

const Mesh& UnitQuad() {
    static const std::shared_ptr<Mesh> quad = MeshBuilder::Quad(1.0f, 1.0f);
    return *quad;
}

} // namespace

const Material& DecalProjector::DefaultMaterial() const {
    static const Material decal("Decal");
    return decal;
}

Matrix4x4 DecalProjector::QuadMatrix() const {
    // The size applies first, in the object's own space, and the transform follows. The quad is
    // flat, so size.z matters only to GetBounds.
    return GetTransform().LocalToWorldMatrix() * Matrix4x4::Scale({size.x, size.y, 1.0f});
}

Bounds DecalProjector::GetBounds() {
    return TransformBounds(Bounds(Vector3::Zero(), size), GetTransform().LocalToWorldMatrix());
}

void DecalProjector::CollectDraws(const RenderView& view, std::vector<DrawItem>& out) {
    const float fade = Mathf::Clamp01(fadeFactor);
    // Tested before the bounds are computed, so a faded-out decal costs almost nothing.
    if (fade <= 0.0f) return;
    Bounds bounds = GetBounds();
    if (!Visible(view, bounds)) return;
    DrawItem item = MakeItem(view, UnitQuad(), 0, QuadMatrix(), bounds);
    item.alpha = fade;
    out.push_back(item);
}

} // namespace engine
