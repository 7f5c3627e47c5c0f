/*
 * Checks the layouts TextShaper produces: size, wrapping, alignment, styles, complex scripts and
 * the choice of fallback fonts. Most tests measure a reference text first and derive box widths
 * and expected values from it, which avoids fixed font metrics. Glyphs are matched to characters
 * by cluster, an index into the text with its tags removed, since glyph order and count may differ
 * from the text.
 */
#include "TextFixture.h"

#include "engine/log/Log.h"

#include <algorithm>

using namespace engine;

namespace {

TextSettings Sized(float size) {
    TextSettings s;
    s.fontSize = size;
    return s;
}

// Returns the huge start value when the line has no glyphs, which fails a comparison with a real
// position.
float MinX(const TextLayout& layout, int line) {
    float x = 1e9f;
    for (const ShapedGlyph& g : layout.glyphs)
        if (g.line == line) x = std::min(x, g.position.x);
    return x;
}

} // namespace

TEST_F(TextTest, MeasuringHelloGrowsWithFontSize) {
    Vector2 previous;
    for (float size : {8.0f, 12.0f, 16.0f, 24.0f, 48.0f}) {
        TextLayout layout = Lay("Hello", Sized(size));
        EXPECT_EQ(layout.missingGlyphs, 0);
        // One glyph per letter; a ligature for the double l would make it four.
        ASSERT_EQ(layout.glyphs.size(), 5u);
        EXPECT_GT(layout.size.x, previous.x) << size;
        EXPECT_GT(layout.size.y, previous.y) << size;
        previous = layout.size;
    }
    // Width scales with the size; the text is about 2.5 em wide.
    Vector2 at20 = Lay("Hello", Sized(20)).size;
    Vector2 at40 = Lay("Hello", Sized(40)).size;
    // One pixel of tolerance, since widths may be rounded at either size.
    EXPECT_NEAR(at40.x, 2.0f * at20.x, 1.0f);
    // At size 20, 2.5 em is 50 pixels, inside the range of 40 to 70.
    EXPECT_GT(at20.x, 40.0f);
    EXPECT_LT(at20.x, 70.0f);
    // Empty text has neither size nor lines.
    EXPECT_EQ(Lay("").size, Vector2());
    EXPECT_TRUE(Lay("").lines.empty());
}

TEST_F(TextTest, WrapsAtSpacesAndKeepsLongWordsWithinTheBox) {
    TextSettings s = Sized(16);
    float word = Lay("terrain", s).size.x;
    s.boxWidth = Lay("terrain terrain", s).size.x + 1.0f;  // two words fit, three do not
    TextLayout layout = Lay("terrain terrain terrain  terrain terrain", s);
    // The third word stands alone because two spaces follow it: with the fourth word it would be a
    // whole space wider than the measured pair, and the box has just one pixel to spare. Spaces at
    // a break stay with the line before it.
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"terrain terrain ", "terrain  ", "terrain terrain"}));
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, s.boxWidth);
    EXPECT_NEAR(layout.lines[1].width, word, 0.01f);  // trailing spaces do not count
    // Height runs from the top of the first line, baseline plus ascent, to the bottom of the last,
    // baseline minus descent.
    EXPECT_NEAR(layout.size.y, layout.lines.front().baseline + layout.lines.front().ascent -
                                   (layout.lines.back().baseline - layout.lines.back().descent), 1.0f);
    // Line breaks are kept, and a word wider than the box breaks between characters.
    s.boxWidth = word * 0.6f;
    layout = Lay("ab\nterrain", s);
    // One line for "ab" and at least two for the word, which is wider than the box.
    ASSERT_GE(layout.lines.size(), 3u);
    // The newline itself belongs to no line's range.
    EXPECT_EQ(LineTexts(layout)[0], "ab");
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, s.boxWidth);
    // Without a width, or with wrapping off, one line.
    EXPECT_EQ(Lay("Loading terrain data for the map", Sized(16)).lines.size(), 1u);
    // The narrow box width is still set, so this shows that the switch alone prevents wrapping.
    s.wrap = false;
    EXPECT_EQ(Lay("Loading terrain data for the map", s).lines.size(), 1u);
}

TEST_F(TextTest, KoreanBreaksBetweenSyllables) {
    TextSettings s = Sized(16);
    s.font = "Korean";
    float syllable = Lay(reinterpret_cast<const char*>(u8"지"), s).size.x;
    // Three syllables fit with half a one to spare, so the ten break as 3, 3, 3 and 1.
    s.boxWidth = syllable * 3.5f;
    TextLayout layout = Lay(reinterpret_cast<const char*>(u8"지형불러오는중입니다"), s);
    EXPECT_EQ(layout.missingGlyphs, 0);
    ASSERT_GE(layout.lines.size(), 3u);
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, s.boxWidth);
    // The last line may be shorter and is left out. Writing k + 1 avoids subtracting from an
    // unsigned size.
    for (size_t k = 0; k + 1 < layout.lines.size(); ++k)
        EXPECT_EQ(layout.lines[k].end - layout.lines[k].start, 3u) << "line " << k;
}

TEST_F(TextTest, AlignsLinesInTheBox) {
    TextSettings s = Sized(20);
    s.boxWidth = 300;
    s.boxHeight = 200;
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
    };
    TextLayout left = Lay("Hi\nHello there", s);
    // Positive because y grows upwards and the first baseline is the higher one.
    float lineHeight = left.lines[0].baseline - left.lines[1].baseline;
    for (Case c : {Case{HorizontalAlign::Left, VerticalAlign::Top}, Case{HorizontalAlign::Center, VerticalAlign::Middle},
                   Case{HorizontalAlign::Right, VerticalAlign::Bottom}}) {
        s.horizontal = c.h;
        s.vertical = c.v;
        TextLayout layout = Lay("Hi\nHello there", s);
        ASSERT_EQ(layout.lines.size(), 2u);
        for (const TextLine& line : layout.lines) {
            float expected = c.h == HorizontalAlign::Left ? 0.0f
                             : c.h == HorizontalAlign::Center ? (300 - line.width) / 2
                                                              : 300 - line.width;
            EXPECT_NEAR(line.x, expected, 0.01f);
        }
        float top = layout.lines[0].baseline + layout.lines[0].ascent;
        float bottom = layout.lines[1].baseline - layout.lines[1].descent;
        // The box spans y from 0 at the bottom to 200. A block 60 high has its top at 200, at 100
        // + 30 = 130, or at 60 when it rests on the bottom.
        float expectedTop = c.v == VerticalAlign::Top ? 200.0f : c.v == VerticalAlign::Middle ? 100 + layout.size.y / 2 : layout.size.y;
        EXPECT_NEAR(top, expectedTop, 1.0f);
        EXPECT_NEAR(top - bottom, layout.size.y, 1.0f);
        EXPECT_NEAR(layout.lines[0].baseline - layout.lines[1].baseline, lineHeight, 1.0f);
        // Compares real glyph positions, so alignment has to move the glyphs and not just the
        // reported line.x.
        EXPECT_NEAR(MinX(layout, 0), layout.lines[0].x, 2.0f);
    }
    EXPECT_EQ(left.box, Vector2(300, 200));
    // Spacing scales the distance between baselines only.
    s.lineSpacing = 2.0f;
    // The settings still hold the right and bottom alignment of the last case; the checks below
    // use differences and sizes, which alignment leaves alone.
    TextLayout spaced = Lay("Hi\nHello there", s);
    EXPECT_NEAR(spaced.lines[0].baseline - spaced.lines[1].baseline, 2 * lineHeight, 2.0f);
    // Two lines have one gap, so doubling the spacing adds one line height and not two.
    EXPECT_NEAR(spaced.size.y - left.size.y, lineHeight, 1.0f);
    EXPECT_EQ(spaced.size.x, left.size.x);
}

TEST_F(TextTest, RichTextColoursAndSizesTheRightGlyphs) {
    TextSettings s = Sized(16);
    s.color = Color::Gray();
    TextLayout layout = Lay("a<color=#FF0000>bc</color><color=#00FF0080>d</color>e<size=32>F</size>", s);
    ASSERT_EQ(layout.glyphs.size(), 6u);
    const Color expected[] = {Color::Gray(), Color::Red(), Color::Red(), Color(0, 1, 0, 128 / 255.0f), Color::Gray(),
                              Color::Gray()};
    for (size_t i = 0; i < 6; ++i) {
        // Clusters skip the markup: b has index 1 although its tag stands before it.
        EXPECT_EQ(layout.glyphs[i].cluster, i);
        EXPECT_EQ(layout.glyphs[i].color, expected[i]) << i;
    }
    EXPECT_EQ(layout.glyphs[5].pixelSize, 32.0f);
    EXPECT_EQ(layout.glyphs[0].pixelSize, 16.0f);
    // The size 32 letter sets the ascent for the whole line, about twice that of a size 16 line;
    // 1.9 allows for rounding.
    EXPECT_GT(layout.lines[0].ascent, Lay("ae", s).lines[0].ascent * 1.9f);
    // Bold and italic pick the family's faces.
    TextLayout styled = Lay("a<b>b</b><i>c</i><b><i>d</i></b>", s);
    ASSERT_EQ(styled.glyphs.size(), 4u);
    std::vector<std::string> files;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the full path.
    for (const ShapedGlyph& g : styled.glyphs) files.push_back(g.font->Path().substr(g.font->Path().rfind('/') + 1));
    EXPECT_EQ(files, (std::vector<std::string>{"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSans-Italic.ttf",
                                               "NotoSans-BoldItalic.ttf"}));
    // A colour across an Arabic word keeps the word joined (one shaping run).
    TextLayout joined = Lay(reinterpret_cast<const char*>(u8"سل<color=red>ام</color>"), s);
    TextLayout whole = Lay(reinterpret_cast<const char*>(u8"سلام"), s);
    // The colour changes between lam and alef, letters that Arabic fonts join closely. Equal glyph
    // indices show that the tag did not change their shapes.
    ASSERT_EQ(joined.glyphs.size(), whole.glyphs.size());
    for (size_t i = 0; i < whole.glyphs.size(); ++i) EXPECT_EQ(joined.glyphs[i].glyphIndex, whole.glyphs[i].glyphIndex);
}

TEST_F(TextTest, HindiConjunctsShapeIntoFewerGlyphs) {
    TextSettings s = Sized(20);
    s.font = "Hindi";
    // क्ष: consonant, virama, consonant into one conjunct glyph.
    TextLayout conjunct = Lay(reinterpret_cast<const char*>(u8"क्ष"), s);
    EXPECT_EQ(conjunct.missingGlyphs, 0);
    EXPECT_EQ(conjunct.text.size(), 3u);
    EXPECT_EQ(conjunct.glyphs.size(), 1u);
    // The vowel sign ि is written before the consonant it follows.
    TextLayout vowel = Lay(reinterpret_cast<const char*>(u8"कि"), s);
    ASSERT_EQ(vowel.glyphs.size(), 2u);
    // Glyphs come in visual order here: the vowel sign, second in the text, is drawn on the left.
    EXPECT_LT(vowel.glyphs[0].position.x, vowel.glyphs[1].position.x);
    EXPECT_NE(vowel.glyphs[0].glyphIndex, conjunct.glyphs[0].glyphIndex);
}

TEST_F(TextTest, UrduRunsRightToLeftAndEmbeddedLatinStaysLeftToRight) {
    TextSettings s = Sized(20);
    s.font = "Urdu";
    TextLayout layout = Lay(reinterpret_cast<const char*>(u8"زمین لوڈ ہو رہی ہے"), s);
    EXPECT_EQ(layout.missingGlyphs, 0);
    // Gives the first glyph of a cluster, or -1 if no glyph carries that index, as can happen when
    // characters merge.
    auto xOf = [](const TextLayout& l, size_t cluster) {
        for (const ShapedGlyph& g : l.glyphs)
            if (g.cluster == cluster) return g.position.x;
        return -1.0f;
    };
    EXPECT_GT(xOf(layout, 0), xOf(layout, layout.text.size() - 1));
    // "OK 42" inside Urdu reads left to right, the Urdu around it right to left.
    TextLayout mixed = Lay(reinterpret_cast<const char*>(u8"زمین OK 42 ہے"), s);
    // Positions in the text serve as cluster numbers, so the letters can be found whatever their
    // visual order.
    size_t o = mixed.text.find(U'O');
    size_t k = mixed.text.find(U'K');
    size_t four = mixed.text.find(U'4');
    EXPECT_LT(xOf(mixed, o), xOf(mixed, k));
    EXPECT_LT(xOf(mixed, k), xOf(mixed, four));
    // The first Urdu word lies right of the Latin part and the last one left of it.
    EXPECT_GT(xOf(mixed, 0), xOf(mixed, four));
    EXPECT_LT(xOf(mixed, mixed.text.size() - 1), xOf(mixed, o));
    // Wrapped right-to-left text keeps its first words on the first line.
    s.boxWidth = layout.size.x * 0.6f;
    TextLayout wrapped = Lay(reinterpret_cast<const char*>(u8"زمین لوڈ ہو رہی ہے"), s);
    ASSERT_GE(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.lines[0].start, 0u);
    // Splits glyphs by the start of the second line, so a third line would fail here as well.
    for (const ShapedGlyph& g : wrapped.glyphs) EXPECT_EQ(g.line, g.cluster < wrapped.lines[1].start ? 0 : 1);
}

TEST_F(TextTest, MissingFontsFallBackWithAWarning) {
    // A registry of its own keeps the broken entries away from the shared one.
    FontRegistry fonts;
    LogCapture log;
    fonts.RegisterDefaults();
    EXPECT_FALSE(fonts.Register("Broken", {{"/nonexistent/Broken.ttf", "", ""}, {}, {}, {}}));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "/nonexistent/Broken.ttf"));
    TextShaper local(fonts);
    TextSettings s;
    s.font = "Broken";
    TextLayout layout = local.Layout("Hello", s);
    // The name is registered without a usable file, yet the text still finds all its glyphs
    // through fallback.
    EXPECT_EQ(layout.missingGlyphs, 0);
    EXPECT_EQ(layout.glyphs.size(), 5u);
    s.font = "NoSuchFont";
    EXPECT_EQ(local.Layout("Hello", s).missingGlyphs, 0);
    local.Layout("Hello", s);
    // Laid out twice but reported once, so repeated layouts do not flood the log.
    EXPECT_EQ(log.Count(LogLevel::Warning, "NoSuchFont"), 1u);
    // A file that is not a font is a warning too, never a crash.
    EXPECT_FALSE(fonts.Register("NotAFont", {{"/etc/hostname", "", ""}, {}, {}, {}}));
    // A registry with nothing registered lays out nothing but does not fail.
    FontRegistry empty;
    empty.SetFallbackOrder({});
    TextShaper bare(empty);
    TextLayout none = bare.Layout("x", TextSettings{});
    // The line exists even though no font can supply a glyph for it.
    EXPECT_EQ(none.lines.size(), 1u);
}

TEST_F(TextTest, CharactersMissingFromEveryNamedFontComeFromTheSystem) {
    // Thai is in no named font; fontconfig finds one that has it.
    TextLayout layout = Lay(reinterpret_cast<const char*>(u8"ภูมิประเทศ"));
    EXPECT_EQ(layout.missingGlyphs, 0);
    ASSERT_FALSE(layout.glyphs.empty());
    // Depends on the machine: a Thai font must be installed with "Thai" in its path.
    EXPECT_NE(layout.glyphs[0].font->Path().find("Thai"), std::string::npos) << layout.glyphs[0].font->Path();
    // Korean and Devanagari in the default font come from the named fallbacks.
    TextLayout mixed = Lay(reinterpret_cast<const char*>(u8"Go 가 क"));
    EXPECT_EQ(mixed.missingGlyphs, 0);
    // G and the Devanagari letter must come from different fonts within one layout.
    EXPECT_NE(mixed.glyphs.front().font, mixed.glyphs.back().font);
}
