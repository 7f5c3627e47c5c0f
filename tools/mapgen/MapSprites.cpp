// The map's own sprites, painted from signed distance shapes: soft fog clouds
// over each locked region band, a frame for the region outlines, and the
// icons as round badges (white, so the map can tint them) with a dark glyph.
#include "tools/mapgen/MapPicture.h"

#include "tools/common/Sdf.h"
#include "tools/common/SpriteLayer.h"
#include "tools/worldgen/Noise.h"
#include "tools/worldgen/ZonePlan.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace mapgen {

namespace {

using engine::Color;
using tools::sdf::Box;
using tools::sdf::Circle;
using tools::sdf::Cut;
using tools::sdf::Segment;
using tools::sdf::Union;

constexpr int AtlasSize = 1024;
// Pixels of fog for a metre of the world: clouds are soft, few pixels do.
constexpr float FogPixelsPerMetre = 0.5f;
// Metres the fog reaches past its band's edges, where it thins out.
constexpr float FogMargin = 20.0f;

using tools::sprite::Clamp01;
using tools::sprite::Cover;
using tools::sprite::Layer;
using tools::sprite::Over;

const Color Ink(0.16f, 0.17f, 0.19f, 1.0f);
const Color White(1, 1, 1, 1);

// A white badge (the part the map tints) with a soft inner shade and the glyph in ink.
Layer Badge(const std::function<float(float, float)>& glyph) {
    Layer l(128, 128);
    const auto disc = [](float x, float y) { return Circle(x, y, 46.0f); };
    l.Fill(disc, [](float, float y) {
        const float t = Clamp01(0.5f - y / 110.0f);
        return Color(1.0f - 0.12f * t, 1.0f - 0.12f * t, 1.0f - 0.12f * t, 1.0f);
    });
    l.Fill([](float x, float y) { return std::fabs(Circle(x, y, 42.0f)) - 1.2f; }, Color(0.8f, 0.8f, 0.8f, 0.6f));
    l.Fill(glyph, Ink);
    return l;
}

// Signed distance to a closed polygon (any simple polygon, corners in order).
float Polygon(float x, float y, std::initializer_list<std::pair<float, float>> corners) {
    const std::vector<std::pair<float, float>> v(corners);
    float d = 1e9f, sign = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const float ex = v[j].first - v[i].first, ey = v[j].second - v[i].second;
        const float wx = x - v[i].first, wy = y - v[i].second;
        const float t = std::clamp((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-6f), 0.0f, 1.0f);
        d = std::min(d, std::hypot(wx - ex * t, wy - ey * t));
        const bool a = y >= v[i].second, b = y < v[j].second, c = ex * wy > ey * wx;
        if ((a && b && c) || (!a && !b && !c)) sign = -sign;
    }
    return sign * d;
}

float Exclamation(float x, float y) { return Union(Segment(x, y, 0, 8, 0, 26, 6.5f), Circle(x, y + 20, 7)); }

float FuelPump(float x, float y) {
    float body = Box(x + 6, y + 2, 14, 22, 3);
    body = Cut(body, Box(x + 6, y - 10, 8, 6, 1.5f));
    const float hose = Union(Segment(x, y, 8, 10, 22, 10, 3), Segment(x, y, 22, 10, 22, -16, 3));
    return Union(body, Union(hose, Box(x + 6, y + 26, 18, 3)));
}

float Droplet(float x, float y) {
    const float round = Circle(x, y + 8, 17);
    // The point: a wedge above the round part.
    const float k = 0.62f;
    const float wedge = std::max(std::fabs(x) * std::cos(k) + (y - 26) * std::sin(k), -(y + 8));
    return Union(round, std::max(wedge, y - 30));
}

float CarTop(float x, float y) {
    float body = Box(x, y, 15, 27, 7);
    body = Cut(body, Box(x, y - 8, 10, 5, 2));
    body = Cut(body, Box(x, y + 13, 10, 4, 2));
    const float wheels = Union(Union(Box(x - 17, y - 15, 3, 6, 1.5f), Box(x + 17, y - 15, 3, 6, 1.5f)),
                               Union(Box(x - 17, y + 15, 3, 6, 1.5f), Box(x + 17, y + 15, 3, 6, 1.5f)));
    return Union(body, wheels);
}

float Crate(float x, float y) {
    const float frame = std::fabs(Box(x, y, 22, 22, 2)) - 3.5f;
    return Union(frame, Union(Segment(x, y, -19, -19, 19, 19, 3.2f), Segment(x, y, -19, 19, 19, -19, 3.2f)));
}

float Flag(float x, float y) {
    const float pole = Segment(x, y, -14, -28, -14, 28, 3);
    const float cloth = Polygon(x, y, {{-14, 28}, {24, 28}, {14, 16}, {24, 4}, {-14, 4}});
    return Union(pole, cloth);
}

} // namespace

MapAtlas PaintMapAtlas(const worldgen::WorldSettings& settings) {
    MapAtlas atlas{engine::RgbaImage(AtlasSize, AtlasSize, Color(0, 0, 0, 0)), {}};
    worldgen::Noise noise(settings.seed ^ 0xF06);

    // Fog: one cloud per locked region band, in a column at the left.
    const int fogWidth = static_cast<int>(std::lround(settings.WorldWidth() * FogPixelsPerMetre));
    int fogY = 0;
    const auto& regions = worldgen::ZonePlan::Regions();
    for (size_t r = 1; r < regions.size(); ++r) {
        const float bandMetres = (regions[r].lastRow - regions[r].firstRow + 1) * settings.chunkSize;
        const int h = static_cast<int>(std::lround((bandMetres + 2 * FogMargin) * FogPixelsPerMetre));
        Layer l(fogWidth, h);
        const float marginPx = FogMargin * FogPixelsPerMetre;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < fogWidth; ++x) {
                const double wx = x / FogPixelsPerMetre, wz = (y + fogY * 3.0) / FogPixelsPerMetre;
                const float billow = static_cast<float>(noise.Fractal(wx / 55.0, wz / 55.0, 4));
                const float fine = static_cast<float>(noise.Fractal(wx / 14.0, wz / 14.0, 2));
                // The edges above and below thin out along a ragged line.
                const float edge = std::min(static_cast<float>(y), static_cast<float>(h - 1 - y));
                const float rag = marginPx * (1.0f + 0.8f * static_cast<float>(noise.Gradient(wx / 40.0, r * 17.0)));
                const float fade = Clamp01(edge / std::max(1.0f, rag));
                const float side = Clamp01(std::min(static_cast<float>(x), static_cast<float>(fogWidth - 1 - x)) / 3.0f);
                const float lum = 0.86f + 0.10f * billow + 0.04f * fine;
                const float alpha = (0.90f + 0.08f * billow) * fade * fade * (3 - 2 * fade) * side;
                l.At(x, y) = Color(lum, lum, lum * 1.02f > 1 ? 1 : lum * 1.02f, alpha);
            }
        l.CopyTo(atlas.image, 0, fogY);
        atlas.sprites.push_back({"fog_" + std::to_string(r), 0, fogY, fogWidth, h, 0});
        fogY += h + 2;
    }

    // The region outline: a frame for nine-slicing, white for tinting.
    const int col = fogWidth + 8;
    {
        Layer l(64, 64);
        l.Fill([](float x, float y) { return std::fabs(Box(x, y, 27, 27, 8)) - 2.5f; }, White);
        l.CopyTo(atlas.image, col, 0);
        atlas.sprites.push_back({"outline", col, 0, 64, 64, 20});
    }
    // A plate behind the region names: a rounded dark glass panel.
    {
        Layer l(64, 64);
        l.Fill([](float x, float y) { return Box(x, y, 30, 30, 14); }, Color(0.12f, 0.13f, 0.15f, 0.72f));
        l.Fill([](float x, float y) { return std::fabs(Box(x, y, 29, 29, 13)) - 1.0f; }, Color(1, 1, 1, 0.35f));
        l.CopyTo(atlas.image, col + 72, 0);
        atlas.sprites.push_back({"plate", col + 72, 0, 64, 64, 24});
    }

    // The plate under an icon's name or distance: light, for dark text.
    {
        Layer l(64, 64);
        l.Fill([](float x, float y) { return Box(x, y, 29, 29, 12); }, Color(1, 1, 1, 0.92f));
        l.Fill([](float x, float y) { return std::fabs(Box(x, y, 29, 29, 12)) - 1.0f; }, Color(0.2f, 0.22f, 0.25f, 0.5f));
        l.CopyTo(atlas.image, col + 144, 0);
        atlas.sprites.push_back({"plate_light", col + 144, 0, 64, 64, 24});
    }

    // Icons, 128 pixels each, in rows above the frames.
    struct IconRecipe {
        const char* name;
        std::function<Layer()> paint;
    };
    const std::vector<IconRecipe> icons = {
        {"take_order", [] { return Badge(Exclamation); }},
        {"fuel", [] { return Badge(FuelPump); }},
        {"wash", [] { return Badge(Droplet); }},
        {"car", [] { return Badge(CarTop); }},
        {"cargo", [] { return Badge(Crate); }},
        {"flag", [] { return Badge(Flag); }},
        {"pin",
         [] {
             // The undercoat: a dark pin with a point below, behind the badge.
             Layer l(128, 128);
             const auto pin = [](float x, float y) {
                 const float k = 0.5f;
                 const float point = std::max(std::fabs(x) * std::cos(k) - (y + 62) * std::sin(k), y);
                 return Union(Circle(x, y, 52), point);
             };
             l.Shadow(pin, 8, 0.45f, 4);
             l.Fill(pin, Color(0.14f, 0.15f, 0.17f, 1));
             return l;
         }},
        {"player",
         [] {
             // The player's heading: an orange arrow in a white rim, pointing up.
             Layer l(128, 128);
             const auto arrow = [](float x, float y) {
                 return Polygon(x, y, {{0, 46}, {34, -34}, {0, -16}, {-34, -34}});
             };
             l.Shadow(arrow, 10, 0.5f, 4);
             l.Fill([&](float x, float y) { return arrow(x, y) - 7; }, White);
             l.Fill(arrow, [](float, float y) {
                 const float t = Clamp01(0.5f + y / 90.0f);
                 return Color(1.0f, 0.45f + 0.25f * t, 0.08f, 1.0f);
             });
             return l;
         }},
        {"reveal_arrow",
         [] {
             // The reveal's arrow: pointing down at the region.
             Layer l(128, 128);
             const auto arrow = [](float x, float y) {
                 return Polygon(x, y, {{0, -54}, {40, -8}, {15, -8}, {15, 50}, {-15, 50}, {-15, -8}, {-40, -8}});
             };
             l.Shadow(arrow, 10, 0.5f, 5);
             l.Fill([&](float x, float y) { return arrow(x, y) - 6; }, Color(0.2f, 0.12f, 0.02f, 1));
             l.Fill(arrow, [](float, float y) {
                 const float t = Clamp01(0.5f + y / 110.0f);
                 return Color(1.0f, 0.72f + 0.22f * t, 0.12f + 0.3f * t, 1.0f);
             });
             return l;
         }},
        {"close",
         [] {
             Layer l(128, 128);
             const auto disc = [](float x, float y) { return Circle(x, y, 52); };
             l.Shadow(disc, 8, 0.4f, 4);
             l.Fill(disc, Color(0.15f, 0.16f, 0.19f, 0.92f));
             l.Fill([](float x, float y) { return std::fabs(Circle(x, y, 50)) - 1.5f; }, Color(1, 1, 1, 0.4f));
             l.Fill([](float x, float y) { return Union(Segment(x, y, -20, -20, 20, 20, 6), Segment(x, y, -20, 20, 20, -20, 6)); },
                    White);
             return l;
         }},
    };
    int x = col, y = 72;
    for (const IconRecipe& icon : icons) {
        if (x + 128 > AtlasSize) {
            x = col;
            y += 132;
        }
        icon.paint().CopyTo(atlas.image, x, y);
        atlas.sprites.push_back({icon.name, x, y, 128, 128, 0});
        x += 132;
    }
    return atlas;
}

} // namespace mapgen
