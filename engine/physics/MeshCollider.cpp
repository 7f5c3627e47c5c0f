/*
 * Scales a copy of the mesh for each geometry request, so the shared asset keeps its own vertices;
 * no mesh gives no geometry.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<MeshGeometry> mesh) {
    sharedMesh = AssetRef<MeshGeometry>(std::string(), std::move(mesh));
    ShapeChanged();
}

std::optional<ColliderGeometry> MeshCollider::MakeGeometry(Vector3 scale) const {
    if (!sharedMesh) return std::nullopt;
    MeshGeometry mesh = *sharedMesh;
    for (Vector3& vertex : mesh.vertices) vertex = Vector3::Scale(vertex, scale);
    return mesh;
}

} // namespace engine
