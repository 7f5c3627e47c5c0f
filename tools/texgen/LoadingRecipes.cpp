// The loading-screen pictures: three landscapes (dawn, day, winter) with
// hills, a muddy track and a truck, stacked bottom to top in one texture whose
// sheet is content/ui/loading.json.
#include "Textures.h"

#include <cmath>
#include <cstdlib>

namespace texgen {

namespace {

constexpr int PictureWidth = 480;
constexpr int PictureHeight = 270;
constexpr int PictureCount = 3;

struct Palette {
    engine::Color skyLow, skyHigh, sun, farHills, nearHills, ground, rut, truck;
};

const Palette Palettes[PictureCount] = {
    // Dawn.
    {{0.98f, 0.62f, 0.35f}, {0.35f, 0.25f, 0.45f}, {1.0f, 0.85f, 0.5f}, {0.42f, 0.3f, 0.38f}, {0.27f, 0.22f, 0.2f},
     {0.36f, 0.25f, 0.16f}, {0.24f, 0.16f, 0.1f}, {0.2f, 0.3f, 0.18f}},
    // Day.
    {{0.75f, 0.88f, 0.98f}, {0.3f, 0.55f, 0.9f}, {1.0f, 0.97f, 0.8f}, {0.45f, 0.6f, 0.45f}, {0.28f, 0.45f, 0.22f},
     {0.45f, 0.33f, 0.2f}, {0.3f, 0.21f, 0.12f}, {0.75f, 0.2f, 0.15f}},
    // Winter.
    {{0.88f, 0.92f, 0.97f}, {0.55f, 0.65f, 0.8f}, {0.98f, 0.98f, 1.0f}, {0.7f, 0.76f, 0.85f}, {0.85f, 0.88f, 0.93f},
     {0.93f, 0.95f, 0.98f}, {0.65f, 0.6f, 0.58f}, {0.2f, 0.35f, 0.6f}},
};

void Put(engine::RgbaImage& image, int x, int y, engine::Color c) {
    if (!image.Contains(x, y)) return;
    uint8_t* p = image.Pixel(x, y);
    p[0] = engine::RgbaImage::ToByte(c.r);
    p[1] = engine::RgbaImage::ToByte(c.g);
    p[2] = engine::RgbaImage::ToByte(c.b);
    p[3] = 255;
}

float Ridge(float x, float phase, float base, float amplitude) {
    return base + amplitude * (0.6f * std::sin(x * 0.013f + phase) + 0.3f * std::sin(x * 0.031f + phase * 2.1f) +
                               0.1f * std::sin(x * 0.087f + phase * 0.7f));
}

void FillRect(engine::RgbaImage& image, int x0, int y0, int x1, int y1, engine::Color c, int top) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Put(image, x, top + y, c);
}

void FillDisc(engine::RgbaImage& image, float cx, float cy, float r, engine::Color c, int top) {
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Put(image, x, top + y, c);
}

// One landscape with its bottom row at row `bottom` of the texture.
void PaintLandscape(engine::RgbaImage& image, int bottom, const Palette& p, int index) {
    const float phase = 1.3f * static_cast<float>(index + 1);
    for (int x = 0; x < PictureWidth; ++x) {
        const float fx = static_cast<float>(x);
        const int far = static_cast<int>(Ridge(fx, phase, 150.0f, 30.0f));
        const int near = static_cast<int>(Ridge(fx + 200.0f, phase * 1.7f, 105.0f, 22.0f));
        const int ground = 60 + static_cast<int>(6.0f * std::sin(fx * 0.02f + phase));
        for (int y = 0; y < PictureHeight; ++y) {
            const float t = static_cast<float>(y) / PictureHeight;
            engine::Color c = engine::Color::Lerp(p.skyLow, p.skyHigh, t);
            if (y < far) c = p.farHills;
            if (y < near) c = p.nearHills;
            if (y < ground) c = p.ground;
            // Two ruts of a track across the field.
            if (std::abs(y - 25) < 3 || std::abs(y - 42) < 2) c = engine::Color::Lerp(c, p.rut, 0.8f);
            Put(image, x, bottom + y, c);
        }
    }
    FillDisc(image, 380.0f - 90.0f * index, 215.0f - 15.0f * index, 22.0f, p.sun, bottom);
    // The truck: cab, bed and three wheels.
    const int x = 150 + 60 * index;
    FillRect(image, x, 48, x + 34, 80, p.truck, bottom);
    FillRect(image, x + 34, 48, x + 110, 70, p.truck, bottom);
    FillRect(image, x + 6, 66, x + 26, 77, engine::Color(0.75f, 0.85f, 0.9f), bottom);
    for (int wheel : {14, 66, 94}) FillDisc(image, static_cast<float>(x + wheel), 46.0f, 10.0f, engine::Color(0.1f, 0.1f, 0.1f), bottom);
}

engine::RgbaImage LoadingScreens() {
    engine::RgbaImage image(PictureWidth, PictureHeight * PictureCount);
    for (int i = 0; i < PictureCount; ++i) PaintLandscape(image, i * PictureHeight, Palettes[i], i);
    return image;
}

} // namespace

std::vector<Recipe> LoadingRecipes() { return {{"loading_screens", LoadingScreens}}; }

} // namespace texgen
