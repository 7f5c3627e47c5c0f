/*
 * Turns UTF-8 label text into code points plus runs of equal style. The reader walks the bytes
 * once: a recognised tag changes the style stack and adds no text, while other bytes are decoded
 * and passed through the control-character rules. A run is closed whenever the effective style
 * changes and once more at the end, so runs stay in order without gaps. Parse and Plain share this
 * path and differ only in whether tags are looked for.
 */
#include "engine/render/text/RichTextParser.h"

#include "engine/text/TextCase.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},     {"blue", 0x0000ffff},   {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff},  {"fuchsia", 0xff00ffff}, {"gray", 0x808080ff},
    {"green", 0x008000ff},   {"grey", 0x808080ff},      {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},    {"navy", 0x000080ff},   {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},    {"red", 0xff0000ff},    {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},    {"white", 0xffffffff},     {"yellow", 0xffff00ff},
};

// Red is in the top byte and alpha in the lowest, so 0xffa500ff gives 1, 0.647, 0 and 1.
Color FromRgba(uint32_t v) {
    return {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f};
}

// The value after "name=", without surrounding quotes.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool ParseSize(std::string_view value, float& out) {
    // Demanding a leading digit rejects signs, ".5", "inf" and "nan" before from_chars sees them.
    // The cast is needed because isdigit is undefined for negative char values.
    if (value.empty() || !(std::isdigit(static_cast<unsigned char>(value.front())))) return false;
    float size = 0.0f;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be used up, so "12px" fails, while "1e3" is accepted as 1000. out is
    // written only on success.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(size) || size <= 0.0f)
        return false;
    out = size;
    return true;
}

// Appends one decoded code point with the control-character rules applied.
void AppendCharacter(std::u32string& text, char32_t c, bool& afterCarriageReturn) {
    // The flag is read, then reset, so it only spans two adjacent characters. "\r\n" gives one
    // line break, while "\n\r" gives two.
    bool wasCarriageReturn = afterCarriageReturn;
    afterCarriageReturn = false;
    if (c == U'\r') {
        text.push_back(U'\n');
        afterCarriageReturn = true;
    } else if (c == U'\n') {
        if (!wasCarriageReturn) text.push_back(U'\n');
    } else if (c == U'\t') {
        text.push_back(U' ');
    } else if (c >= 0x20 && c != 0x7f) {
        text.push_back(c);
    }
}

// Decodes the sequence at i and returns how many bytes it used. This is at least 1, which is what
// lets the callers' loops end.
size_t DecodeOne(std::string_view s, size_t i, char32_t& out) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    int length = b0 >= 0xf0 && b0 <= 0xf4 ? 4 : b0 >= 0xe0 ? 3 : b0 >= 0xc2 && b0 < 0xe0 ? 2 : 0;
    if (length == 0 || i + length > s.size()) {
        out = 0xfffd;
        return 1;
    }
    // The mask strips the length marker from the lead byte, and each following byte adds six bits.
    // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
    char32_t c = b0 & (0x7f >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) {
            out = 0xfffd;
            // Only the lead byte is consumed, so the byte that broke the sequence is read again as
            // a possible start of its own.
            return 1;
        }
        c = (c << 6) | (byte(i + k) & 0x3f);
    }
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // Catches values encoded in more bytes than they need, those past the Unicode range, and
    // surrogates. E0 80 80 decodes to 0, below the three-byte minimum of 0x800, and becomes a
    // single U+FFFD for all three bytes.
    if (c < kMin[length] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) c = 0xfffd;
    out = c;
    return static_cast<size_t>(length);
}

// Each kind of tag is tracked on its own, so kinds may close in any order: after "<b><i></b>"
// italic is still on. Bold and italic are counts, so nested tags need as many closings, and
// closing a colour or size brings back the one outside it.
struct StyleStack {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;

    TextStyle Current() const {
        TextStyle style;
        style.bold = bold > 0;
        style.italic = italic > 0;
        style.hasColor = !colors.empty();
        if (style.hasColor) style.color = colors.back();
        if (!sizes.empty()) style.size = sizes.back();
        return style;
    }

    // Applies the tag's body (between the angle brackets); false when it is
    // not a tag this parser knows, or a closing tag with nothing open.
    bool Apply(std::string_view tag) {
        if (TextCase::EqualsIgnoreCase(tag, "b")) return ++bold, true;
        if (TextCase::EqualsIgnoreCase(tag, "i")) return ++italic, true;
        // The short circuit keeps the count from going below zero, and the false result makes a
        // stray closing tag appear as text. The comma expression changes the state and yields
        // true.
        if (TextCase::EqualsIgnoreCase(tag, "/b")) return bold > 0 && (--bold, true);
        if (TextCase::EqualsIgnoreCase(tag, "/i")) return italic > 0 && (--italic, true);
        if (TextCase::EqualsIgnoreCase(tag, "/color")) return !colors.empty() && (colors.pop_back(), true);
        if (TextCase::EqualsIgnoreCase(tag, "/size")) return !sizes.empty() && (sizes.pop_back(), true);
        if (TextCase::StartsWithIgnoreCase(tag, "color=")) {
            Color color;
            // A bad value returns before the stack changes, so the tag is shown as text and its
            // closing tag will not match it.
            if (!RichTextParser::ParseColor(Unquote(tag.substr(6)), color)) return false;
            colors.push_back(color);
            return true;
        }
        if (TextCase::StartsWithIgnoreCase(tag, "size=")) {
            float size = 0.0f;
            if (!ParseSize(Unquote(tag.substr(5)), size)) return false;
            sizes.push_back(size);
            return true;
        }
        return false;
    }
};

} // namespace

bool RichTextParser::ParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        uint32_t v = 0;
        auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
        if (error != std::errc() || end != hex.data() + hex.size()) return false;
        // Six digits are shifted up to make room for full alpha: "#ff8000" becomes 0xff8000ff.
        out = FromRgba(hex.size() == 6 ? (v << 8) | 0xff : v);
        return true;
    }
    for (const NamedColor& named : kNamedColors) {
        if (TextCase::EqualsIgnoreCase(value, named.name)) {
            out = FromRgba(named.rgba);
            return true;
        }
    }
    return false;
}

std::u32string RichTextParser::DecodeUtf8(std::string_view utf8) {
    std::u32string text;
    // A code point takes at least one byte, so the byte count is always enough.
    text.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        i += DecodeOne(utf8, i, c);
        // Control characters are kept here, unlike in Read; "\r\n" stays two code points.
        text.push_back(c);
    }
    return text;
}

RichText RichTextParser::Parse(std::string_view utf8) { return Read(utf8, true); }
RichText RichTextParser::Plain(std::string_view utf8) { return Read(utf8, false); }

RichText RichTextParser::Read(std::string_view utf8, bool tags) {
    RichText result;
    result.text.reserve(utf8.size());
    StyleStack stack;
    TextStyle style;
    size_t runStart = 0;
    bool afterCarriageReturn = false;
    auto closeRun = [&] {
        if (result.text.size() > runStart) {
            // Merging matters when a style changes and returns with no text between: "a<b></b>b"
            // ends as one run of length 2.
            if (!result.runs.empty() && result.runs.back().style == style)
                result.runs.back().length += result.text.size() - runStart;
            else
                result.runs.push_back({runStart, result.text.size() - runStart, style});
        }
        runStart = result.text.size();
    };
    for (size_t i = 0; i < utf8.size();) {
        if (tags && utf8[i] == '<') {
            size_t close = utf8.find('>', i + 1);
            size_t nextOpen = utf8.find('<', i + 1);
            // A '<' before the next '>' means this one is plain text, as in "1 < 2 <b>". With no
            // further '<', npos compares greater than close. Apply must come last because it
            // alters the stack.
            if (close != std::string_view::npos && close < nextOpen && stack.Apply(utf8.substr(i + 1, close - i - 1))) {
                TextStyle next = stack.Current();
                if (!(next == style)) {
                    // The text so far belongs to the old style, so the run is closed before style
                    // is replaced.
                    closeRun();
                    style = next;
                }
                i = close + 1;
                afterCarriageReturn = false;
                continue;
            }
        }
        char32_t c = 0;
        // A '<' that did not start a valid tag arrives here too; only that character is consumed
        // and the rest is scanned as usual.
        i += DecodeOne(utf8, i, c);
        AppendCharacter(result.text, c, afterCarriageReturn);
    }
    closeRun();
    return result;
}

} // namespace engine
