#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A finite number as significant decimal digits: |value| = 0.d1d2d3... x 10^scale.
// The number formatter works on this form so that integers, floats and doubles
// share one rounding and layout path.
class DecimalDigits {
public:
    std::string digits; // '1'..'9' first, no trailing zeros; empty for zero
    int scale = 0;
    bool negative = false;

    static DecimalDigits FromInteger(std::uint64_t magnitude, bool negative);
    // Correctly rounded to `significant` digits (1 or more).
    static DecimalDigits FromDouble(double value, int significant);
    // The fewest digits that read back to the same value.
    static DecimalDigits Shortest(double value);
    static DecimalDigits Shortest(float value);

    bool IsZero() const { return digits.empty(); }
    // Keeps `position` leading digits, rounding half away from zero on the
    // digit string; a position of 0 or less keeps none (0.6 at position 0 is 1).
    // A result of zero drops the sign: nothing prints "-0".
    void Round(int position);
    // The digit at index i, '0' past the end.
    char At(int i) const { return i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(i)] : '0'; }

private:
    // Reads to_chars' scientific text ("1.2345e+02").
    static DecimalDigits FromScientific(const char* begin, const char* end, bool negative);
};

} // namespace engine
