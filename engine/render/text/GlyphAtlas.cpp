/*
 * Rasterises glyphs on demand, packs them into square pages and turns a text layout into textured
 * quads. A lookup goes first to the cached entries, then to the remembered failures, and only then
 * rasterises, finds room on a shelf and copies the pixels in. Entries refer to pages by index, so
 * pages are only appended until everything is cleared together. Writing to a page marks it dirty,
 * and that flag stays set until the caller clears it.
 */
#include "engine/render/text/GlyphAtlas.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr int kPadding = 1;  // empty pixels around each glyph, so sampling never bleeds
constexpr int kMinPageSize = 16;
} // namespace

// The shifted fields overlap for large values, for example glyph bits above 23 meet the font bits.
// That only causes collisions, since the map still compares whole keys. Synthesis is 0 to 3 and
// fits in the two bits below the size.
size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    uint64_t h = (static_cast<uint64_t>(k.font) << 40) ^ (static_cast<uint64_t>(k.glyph) << 16) ^
                 (static_cast<uint64_t>(static_cast<uint32_t>(k.size)) << 2) ^ k.synthesis;
    return std::hash<uint64_t>{}(h);
}

GlyphAtlas::GlyphAtlas(int pageSize_) : pageSize(std::max(pageSize_, kMinPageSize)) {}

// Entries hold page indexes, so they must go with the pages; pointers returned by Find are invalid
// afterwards. Dropping the failures lets those glyphs be tried again.
void GlyphAtlas::Clear() {
    pages.clear();
    entries.clear();
    failed.clear();
}

void GlyphAtlas::AddPage() {
    Page page;
    page.pixels.assign(static_cast<size_t>(pageSize) * pageSize, 0);
    page.dirty = true;
    pages.push_back(std::move(page));
}

bool GlyphAtlas::Place(int width, int height, Entry& entry) {
    // Padding is added on the right and top only, as the neighbour's own padding covers the other
    // sides. In a 1024 pixel page the largest glyph is thus 1023 pixels each way.
    const int w = width + kPadding;
    const int h = height + kPadding;
    if (w > pageSize || h > pageSize) return false;
    // The first attempt uses the last page, the second a new one. Earlier pages are not searched
    // again, and the size check above means an empty page has room.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (pages.empty() || attempt == 1) AddPage();
        Page& page = pages.back();
        // The first shelf tall enough (without wasting more than half its
        // height) with room left; else a new shelf on top of the others.
        for (Shelf& shelf : page.shelves) {
            // A shelf 20 high takes padded heights from 10 to 20; a 9 high glyph looks further.
            if (h <= shelf.height && h * 2 >= shelf.height && shelf.x + w <= pageSize) {
                entry = {static_cast<int>(pages.size()) - 1, shelf.x, shelf.y, width, height, 0, 0};
                shelf.x += w;
                return true;
            }
        }
        int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
        if (top + h <= pageSize) {
            page.shelves.push_back({top, h, w});
            entry = {static_cast<int>(pages.size()) - 1, 0, top, width, height, 0, 0};
            return true;
        }
    }
    return false;
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const FontFace& font, uint32_t glyphIndex, float pixelSize,
                                          FontSynthesis synthesis) {
    // The size is keyed in 1/64 pixel steps, so 12.5 becomes 800. Sizes that round to the same
    // step share the bitmap made for the first one asked.
    Key key{font.Id(), glyphIndex, static_cast<int32_t>(std::lround(pixelSize * 64.0f)),
            static_cast<uint8_t>((synthesis.bold ? 1 : 0) | (synthesis.italic ? 2 : 0))};
    if (auto it = entries.find(key); it != entries.end()) return &it->second;
    if (failed.count(key)) return nullptr;

    GlyphBitmap bitmap;
    Entry entry;
    bool ok = font.Rasterize(glyphIndex, pixelSize, synthesis, bitmap);
    // A glyph with an empty bitmap, such as a space, counts as success but takes no room; its
    // entry keeps width 0.
    if (ok && bitmap.width > 0 && bitmap.height > 0) {
        ok = Place(bitmap.width, bitmap.height, entry);
        if (!ok) {
            Log::Warning("glyph " + std::to_string(glyphIndex) + " of " + font.Path() + " at " +
                         std::to_string(pixelSize) + " px does not fit in a " + std::to_string(pageSize) +
                         " px atlas page");
        }
    }
    if (!ok) {
        failed.emplace(key, true);
        return nullptr;
    }
    entry.left = bitmap.left;
    entry.top = bitmap.top;
    if (entry.width > 0) {
        Page& page = pages[static_cast<size_t>(entry.page)];
        // Bitmap rows run top down; page rows bottom up.
        for (int row = 0; row < bitmap.height; ++row) {
            // With entry.y 10 and a height of 5, bitmap row 0 lands in page row 14 and row 4 in
            // page row 10.
            int pageRow = entry.y + bitmap.height - 1 - row;
            std::memcpy(page.pixels.data() + static_cast<size_t>(pageRow) * pageSize + entry.x,
                        bitmap.coverage.data() + static_cast<size_t>(row) * bitmap.width,
                        static_cast<size_t>(bitmap.width));
        }
        page.dirty = true;
    }
    // unordered_map keeps elements in place when it rehashes, so the returned pointer survives
    // later insertions.
    return &entries.emplace(key, entry).first->second;
}

Rect GlyphAtlas::UvRect(const Entry& entry) const {
    const float inverse = 1.0f / static_cast<float>(pageSize);
    return {static_cast<float>(entry.x) * inverse, static_cast<float>(entry.y) * inverse,
            static_cast<float>(entry.width) * inverse, static_cast<float>(entry.height) * inverse};
}

std::vector<GlyphQuad> GlyphAtlas::Quads(const TextLayout& layout, Vector2 origin) {
    std::vector<GlyphQuad> quads;
    quads.reserve(layout.glyphs.size());
    for (const ShapedGlyph& glyph : layout.glyphs) {
        if (!glyph.font) continue;
        const Entry* entry = Find(*glyph.font, glyph.glyphIndex, glyph.pixelSize, glyph.synthesis);
        if (!entry || entry->width == 0) continue;
        // Whole pixels keep the coverage crisp.
        float penX = std::round(origin.x + glyph.position.x);
        float baseline = std::round(origin.y + glyph.position.y);
        GlyphQuad quad;
        quad.font = glyph.font;
        quad.glyphIndex = glyph.glyphIndex;
        // top is measured up from the baseline, so the lower edge is top minus height. A top of 9
        // with height 12 puts it 3 pixels below the baseline.
        quad.rect = {penX + static_cast<float>(entry->left), baseline + static_cast<float>(entry->top - entry->height),
                     static_cast<float>(entry->width), static_cast<float>(entry->height)};
        quad.uv = UvRect(*entry);
        quad.page = entry->page;
        quad.color = glyph.color;
        quads.push_back(quad);
    }
    return quads;
}

} // namespace engine
