#include "engine/render/MeshRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

const Mesh* MeshRenderer::CurrentMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->GetMesh() : nullptr;
}

Bounds MeshRenderer::GetBounds() {
    const Mesh* mesh = CurrentMesh();
    const Transform& t = GetTransform();
    if (!mesh) return Bounds(t.Position(), Vector3::Zero());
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
    Bounds bounds = GetBounds();
    if (!Visible(view, bounds)) return;
    const Matrix4x4& model = GetTransform().LocalToWorldMatrix();
    for (int s = 0; s < mesh->SubMeshCount(); ++s) {
        if (mesh->Triangles(s).empty()) continue;
        out.push_back(MakeItem(view, *mesh, s, model, bounds));
    }
}

} // namespace engine
