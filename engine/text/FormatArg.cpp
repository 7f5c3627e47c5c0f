#include "engine/text/FormatArg.h"

#include "engine/text/NumberFormat.h"

namespace engine {

std::string FormatArg::ToText(std::string_view pattern) const {
    struct Visitor {
        std::string_view pattern;
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const Integer& v) const {
            if (!v.negative) return NumberFormat::Format(static_cast<unsigned long long>(v.magnitude), pattern);
            // The magnitude of the most negative 64-bit value does not fit in a
            // signed one; negate in unsigned arithmetic.
            return NumberFormat::Format(static_cast<long long>(0 - v.magnitude), pattern);
        }
        std::string operator()(float v) const { return NumberFormat::Format(v, pattern); }
        std::string operator()(double v) const { return NumberFormat::Format(v, pattern); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const DateTime& v) const { return v.Format(pattern); }
    };
    return std::visit(Visitor{pattern}, value);
}

} // namespace engine
