/*
 * Turns the kind of a JSON value into the words used after "got" in mismatch messages, so the
 * articles are part of the text.
 */
#include "engine/serial/JsonReader.h"

namespace engine {

const char* JsonReader::KindName(const JsonValue& json) {
    switch (json.type()) {
    case JsonValue::value_t::null: return "null";
    case JsonValue::value_t::object: return "an object";
    case JsonValue::value_t::array: return "an array";
    case JsonValue::value_t::string: return "a string";
    case JsonValue::value_t::boolean: return "a boolean";
    case JsonValue::value_t::number_integer:
    case JsonValue::value_t::number_unsigned: return "an integer";
    case JsonValue::value_t::number_float: return "a number";
    // Reached by binary and discarded values, the kinds without a case above.
    default: return "something else";
    }
}

} // namespace engine
