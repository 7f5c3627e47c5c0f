#pragma once

#include "engine/math/Color.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool hasColor = false;  // otherwise the label's colour
    Color color;
    float size = 0.0f;      // pixels; 0 means the label's size
    bool operator==(const TextStyle&) const = default;
};

// A stretch of the plain text in one style (indexes are code points).
struct StyledRun {
    size_t start = 0;
    size_t length = 0;
    TextStyle style;
};

struct RichText {
    std::u32string text;
    std::vector<StyledRun> runs;  // in order, covering the whole text
};

// Reads label text: <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=white> (named colours), <size=N> and their closing tags. Anything
// else that looks like a tag, and a closing tag with nothing open, is text.
// Line breaks are normalised to "\n", tabs become spaces, other control
// characters are dropped.
class RichTextParser {
public:
    static RichText Parse(std::string_view utf8);
    // The same text handling with no tags.
    static RichText Plain(std::string_view utf8);

    // "#RRGGBB", "#RRGGBBAA" or a colour name; false when it is none of these.
    static bool ParseColor(std::string_view value, Color& out);
    // Invalid sequences become U+FFFD.
    static std::u32string DecodeUtf8(std::string_view utf8);

private:
    static RichText Read(std::string_view utf8, bool tags);
};

} // namespace engine
