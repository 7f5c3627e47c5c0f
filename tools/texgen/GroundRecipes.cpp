// Tiling surface textures: the terrain's four layers, mud and snow surfaces,
// bark, foliage and rock. Each repeats without seams.
#include "TileNoise.h"
#include "Textures.h"

#include <algorithm>
#include <cmath>

using engine::Color;

namespace texgen {

namespace {

// The recipes below work in u and v rather than pixels, so changing this alters the sharpness of a
// surface but not its pattern.
constexpr int Size = 256;

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Brings signed noise into 0..1 for use as a blend weight: -0.5 becomes 0.25 and 0 becomes 0.5.
// The clamp catches values beyond -1 and 1.
float Unit(float n) { return std::clamp(n * 0.5f + 0.5f, 0.0f, 1.0f); }

engine::RgbaImage Grass() {
    // Muted meadow greens with dry, yellower patches and darker clumps, so
    // the ground does not read as one flat lawn.
    TileNoise patches(11, 4), blades(12, 64), dry(13, 3);
    // The factors on u and v match the second constructor argument of each noise (4, 64, 3).
    // Change them together, or the pattern may no longer meet itself at the tile's edges.
    return Paint(Size, [&](float u, float v) {
        float p = Unit(patches.Fractal(u * 4, v * 4, 4));
        float b = Unit(blades.Fractal(u * 64, v * 64, 2));
        float d = Unit(dry.Fractal(u * 3, v * 3, 3));
        Color c = Mix(Color(0.2f, 0.31f, 0.11f), Color(0.36f, 0.45f, 0.18f), p);
        // Dry colour starts only above 0.55 and never takes over fully: d = 1 gives a weight of
        // 0.72.
        c = Mix(c, Color(0.47f, 0.46f, 0.24f), std::max(0.0f, d - 0.55f) * 1.6f);
        return Mix(c * 0.78f, c * 1.12f, b);
    });
}

engine::RgbaImage Soil() {
    TileNoise base(21, 6), pebbles(22, 48);
    return Paint(Size, [&](float u, float v) {
        float n = Unit(base.Fractal(u * 6, v * 6, 5));
        float p = pebbles.At(u * 48, v * 48);
        Color c = Mix(Color(0.42f, 0.32f, 0.22f), Color(0.58f, 0.47f, 0.33f), n);
        // Here p is the raw noise value, not passed through Unit. The weight starts from zero at
        // the threshold, so pebbles have no hard rim; p = 0.85 blends half way.
        if (p > 0.6f) c = Mix(c, Color(0.6f, 0.55f, 0.47f), (p - 0.6f) * 2.0f);
        return c;
    });
}

// Takes two seeds, seed and seed + 1, so callers need seeds at least two apart to avoid sharing a
// noise between surfaces.
engine::RgbaImage StoneSurface(uint64_t seed, Color dark, Color light) {
    TileNoise base(seed, 4), cracks(seed + 1, 8);
    return Paint(Size, [&](float u, float v) {
        float n = Unit(base.Fractal(u * 4, v * 4, 5));
        float r = cracks.Ridged(u * 8, v * 8, 3);
        Color c = Mix(dark, light, n);
        // The high power keeps the darkening to the crests of the ridged noise: r = 1 drops
        // brightness to 0.55, while r = 0.5 takes off less than one percent.
        return c * (1.0f - 0.45f * std::pow(r, 6.0f));
    });
}

engine::RgbaImage GroundRock() { return StoneSurface(31, Color(0.38f, 0.37f, 0.35f), Color(0.6f, 0.59f, 0.56f)); }

engine::RgbaImage Rock() { return StoneSurface(41, Color(0.34f, 0.33f, 0.32f), Color(0.55f, 0.54f, 0.5f)); }

engine::RgbaImage SnowSurface(uint64_t seed) {
    TileNoise drifts(seed, 4), sparkle(seed + 1, 128);
    return Paint(Size, [&](float u, float v) {
        float n = Unit(drifts.Fractal(u * 4, v * 4, 4));
        Color c = Mix(Color(0.82f, 0.86f, 0.93f), Color(0.97f, 0.98f, 1.0f), n);
        // A hard switch to pure white with no blend, so glints stay crisp points against the soft
        // drifts.
        if (sparkle.At(u * 128, v * 128) > 0.8f) c = Color(1, 1, 1);
        return c;
    });
}

engine::RgbaImage GroundSnow() { return SnowSurface(51); }

engine::RgbaImage Snow() { return SnowSurface(61); }

engine::RgbaImage Mud() {
    TileNoise base(71, 4), puddles(72, 3), sheen(73, 32);
    return Paint(Size, [&](float u, float v) {
        float n = Unit(base.Fractal(u * 4, v * 4, 5));
        Color c = Mix(Color(0.22f, 0.16f, 0.11f), Color(0.36f, 0.27f, 0.18f), n);
        float wet = Unit(puddles.Fractal(u * 3, v * 3, 3));
        // Puddle colour fades in from nothing at 0.62; a wet value of 0.72 gives a weight of 0.4.
        if (wet > 0.62f) c = Mix(c, Color(0.16f, 0.12f, 0.09f), (wet - 0.62f) * 4.0f);
        float s = Unit(sheen.At(u * 32, v * 32));
        return c * (0.9f + 0.2f * s);
    });
}

// The low wet ground: darker and smoother than field mud, with standing
// water in the hollows that shows the grey of the sky.
engine::RgbaImage MudWet() {
    TileNoise base(171, 4), pools(172, 3), ripples(173, 32);
    return Paint(Size, [&](float u, float v) {
        float n = Unit(base.Fractal(u * 4, v * 4, 4));
        Color c = Mix(Color(0.13f, 0.095f, 0.065f), Color(0.24f, 0.175f, 0.115f), n);
        float water = Unit(pools.Fractal(u * 3, v * 3, 3));
        if (water > 0.55f) {
            // Water reaches full strength at 0.75 and the min holds it there for deeper hollows.
            float t = std::min((water - 0.55f) * 5.0f, 1.0f);
            float r = Unit(ripples.At(u * 32, v * 32));
            // Even at t = 1 a quarter of the mud colour shows through; ripples vary the water's
            // brightness between 0.92 and 1.08.
            c = Mix(c, Color(0.22f, 0.21f, 0.2f) * (0.92f + 0.16f * r), 0.75f * t);
        }
        return c;
    });
}

engine::RgbaImage Bark() {
    // Furrows run along v (up the trunk): noise stretched across u.
    TileNoise furrows(81, 8), grain(82, 32);
    // Both noises use a v factor a quarter of their u factor, which makes their features four
    // times as long in v.
    return Paint(Size, [&](float u, float v) {
        float f = furrows.Ridged(u * 8, v * 2, 3);
        float g = Unit(grain.Fractal(u * 32, v * 8, 2));
        Color c = Mix(Color(0.24f, 0.17f, 0.11f), Color(0.42f, 0.31f, 0.21f), g);
        // The fourth power confines the dark to the furrow lines: f = 1 halves the colour, f = 0.5
        // removes about 3 percent.
        return c * (1.0f - 0.5f * std::pow(f, 4.0f));
    });
}

engine::RgbaImage Foliage() {
    TileNoise clumps(91, 8), needles(92, 64);
    return Paint(Size, [&](float u, float v) {
        float c = Unit(clumps.Fractal(u * 8, v * 8, 3));
        float n = Unit(needles.At(u * 64, v * 64));
        // Neutral green: materials tint it per tree kind.
        Color base = Mix(Color(0.55f, 0.7f, 0.5f), Color(0.85f, 0.95f, 0.8f), c);
        // The factor runs from 0.75 to 1.05, and the brightest channel, 0.95, ends at 0.9975, so
        // highlights do not clip.
        return base * (0.75f + 0.3f * n);
    });
}

} // namespace

// Holds the functions themselves, so building the list paints nothing.
std::vector<Recipe> GroundRecipes() {
    return {{"ground_grass", Grass}, {"ground_soil", Soil}, {"ground_rock", GroundRock}, {"ground_snow", GroundSnow},
            {"mud", Mud},            {"mud_wet", MudWet},   {"snow", Snow},        {"bark", Bark},             {"foliage", Foliage},
            {"rock", Rock}};
}

} // namespace texgen
