#pragma once

#include <string>

namespace game {

struct SurfaceTorqueModifier {
    // Name of the ground's physics material.
    std::string groundMaterial;
    float torqueMultiplier = 1.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("groundMaterial", groundMaterial);
        v.Field("torqueMultiplier", torqueMultiplier);
    }
};

} // namespace game
