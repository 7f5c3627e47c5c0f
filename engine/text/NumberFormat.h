#pragma once

#include <string>
#include <string_view>

namespace engine {

// Numbers to text in the invariant culture (dot decimal separator, comma group
// separator, groups of three, "-" before the number, " %" after a percentage).
//
// Format patterns:
//   ""        integers in plain decimal; floats and doubles in the shortest text
//             that reads back to the same value (see NumberText::ToText).
//   "G", "R"  the same; "G<n>" keeps n significant digits.
//   "F<n>"    fixed point with n decimals (2 when n is absent): "F1" of 9.95f is "10.0".
//   "N<n>"    as F with group separators: "N0" of 5000 is "5,000".
//   "P<n>"    times 100, as N, then " %": "P1" of 0.125 is "12.5 %".
//   "D<n>"    integers only, at least n digits: "D3" of 7 is "007".
//   anything else is a custom pattern: "0" digit or zero, "#" digit or nothing,
//   "." decimal point, "," group separator between digit placeholders (or, right
//   before the point or at the end, a division by 1000), "%" times 100,
//   'quoted' / "quoted" / \x literals, other characters as they are, and up to
//   three ";"-separated sections for positive, negative and zero values.
//   "#,0" of -5000 is "-5,000"; "0.##k" of 12.34 is "12.34k"; "00" of 7 is "07".
//
// Rounding: a float keeps 7 significant digits and a double 15 (an integer all of
// its digits) before the format rounds half away from zero at its last place, the
// way the game's runtime prints them; so "F1" of 9.95f is "10.0" although the float
// lies just below 9.95. A result that rounds to zero never carries a minus sign.
// NaN and the infinities print "NaN", "Infinity" and "-Infinity" with every pattern.
//
// Not supported (logged as an error, the value then prints with the default pattern):
// the currency, exponent and hexadecimal standard formats ("C", "E", "X") and D on
// floats. In custom patterns "E0" exponents and the per-mille sign are literal text.
class NumberFormat {
public:
    static std::string Format(long long value, std::string_view pattern);
    static std::string Format(unsigned long long value, std::string_view pattern);
    static std::string Format(float value, std::string_view pattern);
    static std::string Format(double value, std::string_view pattern);
};

} // namespace engine
