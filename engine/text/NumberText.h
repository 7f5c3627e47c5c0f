#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Number text in the invariant culture: a dot as decimal separator, no group
// separators, independent of the process locale. Used for settings files, shown
// numbers and typed input.
class NumberText {
public:
    // Strict parsing: surrounding white space and one leading sign are allowed,
    // nothing else ("12abc", "1,5", "" and out-of-range values fail).
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<long long> ParseLong(std::string_view text);
    // Digits with an optional decimal point (".5" and "5." are fine) and an
    // optional exponent ("1e-3"), or "Infinity" / "NaN" in any letter case.
    // Values too large for the type fail; values too small become zero.
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);

    // The shortest text that reads back to the same value. Plain decimals for
    // normal magnitudes ("0.1", "20", "0.0001", "16777216"); scientific with an
    // upper-case E and at least two exponent digits below 0.0001 or from 1E+09
    // (float) / 1E+17 (double) on ("1E-05", "1.5E+20"). "NaN", "Infinity" and
    // "-Infinity" for the special values; negative zero prints as "0".
    static std::string ToText(float value);
    static std::string ToText(double value);

    // Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static double RoundHalfToEven(double value);
    static float RoundHalfToEven(float value);
};

} // namespace engine
