#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/physics/GroundTypeMap.h"
#include "engine/physics/HeightfieldData.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

// Terrain drawn from a heightfield asset (a ".height" file by name, e.g.
// "terrain/Chunk_07") with its ground-type map ("terrain/Chunk_07", a
// ".ground" file) picking the ground layers per vertex. Place the object at
// the heightfield's origin, as its collider is placed. Without a material it
// draws with "materials/Terrain" when that exists, else a plain "Terrain"
// material. The mesh is built when first needed and again after the
// heightfield or ground map is replaced.
class Terrain final : public Renderer {
public:
    AssetRef<HeightfieldData> heightfield;
    AssetRef<GroundTypeMap> groundTypes;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v.Field("heightfield", heightfield);
        v.Field("groundTypes", groundTypes);
    }

    void SetHeightfield(std::shared_ptr<HeightfieldData> field, std::shared_ptr<GroundTypeMap> types = nullptr);
    // Forces a rebuild (after editing the heightfield's heights in place).
    void MarkChanged() { built = false; }
    // The mesh (built if needed); null without a usable heightfield.
    const Mesh* GetMesh();

    Bounds GetBounds() override;
    void CollectDraws(const RenderView& view, std::vector<DrawItem>& out) override;

protected:
    const Material& DefaultMaterial() const override;

private:
    std::shared_ptr<Mesh> mesh;
    const HeightfieldData* builtField = nullptr;
    const GroundTypeMap* builtTypes = nullptr;
    bool built = false;
};

} // namespace engine
