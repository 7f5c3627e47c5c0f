/*
 * Turns the heightfield into collider geometry, scaling a copy so the asset's own samples stay
 * unchanged.
 */
#include "engine/physics/TerrainCollider.h"

namespace engine {

void TerrainCollider::SetHeightfield(std::shared_ptr<HeightfieldData> data) {
    heightfield = AssetRef<HeightfieldData>(std::string(), std::move(data));
    ShapeChanged();
}

std::optional<ColliderGeometry> TerrainCollider::MakeGeometry(Vector3 scale) const {
    if (!heightfield) return std::nullopt;
    HeightfieldGeometry field = GeometryOf(*heightfield);
    field.cellSizeX *= scale.x;
    field.cellSizeZ *= scale.z;
    // At a y scale of 2 a height of 3 becomes 6.
    if (scale.y != 1.0f)
        for (float& h : field.heights) h *= scale.y;
    return field;
}

} // namespace engine
