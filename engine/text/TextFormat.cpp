/*
 * Expands the items of a composite format in one pass from left to right. The helpers share one
 * index i by reference and move it past what they consume. A failure ends the pass, and the text
 * built so far is dropped in favour of the raw format.
 */
#include "engine/text/TextFormat.h"

#include "engine/log/Log.h"

#include <optional>

namespace engine {

namespace {

// Bounds argument indices as well as widths, since ReadNumber serves both; 999999 is the largest
// number it accepts.
constexpr int MaxAlignment = 1000000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters of UTF-8 text: every byte that does not continue a sequence.
size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// "{{" and "}}" stand for one brace.
bool TakeEscapedBrace(std::string_view format, size_t& i, std::string& out) {
    char c = format[i];
    if ((c != '{' && c != '}') || i + 1 >= format.size() || format[i + 1] != c) return false;
    out.push_back(c);
    i += 2;
    return true;
}

void SkipSpaces(std::string_view format, size_t& i) {
    while (i < format.size() && format[i] == ' ') ++i;
}

// Reads digits at i; nothing when there are none or they grow too large.
std::optional<int> ReadNumber(std::string_view format, size_t& i) {
    if (i >= format.size() || !IsDigit(format[i])) return std::nullopt;
    int value = 0;
    while (i < format.size() && IsDigit(format[i])) {
        value = value * 10 + (format[i++] - '0');
        // Tested after each digit, so value is below 1000000 before the next multiplication and
        // cannot overflow an int.
        if (value >= MaxAlignment) return std::nullopt;
    }
    return value;
}

// Formats one item starting after its "{"; moves i past its "}".
bool AppendItem(std::string& out, std::string_view format, size_t& i, std::span<const FormatArg> args) {
    std::optional<int> index = ReadNumber(format, i);
    if (!index || *index >= static_cast<int>(args.size())) return false;
    SkipSpaces(format, i);
    int alignment = 0;
    if (i < format.size() && format[i] == ',') {
        ++i;
        SkipSpaces(format, i);
        bool left = i < format.size() && format[i] == '-';
        if (left) ++i;
        std::optional<int> width = ReadNumber(format, i);
        if (!width) return false;
        alignment = left ? -*width : *width;
        SkipSpaces(format, i);
    }
    std::string pattern;
    // Only the first colon separates; later ones belong to the pattern, as in "{0:HH:mm}".
    if (i < format.size() && format[i] == ':') {
        ++i;
        while (true) {
            if (i >= format.size()) return false;
            // Escapes are tried before the closing brace, so in "{0:F1}}}" the first two closing
            // braces add one to the pattern, giving "F1}", and the third ends the item.
            if (TakeEscapedBrace(format, i, pattern)) continue;
            char c = format[i];
            if (c == '{') return false;
            if (c == '}') break;
            pattern.push_back(c);
            ++i;
        }
    }
    if (i >= format.size() || format[i] != '}') return false;
    ++i;

    std::string text = args[static_cast<size_t>(*index)].ToText(pattern);
    size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    size_t length = CharacterCount(text);
    // The width is a minimum: "1.5" in "{0,5}" gets two spaces in front, and longer text is not
    // cut.
    if (alignment > 0 && length < width) out.append(width - length, ' ');
    out += text;
    if (alignment < 0 && length < width) out.append(width - length, ' ');
    return true;
}

} // namespace

std::string TextFormat::FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    bool ok = true;
    while (ok && i < format.size()) {
        // Must come before the single-brace tests: "{{0}}" yields "{0}" and formats no argument.
        if (TakeEscapedBrace(format, i, out)) continue;
        char c = format[i];
        if (c == '}') {
            ok = false;
            break;
        }
        if (c == '{') {
            ++i;
            ok = AppendItem(out, format, i, args);
            continue;
        }
        out.push_back(c);
        ++i;
    }
    if (!ok) {
        Log::Error("Invalid composite format \"" + std::string(format) + "\" for " + std::to_string(args.size()) + " argument(s)");
        return std::string(format);
    }
    return out;
}

} // namespace engine
