#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/TextLayout.h"

namespace engine {

// Draws shaped text into an image on the CPU, for tests and screenshots
// without GL: each glyph's coverage times its colour, blended over the image.
class TextCompositor {
public:
    // The layout's box has its bottom-left corner at origin (image pixels);
    // whatever falls outside the image is cut off.
    static void Draw(RgbaImage& image, GlyphAtlas& atlas, const TextLayout& layout, Vector2 origin = {});
    static void Draw(RgbaImage& image, const GlyphAtlas& atlas, const std::vector<GlyphQuad>& quads);
};

} // namespace engine
