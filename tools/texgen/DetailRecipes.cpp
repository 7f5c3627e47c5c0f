// Detail for the ground and the plants: normal maps of the terrain layers
// (from the shading of their albedo), and the alpha-cut cards of leaves,
// needles and grass blades with the birch's bark.
#include "TileNoise.h"
#include "Textures.h"

#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using engine::Color;

namespace texgen {

namespace {

float Luminance(const engine::RgbaImage& image, int x, int y) {
    // Wraps: the layers tile, so must their normal maps.
    const int w = image.Width(), h = image.Height();
    const uint8_t* p = image.Pixel(((x % w) + w) % w, ((y % h) + h) % h);
    return (0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]) / 255.0f;
}

// Darker reads as lower: a tangent-space normal map (x along u, y along v)
// from the albedo's brightness, `strength` scaling the slopes.
engine::RgbaImage NormalsOf(const std::string& albedoId, float strength) {
    const engine::RgbaImage albedo = MakeTexture(albedoId).value_or(engine::RgbaImage(4, 4, Color::Gray()));
    engine::RgbaImage out(albedo.Width(), albedo.Height());
    for (int y = 0; y < albedo.Height(); ++y)
        for (int x = 0; x < albedo.Width(); ++x) {
            // A Sobel filter, so single bright texels do not make spikes.
            auto l = [&](int dx, int dy) { return Luminance(albedo, x + dx, y + dy); };
            const float gx = (l(1, -1) + 2 * l(1, 0) + l(1, 1)) - (l(-1, -1) + 2 * l(-1, 0) + l(-1, 1));
            const float gy = (l(-1, 1) + 2 * l(0, 1) + l(1, 1)) - (l(-1, -1) + 2 * l(0, -1) + l(1, -1));
            engine::Vector3 n(-gx * strength, -gy * strength, 1.0f);
            n = n.Normalized();
            uint8_t* p = out.Pixel(x, y);
            p[0] = engine::RgbaImage::ToByte(n.x * 0.5f + 0.5f);
            p[1] = engine::RgbaImage::ToByte(n.y * 0.5f + 0.5f);
            p[2] = engine::RgbaImage::ToByte(n.z * 0.5f + 0.5f);
            p[3] = 255;
        }
    return out;
}

constexpr int CardSize = 256;

// Paints over `image` with coverage-weighted colour (alpha grows to 1).
void Blend(engine::RgbaImage& image, int x, int y, Color c, float coverage) {
    if (!image.Contains(x, y) || coverage <= 0.0f) return;
    uint8_t* p = image.Pixel(x, y);
    const float a = std::clamp(coverage, 0.0f, 1.0f);
    const float old = p[3] / 255.0f;
    Color under(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f);
    // Over a transparent texel the colour is taken as it is, so the cut edge
    // does not fringe dark.
    Color mixed = old > 0.0f ? Color::Lerp(under, c, a) : c;
    p[0] = engine::RgbaImage::ToByte(mixed.r);
    p[1] = engine::RgbaImage::ToByte(mixed.g);
    p[2] = engine::RgbaImage::ToByte(mixed.b);
    p[3] = engine::RgbaImage::ToByte(std::max(old, a));
}

// A leaf: an ellipse pointed at both ends, centre (cx, cy) in pixels, along the angle.
void Leaf(engine::RgbaImage& image, float cx, float cy, float length, float width, float angle, Color c) {
    const float ca = std::cos(angle), sa = std::sin(angle);
    const int r = static_cast<int>(length) + 2;
    for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y)
        for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float u = (dx * ca + dy * sa) / (length * 0.5f), v = (-dx * sa + dy * ca) / (width * 0.5f);
            const float edge = 1.0f - u * u;
            if (edge <= 0.0f) continue;
            const float d = (std::fabs(v) - std::sqrt(edge)) * width * 0.5f;
            // The midrib a little lighter; the side facing up lighter than the one below.
            Color shade = c * (0.85f + 0.25f * (0.5f - 0.5f * v)) + Color(0.03f, 0.03f, 0.0f, 0.0f) * (std::fabs(v) < 0.12f ? 1.0f : 0.0f);
            shade.a = 1.0f;
            Blend(image, x, y, shade, Coverage(d));
        }
}

// A straight stroke from a to b, width in pixels.
void Stroke(engine::RgbaImage& image, float ax, float ay, float bx, float by, float width0, float width1, Color c) {
    const float minX = std::min(ax, bx) - width0, maxX = std::max(ax, bx) + width0;
    const float minY = std::min(ay, by) - width0, maxY = std::max(ay, by) + width0;
    const float lx = bx - ax, ly = by - ay, len2 = std::max(lx * lx + ly * ly, 1e-4f);
    for (int y = static_cast<int>(minY); y <= static_cast<int>(maxY) + 1; ++y)
        for (int x = static_cast<int>(minX); x <= static_cast<int>(maxX) + 1; ++x) {
            const float px = x + 0.5f - ax, py = y + 0.5f - ay;
            const float t = std::clamp((px * lx + py * ly) / len2, 0.0f, 1.0f);
            const float dx = px - t * lx, dy = py - t * ly;
            const float w = width0 + (width1 - width0) * t;
            Blend(image, x, y, c, Coverage(std::sqrt(dx * dx + dy * dy) - w * 0.5f));
        }
}

// Birch leaves on twigs: small, bright, a little yellow; see-through between.
engine::RgbaImage LeafCard(uint64_t seed, Color dark, Color light, int leaves, float size) {
    engine::RgbaImage image(CardSize, CardSize, Color(dark.r, dark.g, dark.b, 0.0f));
    for (int twig = 0; twig < 5; ++twig) {
        float x0 = CardSize * (0.5f + 0.15f * (TileNoise::Hash01(seed, twig, 0) - 0.5f));
        float a = (twig - 2) * 0.45f + 0.3f * (TileNoise::Hash01(seed, twig, 1) - 0.5f);
        Stroke(image, x0, 4.0f, x0 + std::sin(a) * CardSize * 0.55f, 4.0f + std::cos(a) * CardSize * 0.75f, 2.0f, 1.0f,
               Color(0.32f, 0.25f, 0.18f, 1.0f));
    }
    for (int i = 0; i < leaves; ++i) {
        float fx = TileNoise::Hash01(seed, i, 2), fy = TileNoise::Hash01(seed, i, 3);
        // Denser towards the middle: a rounded clump, not a square.
        float rx = (fx - 0.5f) * 2.0f, ry = (fy - 0.5f) * 2.0f;
        if (rx * rx + ry * ry > 1.0f) continue;
        float cx = CardSize * (0.5f + rx * 0.44f), cy = CardSize * (0.52f + ry * 0.44f);
        float t = TileNoise::Hash01(seed, i, 4);
        Leaf(image, cx, cy, size * (0.8f + 0.4f * t), size * 0.55f, TileNoise::Hash01(seed, i, 5) * 6.283f,
             Color::Lerp(dark, light, TileNoise::Hash01(seed, i, 6)));
    }
    return image;
}

engine::RgbaImage BirchLeaves() {
    return LeafCard(301, Color(0.30f, 0.45f, 0.14f), Color(0.62f, 0.74f, 0.28f), 420, 15.0f);
}

engine::RgbaImage BushLeaves() {
    return LeafCard(311, Color(0.18f, 0.32f, 0.10f), Color(0.40f, 0.55f, 0.18f), 520, 17.0f);
}

// A pine spray: a twig up the card with needles angled out along it, in rows.
engine::RgbaImage PineNeedles() {
    engine::RgbaImage image(CardSize, CardSize, Color(0.1f, 0.2f, 0.1f, 0.0f));
    const Color dark(0.07f, 0.18f, 0.09f, 1.0f), light(0.2f, 0.36f, 0.17f, 1.0f);
    for (int spray = 0; spray < 3; ++spray) {
        const float x0 = CardSize * (0.3f + 0.2f * spray), lean = (spray - 1) * 0.25f;
        const float bx = x0 + std::sin(lean) * CardSize * 0.85f, by = 8.0f + std::cos(lean) * CardSize * 0.85f;
        // A solid core of needles along the twig, so the spray keeps its body
        // in the coarser mip levels where single needles thin out.
        for (int i = 0; i < 24; ++i) {
            const float t = (i + 0.5f) / 24.0f;
            Stroke(image, x0 + (bx - x0) * t, 8.0f + (by - 8.0f) * t, x0 + (bx - x0) * (t + 0.04f),
                   8.0f + (by - 8.0f) * (t + 0.04f), CardSize * 0.12f * (1.0f - 0.7f * t), CardSize * 0.1f * (1.0f - 0.7f * t),
                   Color(0.06f, 0.15f, 0.08f, 1.0f));
        }
        for (int i = 0; i < 90; ++i) {
            const float t = i / 90.0f;
            const float px = x0 + (bx - x0) * t, py = 8.0f + (by - 8.0f) * t;
            const float len = CardSize * 0.16f * (1.0f - 0.6f * t) * (0.8f + 0.4f * TileNoise::Hash01(401, spray, i));
            for (int side = -1; side <= 1; side += 2) {
                const float a = lean + side * (0.9f + 0.3f * TileNoise::Hash01(402, spray * 97 + i, side + 1));
                Color c = Color::Lerp(dark, light, TileNoise::Hash01(403, spray * 97 + i, side + 1));
                Stroke(image, px, py, px + std::sin(a) * len, py + std::cos(a) * len, 2.8f, 1.0f, c);
            }
        }
        Stroke(image, x0, 8.0f, bx, by, 3.0f, 1.2f, Color(0.3f, 0.22f, 0.15f, 1.0f));
    }
    return image;
}

// Grass blades rising from the bottom edge, darker at the root.
engine::RgbaImage GrassBlades() {
    engine::RgbaImage image(CardSize, CardSize, Color(0.3f, 0.45f, 0.15f, 0.0f));
    for (int i = 0; i < 140; ++i) {
        const float x0 = CardSize * TileNoise::Hash01(501, i, 0);
        const float h = CardSize * (0.35f + 0.6f * TileNoise::Hash01(501, i, 1));
        const float lean = (TileNoise::Hash01(501, i, 2) - 0.5f) * 0.7f;
        const Color tip = Color::Lerp(Color(0.38f, 0.5f, 0.18f, 1.0f), Color(0.62f, 0.62f, 0.32f, 1.0f),
                                      TileNoise::Hash01(501, i, 3) * TileNoise::Hash01(501, i, 4));
        // Two segments, the upper one bending further.
        const float mx = x0 + std::sin(lean) * h * 0.5f, my = h * 0.5f;
        const float tx = mx + std::sin(lean * 2.2f) * h * 0.5f, ty = my + std::cos(lean * 2.2f) * h * 0.5f;
        Stroke(image, x0, 0.0f, mx, my, 4.5f, 3.2f, tip * 0.8f + Color(0, 0, 0, 0.2f));
        Stroke(image, mx, my, tx, ty, 3.2f, 0.6f, tip);
    }
    return image;
}

// Birch bark: chalky white with dark horizontal marks and black patches low down.
engine::RgbaImage BirchBark() {
    TileNoise marks(601, 4), patches(602, 3);
    return Paint(CardSize, [&](float u, float v) {
        float m = marks.Fractal(u * 4.0f, v * 24.0f, 3);
        float p = patches.Fractal(u * 3.0f, v * 3.0f, 3);
        Color c(0.86f, 0.85f, 0.8f);
        c = c * (0.9f + 0.1f * m);
        if (m > 0.45f) c = Color::Lerp(c, Color(0.15f, 0.14f, 0.13f), std::min((m - 0.45f) * 5.0f, 1.0f));
        if (p > 0.35f) c = Color::Lerp(c, Color(0.1f, 0.1f, 0.09f), std::min((p - 0.35f) * 3.0f, 0.85f));
        c.a = 1.0f;
        return c;
    });
}

// The far picture of a pine: a narrow cone of ragged dark tiers on a trunk,
// filling the card from its foot (v = 0) to the tip.
engine::RgbaImage PineFar() {
    engine::RgbaImage image(CardSize, CardSize, Color(0.08f, 0.18f, 0.09f, 0.0f));
    Stroke(image, CardSize * 0.5f, 0.0f, CardSize * 0.5f, CardSize * 0.9f, 9.0f, 3.0f, Color(0.3f, 0.22f, 0.15f, 1.0f));
    for (int tier = 0; tier < 14; ++tier) {
        const float y = CardSize * (0.2f + 0.055f * tier);
        const float half = CardSize * 0.47f * (1.0f - (y / CardSize - 0.2f) / 0.82f) + 6.0f;
        const Color c = Color::Lerp(Color(0.06f, 0.16f, 0.08f, 1.0f), Color(0.17f, 0.32f, 0.15f, 1.0f), tier / 14.0f);
        for (int i = 0; i < 40; ++i) {
            const float t = (i / 39.0f) * 2.0f - 1.0f;
            const float droop = 14.0f * t * t;
            const float jag = 5.0f * TileNoise::Hash01(701, tier, i);
            Stroke(image, CardSize * 0.5f, y + 10.0f, CardSize * 0.5f + t * half, y - droop - jag, 7.0f, 3.0f, c);
        }
    }
    return image;
}

// The far picture of a birch: a white trunk with a few limbs under a loose
// crown of leaf clumps, ragged at its edge and with sky between the clumps,
// so that far off it still reads as a tree and not as a ball on a stick.
engine::RgbaImage BirchFar() {
    engine::RgbaImage image = LeafCard(321, Color(0.28f, 0.43f, 0.14f), Color(0.58f, 0.7f, 0.26f), 0, 1.0f);
    const Color bark(0.88f, 0.87f, 0.82f, 1.0f);
    Stroke(image, CardSize * 0.5f, 0.0f, CardSize * 0.52f, CardSize * 0.86f, 8.0f, 3.0f, bark);
    // Clumps (centre x, y and radius as shares of the card), a tall narrow crown.
    const float clumps[][3] = {{0.50f, 0.82f, 0.15f}, {0.38f, 0.68f, 0.16f}, {0.63f, 0.70f, 0.15f}, {0.46f, 0.56f, 0.17f},
                               {0.66f, 0.52f, 0.13f}, {0.30f, 0.47f, 0.12f}, {0.54f, 0.40f, 0.12f}, {0.40f, 0.33f, 0.09f}};
    for (const auto& k : clumps)
        Stroke(image, CardSize * 0.51f, CardSize * (k[1] - 0.12f), CardSize * k[0], CardSize * k[1], 3.0f, 1.5f, bark);
    int clump = 0;
    for (const auto& k : clumps) {
        for (int i = 0; i < 150; ++i) {
            const float rx = TileNoise::Hash01(331, clump * 1000 + i, 0) * 2.0f - 1.0f;
            const float ry = TileNoise::Hash01(331, clump * 1000 + i, 1) * 2.0f - 1.0f;
            if (rx * rx + ry * ry > 1.0f) continue;
            const float cx = CardSize * (k[0] + rx * k[2]), cy = CardSize * (k[1] + ry * k[2] * 0.85f);
            // Lighter on each clump's top and on the crown's, as the sky lights it.
            const float light = 0.35f + 0.35f * ry + 0.4f * (k[1] - 0.33f) + 0.3f * (TileNoise::Hash01(331, clump * 1000 + i, 2) - 0.5f);
            const Color c = Color::Lerp(Color(0.2f, 0.33f, 0.11f), Color(0.58f, 0.7f, 0.28f), std::clamp(light, 0.0f, 1.0f));
            Leaf(image, cx, cy, 10.0f, 6.0f, TileNoise::Hash01(331, clump * 1000 + i, 3) * 6.283f, c);
        }
        ++clump;
    }
    return image;
}

// Vertical boards with dark gaps and grain, light grey: buildings tint it.
engine::RgbaImage Planks() {
    TileNoise grain(801, 16), boards(802, 8);
    return Paint(CardSize, [&](float u, float v) {
        const float board = u * 8.0f;
        const float inBoard = board - std::floor(board);
        const int index = static_cast<int>(std::floor(board));
        float shade = 0.85f + 0.15f * TileNoise::Hash01(803, index, 0);
        shade *= 0.92f + 0.08f * grain.Fractal(u * 4.0f, v * 16.0f, 2);
        if (inBoard < 0.06f || inBoard > 0.96f) shade *= 0.45f;
        const float weather = 0.9f + 0.1f * boards.Fractal(u * 8.0f, v * 8.0f, 3);
        Color c = Color(0.9f, 0.88f, 0.85f) * (shade * weather);
        c.a = 1.0f;
        return c;
    });
}

// Corrugated sheet: ridges along v, light grey with streaks.
engine::RgbaImage MetalSheet() {
    TileNoise streaks(811, 4);
    return Paint(CardSize, [&](float u, float v) {
        const float ridge = 0.5f + 0.5f * std::sin(u * 2.0f * std::numbers::pi_v<float> * 16.0f);
        float shade = 0.78f + 0.22f * ridge;
        shade *= 0.93f + 0.07f * streaks.Fractal(u * 4.0f, v * 1.0f + u * 0.1f, 3);
        Color c = Color(0.92f, 0.92f, 0.92f) * shade;
        c.a = 1.0f;
        return c;
    });
}

// Painted or rendered surfaces: near white with faint blotches and grime.
engine::RgbaImage Plaster() {
    TileNoise blotches(831, 4), grit(832, 64);
    return Paint(CardSize, [&](float u, float v) {
        float shade = 0.93f + 0.05f * blotches.Fractal(u * 4.0f, v * 4.0f, 4) + 0.02f * grit.At(u * 64.0f, v * 64.0f);
        // Grime gathers low down.
        shade *= 0.94f + 0.06f * std::min(v * 3.0f, 1.0f);
        Color c = Color(1.0f, 1.0f, 1.0f) * shade;
        c.a = 1.0f;
        return c;
    });
}

// Small ripples for the water, as a tiling normal map.
engine::RgbaImage WaterNormals() {
    TileNoise waves(821, 8), chop(822, 16);
    engine::RgbaImage height = Paint(CardSize, [&](float u, float v) {
        const float h = 0.5f + 0.35f * waves.Fractal(u * 8.0f, v * 8.0f, 3) + 0.15f * chop.Fractal(u * 16.0f, v * 16.0f, 2);
        return Color(h, h, h, 1.0f);
    });
    engine::RgbaImage out(CardSize, CardSize);
    for (int y = 0; y < CardSize; ++y)
        for (int x = 0; x < CardSize; ++x) {
            const float gx = Luminance(height, x + 1, y) - Luminance(height, x - 1, y);
            const float gy = Luminance(height, x, y + 1) - Luminance(height, x, y - 1);
            const engine::Vector3 n = engine::Vector3(-gx * 6.0f, -gy * 6.0f, 1.0f).Normalized();
            uint8_t* p = out.Pixel(x, y);
            p[0] = engine::RgbaImage::ToByte(n.x * 0.5f + 0.5f);
            p[1] = engine::RgbaImage::ToByte(n.y * 0.5f + 0.5f);
            p[2] = engine::RgbaImage::ToByte(n.z * 0.5f + 0.5f);
            p[3] = 255;
        }
    return out;
}

} // namespace

std::vector<Recipe> DetailRecipes() {
    return {{"ground_grass_n", [] { return NormalsOf("ground_grass", 1.6f); }},
            {"ground_soil_n", [] { return NormalsOf("ground_soil", 2.5f); }},
            {"ground_rock_n", [] { return NormalsOf("ground_rock", 3.5f); }},
            {"ground_snow_n", [] { return NormalsOf("ground_snow", 1.2f); }},
            {"mud_n", [] { return NormalsOf("mud", 2.0f); }},
            {"rock_n", [] { return NormalsOf("rock", 3.5f); }},
            {"birch_leaves", BirchLeaves},
            {"bush_leaves", BushLeaves},
            {"pine_needles", PineNeedles},
            {"grass_blades", GrassBlades},
            {"birch_bark", BirchBark},
            {"pine_far", PineFar},
            {"birch_far", BirchFar},
            {"planks", Planks},
            {"metal_sheet", MetalSheet},
            {"plaster", Plaster},
            {"water_n", WaterNormals}};
}

} // namespace texgen
