/*
 * Lower-cases UTF-8 text and compares ASCII words by fixed code ranges instead of the C locale.
 * Lower-casing decodes one code point at a time, maps it, and encodes it again only if it changed;
 * a byte that does not decode is copied alone. The comparisons work on raw bytes and skip the
 * decoder.
 */
#include "engine/text/TextCase.h"

#include <cstdint>

namespace engine {

namespace {

// Upper-case letters stored as even/odd pairs, the capital on the given parity.
bool InPairs(char32_t c, char32_t first, char32_t last, bool upperIsEven) {
    // Small letters have the other parity and do not match: in a range with odd capitals, 0x141
    // matches and becomes 0x142, while 0x142 stays.
    return c >= first && c <= last && ((c % 2 == 0) == upperIsEven);
}

char32_t LowerOf(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c < 0x80) return c;
    // 0xD7 is the multiplication sign, which sits among the capitals and has no lower case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    // The ranges leave out 0x130 and 0x131, the Turkish dotted capital and dotless small i, so
    // both stay as they are.
    if (InPairs(c, 0x100, 0x12F, true) || InPairs(c, 0x132, 0x137, true) || InPairs(c, 0x139, 0x148, false) ||
        InPairs(c, 0x14A, 0x177, true) || InPairs(c, 0x179, 0x17E, false))
        return c + 1;
    if (c == 0x178) return 0xFF;
    if (c == 0x1A0 || c == 0x1AF) return c + 1;  // Vietnamese horn letters
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (InPairs(c, 0x460, 0x481, true) || InPairs(c, 0x48A, 0x4BF, true) || InPairs(c, 0x4D0, 0x52F, true) ||
        InPairs(c, 0x1E00, 0x1E95, true) || InPairs(c, 0x1EA0, 0x1EFF, true))
        return c + 1;
    return c;
}

// The code point at text[i] and its length in bytes; length 0 when malformed.
char32_t Decode(std::string_view text, size_t i, size_t& length) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    uint8_t lead = byte(i);
    size_t count = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Set before the checks so that an early return leaves the caller a defined 0.
    length = 0;
    if (count == 0 || i + count > text.size()) return 0;
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. The
    // bytes C5 81 give 5, then 5 * 64 + 1 = 0x141.
    char32_t c = count == 1 ? lead : lead & (0x7F >> count);
    for (size_t k = 1; k < count; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    length = count;
    return c;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

bool TextCase::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // With a plain range test, bytes above 0x7F are compared unchanged, whether char is signed
        // or not.
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

bool TextCase::StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::string TextCase::ToLowerInvariant(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t length;
        char32_t c = Decode(text, i, length);
        // Moving on by one byte guarantees progress and lets decoding resume at the next valid
        // lead byte.
        if (length == 0) {
            out += text[i++];
            continue;
        }
        char32_t lower = LowerOf(c);
        if (lower == c)
            out.append(text.substr(i, length));
        else
            Encode(lower, out);
        i += length;
    }
    return out;
}

} // namespace engine
