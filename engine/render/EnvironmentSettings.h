#pragma once

#include "engine/math/Color.h"

#include <cstdint>

namespace engine {

// Fog factor by distance d: Linear (end - d) / (end - start); Exponential
// e^(-density d); ExponentialSquared e^(-(density d)^2).
enum class FogMode : uint8_t { Linear = 0, Exponential = 1, ExponentialSquared = 2 };

// Ambient light, distance fog and the sky of a scene. The fog colour is also
// the sky's at the horizon, so distant ground fades into the sky.
struct EnvironmentSettings {
    Color ambientLight{0.42f, 0.45f, 0.5f, 1.0f};
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.68f, 0.74f, 0.8f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 60.0f;
    float fogEndDistance = 300.0f;
    // The sky straight up (cameras clearing to the sky).
    Color skyColor{0.3f, 0.5f, 0.82f, 1.0f};

    template <class V>
    void Fields(V& v) {
        v.Field("ambientLight", ambientLight);
        v.Field("fog", fog);
        v.Field("fogMode", fogMode);
        v.Field("fogColor", fogColor);
        v.Field("fogDensity", fogDensity);
        v.Field("fogStartDistance", fogStartDistance);
        v.Field("fogEndDistance", fogEndDistance);
        v.Field("skyColor", skyColor);
    }
};

} // namespace engine
