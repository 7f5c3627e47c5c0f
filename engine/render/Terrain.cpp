#include "engine/render/Terrain.h"

#include "engine/asset/AssetStore.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

void Terrain::SetHeightfield(std::shared_ptr<HeightfieldData> field, std::shared_ptr<GroundTypeMap> types) {
    heightfield = AssetRef<HeightfieldData>({}, std::move(field));
    groundTypes = AssetRef<GroundTypeMap>({}, std::move(types));
    built = false;
}

const Material& Terrain::DefaultMaterial() const {
    static const Material plain("Terrain");
    return plain;
}

const Mesh* Terrain::GetMesh() {
    if (!built || builtField != heightfield.Get() || builtTypes != groundTypes.Get()) {
        builtField = heightfield.Get();
        builtTypes = groundTypes.Get();
        mesh = builtField ? MeshBuilder::Terrain(*builtField, builtTypes) : nullptr;
        built = true;
        // The content's terrain material, when there is one and none is set.
        AssetStore* store = AssetStore::CurrentOrNull();
        if (materials.empty() && store && store->Content().Exists("materials/Terrain.json"))
            if (auto authored = store->Load<Material>("materials/Terrain")) SetSharedMaterial(authored);
    }
    return mesh.get();
}

Bounds Terrain::GetBounds() {
    const Mesh* m = GetMesh();
    if (!m) return Bounds(GetTransform().Position(), Vector3::Zero());
    return TransformBounds(m->GetBounds(), GetTransform().LocalToWorldMatrix());
}

void Terrain::CollectDraws(const RenderView& view, std::vector<DrawItem>& out) {
    const Mesh* m = GetMesh();
    if (!m) return;
    Bounds bounds = GetBounds();
    if (!Visible(view, bounds)) return;
    out.push_back(MakeItem(view, *m, 0, GetTransform().LocalToWorldMatrix(), bounds));
}

} // namespace engine
