// The loading-screen pictures: three landscapes (dawn, day, winter) at
// 1920 x 1080 with a hazy range, wooded hills, a muddy track curving off
// through the meadow and a six-wheeled truck on it, stacked bottom to top in
// one texture whose sheet is content/ui/loading.json. The bottom of each
// darkens toward the edge, where the status line sits on its plate.
#include "TileNoise.h"
#include "Textures.h"

#include <algorithm>
#include <cmath>

using engine::Color;

namespace texgen {

namespace {

constexpr int PictureWidth = 1920;
constexpr int PictureHeight = 1080;
constexpr int PictureCount = 3;

struct Palette {
    Color skyLow, skyHigh, sun, haze, farHills, forest, meadow, meadowFar, track, puddle, truck, cloud;
    float sunX, sunY;
    bool snow;
};

const Palette Palettes[PictureCount] = {
    // Dawn: low warm sun behind the range.
    {{0.98f, 0.66f, 0.42f}, {0.32f, 0.3f, 0.5f}, {1.0f, 0.9f, 0.62f}, {0.85f, 0.6f, 0.5f}, {0.52f, 0.4f, 0.46f},
     {0.16f, 0.17f, 0.16f}, {0.36f, 0.38f, 0.2f}, {0.55f, 0.5f, 0.35f}, {0.36f, 0.25f, 0.17f}, {0.85f, 0.6f, 0.45f},
     {0.2f, 0.36f, 0.22f}, {1.0f, 0.78f, 0.65f}, 0.72f, 0.62f, false},
    // Day: high sun, green.
    {{0.78f, 0.88f, 0.96f}, {0.28f, 0.52f, 0.86f}, {1.0f, 0.98f, 0.88f}, {0.72f, 0.8f, 0.86f}, {0.5f, 0.6f, 0.62f},
     {0.12f, 0.24f, 0.12f}, {0.36f, 0.52f, 0.2f}, {0.52f, 0.62f, 0.34f}, {0.42f, 0.31f, 0.2f}, {0.55f, 0.7f, 0.85f},
     {0.72f, 0.2f, 0.14f}, {1.0f, 1.0f, 1.0f}, 0.22f, 0.86f, false},
    // Winter: pale sky, snow.
    {{0.9f, 0.93f, 0.97f}, {0.52f, 0.63f, 0.8f}, {1.0f, 0.98f, 0.92f}, {0.8f, 0.85f, 0.92f}, {0.7f, 0.76f, 0.86f},
     {0.14f, 0.2f, 0.18f}, {0.9f, 0.92f, 0.96f}, {0.86f, 0.89f, 0.95f}, {0.5f, 0.44f, 0.42f}, {0.6f, 0.66f, 0.75f},
     {0.18f, 0.34f, 0.58f}, {0.98f, 0.98f, 1.0f}, 0.5f, 0.78f, true},
};

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f)); }

float Smooth(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Heights of the layers at column u (0..1), in picture rows from the bottom.
float RangeTop(const TileNoise& n, float u) {
    // Peaks: a ridged profile over a slow swell.
    const float swell = 0.5f + 0.5f * n.Fractal(u * 2.0f, 0.5f, 3);
    const float peaks = 1.0f - std::fabs(n.Fractal(u * 5.0f + 3.0f, 2.5f, 4));
    return 500.0f + 140.0f * swell + 170.0f * peaks * peaks;
}
float HillTop(const TileNoise& n, float u) { return 430.0f + 80.0f * (0.5f + 0.5f * n.Fractal(u * 2.0f + 7.0f, 1.5f, 4)); }

// The track: its centre column at row y (perspective: it narrows and bends off toward the hills).
float TrackCentre(float y, int index) {
    const float t = y / 430.0f;
    return PictureWidth * (0.5f + (index - 1) * 0.08f + 0.22f * t * t - 0.12f * t) ;
}
float TrackHalfWidth(float y) { return 420.0f * std::pow(std::max(1.0f - y / 440.0f, 0.0f), 1.6f) + 6.0f; }

void Put(engine::RgbaImage& image, int x, int y, Color c) {
    if (!image.Contains(x, y)) return;
    uint8_t* p = image.Pixel(x, y);
    p[0] = engine::RgbaImage::ToByte(c.r);
    p[1] = engine::RgbaImage::ToByte(c.g);
    p[2] = engine::RgbaImage::ToByte(c.b);
    p[3] = 255;
}

Color Get(const engine::RgbaImage& image, int x, int y) {
    const uint8_t* p = image.Pixel(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
}

// The backdrop of one picture into rows [bottom, bottom + PictureHeight).
void PaintLandscape(engine::RgbaImage& image, int bottom, const Palette& p, int index) {
    TileNoise range(900 + index, 16), hills(910 + index, 16), clouds(920 + index, 8), grass(930 + index, 64),
        mud(940 + index, 32), forest(950 + index, 256);
    for (int y = 0; y < PictureHeight; ++y) {
        const float fy = static_cast<float>(y);
        for (int x = 0; x < PictureWidth; ++x) {
            const float u = (x + 0.5f) / PictureWidth, fx = static_cast<float>(x);
            // Sky with the sun's glow and a band of high cloud.
            const float t = Smooth(380.0f, 1080.0f, fy);
            Color c = Mix(p.skyLow, p.skyHigh, t);
            const float dx = (u - p.sunX) * 1.78f, dy = fy / PictureHeight - p.sunY;
            const float sunDistance = std::sqrt(dx * dx + dy * dy);
            c = Mix(c, p.sun, 0.55f * std::exp(-sunDistance * 5.0f));
            const float cloud = clouds.Fractal(u * 3.0f, fy / PictureHeight * 8.0f, 5);
            c = Mix(c, p.cloud, Smooth(0.1f, 0.6f, cloud) * Smooth(620.0f, 820.0f, fy) * 0.7f);
            if (sunDistance < 0.05f) c = Mix(c, Color(1, 1, 1), Smooth(0.05f, 0.035f, sunDistance));
            // The far range, hazy, snow-capped in winter.
            const float rangeTop = RangeTop(range, u);
            if (fy < rangeTop) {
                Color r = Mix(p.farHills, p.haze, 0.35f + 0.4f * (fy - 420.0f) / 260.0f);
                if (p.snow || index == 0) r = Mix(r, Color(0.95f, 0.95f, 0.98f), Smooth(rangeTop - 40.0f, rangeTop - 5.0f, fy) * (p.snow ? 0.8f : 0.25f));
                c = Mix(c, r, Smooth(rangeTop, rangeTop - 2.0f, fy));
            }
            // Wooded hills: a ragged crown line of spruce tips over the hill.
            const float hillTop = HillTop(hills, u);
            // Each spruce a narrow spike of its own height.
            const float slot = fx / 17.0f;
            const int tree = static_cast<int>(std::floor(slot));
            const float across = std::fabs(slot - tree - 0.5f) * 2.0f;
            const float tall = 20.0f + 46.0f * TileNoise::Hash01(970 + index, tree, 0);
            const float tips = tall * std::max(0.0f, 1.0f - across * (1.1f + 0.5f * TileNoise::Hash01(971, tree, 1))) +
                               6.0f * forest.At(u * 256.0f, 2.0f);
            const float crown = hillTop + tips;
            if (fy < crown) {
                Color f = Mix(p.forest, p.haze, 0.25f + 0.25f * Smooth(crown - 200.0f, crown, fy));
                if (p.snow) f = Mix(f, Color(0.85f, 0.88f, 0.94f), 0.25f * Smooth(0.2f, 0.9f, forest.At(u * 256.0f, fy * 0.05f)));
                c = Mix(c, f, Smooth(crown, crown - 2.0f, fy));
            }
            // The meadow, lighter toward the hills, with tufts near by.
            const float ground = 330.0f + 25.0f * std::sin(u * 4.0f + index);
            if (fy < ground) {
                const float depth = fy / ground;
                Color g = Mix(p.meadow, p.meadowFar, depth);
                const float tuft = grass.Fractal(u * 64.0f, fy / PictureHeight * 64.0f, 4);
                const float patch = mud.Fractal(u * 4.0f, fy / PictureHeight * 12.0f, 3);
                g = g * (0.88f + 0.12f * tuft + 0.12f * patch);
                // The track with its two ruts and a puddle.
                const float centre = TrackCentre(fy, index), half = TrackHalfWidth(fy);
                const float off = std::fabs(fx - centre) / half;
                if (off < 1.2f) {
                    Color m = p.track * (0.85f + 0.3f * mud.Fractal(u * 32.0f, fy / PictureHeight * 64.0f, 3));
                    const float rut = std::min(std::fabs(off - 0.55f), 1.0f);
                    m = m * (0.72f + 0.28f * Smooth(0.0f, 0.12f, rut));
                    const float wet = mud.Fractal(u * 8.0f + 3.0f, fy / PictureHeight * 24.0f, 3);
                    if (wet > 0.35f && off < 0.8f) m = Mix(m, p.puddle, Smooth(0.35f, 0.45f, wet) * 0.8f);
                    g = Mix(g, m, Smooth(1.2f, 0.95f, off));
                }
                c = Mix(c, g, Smooth(ground, ground - 2.0f, fy));
            }
            // Darker toward the corners and the bottom edge (behind the status plate).
            const float vx = (u - 0.5f) * 2.0f;
            c = c * (1.0f - 0.18f * vx * vx) * (0.72f + 0.28f * Smooth(0.0f, 260.0f, fy));
            c.a = 1.0f;
            Put(image, x, bottom + y, c);
        }
    }
}

// A filled shape by coverage: inside(x, y) gives a signed distance in pixels.
template <class Fn>
void Fill(engine::RgbaImage& image, int bottom, float x0, float y0, float x1, float y1, Color c, Fn distance) {
    for (int y = static_cast<int>(y0) - 1; y <= static_cast<int>(y1) + 1; ++y)
        for (int x = static_cast<int>(x0) - 1; x <= static_cast<int>(x1) + 1; ++x) {
            if (!image.Contains(x, bottom + y) || y < 0 || y >= PictureHeight) continue;
            const float a = Coverage(distance(x + 0.5f, y + 0.5f));
            if (a <= 0.0f) continue;
            Put(image, x, bottom + y, Mix(Get(image, x, bottom + y), c, a));
        }
}

void Box(engine::RgbaImage& image, int bottom, float x0, float y0, float x1, float y1, Color c, float round = 0.0f) {
    Fill(image, bottom, x0, y0, x1, y1, c, [&](float x, float y) {
        const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
        const float qx = std::fabs(x - cx) - ((x1 - x0) * 0.5f - round), qy = std::fabs(y - cy) - ((y1 - y0) * 0.5f - round);
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - round;
    });
}

void Disc(engine::RgbaImage& image, int bottom, float cx, float cy, float r, Color c) {
    Fill(image, bottom, cx - r, cy - r, cx + r, cy + r, c,
         [&](float x, float y) { return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r; });
}

// A six-wheeled truck in side view on the track: cab, canvas-covered bed,
// wheels with hubs, mud up the sides. x is the left end, y the ground line.
void PaintTruck(engine::RgbaImage& image, int bottom, float x, float y, const Palette& p) {
    const float s = 1.6f;
    const Color body = p.truck, dark = p.truck * 0.6f, canvas(0.36f, 0.38f, 0.26f), glass(0.55f, 0.68f, 0.78f);
    const Color tyre(0.07f, 0.07f, 0.07f), hub(0.55f, 0.55f, 0.5f), mud = p.track * 0.8f;
    // Shadow on the ground.
    Fill(image, bottom, x - 20, y - 14, x + 400 * s, y + 10, Color(0.05f, 0.05f, 0.04f), [&](float px, float py) {
        const float ex = (px - (x + 200 * s)) / (215 * s), ey = (py - y) / 12.0f;
        return (std::sqrt(ex * ex + ey * ey) - 1.0f) * 12.0f;
    });
    Box(image, bottom, x + 20 * s, y + 40 * s, x + 380 * s, y + 62 * s, dark);                 // frame
    Box(image, bottom, x + 250 * s, y + 55 * s, x + 385 * s, y + 150 * s, body, 10.0f);        // cab
    Box(image, bottom, x + 300 * s, y + 95 * s, x + 372 * s, y + 140 * s, glass, 5.0f);        // side window
    Box(image, bottom, x + 258 * s, y + 95 * s, x + 292 * s, y + 140 * s, glass * 0.85f, 5.0f); // door window
    Box(image, bottom, x + 252 * s, y + 150 * s, x + 383 * s, y + 156 * s, dark, 2.0f);        // roof rim
    Box(image, bottom, x + 377 * s, y + 60 * s, x + 395 * s, y + 82 * s, Color(0.2f, 0.2f, 0.2f), 3.0f); // bumper
    Disc(image, bottom, x + 383 * s, y + 100 * s, 6 * s, Color(1.0f, 0.92f, 0.7f));             // lamp
    Box(image, bottom, x + 15 * s, y + 62 * s, x + 240 * s, y + 78 * s, dark);                  // bed floor
    Box(image, bottom, x + 18 * s, y + 78 * s, x + 238 * s, y + 165 * s, canvas, 14.0f);       // canvas tilt
    for (int rib = 1; rib < 5; ++rib)
        Box(image, bottom, x + (18 + rib * 44) * s, y + 80 * s, x + (21 + rib * 44) * s, y + 163 * s, canvas * 0.8f);
    // Mud splashed up the lower sides.
    for (int i = 0; i < 40; ++i) {
        const float px = x + (30 + i * 9.0f) * s, r = (5.0f + 7.0f * TileNoise::Hash01(961, i, 0)) * s * 0.5f;
        Disc(image, bottom, px, y + (52 + 18 * TileNoise::Hash01(961, i, 1)) * s, r, mud);
    }
    for (float wx : {70.0f, 150.0f, 320.0f}) {
        Disc(image, bottom, x + wx * s, y + 36 * s, 38 * s, tyre);
        for (int lug = 0; lug < 14; ++lug) {
            const float a = lug * 6.2832f / 14.0f;
            Disc(image, bottom, x + wx * s + std::cos(a) * 37 * s, y + 36 * s + std::sin(a) * 37 * s, 4 * s, tyre);
        }
        Disc(image, bottom, x + wx * s, y + 36 * s, 20 * s, hub);
        Disc(image, bottom, x + wx * s, y + 36 * s, 7 * s, hub * 0.6f);
        Disc(image, bottom, x + (wx - 8) * s, y + 20 * s, 10 * s, mud);
    }
}

engine::RgbaImage LoadingScreens() {
    engine::RgbaImage image(PictureWidth, PictureHeight * PictureCount);
    for (int i = 0; i < PictureCount; ++i) {
        const int bottom = i * PictureHeight;
        PaintLandscape(image, bottom, Palettes[i], i);
        // On the track, a little up from the bottom and the status line.
        const float y = 230.0f;
        PaintTruck(image, bottom, TrackCentre(y, i) - 330.0f, y, Palettes[i]);
    }
    return image;
}

} // namespace

std::vector<Recipe> LoadingRecipes() { return {{"loading_screens", LoadingScreens}}; }

} // namespace texgen
