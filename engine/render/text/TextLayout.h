#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/text/FontFace.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One shaped glyph, placed in the text box (origin at its bottom left, Y up).
struct ShapedGlyph {
    const FontFace* font = nullptr;
    uint32_t glyphIndex = 0;
    float pixelSize = 0.0f;
    FontSynthesis synthesis;
    Vector2 position;  // pen position on the baseline
    float advance = 0.0f;
    Color color;
    size_t cluster = 0;  // first code point of the plain text it draws
    int line = 0;
};

struct TextLine {
    size_t start = 0;  // code points of the plain text, end exclusive
    size_t end = 0;
    float x = 0.0f;    // left edge after alignment
    float baseline = 0.0f;
    float width = 0.0f;  // trailing spaces excluded
    float ascent = 0.0f;
    float descent = 0.0f;
};

struct TextLayout {
    std::u32string text;  // the plain text, tags removed
    std::vector<ShapedGlyph> glyphs;
    std::vector<TextLine> lines;
    Vector2 size;  // the measured text: widest line, top of the first to bottom of the last
    Vector2 box;   // the box the text was aligned in
    int missingGlyphs = 0;  // characters that no font could draw
};

} // namespace engine
