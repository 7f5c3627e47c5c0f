/*
 * Checks the glyph atlas from lookup to drawn quads. Text is shaped into a layout by the fixture,
 * then its glyphs are either looked up one at a time with Find or turned into rectangles with
 * Quads, which fills the atlas as it goes. The tests cover caching and dirty pages, paging and
 * oversized glyphs, and placement against the baseline.
 */
#include "TextFixture.h"

#include "engine/log/Log.h"
#include "engine/render/text/GlyphAtlas.h"

using namespace engine;

namespace {

// The lookup is dereferenced directly, so the fixture's fonts must include "Default".
const FontFace& Sans() { return *TextTest::Fonts().Find("Default")->Face(false, false); }

} // namespace

class GlyphAtlasTest : public TextTest {};

TEST_F(GlyphAtlasTest, CachesByFontGlyphSizeAndSynthesis) {
    GlyphAtlas atlas(256);
    TextSettings s;
    s.fontSize = 32;
    TextLayout layout = Lay("T", s);
    const ShapedGlyph& t = layout.glyphs[0];
    const GlyphAtlas::Entry* first = atlas.Find(*t.font, t.glyphIndex, 32.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->width, 0);
    EXPECT_TRUE(atlas.IsDirty(0));
    // Cleared between two equal lookups: the flag staying false afterwards shows that a cache hit
    // does not touch the page.
    atlas.ClearDirty(0);
    EXPECT_EQ(atlas.Find(*t.font, t.glyphIndex, 32.0f), first);
    EXPECT_FALSE(atlas.IsDirty(0));
    EXPECT_EQ(atlas.GlyphCount(), 1u);
    const GlyphAtlas::Entry* bigger = atlas.Find(*t.font, t.glyphIndex, 64.0f);
    const GlyphAtlas::Entry* bold = atlas.Find(*t.font, t.glyphIndex, 32.0f, {true, false});
    const GlyphAtlas::Entry* slanted = atlas.Find(*t.font, t.glyphIndex, 32.0f, {false, true});
    ASSERT_TRUE(bigger && bold && slanted);
    // The first entry is read again after three more glyphs went in, so entries must keep their
    // address while the atlas grows.
    EXPECT_GT(bigger->height, first->height);
    EXPECT_GT(bold->width, first->width);
    EXPECT_GT(slanted->width, first->width);
    EXPECT_EQ(atlas.GlyphCount(), 4u);
    EXPECT_TRUE(atlas.IsDirty(0));
    // The page holds the bitmap the right way up: the bar of the T in the
    // entry's top row, only the stem in its bottom row.
    auto inked = [&](int row) {
        // Counts the row's pixels above half coverage (128 of 255), which leaves out faint
        // antialiased edges.
        int n = 0;
        for (int x = first->x; x < first->x + first->width; ++x) n += atlas.Coverage(0, x, row) > 128;
        return n;
    };
    // Rows count upwards, so y + height - 1 is the top one. Two pixels of slack allow for soft
    // ends of the bar.
    EXPECT_GE(inked(first->y + first->height - 1), first->width - 2);
    EXPECT_LE(inked(first->y), first->width / 3);
    // Spaces take no room.
    TextLayout space = Lay("a b");
    ASSERT_EQ(space.glyphs.size(), 3u);
    // A space still gets an entry, so null can mean failure; its zero width is what leaves three
    // glyphs with two quads.
    const GlyphAtlas::Entry* blank = atlas.Find(*space.glyphs[1].font, space.glyphs[1].glyphIndex, 16.0f);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->width, 0);
    EXPECT_EQ(atlas.Quads(space).size(), 2u);
}

TEST_F(GlyphAtlasTest, StartsANewPageWhenFullAndRefusesGlyphsBiggerThanAPage) {
    // Pages of 64 x 64 are small enough that 26 letters at size 24 spill past two of them.
    GlyphAtlas atlas(64);
    TextSettings s;
    s.fontSize = 24;
    TextLayout layout = Lay("ABCDEFGHIJKLMNOPQRSTUVWXYZ", s);
    std::vector<GlyphQuad> quads = atlas.Quads(layout);
    EXPECT_EQ(quads.size(), 26u);
    EXPECT_GT(atlas.PageCount(), 2);
    // No two glyphs of a page overlap.
    for (size_t a = 0; a < quads.size(); ++a)
        for (size_t b = a + 1; b < quads.size(); ++b) {
            // Texture coordinates are relative to their own page, so equal areas on different
            // pages do not clash.
            if (quads[a].page != quads[b].page) continue;
            EXPECT_FALSE(quads[a].uv.Overlaps(quads[b].uv)) << a << " " << b;
        }
    for (int page = 0; page < atlas.PageCount(); ++page) EXPECT_EQ(atlas.Pixels(page).size(), 64u * 64u);

    LogCapture log;
    s.fontSize = 200;
    TextLayout huge = Lay("W", s);
    EXPECT_TRUE(atlas.Quads(huge).empty());
    // Asked a second time on purpose: the warning count must stay at 1, not rise with each draw.
    atlas.Quads(huge);
    EXPECT_EQ(log.Count(LogLevel::Warning, "does not fit"), 1u);
    atlas.Clear();
    EXPECT_EQ(atlas.PageCount(), 0);
    // Looking a glyph up after Clear has to work from zero pages again.
    EXPECT_NE(atlas.Find(Sans(), layout.glyphs[0].glyphIndex, 24.0f), nullptr);
}

TEST_F(GlyphAtlasTest, QuadsSitOnTheBaselineAtTheLayoutsPlaces) {
    GlyphAtlas atlas;
    TextSettings s;
    s.fontSize = 20;
    TextLayout layout = Lay("Hg", s);
    std::vector<GlyphQuad> quads = atlas.Quads(layout, {100, 50});
    ASSERT_EQ(quads.size(), 2u);
    // The origin's y of 50 is added to the line's own baseline; y grows upwards, so a descender
    // has the smaller YMin.
    float baseline = 50 + layout.lines[0].baseline;
    EXPECT_NEAR(quads[0].rect.YMin(), baseline, 1.0f);      // H stands on the baseline
    EXPECT_LT(quads[1].rect.YMin(), baseline - 2.0f);       // g descends below it
    // The tolerance leaves room for the gap between the pen position and the letter's ink.
    EXPECT_NEAR(quads[0].rect.XMin(), 100 + layout.glyphs[0].position.x, 3.0f);
    EXPECT_GT(quads[1].rect.XMin(), quads[0].rect.XMin());
    // Width in texture coordinates times the page size gives texels; matching the rectangle's
    // width means the glyph is drawn unscaled.
    EXPECT_NEAR(quads[0].uv.width * atlas.PageSize(), quads[0].rect.width, 0.01f);
}
