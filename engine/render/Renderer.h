#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/math/Bounds.h"
#include "engine/object/Component.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"
#include "engine/render/RenderView.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

// Base of everything that draws: a list of shared materials (one per
// sub-mesh), world bounds for culling, and the draws it adds for a camera.
// A disabled renderer, or one on an inactive object, draws nothing.
class Renderer : public Component {
public:
    std::vector<AssetRef<Material>> materials;
    // Draws into the sun's shadow maps (opaque, lit materials only).
    bool castShadows = true;

    template <class V>
    void Fields(V& v) {
        v.Field("materials", materials);
        v.Field("castShadows", castShadows);
    }

    void OnEnable() override;
    void OnDisable() override;

    // The first material as authored or set (shared with every renderer that
    // uses it); null when there is none.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    void SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& list);
    int MaterialCount() const { return static_cast<int>(materials.size()); }

    // This renderer's own copy of the material in the slot, made from the
    // shared one on first use (from the renderer's default when the slot is
    // empty) and used from then on; changing it changes no other renderer.
    // Null for a slot below 0; slots above the list grow it.
    Material* GetMaterial(int slot = 0);
    // Own copies of every slot.
    std::vector<Material*> GetMaterials();

    // World-space bounds.
    virtual Bounds GetBounds() = 0;
    // Adds this renderer's draws for the view; culls by bounds first.
    virtual void CollectDraws(const RenderView& view, std::vector<DrawItem>& out) = 0;

    // The material a slot draws with: the slot's, else the last one listed, else the default.
    const Material& MaterialForSlot(int slot) const;

    // The box around the eight corners of local bounds after the matrix.
    static Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld);

protected:
    // What draws when no material is set: a white "Lit" material.
    virtual const Material& DefaultMaterial() const;
    // True when the object's layer is in the view's mask and the bounds are in its frustum.
    bool Visible(const RenderView& view, const Bounds& worldBounds) const;
    // An item for the slot's material, its queue and camera distance filled in.
    DrawItem MakeItem(const RenderView& view, const Mesh& mesh, int subMesh, const Matrix4x4& model,
                      const Bounds& worldBounds) const;
    // Geometry built in world space for one camera (ribbons, billboards):
    // replaces the mesh's contents, and adds it as a two-sided draw when it has triangles.
    static void SetWorldGeometry(Mesh& mesh, const char* name, std::span<const Vector3> vertices,
                                 std::span<const Color> colors, std::span<const Vector2> uvs,
                                 std::span<const int> indices);
    void AddWorldGeometry(const RenderView& view, const Mesh& mesh, const Bounds& worldBounds,
                          std::vector<DrawItem>& out) const;

private:
    friend class RenderWorld;
    int registryIndex = -1;
    std::vector<std::shared_ptr<Material>> instances;
};

} // namespace engine
