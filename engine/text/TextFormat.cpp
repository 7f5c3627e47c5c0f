#include "engine/text/TextFormat.h"

#include "engine/log/Log.h"

#include <optional>

namespace engine {

namespace {

constexpr int MaxAlignment = 1000000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipSpaces(std::string_view format, size_t& i) {
    while (i < format.size() && format[i] == ' ') ++i;
}

// Reads digits at i; nothing when there are none or they grow too large.
std::optional<int> ReadNumber(std::string_view format, size_t& i) {
    if (i >= format.size() || !IsDigit(format[i])) return std::nullopt;
    int value = 0;
    while (i < format.size() && IsDigit(format[i])) {
        value = value * 10 + (format[i++] - '0');
        if (value >= MaxAlignment) return std::nullopt;
    }
    return value;
}

// Formats one item starting after its "{"; moves i past its "}".
bool AppendItem(std::string& out, std::string_view format, size_t& i, std::span<const FormatArg> args) {
    std::optional<int> index = ReadNumber(format, i);
    if (!index || *index >= static_cast<int>(args.size())) return false;
    SkipSpaces(format, i);
    int alignment = 0;
    if (i < format.size() && format[i] == ',') {
        ++i;
        SkipSpaces(format, i);
        bool left = i < format.size() && format[i] == '-';
        if (left) ++i;
        std::optional<int> width = ReadNumber(format, i);
        if (!width) return false;
        alignment = left ? -*width : *width;
        SkipSpaces(format, i);
    }
    std::string spec;
    if (i < format.size() && format[i] == ':') {
        ++i;
        while (true) {
            if (i >= format.size()) return false;
            char c = format[i];
            if (c == '}' || c == '{') {
                if (i + 1 < format.size() && format[i + 1] == c) {
                    spec.push_back(c);
                    i += 2;
                    continue;
                }
                if (c == '{') return false;
                break;
            }
            spec.push_back(c);
            ++i;
        }
    }
    if (i >= format.size() || format[i] != '}') return false;
    ++i;

    std::string text = args[static_cast<size_t>(*index)].ToText(spec);
    size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    if (alignment > 0 && text.size() < width) out.append(width - text.size(), ' ');
    out += text;
    if (alignment < 0 && text.size() < width) out.append(width - text.size(), ' ');
    return true;
}

} // namespace

std::string TextFormat::FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    bool ok = true;
    while (ok && i < format.size()) {
        char c = format[i];
        if (c == '{' || c == '}') {
            if (i + 1 < format.size() && format[i + 1] == c) {
                out.push_back(c);
                i += 2;
                continue;
            }
            if (c == '}') {
                ok = false;
                break;
            }
            ++i;
            ok = AppendItem(out, format, i, args);
            continue;
        }
        out.push_back(c);
        ++i;
    }
    if (!ok) {
        Log::Error("Invalid composite format \"" + std::string(format) + "\" for " + std::to_string(args.size()) + " argument(s)");
        return std::string(format);
    }
    return out;
}

} // namespace engine
