#include "engine/serial/JsonSerializer.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
constexpr size_t ParseErrorLimit = 300;

// The deepest nesting of arrays and objects in the text, outside strings; a
// malformed text gives some number and fails in the parser.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

} // namespace

Result<JsonValue> JsonSerializer::ParseJson(std::string_view text) {
    if (NestingDepth(text) > MaxDepth)
        return Failure{"malformed JSON: arrays and objects are nested deeper than " + std::to_string(MaxDepth) +
                       " levels"};
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const JsonValue::exception& e) {
        // The parser's message quotes the text it stopped in, which may be a
        // whole line of the file: bounded and escaped for the log.
        return Failure{"malformed JSON: " + Log::Printable(e.what(), ParseErrorLimit)};
    }
}

std::string JsonSerializer::Dump(const JsonValue& json, bool pretty) {
    // Invalid UTF-8 in a string is replaced rather than thrown on.
    return json.dump(pretty ? 4 : -1, ' ', false, JsonValue::error_handler_t::replace);
}

} // namespace engine
