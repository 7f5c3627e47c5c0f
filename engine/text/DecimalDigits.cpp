/*
 * Reduces integers and floating-point values to a digit string with a decimal scale, and rounds
 * that form. Floating-point input goes through to_chars in scientific notation and then
 * FromScientific, while integers are converted directly. Zero is the empty string with scale 0 and
 * no sign, a form Round restores when no digit is left.
 */
#include "engine/text/DecimalDigits.h"

#include <charconv>
#include <cmath>

namespace engine {

DecimalDigits DecimalDigits::FromInteger(std::uint64_t magnitude, bool negative) {
    DecimalDigits d;
    if (magnitude == 0) return d;
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    d.digits.assign(buffer, result.ptr);
    // Taken before the zeros are stripped: 1200 becomes "12" with scale 4.
    d.scale = static_cast<int>(d.digits.size());
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    d.negative = negative;
    return d;
}

DecimalDigits DecimalDigits::FromScientific(const char* begin, const char* end, bool negative) {
    DecimalDigits d;
    const char* p = begin;
    for (; p != end && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    }
    int exponent = 0;
    // from_chars rejects a leading plus sign, so it is skipped; a minus is accepted.
    if (p != end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) return DecimalDigits{};
    // The text has one digit before the point and this form has none, hence the extra 1:
    // 1.2345e+02 gives scale 3.
    d.scale = exponent + 1;
    d.negative = negative;
    return d;
}

DecimalDigits DecimalDigits::FromDouble(double value, int significant) {
    if (value == 0.0) return DecimalDigits{};
    char buffer[512];
    int precision = significant < 1 ? 0 : significant - 1;
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, precision);
    return FromScientific(buffer, result.ptr, std::signbit(value));
}

DecimalDigits DecimalDigits::Shortest(double value) {
    if (value == 0.0) return DecimalDigits{};
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(buffer, result.ptr, std::signbit(value));
}

DecimalDigits DecimalDigits::Shortest(float value) {
    if (value == 0.0f) return DecimalDigits{};
    char buffer[64];
    // Must run on the float itself: 0.1f gives the single digit 1, but widened to double it would
    // need many more.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(buffer, result.ptr, std::signbit(value));
}

void DecimalDigits::Round(int position) {
    int count = static_cast<int>(digits.size());
    int i = position < count ? position : count;
    if (i < 0) i = 0;
    // A negative position differs from the clamped i and so cannot round up: 0.06 at position -1
    // becomes zero. Nines before the cut are dropped as the carry passes: "1996" at 3 becomes "2"
    // with the same scale.
    if (i == position && i < count && digits[static_cast<size_t>(i)] >= '5') {
        while (i > 0 && digits[static_cast<size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            ++digits[static_cast<size_t>(i - 1)];
        } else {
            // The carry ran through every kept digit: 996 at position 2 becomes "1" with scale 4,
            // which is 1000.
            ++scale;
            digits.assign(1, '1');
            i = 1;
        }
    } else {
        while (i > 0 && digits[static_cast<size_t>(i - 1)] == '0') --i;
    }
    digits.resize(static_cast<size_t>(i));
    if (digits.empty()) {
        scale = 0;
        negative = false;
    }
}

} // namespace engine
