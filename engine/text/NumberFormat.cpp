/*
 * Prints integers, floats and doubles under standard patterns such as "F1" or custom ones such as
 * "0.##". Each public overload packs its value into a Number and calls FormatNumber, which settles
 * non-finite values and the empty pattern, then chooses between the standard layouts and Custom.
 * The layouts work on DecimalDigits, so scaling by 100 or 1000 only moves the scale and involves
 * no binary arithmetic. Where a layout rounds, it does so before writing the sign, since a value
 * rounded to zero loses it. A standard letter that cannot be served is logged and printed in the
 * default form.
 */
#include "engine/text/NumberFormat.h"

#include "engine/log/Log.h"
#include "engine/text/DecimalDigits.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Significant digits a real number keeps before a format rounds it, and the
// most a general format with an explicit precision may ask for.
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
// Enough digits to tell any two values of the type apart, 9 for float and 17 for double. They
// limit how long the default form stays in plain decimals and serve long general precisions.
constexpr int FloatRoundTripDigits = 9;
constexpr int DoubleRoundTripDigits = 17;
constexpr int DefaultDecimals = 2;

// Integers use magnitude and negative, the other kinds use real. A float widens to real exactly,
// and kind remembers that it was one, so digit limits and the shortest text are still chosen for
// float.
struct Number {
    enum class Kind { Integer, Float, Double } kind;
    std::uint64_t magnitude = 0;
    bool negative = false;
    double real = 0.0;

    bool IsInteger() const { return kind == Kind::Integer; }

    // The limits cut off binary noise before a layout rounds: at 7 digits 0.1f is just "1", though
    // its exact value goes on as 0.10000000149. Integers ignore the limits and stay exact.
    DecimalDigits Significant(int floatDigits, int doubleDigits) const {
        switch (kind) {
        case Kind::Integer: return DecimalDigits::FromInteger(magnitude, negative);
        case Kind::Float: return DecimalDigits::FromDouble(real, floatDigits);
        case Kind::Double: break;
        }
        return DecimalDigits::FromDouble(real, doubleDigits);
    }

    DecimalDigits Shortest() const {
        switch (kind) {
        case Kind::Integer: return DecimalDigits::FromInteger(magnitude, negative);
        case Kind::Float: return DecimalDigits::Shortest(static_cast<float>(real));
        case Kind::Double: break;
        }
        return DecimalDigits::Shortest(real);
    }
};

void AppendGrouped(std::string& out, const DecimalDigits& d, int integerDigits, bool grouped) {
    for (int i = 0; i < integerDigits; ++i) {
        out.push_back(d.At(i));
        int left = integerDigits - 1 - i;
        if (grouped && left > 0 && left % 3 == 0) out.push_back(',');
    }
}

// Fixed point: the integer part (at least "0"), then `decimals` decimals.
std::string Fixed(DecimalDigits d, int decimals, bool grouped) {
    // Keeps the integer places plus the decimals: 1234.565 has scale 4, so two decimals keep 6
    // digits and give 1234.57.
    d.Round(d.scale + decimals);
    std::string out;
    if (d.negative) out.push_back('-');
    if (d.scale > 0) {
        AppendGrouped(out, d, d.scale, grouped);
    } else {
        out.push_back('0');
    }
    if (decimals > 0) {
        out.push_back('.');
        // For values below 0.1 the index starts negative, where At gives '0': 0.05 has scale -1,
        // so the decimals are '0' then '5'.
        for (int i = 0; i < decimals; ++i) out.push_back(d.At(d.scale + i));
    }
    return out;
}

void AppendExponent(std::string& out, int exponent) {
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    int magnitude = exponent < 0 ? -exponent : exponent;
    std::string text = std::to_string(magnitude);
    if (text.size() < 2) out.push_back('0');
    out += text;
}

// Plain decimals while the point sits within maxDigits of the first digit and
// the number is at least 0.0001, scientific otherwise.
std::string General(DecimalDigits d, int maxDigits) {
    d.Round(maxDigits);
    std::string out;
    if (d.negative) out.push_back('-');
    int position = d.scale;
    // Scale -3 is 0.0001 and still plain; 0.00001 has scale -4 and prints as 1E-05.
    bool scientific = position > maxDigits || position < -3;
    if (scientific) position = 1;
    int next = 0;
    if (position > 0) {
        for (; position > 0; --position) out.push_back(d.At(next++));
    } else {
        out.push_back('0');
    }
    if (next < static_cast<int>(d.digits.size()) || position < 0) {
        out.push_back('.');
        for (; position < 0; ++position) out.push_back('0');
        for (; next < static_cast<int>(d.digits.size()); ++next) out.push_back(d.digits[static_cast<size_t>(next)]);
    }
    // The scale puts the point before the first digit and the exponent puts it after, hence the 1:
    // 1234567 at 3 digits gives 1.23E+06.
    if (scientific) AppendExponent(out, d.scale - 1);
    return out;
}

// An integer's digits, padded with leading zeros to minDigits.
std::string Integer(const DecimalDigits& d, int minDigits) {
    std::string text;
    if (d.negative) text.push_back('-');
    for (int i = d.scale; i < minDigits; ++i) text.push_back('0');
    for (int i = 0; i < d.scale; ++i) text.push_back(d.At(i));
    // Zero has no digits, so without padding it needs an explicit '0'.
    if (d.scale <= 0 && minDigits <= 0) text.push_back('0');
    return text;
}

std::string Default(const Number& n) {
    DecimalDigits d = n.Shortest();
    if (n.IsInteger()) return Integer(d, 0);
    int roundTrip = n.kind == Number::Kind::Float ? FloatRoundTripDigits : DoubleRoundTripDigits;
    int count = static_cast<int>(d.digits.size());
    // The digits are already the shortest, so the limit decides the layout and drops none of them:
    // as floats, 1e8 prints 100000000 and 1e9 prints 1E+09.
    return General(d, count > roundTrip ? count : roundTrip);
}

// Finds the start of a ";"-separated section, or 0 when it is missing or empty.
size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i++];
        // Quoted and escaped text is skipped, so a ';' inside it does not end a section.
        if (c == '\'' || c == '"') {
            while (i < format.size() && format[i++] != c) {}
        } else if (c == '\\') {
            if (i < format.size()) ++i;
        } else if (c == ';') {
            if (--section != 0) continue;
            if (i < format.size() && format[i] != ';') return i;
            return 0;
        }
    }
    return 0;
}

// Goes over the section to count placeholders and commas, rounds the digits to fit, then goes over
// it again to write them. Zero takes the third section and negatives the second; a result of 0
// from FindSection falls back to the first.
std::string Custom(DecimalDigits d, std::string_view format) {
    size_t section = FindSection(format, d.IsZero() ? 2 : d.negative ? 1 : 0);
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    bool groups = false;
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        groups = false;
        int groupPos = -1;
        int groupCount = 0;
        int scaleAdjust = 0;
        for (size_t i = section; i < format.size() && format[i] != ';';) {
            char c = format[i++];
            switch (c) {
            case '#': ++digitCount; break;
            case '0':
                // While counting, these are placeholder indices: "#,##0.00" ends with firstDigit
                // 3, lastDigit 6 and decimalPos 4.
                if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                if (digitCount > 0 && decimalPos < 0) {
                    if (groupPos >= 0) {
                        // Commas side by side add up; one found after further digits shows that
                        // the earlier one stood between digits and so asks for grouping.
                        if (groupPos == digitCount) {
                            ++groupCount;
                            break;
                        }
                        groups = true;
                    }
                    groupPos = digitCount;
                    groupCount = 1;
                }
                break;
            case '%': scaleAdjust += 2; break;
            case '\'':
            case '"':
                while (i < format.size() && format[i++] != c) {}
                break;
            case '\\':
                if (i < format.size()) ++i;
                break;
            default: break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (groupPos >= 0) {
            // Commas at the end of the integer places divide by 1000 each: "0,," turns 12345678
            // into 12.
            if (groupPos == decimalPos) {
                scaleAdjust -= groupCount * 3;
            } else {
                groups = true;
            }
        }
        if (!d.IsZero()) {
            d.scale += scaleAdjust;
            d.Round(d.scale + digitCount - decimalPos);
            if (d.IsZero()) {
                size_t zeroSection = FindSection(format, 2);
                // A value rounded to zero belongs in the zero section: 0.001 under
                // "0.00;-0.00;none" prints none. That section has its own placeholders, so
                // counting restarts; with d now zero, the next pass is the last.
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            d.negative = false;
            d.scale = 0;
        }
        break;
    }

    // From here on firstDigit counts the integer places that must show a zero and
    // lastDigit (negative) the decimals that must show one.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    // digitPos is the place being written: 1 for units, 0 for the first decimal, negative after
    // that. A positive adjust counts integer digits beyond the pattern's places; a negative one
    // counts pattern places before the first stored digit.
    int digitPos = d.scale > decimalPos ? d.scale : decimalPos;
    int adjust = d.scale - decimalPos;
    int next = 0;
    auto nextDigit = [&]() -> char { return next < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(next++)] : '\0'; };
    auto groupAfter = [&](std::string& out) {
        if (groups && digitPos > 1 && (digitPos - 1) % 3 == 0) out.push_back(',');
    };

    std::string out;
    // A separate section for negatives supplies its own sign or brackets, so none is added there.
    if (d.negative && section == 0) out.push_back('-');
    bool decimalWritten = false;
    for (size_t i = section; i < format.size() && format[i] != ';';) {
        char c = format[i++];
        // The point is included so that ".00" prints 12.5 as 12.50.
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            // The number has more integer digits than the pattern: they all go here.
            for (; adjust > 0; --adjust, --digitPos) {
                char digit = nextDigit();
                out.push_back(digit ? digit : '0');
                groupAfter(out);
            }
        }
        switch (c) {
        case '#':
        case '0': {
            char digit;
            if (adjust < 0) {
                ++adjust;
                // 5 under "000" has adjust -2 and writes two zeros first, while "##0" writes
                // nothing there. Decimal places are 0 or below and so pass this test, which keeps
                // the zero when 0.05 prints as .05 under "#.##".
                digit = digitPos <= firstDigit ? '0' : '\0';
            } else {
                digit = nextDigit();
                // Past the last stored digit, integer places still get a zero (1200 is stored as
                // "12"), but decimals only as far as the last '0' of the pattern.
                if (!digit) digit = digitPos > lastDigit ? '0' : '\0';
            }
            if (digit) {
                out.push_back(digit);
                groupAfter(out);
            }
            --digitPos;
            break;
        }
        case '.':
            if (digitPos != 0 || decimalWritten) break;
            // The point needs a decimal behind it: under "0.##", 5 prints as 5 and 1.5 as 1.5.
            if (lastDigit < 0 || (decimalPos < digitCount && next < static_cast<int>(d.digits.size()))) {
                out.push_back('.');
                decimalWritten = true;
            }
            break;
        case ',': break;
        case '%': out.push_back('%'); break;
        case '\'':
        case '"':
            while (i < format.size() && format[i] != c) out.push_back(format[i++]);
            if (i < format.size()) ++i;
            break;
        case '\\':
            if (i < format.size()) out.push_back(format[i++]);
            break;
        default: out.push_back(c); break;
        }
    }
    return out;
}

struct Standard {
    char letter = 0;
    int precision = -1;
};

// A letter and up to two digits; anything else is a custom pattern.
bool ParseStandard(std::string_view pattern, Standard& standard) {
    if (pattern.empty() || pattern.size() > 3) return false;
    char letter = pattern[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
    int precision = -1;
    for (size_t i = 1; i < pattern.size(); ++i) {
        if (pattern[i] < '0' || pattern[i] > '9') return false;
        precision = (precision < 0 ? 0 : precision * 10) + (pattern[i] - '0');
    }
    standard.letter = letter >= 'a' ? static_cast<char>(letter - 'a' + 'A') : letter;
    standard.precision = precision;
    return true;
}

std::string Unsupported(const Number& n, std::string_view pattern) {
    Log::Error("Number format \"" + std::string(pattern) + "\" is not supported; using the default");
    return Default(n);
}

std::string FormatNumber(const Number& n, std::string_view pattern) {
    // Must come first: the digit code finds no digits in the text of an infinity or NaN and would
    // turn it into zero.
    if (!n.IsInteger() && !std::isfinite(n.real)) {
        if (std::isnan(n.real)) return "NaN";
        return n.real < 0 ? "-Infinity" : "Infinity";
    }
    if (pattern.empty()) return Default(n);
    Standard standard;
    if (!ParseStandard(pattern, standard)) return Custom(n.Significant(FloatDigits, DoubleDigits), pattern);

    int decimals = standard.precision < 0 ? DefaultDecimals : standard.precision;
    switch (standard.letter) {
    case 'F': return Fixed(n.Significant(FloatDigits, DoubleDigits), decimals, false);
    case 'N': return Fixed(n.Significant(FloatDigits, DoubleDigits), decimals, true);
    case 'P': {
        DecimalDigits d = n.Significant(FloatDigits, DoubleDigits);
        // Multiplies by 100 through the scale: 0.256 becomes "25.60 %" with the default decimals.
        if (!d.IsZero()) d.scale += 2;
        std::string text = Fixed(d, decimals, true);
        text.append(" %");
        return text;
    }
    case 'D': {
        if (!n.IsInteger()) return Unsupported(n, pattern);
        return Integer(n.Shortest(), standard.precision);
    }
    case 'G':
    case 'R': {
        if (standard.letter == 'R' || standard.precision <= 0) return Default(n);
        int precision = standard.precision;
        // Asking for more than 7 or 15 digits switches to the full 9 or 17; General then rounds to
        // the requested number.
        int floatDigits = precision > FloatDigits ? FloatRoundTripDigits : FloatDigits;
        int doubleDigits = precision > DoubleDigits ? DoubleRoundTripDigits : DoubleDigits;
        return General(n.Significant(floatDigits, doubleDigits), precision);
    }
    default: return Unsupported(n, pattern);
    }
}

} // namespace

std::string NumberFormat::Format(long long value, std::string_view pattern) {
    Number n{Number::Kind::Integer};
    n.negative = value < 0;
    // Unsigned subtraction covers the lowest value, whose magnitude 9223372036854775808 has no
    // signed 64-bit form.
    n.magnitude = n.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return FormatNumber(n, pattern);
}

std::string NumberFormat::Format(unsigned long long value, std::string_view pattern) {
    Number n{Number::Kind::Integer};
    n.magnitude = value;
    return FormatNumber(n, pattern);
}

std::string NumberFormat::Format(float value, std::string_view pattern) {
    Number n{Number::Kind::Float};
    n.real = value;
    return FormatNumber(n, pattern);
}

std::string NumberFormat::Format(double value, std::string_view pattern) {
    Number n{Number::Kind::Double};
    n.real = value;
    return FormatNumber(n, pattern);
}

} // namespace engine
