#pragma once

#include "engine/core/Result.h"
#include "engine/serial/JsonReader.h"
#include "engine/serial/JsonValue.h"
#include "engine/serial/JsonWriter.h"
#include "engine/serial/ReadContext.h"
#include "engine/serial/WriteContext.h"

#include <string>
#include <string_view>

namespace engine {

// Reads and writes any record (a type with a Fields list) or supported value
// as JSON, through the record's one field list. Nothing throws: a malformed
// text or a wrong-typed value gives a failed Status whose message names the
// problem. A failed read may have filled part of the value; discard it.
class JsonSerializer {
public:
    template <class T>
    static JsonValue ToJson(const T& value, WriteContext* context = nullptr) {
        WriteContext local;
        JsonValue out;
        JsonWriter::WriteValue(out, value, context ? *context : local);
        return out;
    }

    template <class T>
    static Status FromJson(const JsonValue& json, T& value, ReadContext* context = nullptr) {
        ReadContext local;
        ReadContext& ctx = context ? *context : local;
        size_t before = ctx.Errors().size();
        JsonReader::ReadValue(json, value, ctx);
        if (ctx.Errors().size() == before) return {};
        return Failure{ctx.Errors()[before]};
    }

    // Pretty text is indented by four spaces.
    template <class T>
    static std::string ToText(const T& value, bool pretty = true) {
        return Dump(ToJson(value), pretty);
    }

    template <class T>
    static Status FromText(std::string_view text, T& value, ReadContext* context = nullptr) {
        Result<JsonValue> json = ParseJson(text);
        if (!json) return Failure{json.Error()};
        return FromJson(json.Value(), value, context);
    }

    // A fresh T (class defaults) read from the text.
    template <class T>
    static Result<T> Parse(std::string_view text, ReadContext* context = nullptr) {
        T value{};
        Status status = FromText(text, value, context);
        if (!status) return Failure{status.Error()};
        return value;
    }

    // A copy made by writing the value to JSON and reading it back as a new T.
    template <class T>
    static Result<T> DeepCopy(const T& value) {
        T copy{};
        Status status = FromJson(ToJson(value), copy);
        if (!status) return Failure{status.Error()};
        return copy;
    }

    // Arrays and objects nested deeper than this are refused before parsing:
    // copying, comparing and printing a JSON value recurse once per level.
    static constexpr int MaxDepth = 512;

    static Result<JsonValue> ParseJson(std::string_view text);
    static std::string Dump(const JsonValue& json, bool pretty = true);
};

} // namespace engine
