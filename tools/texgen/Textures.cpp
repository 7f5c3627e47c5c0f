/*
 * Finds a texture id among the joined recipe families, and holds the two helpers that the painters
 * share: a loop over pixel centres and the soft shape edge.
 */
#include "Textures.h"

#include <algorithm>

namespace texgen {

std::optional<engine::RgbaImage> MakeTexture(const std::string& id) {
    return tools::MakeFromRecipes<engine::RgbaImage>(id, {GroundRecipes, EffectRecipes, UiRecipes, OverlayIconRecipes, LoadingRecipes, DetailRecipes, MenuRecipes});
}

engine::RgbaImage Paint(int size, const std::function<engine::Color(float u, float v)>& shade) {
    engine::RgbaImage image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            engine::Color c = shade((x + 0.5f) / size, (y + 0.5f) / size);
            uint8_t* p = image.Pixel(x, y);
            p[0] = engine::RgbaImage::ToByte(c.r);
            p[1] = engine::RgbaImage::ToByte(c.g);
            p[2] = engine::RgbaImage::ToByte(c.b);
            p[3] = engine::RgbaImage::ToByte(c.a);
        }
    return image;
}

// The ramp is one pixel wide and centred on the edge: d = -0.5 gives 1, d = 0 gives 0.5 and d =
// 0.5 gives 0.
float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

} // namespace texgen
