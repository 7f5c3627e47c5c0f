#include "tools/uigen/TutorialSprites.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace uigen {

namespace {

constexpr int SpriteSize = 256;
// Where the hole starts to darken, as a share of the sprite's half size; the
// game's drawing places the hole's edge by the same share.
constexpr float ClearShare = 0.6f;

void Put(engine::RgbaImage& image, int x, int y, float alpha) {
    uint8_t* p = image.Pixel(x, y);
    p[0] = p[1] = p[2] = 255;
    p[3] = engine::RgbaImage::ToByte(alpha);
}

float SmoothStep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

HudAtlas PaintTutorialSprites() {
    HudAtlas atlas;
    atlas.image = engine::RgbaImage(SpriteSize * 2, SpriteSize, engine::Color(0, 0, 0, 0));
    const float half = SpriteSize * 0.5f;
    for (int y = 0; y < SpriteSize; ++y)
        for (int x = 0; x < SpriteSize; ++x) {
            const float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            // White, so the image's colour sets the darkness; cover rises over the feather.
            Put(atlas.image, x, y, SmoothStep(ClearShare, 1.0f, d));
            // The rim: a thin bright ring with a soft glow to both sides.
            const float ring = std::fabs(d - 0.94f);
            const float glow = std::exp(-ring * ring / (2.0f * 0.018f * 0.018f)) * 0.9f +
                               std::exp(-ring * ring / (2.0f * 0.05f * 0.05f)) * 0.35f;
            Put(atlas.image, SpriteSize + x, y, std::clamp(glow, 0.0f, 1.0f));
        }
    atlas.sprites.push_back({"spotlight_hole", 0, 0, SpriteSize, SpriteSize, 0});
    atlas.sprites.push_back({"spotlight_rim", SpriteSize, 0, SpriteSize, SpriteSize, 0});
    return atlas;
}

std::string TutorialSheetJson(const HudAtlas& atlas) {
    std::string text = SpriteSheetJson(atlas);
    const std::string from = "\"textures/hud\"";
    if (const size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), "\"textures/tutorial\"");
    return text;
}

} // namespace uigen
