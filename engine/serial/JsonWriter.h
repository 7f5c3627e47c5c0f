/*
 * Builds JSON from C++ values, mirroring the type branches of JsonReader so that both sides agree
 * on the shape of each kind. WriteValue recurses through containers and pointers; for a record it
 * creates an object and lets the field list call Field for its members. The WriteContext is passed
 * down unchanged and is consulted only for object references.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/serial/FieldTraits.h"
#include "engine/serial/JsonValue.h"
#include "engine/serial/MathFields.h"
#include "engine/serial/WriteContext.h"

#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>

namespace engine {

class Object;

// The field visitor that writes a record as a JSON object, keys in the order
// the fields are listed.
class JsonWriter {
public:
    JsonWriter(JsonValue& object_, WriteContext& context_) : object(object_), context(context_) {}

    template <class T>
    void Field(const char* name, T& value) {
        // object[name] adds the key if it is new. The reference must not be kept, because adding a
        // later key may move the stored values.
        WriteValue(object[name], value, context);
    }

    template <class T>
    static void WriteValue(JsonValue& out, const T& value, WriteContext& context);

    // The shortest decimal that reads back as the same float.
    static double ShortestFloat(float value);

private:
    template <class T>
    static constexpr bool Unsupported = false;

    static void WriteObjectId(JsonValue& out, const Object* target, WriteContext& context);

    JsonValue& object;
    WriteContext& context;
};

template <class T>
void JsonWriter::WriteValue(JsonValue& out, const T& value, WriteContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_integral_v<T>) {
        // Widening by signedness keeps the full range of uint64_t, which int64_t could not hold.
        if constexpr (std::is_signed_v<T>)
            out = static_cast<int64_t>(value);
        else
            out = static_cast<uint64_t>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        out = ShortestFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(out, static_cast<std::underlying_type_t<T>>(value), context);
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
        WriteValue(out, value.Keys(), context);
    } else if constexpr (IsVector<T>) {
        // Assigned before the loop so that an empty vector becomes [] and not null, which the
        // reader would refuse.
        out = JsonValue::array();
        for (const auto& element : value) {
            JsonValue item;
            // Iterating a std::vector<bool> may give a proxy; the cast selects the bool branch.
            if constexpr (std::is_same_v<typename T::value_type, bool>)
                WriteValue(item, static_cast<bool>(element), context);
            else
                WriteValue(item, element, context);
            out.push_back(std::move(item));
        }
    } else if constexpr (IsStringMap<T>) {
        out = JsonValue::object();
        for (const auto& [key, element] : value) WriteValue(out[key], element, context);
    } else if constexpr (IsOptional<T> || IsSharedPtr<T>) {
        // The pointee is written in full, so an object held by two pointers appears twice.
        if (value)
            WriteValue(out, *value, context);
        else
            out = nullptr;
    } else if constexpr (IsRef<T>) {
        WriteObjectId(out, value.Get(), context);
    } else if constexpr (IsAssetRef<T>) {
        if (value.Name().empty())
            out = nullptr;
        else
            out = value.Name();
    } else if constexpr (HasFieldList<T, JsonWriter> || HasFreeFieldList<T, JsonWriter>) {
        out = JsonValue::object();
        JsonWriter writer(out, context);
        // Field lists take a mutable reference because they also serve the reader; Field here only
        // passes the value on as const.
        VisitFields(writer, const_cast<T&>(value));
    } else {
        static_assert(Unsupported<T>, "this field type cannot be written as JSON");
    }
}

} // namespace engine
