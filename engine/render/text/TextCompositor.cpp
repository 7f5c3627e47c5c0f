/*
 * Blends glyph quads into an image pixel by pixel, taking coverage from the atlas pages. The
 * layout overload first has the atlas build the quads, which may rasterise new glyphs, and so
 * needs a mutable atlas. The other only reads, so its quads must come from the same atlas and not
 * predate a Clear.
 */
#include "engine/render/text/TextCompositor.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TextCompositor::Draw(RgbaImage& image, GlyphAtlas& atlas, const TextLayout& layout, Vector2 origin) {
    Draw(image, atlas, atlas.Quads(layout, origin));
}

void TextCompositor::Draw(RgbaImage& image, const GlyphAtlas& atlas, const std::vector<GlyphQuad>& quads) {
    const int pageSize = atlas.PageSize();
    for (const GlyphQuad& quad : quads) {
        const int x0 = static_cast<int>(std::lround(quad.rect.x));
        const int y0 = static_cast<int>(std::lround(quad.rect.y));
        const int width = static_cast<int>(std::lround(quad.rect.width));
        const int height = static_cast<int>(std::lround(quad.rect.height));
        // Multiplying by the page size undoes the UV scaling, and rounding removes the float
        // error.
        const int u0 = static_cast<int>(std::lround(quad.uv.x * pageSize));
        const int v0 = static_cast<int>(std::lround(quad.uv.y * pageSize));
        const Color c = quad.color;
        // Starting at -y0 skips rows below the image: with y0 at -3 the first row drawn is 3.
        for (int row = std::max(0, -y0); row < height && y0 + row < image.Height(); ++row) {
            for (int col = std::max(0, -x0); col < width && x0 + col < image.Width(); ++col) {
                uint8_t coverage = atlas.Coverage(quad.page, u0 + col, v0 + row);
                if (coverage == 0) continue;
                float alpha = std::clamp(c.a, 0.0f, 1.0f) * (coverage / 255.0f);
                uint8_t* dst = image.Pixel(x0 + col, y0 + row);
                float dstAlpha = dst[3] / 255.0f;
                float outAlpha = alpha + dstAlpha * (1.0f - alpha);
                const float src[3] = {c.r, c.g, c.b};
                for (int k = 0; k < 3; ++k) {
                    float d = dst[k] / 255.0f;
                    // Stored colours are not multiplied by alpha, hence the division. Half-opaque
                    // red over a fully transparent pixel stays full red with alpha 0.5. The zero
                    // test covers a transparent glyph on a transparent pixel.
                    float blended = outAlpha > 0.0f ? (src[k] * alpha + d * dstAlpha * (1.0f - alpha)) / outAlpha : 0.0f;
                    dst[k] = RgbaImage::ToByte(blended);
                }
                dst[3] = RgbaImage::ToByte(outAlpha);
            }
        }
    }
}

} // namespace engine
