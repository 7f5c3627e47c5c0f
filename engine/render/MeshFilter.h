#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/object/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

// The mesh a MeshRenderer on the same object draws: a mesh asset by name
// (the generated "primitives/Box", "primitives/Cylinder", "primitives/Cone",
// "primitives/Sphere", "primitives/Quad", "primitives/Plane") or one set at
// run time.
class MeshFilter final : public Component {
public:
    AssetRef<Mesh> mesh;

    template <class V>
    void Fields(V& v) {
        v.Field("mesh", mesh);
    }

    Mesh* GetMesh() const { return mesh.Get(); }
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh.Shared(); }
    void SetMesh(std::shared_ptr<Mesh> value);
};

} // namespace engine
