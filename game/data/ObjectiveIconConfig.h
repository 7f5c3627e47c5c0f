/*
 * Groups tuning values with usable defaults and exposes them to a visitor through one template.
 * Nothing here checks or clamps a value, so whoever uses them gets exactly what was set.
 */
#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>

namespace game {

// How on-screen icons over world points scale, fade and sit.
struct ObjectiveIconConfig {
    float minScale = 0.5f;
    float maxScale = 1.2f;
    float maxDistance = 500.0f;
    float offscreenAlpha = 0.5f;
    int32_t updateEveryNFrames = 2;
    engine::Vector3 mainOffset;
    float verticalOffset = 2.0f;
    bool useScreenSpaceVerticalOffset = false;
    float verticalOffsetPixels = 40.0f;
    float screenEdgeRadiusFactor = 0.35f;
    float lerpSpeed = 20.0f;

    // Members are passed as lvalues, so a visitor can either read or fill them. The keys are
    // literals separate from the member names: renaming a member leaves its key alone.
    template <class V>
    void Fields(V& v) {
        v.Field("minScale", minScale);
        v.Field("maxScale", maxScale);
        v.Field("maxDistance", maxDistance);
        v.Field("offscreenAlpha", offscreenAlpha);
        v.Field("updateEveryNFrames", updateEveryNFrames);
        v.Field("mainOffset", mainOffset);
        v.Field("verticalOffset", verticalOffset);
        v.Field("useScreenSpaceVerticalOffset", useScreenSpaceVerticalOffset);
        v.Field("verticalOffsetPixels", verticalOffsetPixels);
        v.Field("screenEdgeRadiusFactor", screenEdgeRadiusFactor);
        v.Field("lerpSpeed", lerpSpeed);
    }
};

} // namespace game
