/*
 * Lays out one sentence per interface language through the shared TextTest fixture and checks that
 * fonts, shaping, glyph atlas and drawing work together on it. The first test takes the samples
 * from layout through atlas quads to pixels and gathers them on one PNG sheet. The second looks
 * closer at Hindi and Urdu, which it picks from the sample table by index, so the order of that
 * table matters.
 */
#include "TextFixture.h"

#include "engine/render/RgbaImage.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/TextCompositor.h"

#include <filesystem>

using namespace engine;

namespace {

struct Sample {
    const char* language;
    const char* font;  // the label font the game uses for the language
    const char8_t* sentence;
};

// "Loading terrain, please wait" in each interface language.
const Sample kSamples[] = {
    {"English", "Default", u8"Loading terrain, please wait…"},
    {"Russian", "Default", u8"Загрузка местности, подождите…"},
    {"Polish", "Default", u8"Ładowanie terenu, proszę czekać…"},
    {"French", "Default", u8"Chargement du terrain, veuillez patienter…"},
    {"German", "Default", u8"Gelände wird geladen, bitte warten…"},
    {"Korean", "Korean", u8"지형을 불러오는 중입니다. 잠시만 기다려 주세요…"},
    {"Italian", "Default", u8"Caricamento del terreno, attendere prego…"},
    {"Portuguese", "Default", u8"Carregando o terreno, por favor aguarde…"},
    {"Hindi", "Hindi", u8"भूभाग लोड हो रहा है, कृपया प्रतीक्षा करें…"},
    {"Filipino", "Default", u8"Nilo-load ang lupain, mangyaring maghintay…"},
    {"Indonesian", "Default", u8"Memuat medan, harap tunggu…"},
    {"Spanish", "Default", u8"Cargando el terreno, espera un momento…"},
    {"Turkish", "Default", u8"Arazi yükleniyor, lütfen bekleyin…"},
    {"Urdu", "Urdu", u8"زمین لوڈ ہو رہی ہے، براہ کرم انتظار کریں…"},
    {"Vietnamese", "Default", u8"Đang tải địa hình, vui lòng đợi…"},
};

// The cast is needed because u8 literals are char8_t in C++20, a type of its own, while Lay takes
// UTF-8 bytes in a std::string.
std::string Text(const Sample& sample) { return reinterpret_cast<const char*>(sample.sentence); }

} // namespace

TEST_F(TextTest, EveryLanguageShapesWithoutMissingGlyphsAndRasterises) {
    GlyphAtlas atlas(512);
    // One strip of 40 pixels per sample: 15 samples make the sheet 900 by 600.
    RgbaImage sheet(900, 40 * static_cast<int>(std::size(kSamples)), Color::Black());
    int row = 0;
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.language);
        // Through the language's own font and through the default one, which
        // must reach the same glyphs by falling back.
        for (const char* font : {sample.font, "Default"}) {
            TextSettings s;
            s.font = font;
            s.fontSize = 22;
            TextLayout layout = Lay(Text(sample), s);
            EXPECT_EQ(layout.missingGlyphs, 0) << font;
            // A failed ASSERT leaves the whole test, so later languages are not tried and the
            // sheet is not saved.
            ASSERT_FALSE(layout.glyphs.empty());
            for (const ShapedGlyph& g : layout.glyphs) EXPECT_NE(g.glyphIndex, 0u) << font << " cluster " << g.cluster;
            EXPECT_EQ(layout.lines.size(), 1u);
            EXPECT_GT(layout.size.x, 100.0f);
            if (font != sample.font) continue;

            std::vector<GlyphQuad> quads = atlas.Quads(layout);
            // Quads may be fewer than glyphs, which leaves room for spaces and other glyphs
            // without ink.
            EXPECT_GT(quads.size(), layout.glyphs.size() / 2);
            // The casts drop fractions of a pixel; the 8 extra pixels make up for that.
            RgbaImage image(static_cast<int>(layout.size.x) + 8, static_cast<int>(layout.size.y) + 8, Color::Clear());
            TextCompositor::Draw(image, atlas, quads);
            // The image starts out clear, so an alpha above zero marks a pixel that Draw has
            // changed.
            size_t inked = 0;
            for (int y = 0; y < image.Height(); ++y)
                for (int x = 0; x < image.Width(); ++x) inked += image.Pixel(x, y)[3] > 0;
            EXPECT_GT(inked, 50u);
            // Layout y grows upwards, so the first sample goes to y = 600 - 40 = 560 and the last,
            // row 14, to y = 0.
            TextCompositor::Draw(sheet, atlas, layout, {4.0f, static_cast<float>(sheet.Height() - 40 * (row + 1))});
        }
        ++row;
    }
    // One sheet of all of them, for a person to look at.
    auto folder = std::filesystem::temp_directory_path() / "offroad_text_test";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(sheet.SavePng((folder / "languages.png").string()));
}

TEST_F(TextTest, HindiAndUrduSamplesShapeAsTheirScripts) {
    TextSettings s;
    s.font = "Hindi";
    TextLayout hindi = Lay(Text(kSamples[8]), s);
    // Fewer glyphs than code points shows that letters were combined, not mapped one by one.
    EXPECT_LT(hindi.glyphs.size(), hindi.text.size());
    s.font = "Urdu";
    TextLayout urdu = Lay(Text(kSamples[13]), s);
    const ShapedGlyph* first = nullptr;
    const ShapedGlyph* last = nullptr;
    for (const ShapedGlyph& g : urdu.glyphs) {
        if (g.cluster == 0) first = &g;
        // A cluster is an index into layout.text, so this finds the glyph of the last code point,
        // the ellipsis.
        if (g.cluster + 1 == urdu.text.size()) last = &g;
    }
    ASSERT_TRUE(first && last);
    // In a right-to-left line the first character stands furthest to the right.
    EXPECT_GT(first->position.x, last->position.x);
}
