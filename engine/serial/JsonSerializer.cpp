#include "engine/serial/JsonSerializer.h"

#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr size_t ParseErrorLimit = 300;
} // namespace

Result<JsonValue> JsonSerializer::ParseJson(std::string_view text) {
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
