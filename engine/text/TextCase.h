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

    // Comparisons for fixed ASCII words ("http://", "NaN"): ASCII letters match
    // whatever their case, every other byte only itself.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    static bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
};

} // namespace engine
