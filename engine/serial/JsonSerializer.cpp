#include "engine/serial/JsonSerializer.h"

namespace engine {

Result<JsonValue> JsonSerializer::ParseJson(std::string_view text) {
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const JsonValue::exception& e) {
        return Failure{std::string("malformed JSON: ") + e.what()};
    }
}

std::string JsonSerializer::Dump(const JsonValue& json, bool pretty) {
    // Invalid UTF-8 in a string is replaced rather than thrown on.
    return json.dump(pretty ? 4 : -1, ' ', false, JsonValue::error_handler_t::replace);
}

} // namespace engine
