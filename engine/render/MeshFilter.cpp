/*
 * Puts a run-time mesh and its name, empty for null, into an AssetRef.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshFilter::SetMesh(std::shared_ptr<Mesh> value) {
    std::string assetName = value ? value->name : std::string();
    mesh = AssetRef<Mesh>(std::move(assetName), std::move(value));
}

} // namespace engine
