#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/text/FontRegistry.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextSettings.h"

#include <string_view>

struct hb_buffer_t;

namespace engine {

// Lays out label text: rich-text tags, font fallback per character, bidi
// (right-to-left runs reordered per line), HarfBuzz shaping per run of one
// script and direction, word wrap, alignment and line spacing. Needs no
// atlas and no GPU, so the UI can measure text headless.
class TextShaper {
public:
    explicit TextShaper(FontRegistry& fonts);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    TextLayout Layout(std::string_view text, const TextSettings& settings);
    Vector2 Measure(std::string_view text, const TextSettings& settings) { return Layout(text, settings).size; }

    // Sizes are kept within this range (pixels).
    static constexpr float kMinPixelSize = 1.0f;
    static constexpr float kMaxPixelSize = 1024.0f;

private:
    class Paragraph;
    FontRegistry& fonts;
    hb_buffer_t* buffer = nullptr;
};

} // namespace engine
