#pragma once

#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace worldgen {

// The meshes of the world's things, made from seeded shapes: every run gives
// the same files. A kind has its levels of detail (finest first) and the
// materials of its sub-meshes, in order.
struct PropModel {
    std::string kind;
    std::vector<std::shared_ptr<engine::Mesh>> lods;
    std::vector<std::string> materials;
    // Metres from the camera where each coarser level starts (one fewer than
    // the levels) and beyond which the kind is not drawn at the middle quality.
    std::vector<float> lodDistances;
    float cullDistance = 300.0f;
    // Leaves and grass cards are seen from both sides.
    bool twoSided = false;
    float colorVariation = 0.12f;
};

class PropMeshes {
public:
    // Every kind: "Pine", "Birch", "Bush", "Grass", "Boulder", "Slab",
    // "Fence", "Sign", "Shed", "Garage", "Office", "FuelStation", "Barn",
    // "WaterTower", "House"; the orders' cargo "Crate", "Barrel", "Tyre",
    // "Logs", "Sack", the car to tow "Wreck" and the region gate "Barrier".
    static const std::vector<PropModel>& All();
    static const PropModel* Find(const std::string& kind);
    // "props/<kind>_<level>": the mesh asset of a level.
    static std::string MeshName(const std::string& kind, int level);
    // Drawn many times over, in instanced groups (the rest as single objects).
    static bool Instanced(const std::string& kind);
    // Writes every level of every kind as "<folder>/props/<kind>_<level>.mesh".
    static bool Write(const std::string& folder);
};

} // namespace worldgen
