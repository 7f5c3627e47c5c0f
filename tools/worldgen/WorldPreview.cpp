/*
 * Paints the generated world as a map, one pixel per height sample, with image y following the Z
 * index. Render shades the terrain first, then lays patches, trees, rocks, props, car pads and the
 * chunk grid over it, so the drawing order decides what stays visible. Objects go through
 * FillRect, which converts metres to pixels, and all drawing ends in Put, which clips and blends.
 */
#include "tools/worldgen/WorldPreview.h"

#include "game/core/GroundTypes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace worldgen {

using engine::Color;
using game::GroundType;
using engine::RgbaImage;

namespace {

Color GroundColor(GroundType t) {
    switch (t) {
    case GroundType::Grass: return {0.36f, 0.55f, 0.25f, 1.0f};
    case GroundType::DirtRoad: return {0.72f, 0.60f, 0.42f, 1.0f};
    case GroundType::Mud: return {0.40f, 0.28f, 0.17f, 1.0f};
    case GroundType::Snow: return {0.95f, 0.96f, 0.98f, 1.0f};
    case GroundType::Rock: return {0.52f, 0.50f, 0.48f, 1.0f};
    case GroundType::Sand: return {0.86f, 0.80f, 0.58f, 1.0f};
    }
    // Reached when the ground map holds a value outside the cases above; magenta makes it stand
    // out.
    return {1.0f, 0.0f, 1.0f, 1.0f};
}

// Ignores pixels outside the image, so callers may draw past the edges. Black at alpha 0.25 turns
// a channel of 200 into about 150.
void Put(RgbaImage& image, int x, int y, Color c, float alpha = 1.0f) {
    if (!image.Contains(x, y)) return;
    uint8_t* p = image.Pixel(x, y);
    const float src[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k) p[k] = RgbaImage::ToByte(p[k] / 255.0f * (1.0f - alpha) + src[k] * alpha);
    p[3] = 255;
}

// Fills an oriented rectangle given in world metres.
void FillRect(RgbaImage& image, float cell, engine::Vector3 centre, float yaw, float sizeX, float sizeZ, Color c,
              float alpha = 1.0f) {
    double a = yaw * std::numbers::pi / 180.0;
    // The rectangle's own X and Z axes on the ground: a yaw of 90 points its Z along world +X and
    // its X along world -Z.
    double rx = std::cos(a), rz = -std::sin(a), fx = std::sin(a), fz = std::cos(a);
    // Half the diagonal covers the rectangle at whatever yaw; the extra cell allows for rounding.
    double reach = 0.5 * std::hypot(sizeX, sizeZ) + cell;
    for (int y = static_cast<int>((centre.z - reach) / cell); y <= static_cast<int>((centre.z + reach) / cell); ++y) {
        for (int x = static_cast<int>((centre.x - reach) / cell); x <= static_cast<int>((centre.x + reach) / cell); ++x) {
            double dx = x * cell - centre.x, dz = y * cell - centre.z;
            // Half a cell is added on each side so that an unturned object thinner than a cell
            // still hits at least one sample.
            if (std::abs(dx * rx + dz * rz) <= 0.5 * sizeX + 0.5 * cell &&
                std::abs(dx * fx + dz * fz) <= 0.5 * sizeZ + 0.5 * cell)
                Put(image, x, y, c, alpha);
        }
    }
}

} // namespace

RgbaImage WorldPreview::Render(const GeneratedWorld& world) {
    const engine::HeightfieldData& h = world.worldHeights;
    const float cell = h.cellSize;
    const float water = world.layout.waterLevel;
    RgbaImage image(h.samplesX, h.samplesZ, Color::Black());

    // Light from the upper left (-X, +Z), high in the sky.
    const double lx = -0.5, ly = 0.75, lz = 0.45;
    for (int z = 0; z < h.samplesZ; ++z) {
        for (int x = 0; x < h.samplesX; ++x) {
            // At the borders the missing neighbour is replaced by the sample itself, and the
            // divisor shrinks from two cells to one. The field needs at least two samples along
            // both axes.
            int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, h.samplesX - 1);
            int z0 = std::max(z - 1, 0), z1 = std::min(z + 1, h.samplesZ - 1);
            double gx = (h.At(x1, z) - h.At(x0, z)) / ((x1 - x0) * cell);
            double gz = (h.At(x, z1) - h.At(x, z0)) / ((z1 - z0) * cell);
            double n = std::sqrt(gx * gx + 1.0 + gz * gz);
            // Dot product of the surface normal (-gx, 1, -gz) / n with the light. Flat ground gets
            // 0.75, and slopes turned away from the light stop at 0.
            double light = std::clamp((-gx * lx + ly - gz * lz) / n, 0.0, 1.0);
            // The minimum span of 1 m avoids dividing by zero in a flat world.
            double height = (h.At(x, z) - h.minHeight) / std::max(1.0f, h.maxHeight - h.minHeight);
            // Higher ground is drawn brighter: flat ground gets about 0.80 at the lowest point and
            // 1.08 at the highest.
            auto shade = static_cast<float>((0.3 + 0.85 * light) * (0.85 + 0.3 * height));
            Color c = GroundColor(static_cast<GroundType>(world.worldGround.At(x, z)));
            if (h.At(x, z) < water) {
                // Water darkens down to 1.6 m and then stays the same; at 0.8 m depth is 0.5,
                // giving {0.15, 0.375, 0.70}.
                float depth = std::min(1.0f, (water - h.At(x, z)) / 1.6f);
                c = {0.20f - 0.1f * depth, 0.45f - 0.15f * depth, 0.75f - 0.1f * depth, 1.0f};
                shade = 1.0f;
            }
            Put(image, x, z, {c.r * shade, c.g * shade, c.b * shade, 1.0f});
        }
    }

    for (const ChunkLayout& chunk : world.layout.chunks) {
        // Patches come first and at low alpha, so the shaded ground shows through and trees and
        // rocks lie on top.
        for (const MudPatch& p : chunk.mudPatches)
            FillRect(image, cell, p.position, p.yaw, p.size.x, p.size.y,
                     p.kind == "Snow" ? Color{0.85f, 0.92f, 1.0f, 1.0f} : Color{0.30f, 0.20f, 0.12f, 1.0f}, 0.35f);
        for (const PlacedObject& t : chunk.trees) {
            Color dark = t.kind == "Pine" ? Color{0.07f, 0.24f, 0.12f, 1.0f} : Color{0.20f, 0.40f, 0.15f, 1.0f};
            FillRect(image, cell, t.position, 45.0f, 3.0f * t.scale, 3.0f * t.scale, dark, 0.85f);
        }
        for (const PlacedObject& r : chunk.rocks) {
            float size = r.kind == "Boulder" ? 2.5f * r.scale : 2.6f * r.scale;
            FillRect(image, cell, r.position, r.yaw, size, size, {0.35f, 0.34f, 0.33f, 1.0f});
        }
        // Props use their collider's footprint, widened to at least 1.2 m so that thin ones can be
        // seen.
        for (const PlacedObject& p : chunk.props)
            FillRect(image, cell, p.position, p.yaw, std::max(p.collider.size.x, 1.2f), std::max(p.collider.size.z, 1.2f),
                     {0.55f, 0.18f, 0.12f, 1.0f});
    }
    for (const CarPad& pad : world.layout.startBase.carPads)
        FillRect(image, cell, pad.position, pad.yaw, pad.size.x, pad.size.y, {0.95f, 0.80f, 0.15f, 1.0f});

    // The chunk grid, faintly.
    const int step = world.layout.settings.CellsPerChunk();
    // Drawn last so that nothing hides the grid. Lines fall on sample 0 and each multiple of step,
    // the samples where chunks meet.
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (x % step == 0 || y % step == 0) Put(image, x, y, Color::Black(), 0.25f);
    return image;
}

} // namespace worldgen
