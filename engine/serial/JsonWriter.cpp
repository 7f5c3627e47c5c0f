/*
 * Holds the two conversions of the writer that are not templates: floats to short decimals, and
 * object references to ids.
 */
#include "engine/serial/JsonWriter.h"

#include <charconv>

namespace engine {

double JsonWriter::ShortestFloat(float value) {
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // 0.1f widened directly would print as 0.10000000149011612; going through the text "0.1" gives
    // the double 0.1.
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

void JsonWriter::WriteObjectId(JsonValue& out, const Object* target, WriteContext& context) {
    int64_t id = context.IdOf(target);
    if (id < 0)
        out = nullptr;
    else
        out = id;
}

} // namespace engine
