/*
 * Converts between text and numbers without consulting the locale. Parsing trims the text, settles
 * the sign and lets std::from_chars compute the value, which counts only when the whole text was
 * consumed. Reals go through a syntax check first, which also records whether an out-of-range
 * result is too large or too small. Printing hands over to NumberFormat with the empty pattern.
 */
#include "engine/text/NumberText.h"

#include "engine/math/Mathf.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TextCase.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    // from_chars reads a "-" by itself but not a "+", so the plus is removed here. The digit test
    // after it keeps "+-5" from passing as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || !IsDigit(text.front())) return std::nullopt;
    }
    T value{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The pointer test rejects trailing characters: for "12abc" from_chars succeeds with 12 but
    // stops at the "a".
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// A checked real number: its sign apart, the text from_chars reads, and whether
// its magnitude is below 1 (to tell underflow from overflow).
struct RealText {
    bool negative = false;
    std::string_view body;
    bool special = false; // "Infinity" or "NaN"
    bool belowOne = false;
};

// Checks the syntax by hand because from_chars would accept more, such as "inf" or a second minus
// sign after the one taken off here.
std::optional<RealText> CheckReal(std::string_view text) {
    RealText real;
    text = Trim(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        real.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    real.body = text;
    if (TextCase::EqualsIgnoreCase(text, "infinity") || TextCase::EqualsIgnoreCase(text, "nan")) {
        real.special = true;
        return real;
    }
    size_t i = 0;
    size_t integerDigits = 0;
    size_t fractionDigits = 0;
    long long firstNonZero = 0; // decimal exponent of the leading non-zero digit, plus one
    bool seenNonZero = false;
    // Counts integer digits from the first non-zero one, so "0123" gives 3. Below, each zero
    // between the point and the first non-zero digit lowers the count: "0.00123" gives -2.
    for (; i < text.size() && IsDigit(text[i]); ++i, ++integerDigits) {
        if (!seenNonZero && text[i] != '0') seenNonZero = true;
        if (seenNonZero) ++firstNonZero;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++fractionDigits) {
            if (!seenNonZero) {
                if (text[i] != '0') seenNonZero = true;
                else --firstNonZero;
            }
        }
    }
    if (integerDigits + fractionDigits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        size_t start = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            // Growth stops once the exponent reaches 1000000000, so a long run of digits cannot
            // overflow; the loop still consumes the rest.
            if (exponent < 1000000000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (i == start) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;
    // "0.00123e2" gives -2 + 2 = 0, so it is below 1 (0.123); "1.5e40" gives 1 + 40 = 41, so it is
    // not.
    real.belowOne = firstNonZero + exponent <= 0;
    // from_chars takes no leading sign of its own; a "+" exponent is fine.
    return real;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    std::optional<RealText> real = CheckReal(text);
    if (!real) return std::nullopt;
    T value{};
    if (real->special) {
        value = TextCase::EqualsIgnoreCase(real->body, "nan") ? std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::infinity();
    } else {
        auto result = std::from_chars(real->body.data(), real->body.data() + real->body.size(), value);
        // from_chars reports overflow and underflow with the same code, so belowOne decides: as a
        // float, "1e50" fails while "1e-50" goes on to the double.
        if (result.ec == std::errc::result_out_of_range) {
            if (!real->belowOne) return std::nullopt;
            // Too small for the type: the nearest value, which a double may still hold.
            double wide = 0.0;
            std::from_chars(real->body.data(), real->body.data() + real->body.size(), wide);
            value = static_cast<T>(wide);
        } else if (result.ec != std::errc{} || result.ptr != real->body.data() + real->body.size()) {
            return std::nullopt;
        }
    }
    // The sign is applied last because from_chars never sees it; "-0" thus gives negative zero.
    return real->negative ? -value : value;
}

} // namespace

std::optional<int> NumberText::ParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<long long> NumberText::ParseLong(std::string_view text) { return ParseInteger<long long>(text); }
std::optional<float> NumberText::ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> NumberText::ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::string NumberText::ToText(float value) { return NumberFormat::Format(value, ""); }
std::string NumberText::ToText(double value) { return NumberFormat::Format(value, ""); }

double NumberText::RoundHalfToEven(double value) {
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5) return floor + 1.0;
    if (diff < 0.5) return floor;
    // Exact halves end up here, as do NaN and the infinities, which come out unchanged. For -2.5
    // the floor is -3, fmod gives -1, and the result is -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

float NumberText::RoundHalfToEven(float value) { return Mathf::Round(value); }

} // namespace engine
