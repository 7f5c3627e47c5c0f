/*
 * Splits a paragraph into line ranges in one pass over its code points. Running width totals give
 * the width of any range by one subtraction, and the latest allowed break is remembered as the
 * scan moves on. When a character overflows, the line ends at that break, or at a cluster boundary
 * if there is none. With advances of 10 and a width of 35, "ab cdefg" gives [0,3), [3,6) and
 * [6,8).
 */
#include "engine/render/text/LineBreaker.h"

namespace engine {

namespace {

// Scripts written without spaces between words, where a line may break
// between any two characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0xac00 && c <= 0xd7a3)     // Hangul syllables
           || (c >= 0x3130 && c <= 0x318f)  // Hangul compatibility jamo
           || (c >= 0x3040 && c <= 0x30ff)  // kana
           || (c >= 0x3400 && c <= 0x4dbf) || (c >= 0x4e00 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff);
}

} // namespace

bool LineBreaker::IsSpace(char32_t c) {
    // 0x2007, the figure space, is left out because it is a non-breaking space.
    return c == U' ' || c == 0x3000 || (c >= 0x2000 && c <= 0x200b && c != 0x2007) || c == 0x205f || c == 0x1680;
}

bool LineBreaker::CanBreakBefore(std::u32string_view text, size_t i) {
    if (i == 0 || i >= text.size()) return false;
    char32_t before = text[i - 1];
    char32_t after = text[i];
    // In a run of spaces only the position after the last one qualifies, so a new line does not
    // begin with the leftover spaces.
    return (IsSpace(before) && !IsSpace(after)) || (BreaksAnywhere(before) && BreaksAnywhere(after));
}

std::vector<std::pair<size_t, size_t>> LineBreaker::Break(std::u32string_view text, const std::vector<float>& advances,
                                                          const std::vector<bool>& boundary, float maxWidth) {
    std::vector<std::pair<size_t, size_t>> lines;
    const size_t n = text.size();
    std::vector<float> prefix(n + 1, 0.0f);
    for (size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + advances[i];
    constexpr float kTolerance = 0.01f;
    constexpr size_t kNone = static_cast<size_t>(-1);

    size_t start = 0;
    size_t lastBreak = kNone;
    for (size_t i = 0; i < n; ++i) {
        // Recorded before the width test, so the character that overflows can itself start the
        // next line.
        if (i > start && boundary[i] && CanBreakBefore(text, i)) lastBreak = i;
        // Spaces may hang past the edge: they end the line they overflow.
        if (maxWidth <= 0.0f || IsSpace(text[i])) continue;
        while (i > start && prefix[i + 1] - prefix[start] > maxWidth + kTolerance) {
            size_t at = kNone;
            if (lastBreak != kNone && lastBreak > start) {
                at = lastBreak;
            } else {
                size_t j = i;
                while (j > start && !boundary[j]) --j;
                if (j > start) at = j;
            }
            // Leaving the loop here lets an oversized cluster stand alone on its line; repeating
            // would never make progress.
            if (at == kNone) break;  // one character wider than the line
            lines.emplace_back(start, at);
            start = at;
            lastBreak = kNone;
        }
    }
    // Added unconditionally, so empty text still yields one line, [0,0).
    lines.emplace_back(start, n);
    return lines;
}

} // namespace engine
