// Textures with transparency for effects: particles, dirt decals, the route arrows.
#include "TileNoise.h"
#include "Textures.h"

#include <algorithm>
#include <cmath>

using engine::Color;

namespace texgen {

namespace {

engine::RgbaImage Particle() {
    return Paint(64, [](float u, float v) {
        float d = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
        float a = std::clamp(1.0f - d, 0.0f, 1.0f);
        return Color(1, 1, 1, a * a * (3.0f - 2.0f * a));
    });
}

engine::RgbaImage DirtDecal() {
    TileNoise splat(101, 6), specks(102, 40);
    return Paint(128, [&](float u, float v) {
        // Dense at the bottom edge (thrown up from the wheels), thinning upwards.
        float density = 1.0f - v;
        float n = splat.Fractal(u * 6, v * 6, 4) * 0.5f + 0.5f;
        float s = specks.At(u * 40, v * 40);
        float a = std::clamp((n + density * 0.6f - 0.7f) * 4.0f, 0.0f, 1.0f);
        if (s > 0.6f && v < 0.8f) a = std::max(a, 0.9f);
        // Fade out towards the side edges so the quad has no hard border.
        float edge = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v)) * 10.0f;
        a *= std::clamp(edge, 0.0f, 1.0f);
        // White: the decal material's colour is the dirt's.
        float shade = 0.8f + 0.2f * n;
        return Color(shade, shade, shade, a);
    });
}

engine::RgbaImage RouteArrow() {
    // One chevron pointing along +u, repeated by the line's texture tiling.
    return Paint(64, [](float u, float v) {
        float y = std::fabs(v - 0.5f) * 2.0f;  // 0 on the centre line
        float tip = 0.35f + 0.45f * (1.0f - y);
        float d = std::fabs(u - tip) * 64.0f - 6.0f;  // the chevron's stroke, in pixels
        float inside = Coverage(d) * (y < 0.9f ? 1.0f : Coverage((y - 0.9f) * 64.0f));
        return Color(1, 1, 1, inside);
    });
}

// A tyre's print in a ground map: dark (the map's value is the ground left
// standing), soft at the edges, with the tread's bars across it.
engine::RgbaImage TrackStamp() {
    return Paint(32, [](float u, float v) {
        float d = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
        float a = std::clamp((1.0f - d) * 2.5f, 0.0f, 1.0f);
        float bars = 0.5f + 0.5f * std::cos(v * 6.2831853f * 4.0f);
        float value = 0.1f + 0.15f * bars;
        return Color(value, value, value, a * a * (3.0f - 2.0f * a));
    });
}

} // namespace

std::vector<Recipe> EffectRecipes() {
    return {{"particle", Particle}, {"dirt_decal", DirtDecal}, {"route_arrow", RouteArrow}, {"track_stamp", TrackStamp}};
}

} // namespace texgen
