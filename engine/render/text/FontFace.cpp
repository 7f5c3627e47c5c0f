/*
 * Opens a font file twice, once in FreeType for drawing glyphs and once in HarfBuzz for shaping
 * and metrics, and keeps both handles in Impl. Load builds the pair and returns a face only when
 * both sides opened. ShapingFont and Rasterize turn a pixel size into the same 26.6 units, so
 * shaped positions and bitmaps agree in scale. Both are const yet change state inside the shared
 * handles, so calls on one face must not overlap.
 */
#include "engine/render/text/FontFace.h"

#include "engine/log/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

// One FreeType library for all faces, alive while any face is.
std::shared_ptr<FT_LibraryRec_> SharedLibrary() {
    // The lock covers both the lookup and the start, so two threads loading their first font
    // cannot each create a library. The weak pointer does not keep the library alive; the faces'
    // own pointers do, and it is started afresh after the last one goes.
    static std::mutex mutex;
    static std::weak_ptr<FT_LibraryRec_> shared;
    std::lock_guard lock(mutex);
    if (auto library = shared.lock()) return library;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) {
        Log::Error("cannot start FreeType");
        return nullptr;
    }
    std::shared_ptr<FT_LibraryRec_> library(raw, [](FT_Library l) { FT_Done_FreeType(l); });
    shared = library;
    return library;
}

// Starts at 1, so no loaded face gets Impl's default id of 0 first.
std::atomic<uint32_t> g_nextId{1};

// Rounds to the nearest 1/64 pixel: 12.5 pixels become 800.
FT_F26Dot6 To26Dot6(float pixels) { return static_cast<FT_F26Dot6>(std::lround(pixels * 64.0f)); }

} // namespace

struct FontFace::Impl {
    std::string path;
    uint32_t id = 0;
    std::shared_ptr<FT_LibraryRec_> library;
    FT_Face ftFace = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    int unitsPerEm = 1000;
    FontMetrics unitMetrics;  // in font units

    // The body runs before the members are destroyed, so the FreeType face is closed while the
    // library pointer still holds the library. The null checks let Load give up half way and leave
    // the cleanup to this.
    ~Impl() {
        if (hbFont) hb_font_destroy(hbFont);
        if (hbFace) hb_face_destroy(hbFace);
        if (ftFace) FT_Done_Face(ftFace);
    }
};

FontFace::FontFace(std::unique_ptr<Impl> impl_) : impl(std::move(impl_)) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Load(const std::string& path) {
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    impl->library = SharedLibrary();
    if (!impl->library) return nullptr;
    if (FT_New_Face(impl->library.get(), path.c_str(), 0, &impl->ftFace) != 0) {
        impl->ftFace = nullptr;
        Log::Warning("cannot load font file: " + path);
        return nullptr;
    }
    if (!FT_IS_SCALABLE(impl->ftFace)) {
        Log::Warning("font file has no outlines: " + path);
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) {
        Log::Warning("cannot load font file: " + path);
        return nullptr;
    }
    impl->hbFace = hb_face_create(blob, 0);
    // The HarfBuzz face holds its own reference to the blob, so only the local one is dropped.
    hb_blob_destroy(blob);
    impl->hbFont = hb_font_create(impl->hbFace);
    impl->unitsPerEm = static_cast<int>(hb_face_get_upem(impl->hbFace));
    if (impl->unitsPerEm <= 0) impl->unitsPerEm = 1000;
    // With the scale equal to the em size, the extents below come out in font units. HarfBuzz
    // gives the descender as negative below the baseline, hence the sign change.
    hb_font_set_scale(impl->hbFont, impl->unitsPerEm, impl->unitsPerEm);
    hb_font_extents_t extents{};
    hb_font_get_h_extents(impl->hbFont, &extents);
    impl->unitMetrics = {static_cast<float>(extents.ascender), static_cast<float>(-extents.descender),
                         static_cast<float>(extents.line_gap)};
    impl->id = g_nextId++;
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<FontFace>(new FontFace(std::move(impl)));
}

const std::string& FontFace::Path() const { return impl->path; }
uint32_t FontFace::Id() const { return impl->id; }

std::string FontFace::FamilyName() const {
    return impl->ftFace->family_name ? impl->ftFace->family_name : "";
}

bool FontFace::HasGlyph(char32_t codepoint) const {
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the font's missing-glyph box, so it does not count as having the character.
    return hb_font_get_nominal_glyph(impl->hbFont, codepoint, &glyph) && glyph != 0;
}

FontMetrics FontFace::Metrics(float pixelSize) const {
    // Works from the stored font units, because ShapingFont keeps changing the HarfBuzz font's
    // scale. At 32 pixels and 2048 units per em the scale is 1/64, so an ascent of 1536 gives 24
    // pixels.
    float scale = pixelSize / static_cast<float>(impl->unitsPerEm);
    return {impl->unitMetrics.ascent * scale, impl->unitMetrics.descent * scale, impl->unitMetrics.lineGap * scale};
}

// Returns the same font object each time, rescaled. Finish shaping at one size before asking for
// another, or the earlier pointer changes size too.
hb_font_t* FontFace::ShapingFont(float pixelSize) const {
    int scale = static_cast<int>(To26Dot6(pixelSize));
    hb_font_set_scale(impl->hbFont, scale, scale);
    return impl->hbFont;
}

bool FontFace::Rasterize(uint32_t glyphIndex, float pixelSize, FontSynthesis synthesis, GlyphBitmap& out) const {
    // Cleared first, so a failed call leaves an empty bitmap and not the previous glyph.
    out = GlyphBitmap{};
    FT_Face face = impl->ftFace;
    // At 72 dpi one point is one pixel, so the pixel size passes straight through; a width of 0
    // means the same as the height.
    if (FT_Set_Char_Size(face, 0, To26Dot6(pixelSize), 72, 72) != 0) return false;
    // Light hinting keeps the horizontal metrics HarfBuzz shaped with.
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    if (synthesis.italic) {
        FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // x += 0.2126 y, about 12 degrees
        FT_Outline_Transform(&slot->outline, &shear);
    }
    // The outline grows by 1/24 of the size: at 24 pixels that is 1536 / 24 = 64 units, one pixel.
    // Like the shear, it must come before rendering, which replaces the outline with a bitmap.
    if (synthesis.bold) FT_Outline_Embolden(&slot->outline, To26Dot6(pixelSize) / 24);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        // Rows are copied one by one because the pitch, the step between rows in bytes, can differ
        // from the width. The copy is needed since the next glyph loaded reuses the slot.
        const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::memcpy(out.coverage.data() + static_cast<size_t>(row) * out.width, src, static_cast<size_t>(out.width));
    }
    return true;
}

} // namespace engine
