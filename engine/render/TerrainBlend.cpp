/*
 * Computes the five layer weights at a terrain point on the CPU. Each step moves a share of some
 * layers into another and scales the sources down by the same share, so the sum stays 1
 * throughout; later steps act on what earlier ones left, so their order matters.
 */
#include "engine/render/TerrainBlend.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TerrainBlend::SmoothStep(float edge0, float edge1, float x) {
    // Equal, reversed or NaN edges would make the division below meaningless, so the ramp becomes
    // a hard step at edge0.
    if (!(edge1 > edge0)) return x < edge0 ? 0.0f : 1.0f;
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

TerrainWeights TerrainBlend::Weights(const TerrainBlendInput& in, const TerrainBlendSettings& s) {
    auto clean = [](float v) { return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f; };
    float base = clean(in.surface.r), track = clean(in.surface.g), steep = clean(in.surface.b), high = clean(in.surface.a);
    const float sum = base + track + steep + high;
    if (sum > 0.001f) {
        base /= sum, track /= sum, steep /= sum, high /= sum;
    } else {
        base = 1.0f, track = steep = high = 0.0f;
    }
    const float wetShare = std::isfinite(in.wet) ? std::clamp(in.wet, 0.0f, 1.0f) : 0.0f;
    float wet = track * wetShare;
    track -= wet;

    const float ny = std::isfinite(in.normalY) ? std::clamp(in.normalY, 0.0f, 1.0f) : 1.0f;
    const float steepness = 1.0f - ny;
    const float height = std::isfinite(in.height) ? in.height : 0.0f;
    const float snow = SmoothStep(s.highStart, s.highFull, height) * (1.0f - SmoothStep(s.highMaxSteepness * 0.7f, s.highMaxSteepness, steepness));
    high += (base + track) * snow;
    base *= 1.0f - snow;
    track *= 1.0f - snow;

    const float rock = SmoothStep(s.steepStart, s.steepFull, steepness);
    // Added to steep before the sources shrink: base 1 with rock 0.5 gives steep 0.5, then base
    // 0.5.
    steep += (base + track + high + wet) * rock;
    base *= 1.0f - rock;
    track *= 1.0f - rock;
    high *= 1.0f - rock;
    wet *= 1.0f - rock;

    const float churn = 1.0f - (std::isfinite(in.groundMap) ? std::clamp(in.groundMap, 0.0f, 1.0f) : 1.0f);
    wet += (base + track) * churn;
    base *= 1.0f - churn;
    track *= 1.0f - churn;
    return {base, track, steep, high, wet};
}

} // namespace engine
