/*
 * Pins down how RichTextParser turns markup into plain text plus style runs, and how it decodes
 * UTF-8 and reads colours. Parsed results are flattened to short ASCII strings by the helpers, so
 * a whole case fits on one table row and a failure prints readably.
 */
#include "engine/render/text/RichTextParser.h"

#include <gtest/gtest.h>

#include <string>

using engine::Color;
using engine::RichText;
using engine::RichTextParser;

namespace {

// Code points from 0x80 up become '?', which keeps the result ASCII with one char per code point.
std::string Plain(const RichText& rich) {
    std::string out;
    for (char32_t c : rich.text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// Each run as "text:flags", flags b, i, #rrggbbaa, sN.
std::string Describe(const RichText& rich) {
    std::string out;
    for (const engine::StyledRun& run : rich.runs) {
        if (!out.empty()) out += " | ";
        // Runs are given as start and length, counted in code points of rich.text, where the tags
        // are already gone.
        for (size_t i = run.start; i < run.start + run.length; ++i)
            out += rich.text[i] < 0x80 ? static_cast<char>(rich.text[i]) : '?';
        out += ':';
        if (run.style.bold) out += 'b';
        if (run.style.italic) out += 'i';
        if (run.style.hasColor) {
            // Holds '#', eight hex digits and the closing zero, 10 bytes in all.
            char hex[16];
            // Adding 0.5 rounds to the nearest byte: 128 / 255 comes back as 128.5 and is cut to
            // 128 (80 in hex), even if the float product lands slightly below 128.
            auto byte = [](float v) { return static_cast<unsigned>(v * 255.0f + 0.5f); };
            std::snprintf(hex, sizeof hex, "#%02x%02x%02x%02x", byte(run.style.color.r), byte(run.style.color.g),
                          byte(run.style.color.b), byte(run.style.color.a));
            out += hex;
        }
        // A size of zero means the run carries no size of its own.
        if (run.style.size > 0) {
            out.push_back('s');
            out.append(std::to_string(static_cast<int>(run.style.size)));
        }
    }
    return out;
}

} // namespace

TEST(RichTextParser, TagsStyleRunsAndUnknownOrBrokenTagsStayText) {
    struct Case {
        const char* input;
        const char* runs;
    };
    // Closing tags need not nest: after </b> in the third row the italic stays on. A closed inner
    // colour gives way to the outer one, so c is red again. Rejected tags remain as text, and a
    // lone <b> leaves no text and thus no run.
    const Case cases[] = {
        {"plain", "plain:"},
        {"a <b>bold</b> c", "a : | bold:b |  c:"},
        {"<b><i>both</b> italic</i>", "both:bi |  italic:i"},
        {"<color=#FF0000>red</color>", "red:#ff0000ff"},
        {"<color=#00FF0080>half</color>", "half:#00ff0080"},
        {"<color=white>No data saved.</color>", "No data saved.:#ffffffff"},
        {"<color=\"Yellow\">q</color>", "q:#ffff00ff"},
        {"<color=red>a<color=blue>b</color>c</color>d", "a:#ff0000ff | b:#0000ffff | c:#ff0000ff | d:"},
        {"<size=32>big</size> small", "big:s32 |  small:"},
        {"<B>upper</B>", "upper:b"},
        {"unclosed <b>to the end", "unclosed : | to the end:b"},
        {"<u>under</u>", "<u>under</u>:"},
        {"a </b> b", "a </b> b:"},
        {"<color=#12345>x</color>", "<color=#12345>x</color>:"},
        {"<color=nocolour>x", "<color=nocolour>x:"},
        {"<size=0>x<size=-3>y<size=abc>z", "<size=0>x<size=-3>y<size=abc>z:"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2:"},
        {"<<b>x", "<: | x:b"},
        {"<b>", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(RichTextParser::Parse(c.input)), c.runs) << c.input;
}

TEST(RichTextParser, PlainKeepsTagsAndNormalisesControls) {
    EXPECT_EQ(Plain(RichTextParser::Plain("<b>x</b>")), "<b>x</b>");
    // Both \r\n and a lone \r become \n, a tab becomes a space and \x01 vanishes. The literal is
    // split before "e" because the hex escape would otherwise take in that letter too.
    EXPECT_EQ(Plain(RichTextParser::Parse("a\r\nb\rc\td\x01" "e")), "a\nb\nc de");
}

TEST(RichTextParser, DecodesUtf8AndReplacesBrokenSequences) {
    // Sequences of two, three and four bytes follow each other, so a wrong length in one would
    // spoil the next.
    EXPECT_EQ(RichTextParser::DecodeUtf8("\xd0\x97\xea\xb0\x80\xf0\x9f\x98\x80"), std::u32string(U"З가😀"));
    // Truncated, overlong and surrogate encodings each become one replacement character.
    EXPECT_EQ(RichTextParser::DecodeUtf8("a\xe2\x82"), std::u32string(U"a\xfffd\xfffd"));
    // Decoded without a length check these two bytes would give 0x2F, a slash; each byte is
    // replaced instead.
    EXPECT_EQ(RichTextParser::DecodeUtf8("\xc0\xaf"), std::u32string(U"\xfffd\xfffd"));
    // The three bytes spell the surrogate U+D800 and yield a single replacement.
    EXPECT_EQ(RichTextParser::DecodeUtf8("\xed\xa0\x80"), std::u32string(U"\xfffd"));
}

TEST(RichTextParser, ParsesColours) {
    Color c;
    ASSERT_TRUE(RichTextParser::ParseColor("#336699", c));
    EXPECT_EQ(c, Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f));
    ASSERT_TRUE(RichTextParser::ParseColor("#33669900", c));
    EXPECT_EQ(c.a, 0.0f);
    // Wrong digit counts, non-hex characters, a space among the digits and a colour name with a
    // letter too many are all refused.
    for (const char* bad : {"", "#", "#12", "#1234567", "#GGGGGG", "#12 456", "whitee"})
        EXPECT_FALSE(RichTextParser::ParseColor(bad, c)) << bad;
}
