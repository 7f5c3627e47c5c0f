/*
 * Registers renderers with RenderWorld and gives derived classes the parts of CollectDraws:
 * Visible for culling, MakeItem for a filled draw item, and SetWorldGeometry followed by
 * AddWorldGeometry for meshes built in world space. Slots refer to shared materials until
 * GetMaterial puts a private copy in one; draws then find that copy through MaterialForSlot.
 */
#include "engine/render/Renderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <cfloat>

namespace engine {

void Renderer::OnEnable() { RenderWorld::Add(this); }

void Renderer::OnDisable() { RenderWorld::Remove(this); }

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials.empty() ? nullptr : materials.front().Shared();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.emplace_back();
    // Taken before the pointer is moved into the reference below.
    std::string assetName = material ? material->name : std::string();
    materials.front() = AssetRef<Material>(std::move(assetName), std::move(material));
}

void Renderer::SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& list) {
    materials.clear();
    // A null entry still takes a slot, so the materials after it stay with their sub-meshes.
    for (const auto& m : list) materials.emplace_back(m ? m->name : std::string(), m);
}

Material* Renderer::GetMaterial(int slot) {
    if (slot < 0) return nullptr;
    const size_t index = static_cast<size_t>(slot);
    if (materials.size() <= index) materials.resize(index + 1);
    if (instances.size() <= index) instances.resize(index + 1);
    std::shared_ptr<Material>& own = instances[index];
    // Also true when the slot was given another material since the copy was made; a new copy is
    // then taken from that one.
    if (!own || materials[index].Shared() != own) {
        const Material* source = materials[index].Get();
        own = std::make_shared<Material>(source ? *source : DefaultMaterial());
        // "Stone" becomes "Stone (Instance)"; an unnamed material uses its shader's name instead.
        own->name = (own->name.empty() ? own->ShaderName() : own->name) + " (Instance)";
        // From here on the slot refers to the copy, so it is what draws, and the next call returns
        // the same pointer.
        materials[index] = AssetRef<Material>(own->name, own);
    }
    return own.get();
}

std::vector<Material*> Renderer::GetMaterials() {
    std::vector<Material*> out;
    // At least one pass, so a renderer without materials gets a copy of its default.
    for (int i = 0; i < std::max(1, MaterialCount()); ++i) out.push_back(GetMaterial(i));
    return out;
}

const Material& Renderer::MaterialForSlot(int slot) const {
    // Walks down to the nearest filled slot: with two materials, slot 5 uses slot 1, or slot 0 if
    // 1 is empty. A negative slot goes straight to the default.
    for (int i = std::min(slot, MaterialCount() - 1); i >= 0; --i)
        if (const Material* m = materials[static_cast<size_t>(i)].Get()) return *m;
    return DefaultMaterial();
}

const Material& Renderer::DefaultMaterial() const {
    static const Material lit("Lit");
    return lit;
}

Bounds Renderer::TransformBounds(const Bounds& local, const Matrix4x4& m) {
    Vector3 mn(FLT_MAX, FLT_MAX, FLT_MAX), mx(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i choose the signs: i = 5 gives +x, -y, +z. All eight corners are
        // needed, since a rotation can make any of them the outermost.
        Vector3 corner(i & 1 ? local.extents.x : -local.extents.x, i & 2 ? local.extents.y : -local.extents.y,
                       i & 4 ? local.extents.z : -local.extents.z);
        Vector3 p = m.MultiplyPoint3x4(local.center + corner);
        mn = Vector3::Min(mn, p);
        mx = Vector3::Max(mx, p);
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

bool Renderer::Visible(const RenderView& view, const Bounds& worldBounds) const {
    // Bit n of the mask stands for layer n: a mask of 8 shows layer 3 only. The shift needs a
    // layer from 0 to 31.
    if (!((view.cullingMask >> GetGameObject().GetLayer()) & 1u)) return false;
    return view.frustum.Intersects(worldBounds);
}

DrawItem Renderer::MakeItem(const RenderView& view, const Mesh& mesh, int subMesh, const Matrix4x4& model,
                            const Bounds& worldBounds) const {
    DrawItem item;
    item.renderer = this;
    // The item keeps bare pointers to the renderer, mesh and material, so they must outlive the
    // draw list.
    item.mesh = &mesh;
    item.subMesh = subMesh;
    item.material = &MaterialForSlot(subMesh);
    item.model = model;
    item.queue = item.material->RenderQueue();
    // Squared, which sorts the same as the true distance and saves a square root.
    item.distance = Vector3::SqrDistance(worldBounds.center, view.position);
    return item;
}

void Renderer::SetWorldGeometry(Mesh& mesh, const char* name, std::span<const Vector3> vertices,
                                std::span<const Color> colors, std::span<const Vector2> uvs,
                                std::span<const int> indices) {
    if (mesh.name != name) mesh.name = name;
    mesh.SetGeometry(vertices, colors, uvs, indices);
}

void Renderer::AddWorldGeometry(const RenderView& view, const Mesh& mesh, const Bounds& worldBounds,
                                std::vector<DrawItem>& out) const {
    if (mesh.Triangles().empty()) return;
    // The vertices are already in world space, so the model matrix must leave them where they are.
    DrawItem item = MakeItem(view, mesh, 0, Matrix4x4::Identity(), worldBounds);
    item.twoSided = true;
    out.push_back(item);
}

} // namespace engine
