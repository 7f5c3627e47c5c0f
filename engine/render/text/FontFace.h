#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct hb_font_t;

namespace engine {

// Outline changes made when a family has no face of the asked style.
struct FontSynthesis {
    bool bold = false;
    bool italic = false;
    constexpr bool operator==(const FontSynthesis&) const = default;
};

// Vertical metrics at one pixel size, in pixels (descent is positive downward).
struct FontMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineGap = 0.0f;
    float LineHeight() const { return ascent + descent + lineGap; }
};

// One rasterised glyph: 8-bit coverage, rows from the top of the glyph down.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen position to the bitmap's left edge
    int top = 0;   // from the baseline up to the bitmap's top row
    std::vector<uint8_t> coverage;
};

// One font file: HarfBuzz shapes with it, FreeType rasterises its glyphs.
class FontFace {
public:
    // Null, with a warning logged, when the file is missing or not a font.
    static std::unique_ptr<FontFace> Load(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Path() const;
    // Unique for the life of the process; the glyph atlas keys on it.
    uint32_t Id() const;
    std::string FamilyName() const;

    bool HasGlyph(char32_t codepoint) const;
    FontMetrics Metrics(float pixelSize) const;

    // The HarfBuzz font, scaled to the size (26.6 units: 64 per pixel).
    hb_font_t* ShapingFont(float pixelSize) const;

    // False when the glyph cannot be drawn; an empty glyph (a space) is true
    // with a zero-sized bitmap.
    bool Rasterize(uint32_t glyphIndex, float pixelSize, FontSynthesis synthesis, GlyphBitmap& out) const;

private:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

} // namespace engine
