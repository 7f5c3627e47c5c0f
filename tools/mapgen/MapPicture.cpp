// The world map's picture, painted from the terrain the world generator makes:
// a warm, readable top view in the style of a printed trail map.
#include "tools/mapgen/MapPicture.h"

#include "tools/worldgen/Noise.h"
#include "tools/worldgen/ZonePlan.h"

#include "game/core/GroundTypes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>

namespace mapgen {

using engine::Color;
using game::GroundType;
using worldgen::GeneratedWorld;

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Eases from 0 at e0 to 1 at e1. The edges may be given in falling order: Smooth(120, 106, r) is 1
// up to r = 106, 0.5 at 113 and 0 from 120 on. They must differ, or the division breaks down.
float Smooth(float e0, float e1, float x) {
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}
// Does not clamp t, so callers pass a value already in 0..1. The result is opaque whatever alpha
// the inputs have.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}
// Channels may go above 1 here; the picture stays in floats until ToImage.
Color Scale(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1.0f}; }

// There is no default case; a value outside the list falls through to the grey at the end.
Color GroundColor(GroundType t) {
    switch (t) {
    case GroundType::Grass: return {0.50f, 0.66f, 0.33f, 1.0f};
    case GroundType::DirtRoad: return {0.87f, 0.77f, 0.56f, 1.0f};
    case GroundType::Mud: return {0.47f, 0.35f, 0.23f, 1.0f};
    case GroundType::Snow: return {0.95f, 0.96f, 0.99f, 1.0f};
    case GroundType::Rock: return {0.62f, 0.60f, 0.57f, 1.0f};
    case GroundType::Sand: return {0.88f, 0.80f, 0.57f, 1.0f};
    }
    return {0.5f, 0.5f, 0.5f, 1.0f};
}

// A float picture with the world's metres as its frame.
class Canvas {
public:
    // One operand is widened before the multiplication, so a large picture does not overflow int.
    Canvas(int w, int h, float ppm) : width(w), height(h), ppm(ppm), pixels(static_cast<size_t>(w) * h) {}
    Color& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    // Paints over the pixels an oriented box (world metres) may touch; the
    // shader gets the point in the box's own frame and gives a colour and a coverage.
    void Stamp(float cx, float cz, float yawDeg, float halfX, float halfZ,
               const std::function<bool(float, float, Color&, float&)>& shader) {
        const float a = yawDeg * std::numbers::pi_v<float> / 180.0f;
        // The box's own axes in world X and Z: r points along its u, f along its v. At yaw 0 they
        // are +X and +Z; at yaw 90 v points along +X and u along -Z.
        const float rx = std::cos(a), rz = -std::sin(a), fx = std::sin(a), fz = std::cos(a);
        // Half the box's diagonal covers it at any yaw, and two extra pixels leave room for the
        // soft edge. Shapes may therefore bulge somewhat past the half sizes they pass in.
        const float reach = std::hypot(halfX, halfZ) + 2.0f / ppm;
        // Clipped to the canvas. For a box well outside it the first index ends up past the last,
        // and the loops do nothing.
        const int x0 = std::max(0, static_cast<int>((cx - reach) * ppm)), x1 = std::min(width - 1, static_cast<int>((cx + reach) * ppm));
        const int y0 = std::max(0, static_cast<int>((cz - reach) * ppm)), y1 = std::min(height - 1, static_cast<int>((cz + reach) * ppm));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // Measured from the pixel's centre, then projected on the two axes to get the
                // point in the box's frame.
                const float dx = (x + 0.5f) / ppm - cx, dz = (y + 0.5f) / ppm - cz;
                const float u = dx * rx + dz * rz, v = dx * fx + dz * fz;
                Color c;
                float cover = 0.0f;
                if (!shader(u, v, c, cover) || cover <= 0.0f) continue;
                Color& p = At(x, y);
                // Blends over what is already there, so the order of the Stamp calls decides what
                // lies on top.
                p = Mix(p, c, Clamp01(cover));
            }
    }
    // Coverage of a distance (metres, negative inside) with a one-pixel soft edge.
    float Cover(float d) const { return Clamp01(0.5f - d * ppm); }

    // Rows keep their order, so row 0 is the lowest Z, and every pixel becomes opaque.
    engine::RgbaImage ToImage() const {
        engine::RgbaImage image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Color& c = pixels[static_cast<size_t>(y) * width + x];
                uint8_t* p = image.Pixel(x, y);
                p[0] = engine::RgbaImage::ToByte(c.r);
                p[1] = engine::RgbaImage::ToByte(c.g);
                p[2] = engine::RgbaImage::ToByte(c.b);
                p[3] = 255;
            }
        return image;
    }

    int width, height;
    float ppm;

private:
    std::vector<Color> pixels;
};

// Signed distance to a box with half sizes hx and hz. The hypot term counts outside, the min term
// inside: for a 3 by 2 box, u = 5, v = 0 gives 2, and the centre gives -2. Rounding by r cuts the
// corners without growing the box, so r should not exceed the smaller half size.
float BoxDistance(float u, float v, float hx, float hz, float r = 0.0f) {
    const float qx = std::fabs(u) - hx + r, qz = std::fabs(v) - hz + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qz, 0.0f)) + std::min(std::max(qx, qz), 0.0f) - r;
}

// The farms' crop parcels: long strips in a few colours, turned to the
// lie of the land around the farm or village they belong to.
struct FieldSite {
    // Centre and the near and far limits of the parcels, in metres. The angle is in radians,
    // unlike the yaw Stamp takes.
    float x, z, inner, outer, angle;
};

std::vector<FieldSite> FieldSites() {
    std::vector<FieldSite> sites;
    for (const auto& zone : worldgen::ZonePlan::Zones()) {
        if (zone.id == "loc_farm") sites.push_back({zone.x, zone.z, 26.0f, 120.0f, 0.35f});
        if (zone.id == "loc_village") sites.push_back({zone.x, zone.z, 34.0f, 95.0f, -0.25f});
        if (zone.id == "loc_sawmill") sites.push_back({zone.x, zone.z, 30.0f, 60.0f, 0.6f});
    }
    return sites;
}

} // namespace

// Works in passes: the first loop gives every pixel its ground or water colour, then the stamps go
// on from the lowest things to the highest, and the darkened border comes last. The ground samples
// are looked up with the height field's origin and cell size, so both grids must line up.
engine::RgbaImage PaintWorldMap(const GeneratedWorld& world, float ppm) {
    const engine::HeightfieldData& h = world.worldHeights;
    const engine::SurfaceMap& ground = world.worldGround;
    const float water = world.layout.waterLevel;
    const int width = static_cast<int>(std::lround(h.Width() * ppm));
    const int height = static_cast<int>(std::lround(h.Length() * ppm));
    Canvas canvas(width, height, ppm);
    worldgen::Noise noise(world.layout.settings.seed ^ 0x3A9);
    const std::vector<FieldSite> fields = FieldSites();
    const float cell = h.cellSize;
    const float e = 0.6f;

    // Light from the upper left, as maps are read.
    const float lx = -0.55f, ly = 0.72f, lz = 0.42f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float wx = h.origin.x + (x + 0.5f) / ppm, wz = h.origin.z + (y + 0.5f) / ppm;
            const float hc = h.SampleHeight(wx, wz);
            // Slope as rise over run, taken across 1.2 m centred on the pixel.
            const float gx = (h.SampleHeight(wx + e, wz) - h.SampleHeight(wx - e, wz)) / (2.0f * e);
            const float gz = (h.SampleHeight(wx, wz + e) - h.SampleHeight(wx, wz - e)) / (2.0f * e);
            const float n = std::sqrt(gx * gx + 1.0f + gz * gz);
            // The ground's normal is (-gx, 1, -gz) / n; this is its dot product with the light.
            const float lambert = (-gx * lx + ly - gz * lz) / n;
            const float flat = ly;
            // Level ground gives exactly ly and so a shade of 1, leaving its colour alone. A slope
            // of 0.5 rising toward +X faces the light and gets about 1.23; the same slope falling
            // gets about 0.57. The clamp stops cliffs from going black or burning out.
            const float shade = std::clamp(1.0f + 1.35f * (lambert - flat), 0.55f, 1.3f);

            // Ground colours blended between the four samples around, so edges are soft.
            const float fx = std::clamp((wx - h.origin.x) / cell, 0.0f, static_cast<float>(ground.samplesX - 1));
            const float fz = std::clamp((wz - h.origin.z) / cell, 0.0f, static_cast<float>(ground.samplesZ - 1));
            // Stops one short of the last sample so that sx + 1 and sz + 1 stay inside the grid.
            // On the far edge tx becomes 1 and the last sample gets the full weight. The grid
            // needs at least two samples each way.
            const int sx = std::min(static_cast<int>(fx), ground.samplesX - 2), sz = std::min(static_cast<int>(fz), ground.samplesZ - 2);
            const float tx = fx - sx, tz = fz - sz;
            auto colourAt = [&](int ix, int iz) { return GroundColor(static_cast<GroundType>(ground.At(ix, iz))); };
            auto roadAt = [&](int ix, int iz) { return ground.At(ix, iz) == static_cast<uint8_t>(GroundType::DirtRoad) ? 1.0f : 0.0f; };
            Color c = Mix(Mix(colourAt(sx, sz), colourAt(sx + 1, sz), tx), Mix(colourAt(sx, sz + 1), colourAt(sx + 1, sz + 1), tx), tz);
            // How much of the blend is dirt road, from 0 to 1, with the same weights as the
            // colour. Halfway between a road sample and a grass one it is 0.5, which is what the
            // verges and contours below test against.
            const float road = (roadAt(sx, sz) * (1 - tx) + roadAt(sx + 1, sz) * tx) * (1 - tz) +
                               (roadAt(sx, sz + 1) * (1 - tx) + roadAt(sx + 1, sz + 1) * tx) * tz;
            // A yes or no taken from the nearest sample, unlike the blended colour.
            const bool grassy = ground.At(std::lround(fx), std::lround(fz)) == static_cast<uint8_t>(GroundType::Grass);

            // Meadows vary in tone; higher ground dries toward olive.
            const float meadow = static_cast<float>(noise.Fractal(wx / 70.0, wz / 70.0, 3));
            // Height within the world's range, 0 to 1. The floor of 1 m keeps a nearly flat world
            // from dividing by zero.
            const float relief = (hc - h.minHeight) / std::max(1.0f, h.maxHeight - h.minHeight);
            if (grassy) {
                c = Mix(c, Color{0.40f, 0.58f, 0.27f, 1}, Clamp01(0.5f + 0.6f * meadow) * 0.6f);
                // Starts to show at a relief of about 0.27 and reaches a little over half strength
                // at the top.
                c = Mix(c, Color{0.64f, 0.66f, 0.40f, 1}, Clamp01(relief * 1.3f - 0.35f) * 0.55f);
            }

            // Crop fields around the farms.
            if (grassy && road < 0.05f) {
                for (const FieldSite& f : fields) {
                    const float dx = wx - f.x, dz = wz - f.z;
                    // An irregular spread of parcels, not a ring.
                    const float r = std::hypot(dx, dz) * (1.0f + 0.35f * static_cast<float>(noise.Gradient(wx / 45.0, wz / 45.0)));
                    if (r < f.inner || r > f.outer) continue;
                    const float ca = std::cos(f.angle), sa = std::sin(f.angle);
                    const float u = dx * ca - dz * sa, v = dx * sa + dz * ca;
                    // Parcels are 34 m by 22 m. Rounding down, not toward zero, keeps the ones on
                    // either side of the farm apart: u = -10 belongs to parcel -1, not 0.
                    const int pu = static_cast<int>(std::floor(u / 34.0f)), pv = static_cast<int>(std::floor(v / 22.0f));
                    // Hashed from the parcel's indices alone, so all its pixels agree on one crop.
                    const uint64_t pick = worldgen::Noise::Hash(7, pu, pv) % 5;
                    if (pick == 4) continue; // a fallow parcel stays meadow
                    static const Color crops[4] = {{0.88f, 0.78f, 0.42f, 1}, {0.66f, 0.76f, 0.36f, 1},
                                                   {0.70f, 0.54f, 0.35f, 1}, {0.80f, 0.82f, 0.45f, 1}};
                    Color crop = crops[pick];
                    // Crop rows repeat every 2.2 m, along one axis or the other depending on the
                    // crop. The value runs from 1.1 at the start of a row to 0 at its middle, and
                    // the next line turns it into a slight change of brightness.
                    const float row = std::fabs(std::fmod(std::fabs(pick % 2 ? u : v), 2.2f) - 1.1f);
                    crop = Scale(crop, 0.92f + 0.1f * Smooth(0.2f, 0.8f, row));
                    // Negative inside the parcel once it is drawn in by 1.2 m on each side, which
                    // leaves a 2.4 m strip of meadow between neighbours. At u = 33 this is 16 - 17
                    // + 1.2 = 0.2, already in the strip.
                    const float edgeU = std::fabs(u - (pu + 0.5f) * 34.0f) - 17.0f + 1.2f;
                    const float edgeV = std::fabs(v - (pv + 0.5f) * 22.0f) - 11.0f + 1.2f;
                    const float inside = Clamp01(-std::max(edgeU, edgeV) * ppm * 0.7f);
                    // Fades the parcels out over the last 14 m before the outer limit and in over
                    // the first 6 m past the inner one.
                    const float fade = Smooth(f.outer, f.outer - 14.0f, r) * Smooth(f.inner, f.inner + 6.0f, r);
                    c = Mix(c, crop, inside * fade);
                }
            }

            // Tracks: a lighter bed with darker verges.
            if (road > 0.0f) {
                // Strongest where the road weight is about 0.5 to 0.55, and gone below 0.15 and
                // above 0.9, so it follows both sides of the track and leaves the middle to the
                // lighter bed.
                const float verge = Smooth(0.15f, 0.5f, road) * (1.0f - Smooth(0.55f, 0.9f, road));
                c = Mix(c, Color{0.58f, 0.47f, 0.31f, 1}, verge * 0.8f);
                c = Mix(c, Color{0.92f, 0.84f, 0.64f, 1}, Smooth(0.7f, 1.0f, road) * 0.7f);
            }

            // Relief shading goes on after all ground colours, so fields and tracks are lit alike.
            // Water below replaces the colour outright and stays unshaded.
            c = Scale(c, shade * (0.96f + 0.08f * relief));

            // Contours every 5 m, every fifth one stronger.
            const float gradient = std::max(0.02f, std::hypot(gx, gz));
            const float interval = 5.0f;
            // Metres of height to the nearest contour level.
            const float off = std::fabs(hc / interval - std::round(hc / interval)) * interval;
            // Dividing by the slope turns height into distance along the ground, so lines keep
            // about the same width on steep and gentle land. At 10.1 m, slope 0.5 and 2 pixels per
            // metre, 0.1 m of height is 0.2 m of ground, or 0.4 pixels.
            const float px = off / gradient * ppm;
            // Levels at multiples of 25 m, zero included.
            const bool major = static_cast<int>(std::lround(hc / interval)) % 5 == 0;
            if (hc >= water && road < 0.5f) {
                const float line = Clamp01((major ? 1.1f : 0.7f) - px);
                c = Mix(c, Scale(c, 0.72f), line * (major ? 0.85f : 0.55f));
            }

            // Water: deep blue to a light shallow band and a foam line at the shore; sand on the bank.
            if (hc < water) {
                const float depth = water - hc;
                Color deep{0.18f, 0.42f, 0.70f, 1}, shallow{0.38f, 0.68f, 0.84f, 1};
                Color wc = Mix(shallow, deep, Smooth(0.0f, 1.6f, depth));
                // The differing divisors stretch the ripples along X.
                const float ripple = static_cast<float>(noise.Gradient(wx / 6.0, wz / 2.5));
                wc = Scale(wc, 1.0f + 0.04f * ripple);
                // Foam is full at the waterline and gone at 0.18 m of depth.
                wc = Mix(wc, Color{0.80f, 0.92f, 0.96f, 1}, 1.0f - Smooth(0.0f, 0.18f, depth));
                c = wc;
            } else if (hc < water + 0.35f) {
                c = Mix(c, Color{0.86f, 0.80f, 0.60f, 1}, 1.0f - Smooth(water, water + 0.35f, hc));
            }
            canvas.At(x, y) = c;
        }
    }

    // Mud and snow patches, softly.
    for (const worldgen::ChunkLayout& chunk : world.layout.chunks)
        for (const worldgen::MudPatch& p : chunk.mudPatches) {
            const bool snow = p.kind == "Snow";
            const Color tone = snow ? Color{0.93f, 0.95f, 1.0f, 1} : Color{0.42f, 0.30f, 0.19f, 1};
            canvas.Stamp(p.position.x, p.position.z, p.yaw, p.size.x * 0.5f, p.size.y * 0.5f,
                         [&](float u, float v, Color& c, float& cover) {
                             // A radius just under half the shorter side makes the patch's ends
                             // almost fully round.
                             const float d = BoxDistance(u, v, p.size.x * 0.5f, p.size.y * 0.5f, std::min(p.size.x, p.size.y) * 0.49f);
                             // Pushes the outline in and out in proportion to the patch's size.
                             // Adding the patch's position to the noise coordinates gives each
                             // place its own outline.
                             const float wob = 0.18f * std::min(p.size.x, p.size.y) *
                                               static_cast<float>(noise.Fractal((p.position.x + u) / 5.0, (p.position.z + v) / 5.0, 2));
                             // Builds up over 3 m inward from the edge, so a narrow patch never
                             // reaches full strength: 1.5 m in, mud covers 0.225.
                             cover = Clamp01(-(d + wob) / 3.0f) * (snow ? 0.8f : 0.45f);
                             c = snow ? tone : Mix(tone, Color{0.30f, 0.22f, 0.15f, 1}, Clamp01(-(d + wob) / 6.0f));
                             return true;
                         });
        }

    // The base's yard and its car pads.
    const worldgen::StartBase& base = world.layout.startBase;
    canvas.Stamp(base.center.x, base.center.z, 0.0f, base.size.x * 0.5f + 1, base.size.y * 0.5f + 1,
                 [&](float u, float v, Color& c, float& cover) {
                     const float d = BoxDistance(u, v, base.size.x * 0.5f, base.size.y * 0.5f, 3.0f);
                     cover = canvas.Cover(d) * 0.85f;
                     // A darker rim 1.2 m wide runs around the yard.
                     c = d > -1.2f ? Color{0.48f, 0.44f, 0.40f, 1} : Color{0.74f, 0.72f, 0.67f, 1};
                     return true;
                 });
    for (const worldgen::CarPad& pad : base.carPads)
        canvas.Stamp(pad.position.x, pad.position.z, pad.yaw, pad.size.x * 0.5f, pad.size.y * 0.5f,
                     [&](float u, float v, Color& c, float& cover) {
                         const float d = BoxDistance(u, v, pad.size.x * 0.5f, pad.size.y * 0.5f, 0.4f);
                         // Turns the filled shape into an outline: the coverage is centred on the
                         // half metre just inside the pad's edge, and the yard shows through the
                         // middle.
                         cover = canvas.Cover(std::fabs(d + 0.25f) - 0.25f);
                         c = {0.98f, 0.84f, 0.22f, 1};
                         return true;
                     });

    // Rocks, then trees (shadow first), then the buildings on top.
    const float sdx = 1.2f, sdz = -1.2f; // shadows fall away from the light
    for (const worldgen::ChunkLayout& chunk : world.layout.chunks) {
        for (const worldgen::PlacedObject& r : chunk.rocks) {
            const float radius = (r.kind == "Boulder" ? 1.3f : 1.0f) * r.scale;
            canvas.Stamp(r.position.x, r.position.z, r.yaw, radius, radius, [&](float u, float v, Color& c, float& cover) {
                // Scaling v flattens the circle into an ellipse, shorter along v by a factor of
                // 1.2.
                const float d = std::hypot(u, v * 1.2f) - radius;
                cover = canvas.Cover(d);
                c = Mix(Color{0.50f, 0.49f, 0.47f, 1}, Color{0.80f, 0.79f, 0.76f, 1}, Clamp01(0.5f - (u - v) / (2.0f * radius)));
                return true;
            });
        }
        // All of the chunk's shadows go down before any of its crowns, so a tree does not darken
        // the crown of a neighbour in the same chunk.
        for (const worldgen::PlacedObject& t : chunk.trees) {
            const bool pine = t.kind == "Pine";
            // The crown loop below uses the same formula; change both together, or shadows and
            // crowns no longer match in size. The floor keeps saplings visible.
            const float radius = (pine ? 2.0f : 2.5f) * std::max(0.6f, t.scale);
            canvas.Stamp(t.position.x + sdx * radius, t.position.z + sdz * radius, 0.0f, radius, radius,
                         [&](float u, float v, Color& c, float& cover) {
                             cover = canvas.Cover(std::hypot(u, v) - radius) * 0.35f;
                             c = {0.10f, 0.16f, 0.08f, 1};
                             return true;
                         });
        }
        for (const worldgen::PlacedObject& t : chunk.trees) {
            const bool pine = t.kind == "Pine";
            const float radius = (pine ? 2.0f : 2.5f) * std::max(0.6f, t.scale);
            const Color dark = pine ? Color{0.12f, 0.30f, 0.17f, 1} : Color{0.24f, 0.44f, 0.17f, 1};
            const Color light = pine ? Color{0.26f, 0.50f, 0.30f, 1} : Color{0.50f, 0.68f, 0.28f, 1};
            canvas.Stamp(t.position.x, t.position.z, 0.0f, radius, radius, [&](float u, float v, Color& c, float& cover) {
                // Broad-leaved crowns get five bulges of up to 0.18 of the radius, with the tree's
                // yaw turning the pattern. Pines stay round. The bulges still fit in the area
                // Stamp visits.
                const float lobe = pine ? 0.0f : 0.18f * radius * std::sin(5.0f * std::atan2(v, u) + t.yaw);
                const float d = std::hypot(u, v) - radius - lobe;
                cover = canvas.Cover(d);
                const float lit = Clamp01(0.5f + (-u + v) / (2.2f * radius));
                // Squaring keeps more of the crown in the dark tone, with the light one held to
                // the side facing the light.
                c = Mix(dark, light, lit * lit);
                return true;
            });
        }
    }
    // A loop of its own, so that buildings also cover trees from chunks painted later in the loop
    // above.
    for (const worldgen::ChunkLayout& chunk : world.layout.chunks) {
        for (const worldgen::PlacedObject& p : chunk.props) {
            // At least 0.4 m each way, so thin things such as fences do not vanish: one 0.1 m
            // thick is drawn 0.8 m wide.
            const float hx = std::max(0.4f, p.collider.size.x * 0.5f * p.scale);
            const float hz = std::max(0.4f, p.collider.size.z * 0.5f * p.scale);
            const bool building = p.kind == "House" || p.kind == "Barn" || p.kind == "Shed";
            if (p.kind == "WaterTower") {
                // Drawn as a disc that takes in the longer side, so its yaw does not matter.
                const float r = std::max(hx, hz);
                canvas.Stamp(p.position.x + 2.0f, p.position.z - 2.0f, 0, r, r, [&](float u, float v, Color& c, float& cover) {
                    cover = canvas.Cover(std::hypot(u, v) - r) * 0.4f;
                    c = {0.1f, 0.1f, 0.1f, 1};
                    return true;
                });
                canvas.Stamp(p.position.x, p.position.z, 0, r, r, [&](float u, float v, Color& c, float& cover) {
                    const float d = std::hypot(u, v) - r;
                    cover = canvas.Cover(d);
                    c = d > -0.6f ? Color{0.30f, 0.28f, 0.27f, 1} : Mix(Color{0.55f, 0.58f, 0.62f, 1}, Color{0.80f, 0.82f, 0.85f, 1}, Clamp01(0.5f - (u - v) / (2 * r)));
                    return true;
                });
                continue;
            }
            if (!building) {
                const Color tone = p.kind == "Fence" ? Color{0.45f, 0.32f, 0.20f, 1} : Color{0.62f, 0.45f, 0.28f, 1};
                canvas.Stamp(p.position.x, p.position.z, p.yaw, hx, hz, [&](float u, float v, Color& c, float& cover) {
                    cover = canvas.Cover(BoxDistance(u, v, hx, hz)) * 0.9f;
                    c = tone;
                    return true;
                });
                continue;
            }
            const float shadow = p.kind == "Barn" ? 3.5f : 2.0f;
            // The extra metre leaves room for the soft edge, which reaches 0.6 m beyond the
            // building's outline.
            canvas.Stamp(p.position.x + shadow, p.position.z - shadow, p.yaw, hx + 1, hz + 1, [&](float u, float v, Color& c, float& cover) {
                cover = Clamp01(-BoxDistance(u, v, hx, hz, 0.5f) / 1.2f + 0.5f) * 0.45f;
                c = {0.08f, 0.09f, 0.06f, 1};
                return true;
            });
            const Color roof = p.kind == "House" ? Color{0.76f, 0.33f, 0.24f, 1}
                               : p.kind == "Barn" ? Color{0.60f, 0.24f, 0.18f, 1}
                                                  : Color{0.56f, 0.58f, 0.60f, 1};
            // The ridge follows the longer side, and side below is the signed distance from it.
            const bool ridgeAlongX = hx >= hz;
            canvas.Stamp(p.position.x, p.position.z, p.yaw, hx, hz, [&](float u, float v, Color& c, float& cover) {
                const float d = BoxDistance(u, v, hx, hz);
                cover = canvas.Cover(d);
                const float side = ridgeAlongX ? v : u;
                // The roof's two slopes: the one facing the light is brighter.
                c = Scale(roof, side > 0.0f ? 1.12f : 0.78f);
                // The later tests win: the ridge line overrides the slopes, and the dark eaves
                // override both, so the ridge stops short of the walls.
                if (std::fabs(side) < 0.25f) c = Scale(roof, 1.3f);
                if (d > -0.35f) c = Scale(roof, 0.55f);
                return true;
            });
        }
    }

    // A soft darkening toward the edges of the sheet.
    engine::RgbaImage image = canvas.ToImage();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Distance in metres to the nearest border; the outermost pixels get 0.
            const float ex = std::min(x, width - 1 - x) / ppm, ez = std::min(y, height - 1 - y) / ppm;
            // From 0.82 at the border to 1 from 24 m inward. It never exceeds 1, so the scaled
            // bytes cannot overflow.
            const float k = 0.82f + 0.18f * Smooth(0.0f, 24.0f, std::min(ex, ez));
            uint8_t* p = image.Pixel(x, y);
            for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(std::lround(p[i] * k));
        }
    return image;
}

// Builds the JSON by hand, with sprites in the order given. An empty list still gives valid JSON.
std::string SpriteSheetJson(const std::string& texture, const std::vector<SheetSprite>& sprites) {
    std::ostringstream out;
    out << "{\n    \"texture\": \"" << texture << "\",\n    \"sprites\": [\n";
    for (size_t i = 0; i < sprites.size(); ++i) {
        const SheetSprite& s = sprites[i];
        out << "        { \"name\": \"" << s.name << "\", \"rect\": { \"x\": " << s.x << ", \"y\": " << s.y
            << ", \"width\": " << s.width << ", \"height\": " << s.height << " }";
        // Without a border the key is left out altogether; otherwise one width serves all four
        // sides.
        if (s.border > 0)
            out << ", \"border\": { \"x\": " << s.border << ", \"y\": " << s.border << ", \"z\": " << s.border
                << ", \"w\": " << s.border << " }";
        // No comma after the last sprite, as JSON does not allow one.
        out << " }" << (i + 1 < sprites.size() ? "," : "") << "\n";
    }
    out << "    ]\n}\n";
    return out.str();
}

} // namespace mapgen
