#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/physics/Collider.h"
#include "engine/terrain/HeightfieldData.h"

#include <memory>

namespace engine {

// A terrain surface from a heightfield asset: the name of a ".height" content
// file without its extension ("terrain/Chunk_07" reads
// "terrain/Chunk_07.height"). Sample (0, 0) sits at the object's origin, rows
// along its +Z (the data's own origin is where that object belongs); the
// object's scale stretches the cells (x, z) and the heights (y). Raycasts
// report the texture coordinate across the field. Without data the collider
// is not simulated.
class TerrainCollider : public Collider {
public:
    // The collider shape of a field; place the collider at its origin.
    static HeightfieldGeometry GeometryOf(const HeightfieldData& data) {
        return {data.samplesX, data.samplesZ, data.cellSize, data.cellSize, data.heights};
    }

    const std::shared_ptr<HeightfieldData>& Heightfield() const { return heightfield.Shared(); }
    void SetHeightfield(std::shared_ptr<HeightfieldData> data);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v.Field("heightfield", heightfield);
    }

protected:
    std::optional<ColliderGeometry> MakeGeometry(Vector3 scale) const override;

private:
    AssetRef<HeightfieldData> heightfield;
};

} // namespace engine
