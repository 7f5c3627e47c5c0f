#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Greedy line breaking of one paragraph: breaks after spaces and between
// Hangul syllables (and CJK ideographs); a word wider than the line is broken
// at the last character boundary that fits.
class LineBreaker {
public:
    static bool IsSpace(char32_t c);
    // Whether a line may start at index i (0 < i < text size).
    static bool CanBreakBefore(std::u32string_view text, size_t i);

    // advances[i]: width given to code point i; boundary[i]: whether a
    // character (shaping cluster) starts at i. Returns [start, end) ranges
    // covering the text; trailing spaces stay on the line they end. A
    // maxWidth of 0 or less never wraps.
    static std::vector<std::pair<size_t, size_t>> Break(std::u32string_view text, const std::vector<float>& advances,
                                                        const std::vector<bool>& boundary, float maxWidth);
};

} // namespace engine
