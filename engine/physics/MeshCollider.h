#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/physics/Collider.h"

#include <memory>

namespace engine {

// A static triangle mesh: a shared mesh asset ("<name>.json" with vertices,
// triangles and uv, see MeshGeometry) or a mesh made in code. With one
// texture coordinate per vertex, raycasts report the coordinate of the hit.
// Meshes belong on static colliders or kinematic bodies: a dynamic body takes
// no mass from them. Without a mesh the collider is not simulated.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<MeshGeometry>& SharedMesh() const { return sharedMesh.Shared(); }
    void SetSharedMesh(std::shared_ptr<MeshGeometry> mesh);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v.Field("sharedMesh", sharedMesh);
    }

protected:
    std::optional<ColliderGeometry> MakeGeometry(Vector3 scale) const override;

private:
    AssetRef<MeshGeometry> sharedMesh;
};

} // namespace engine
