/*
 * Turns the mesh of the MeshFilter on the same object into one draw item per non-empty sub-mesh,
 * and reports its world bounds. GetBounds and CollectDraws both take the mesh from CurrentMesh and
 * the box from CachedBounds. The filter and the box are kept between calls and renewed only when
 * the counters stored beside them differ.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

const MeshFilter* MeshRenderer::Filter() {
    const uint32_t now = GetTransform().StructureCount();
    if (!filterKnown || filterAt != now) {
        filter = GetComponent<MeshFilter>();
        filterAt = now;
        filterKnown = true;
    }
    return filter;
}

const Mesh* MeshRenderer::CurrentMesh() {
    const MeshFilter* own = Filter();
    return own ? own->GetMesh() : nullptr;
}

Bounds MeshRenderer::GetBounds() {
    const Mesh* mesh = CurrentMesh();
    if (!mesh) return Bounds(GetTransform().Position(), Vector3::Zero());
    return CachedBounds(*mesh);
}

const Bounds& MeshRenderer::CachedBounds(const Mesh& meshRef) {
    const Mesh* mesh = &meshRef;
    const Transform& t = GetTransform();
    // The box depends on the mesh and the pose, so a change in either must renew it; a stale box
    // would cull the object by its old place or shape.
    if (!cacheValid || cachedMeshId != mesh->Id() || cachedMeshVersion != mesh->Version() ||
        cachedPoseChange != t.ChangeCount()) {
        cachedBounds = TransformBounds(mesh->GetBounds(), t.LocalToWorldMatrix());
        cachedMeshId = mesh->Id();
        cachedMeshVersion = mesh->Version();
        cachedPoseChange = t.ChangeCount();
        cacheValid = true;
    }
    return cachedBounds;
}

void MeshRenderer::CollectDraws(const RenderView& view, std::vector<DrawItem>& out) {
    const Mesh* mesh = CurrentMesh();
    if (!mesh || mesh->VertexCount() == 0) return;
    const Bounds& bounds = CachedBounds(*mesh);
    if (!Visible(view, bounds)) return;
    const Matrix4x4& model = GetTransform().LocalToWorldMatrix();
    for (int s = 0; s < mesh->SubMeshCount(); ++s) {
        // A skipped sub-mesh still uses up its number, so later ones keep their own s.
        if (mesh->Triangles(s).empty()) continue;
        out.push_back(MakeItem(view, *mesh, s, model, bounds));
    }
}

} // namespace engine
