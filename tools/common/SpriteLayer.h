#pragma once

// The canvas the sprite generators paint one sprite on, layer by layer, from
// signed distance shapes (see Sdf.h), before it goes into an atlas.
#include "engine/math/Color.h"
#include "engine/render/RgbaImage.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace tools::sprite {

using engine::Color;

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// The part of a pixel inside a shape at signed distance d.
inline float Cover(float d) { return Clamp01(0.5f - d); }

// Source over, straight alpha.
inline Color Over(Color dst, Color src, float coverage) {
    const float a = src.a * coverage;
    const float outA = a + dst.a * (1.0f - a);
    if (outA <= 0.0f) return Color(0, 0, 0, 0);
    auto ch = [&](float s, float d) { return (s * a + d * dst.a * (1.0f - a)) / outA; };
    return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), outA};
}

class Layer {
public:
    Layer(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w * h), Color(0, 0, 0, 0)) {}

    // Fills the shape (distance function of centred pixel coordinates) with
    // the colour the shader gives at each pixel (centred coordinates).
    void Fill(const std::function<float(float, float)>& shape, const std::function<Color(float, float)>& shader) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const float cx = x + 0.5f - width * 0.5f, cy = y + 0.5f - height * 0.5f;
                const float c = Cover(shape(cx, cy));
                if (c <= 0.0f) continue;
                Color& p = pixels[static_cast<size_t>(y * width + x)];
                p = Over(p, shader(cx, cy), c);
            }
    }
    void Fill(const std::function<float(float, float)>& shape, Color color) {
        Fill(shape, [color](float, float) { return color; });
    }
    // A soft shadow of the shape, dropped by `drop` pixels.
    void Shadow(const std::function<float(float, float)>& shape, float soften, float alpha, float drop = 3.0f) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const float cx = x + 0.5f - width * 0.5f, cy = y + 0.5f - height * 0.5f + drop;
                const float c = Clamp01(1.0f - (shape(cx, cy) + soften * 0.3f) / soften) * alpha;
                if (c <= 0.0f) continue;
                Color& p = pixels[static_cast<size_t>(y * width + x)];
                p = Over(p, Color(0, 0, 0, 1), c);
            }
    }
    Color& At(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
    void CopyTo(engine::RgbaImage& atlas, int ox, int oy) const {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Color& c = pixels[static_cast<size_t>(y * width + x)];
                uint8_t* p = atlas.Pixel(ox + x, oy + y);
                p[0] = engine::RgbaImage::ToByte(c.r);
                p[1] = engine::RgbaImage::ToByte(c.g);
                p[2] = engine::RgbaImage::ToByte(c.b);
                p[3] = engine::RgbaImage::ToByte(c.a);
            }
    }
    int width, height;

private:
    std::vector<Color> pixels;
};

} // namespace tools::sprite
