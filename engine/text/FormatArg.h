#pragma once

#include "engine/text/DateTime.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// One argument of a composite format: a bool, an integer, a float, a double, a
// text or a date and time. Floats and doubles stay apart because they print
// with different precision. A char is a one-character text.
class FormatArg {
public:
    struct Integer {
        std::uint64_t magnitude = 0;
        bool negative = false;
    };
    using Value = std::variant<bool, Integer, float, double, std::string, DateTime>;

    FormatArg(bool v) : value(v) {}
    FormatArg(char v) : value(std::string(1, v)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T v) : value(MakeInteger(v)) {}
    FormatArg(float v) : value(v) {}
    FormatArg(double v) : value(v) {}
    FormatArg(long double v) : value(static_cast<double>(v)) {}
    FormatArg(const char* v) : value(std::string(v ? v : "")) {}
    FormatArg(std::string v) : value(std::move(v)) {}
    FormatArg(std::string_view v) : value(std::string(v)) {}
    FormatArg(const DateTime& v) : value(v) {}

    const Value& Get() const { return value; }

    // The text of this value under a format pattern ("F1", "0.##", "HH:mm:ss", or
    // empty for the default form). Bools print "True" / "False"; texts and bools
    // ignore the pattern.
    std::string ToText(std::string_view pattern) const;

private:
    template <class T>
    static Integer MakeInteger(T v) {
        if constexpr (std::is_signed_v<T>) {
            if (v < 0) return {0 - static_cast<std::uint64_t>(static_cast<long long>(v)), true};
        }
        return {static_cast<std::uint64_t>(v), false};
    }

    Value value;
};

} // namespace engine
