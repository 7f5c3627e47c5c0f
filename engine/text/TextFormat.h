#pragma once

#include "engine/text/FormatArg.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The composite formatter: "{index[,alignment][:pattern]}" items in a text, such as
// "{0:F1} / {1} L", "{0:HH:mm:ss.fff} {1}" or "{0}_{1}". "{{" and "}}" are literal
// braces. A positive alignment pads with spaces on the left to that width, a
// negative one on the right ("{0,5}", "{0,-5}"), counting UTF-8 characters. Number patterns are those of
// NumberFormat, date patterns those of DateTime, all in the invariant culture.
//
// A malformed format (an unmatched brace, a bad item, an index without an
// argument) logs an error and gives the format text unchanged.
class TextFormat {
public:
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatList(format, std::span<const FormatArg>(list.data(), list.size()));
    }

    static std::string FormatList(std::string_view format, std::span<const FormatArg> args);
};

} // namespace engine
