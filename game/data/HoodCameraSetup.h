#pragma once

#include "engine/math/Vector3.h"

namespace game {

struct GameConfig;

struct HoodCameraSetup {
    engine::Vector3 Pos;
    float maxOffset = 0.25f;
    float step = 0.015f;

    HoodCameraSetup() = default;
    // Takes the offset limit and step from the configuration.
    explicit HoodCameraSetup(const GameConfig& config);

    template <class V>
    void Fields(V& v) {
        v.Field("Pos", Pos);
        v.Field("maxOffset", maxOffset);
        v.Field("step", step);
    }
};

} // namespace game
