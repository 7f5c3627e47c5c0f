#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/text/FontFace.h"
#include "engine/render/text/TextLayout.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// A glyph ready to draw: where on screen and where in which atlas page.
// The UV rect's corners match the pixel rect's (both with Y up).
struct GlyphQuad {
    const FontFace* font = nullptr;
    uint32_t glyphIndex = 0;
    Rect rect;  // pixels
    Rect uv;    // 0..1 in the page
    int page = 0;
    Color color;
};

// Rasterised glyphs in square 8-bit coverage pages, each glyph drawn once per
// (font, glyph, pixel size, synthesis). A full page starts another. Rows of a
// page are stored bottom first, which is how a GL upload lays them out, so a
// renderer can upload Pixels(page) as it is whenever the page is dirty.
class GlyphAtlas {
public:
    struct Entry {
        int page = 0;
        int x = 0;  // bottom-left corner in the page
        int y = 0;
        int width = 0;  // 0 for glyphs with nothing to draw (spaces)
        int height = 0;
        int left = 0;  // bitmap edges from the pen position on the baseline
        int top = 0;
    };

    explicit GlyphAtlas(int pageSize = 1024);

    // The glyph's place, rasterising it on first use. Null when it cannot be
    // drawn or does not fit in a page (logged once).
    const Entry* Find(const FontFace& font, uint32_t glyphIndex, float pixelSize, FontSynthesis synthesis = {});

    // The entry's place in its page, 0..1 each way.
    Rect UvRect(const Entry& entry) const;

    // Quads for every visible glyph of a layout, the box's bottom-left corner at origin.
    std::vector<GlyphQuad> Quads(const TextLayout& layout, Vector2 origin = {});

    int PageSize() const { return pageSize; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    const std::vector<uint8_t>& Pixels(int page) const { return pages[static_cast<size_t>(page)].pixels; }
    uint8_t Coverage(int page, int x, int y) const {
        return pages[static_cast<size_t>(page)].pixels[static_cast<size_t>(y) * pageSize + x];
    }
    bool IsDirty(int page) const { return pages[static_cast<size_t>(page)].dirty; }
    void ClearDirty(int page) { pages[static_cast<size_t>(page)].dirty = false; }
    size_t GlyphCount() const { return entries.size(); }
    // Forgets every glyph and page.
    void Clear();

private:
    struct Key {
        uint32_t font;
        uint32_t glyph;
        int32_t size;  // 26.6
        uint8_t synthesis;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };
    struct Page {
        std::vector<uint8_t> pixels;
        std::vector<Shelf> shelves;
        bool dirty = false;
    };

    bool Place(int width, int height, Entry& entry);
    void AddPage();

    int pageSize;
    std::vector<Page> pages;
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::unordered_map<Key, bool, KeyHash> failed;
};

} // namespace engine
