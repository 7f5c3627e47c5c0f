#pragma once

#include <string>
#include <string_view>

namespace engine {

// Case mapping that does not depend on the user's language (no Turkish
// dotless i and the like): the same text gives the same result everywhere.
class TextCase {
public:
    // UTF-8 in and out. Lower-cases ASCII, Latin-1, Latin Extended-A and
    // Additional (Polish, Turkish, Vietnamese letters), Greek and Cyrillic
    // capitals; everything else, malformed bytes included, is kept as it is.
    static std::string ToLowerInvariant(std::string_view text);
    // Byte for byte equal but for the case of ASCII letters.
    static bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);
};

} // namespace engine
