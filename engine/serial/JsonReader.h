/*
 * Fills C++ values from parsed JSON, choosing a branch at compile time from the static type.
 * ReadValue is the centre: for a record it builds a JsonReader over the JSON object and lets the
 * record's field list call Field, which calls ReadValue again for the member. One ReadContext
 * travels through the whole recursion and collects errors with the path they occurred at. A bad
 * value does not stop its siblings from being read, so success is judged by comparing the error
 * count before and after.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/serial/FieldTraits.h"
#include "engine/serial/JsonValue.h"
#include "engine/serial/MathFields.h"
#include "engine/serial/ReadContext.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// The field visitor that reads a record from a JSON object: a missing key
// keeps the field's current (class default) value, an unknown key is ignored,
// a value of the wrong type is recorded as an error in the context and leaves
// the field alone.
class JsonReader {
public:
    JsonReader(const JsonValue& object_, ReadContext& context_) : object(object_), context(context_) {}

    template <class T>
    void Field(const char* name, T& value) {
        auto it = object.find(name);
        if (it == object.end()) return;
        // Pushed only once the key is found. Early returns in ReadValue come back here, so the Pop
        // keeps the path balanced after a failed read too.
        context.Push(name);
        ReadValue(*it, value, context);
        context.Pop();
    }

    template <class T>
    static void ReadValue(const JsonValue& json, T& value, ReadContext& context);

    // "a string", "a number", ... for messages.
    static const char* KindName(const JsonValue& json);

private:
    // Depends on T so that the static_assert in ReadValue fires only when an unhandled type is
    // instantiated.
    template <class T>
    static constexpr bool Unsupported = false;

    static void Mismatch(ReadContext& context, const char* expected, const JsonValue& json) {
        context.Fail(std::string("expected ") + expected + ", got " + KindName(json));
    }

    template <class T>
    static void ReadInteger(const JsonValue& json, T& value, ReadContext& context);
    template <class T>
    static void ReadReference(const JsonValue& json, Ref<T>& value, ReadContext& context);

    // Both members are borrowed: the JSON object and the context must outlive the reader.
    const JsonValue& object;
    ReadContext& context;
};

template <class T>
void JsonReader::ReadInteger(const JsonValue& json, T& value, ReadContext& context) {
    // Unsigned is tested first because is_number_integer() is also true for unsigned values, and
    // int64_t cannot hold the largest of them. A 300 read into a uint8_t fails in_range and leaves
    // the field as it was.
    if (json.is_number_unsigned()) {
        auto raw = json.get<uint64_t>();
        if (!std::in_range<T>(raw)) return context.BadNumber("integer " + std::to_string(raw) + " is out of range");
        value = static_cast<T>(raw);
    } else if (json.is_number_integer()) {
        auto raw = json.get<int64_t>();
        if (!std::in_range<T>(raw)) return context.BadNumber("integer " + std::to_string(raw) + " is out of range");
        value = static_cast<T>(raw);
    } else if (json.is_number_float()) {
        double raw = json.get<double>();
        // 3.0 is accepted as 3, while 2.5 is a mismatch even when bad numbers keep the field. NaN
        // compares unequal to itself and ends here too.
        if (raw != std::floor(raw)) return Mismatch(context, "an integer", json);
        // max() + 1 is exact for narrow types; for 64-bit ones max() already
        // rounds up to the first value out of range.
        if (raw < static_cast<double>(std::numeric_limits<T>::min()) ||
            raw >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0) {
            // Infinity and whole values such as 1e20 pass the floor test, so they must be stopped
            // before the cast, which is undefined for values out of range. For int8_t, 127.0
            // passes and 128.0 does not.
            if (context.KeepFieldOnBadNumber()) return context.BadNumber("integer " + json.dump() + " is out of range");
            return Mismatch(context, "an integer", json);
        }
        value = static_cast<T>(raw);
    } else {
        Mismatch(context, "an integer", json);
    }
}

template <class T>
void JsonReader::ReadReference(const JsonValue& json, Ref<T>& value, ReadContext& context) {
    if (json.is_null()) {
        value.Reset();
        return;
    }
    if (!json.is_number_integer()) return Mismatch(context, "an object id or null", json);
    // Without an id map the field stays as it is and no error is recorded; only the JSON type has
    // been checked.
    if (!context.HasIds()) return;
    auto id = json.get<int64_t>();
    Object* target = context.Resolve(id);
    if (!target) return context.Fail("no object with id " + std::to_string(id));
    // A target that already has the field's type, or derives from it, wins over the conversions
    // below.
    if (auto* direct = dynamic_cast<T*>(target)) {
        value = direct;
        return;
    }
    // A component field also accepts the id of a GameObject and takes the matching component found
    // on it.
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            if (T* component = object->GetComponent<T>()) {
                value = component;
                return;
            }
        }
    } else if constexpr (std::is_same_v<T, GameObject>) {
        // The reverse case: a GameObject field given a component's id refers to the object that
        // owns the component.
        if (auto* component = dynamic_cast<Component*>(target)) {
            value = &component->GetGameObject();
            return;
        }
    }
    context.Fail("object with id " + std::to_string(id) + " is not of the field's type");
}

template <class T>
void JsonReader::ReadValue(const JsonValue& json, T& value, ReadContext& context) {
    // Must come before the integral branch: std::is_integral_v<bool> is true, and a number would
    // then be accepted for a boolean.
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return Mismatch(context, "a boolean", json);
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(json, value, context);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Not-a-number is written as null (JSON has no word for it).
        if (json.is_null()) {
            if (context.KeepFieldOnBadNumber()) return context.BadNumber("null is not a number");
            value = std::numeric_limits<T>::quiet_NaN();
            return;
        }
        if (!json.is_number()) return Mismatch(context, "a number", json);
        const T read = static_cast<T>(json.get<double>());
        // 1e39 in a float, 1e400 in a double: infinity.
        if (!std::isfinite(read)) return context.BadNumber(json.dump() + " is out of range");
        value = read;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return Mismatch(context, "a string", json);
        value = json.get_ref<const std::string&>();
    } else if constexpr (std::is_enum_v<T>) {
        // raw starts as the current value, so a bad number recorded only as a warning assigns the
        // same value back. If an error was added, the field is not assigned at all.
        auto raw = static_cast<std::underlying_type_t<T>>(value);
        size_t before = context.Errors().size();
        ReadInteger(json, raw, context);
        if (context.Errors().size() == before) value = static_cast<T>(raw);
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
        // Starting from the present keys means that JSON which is not an array puts the same keys
        // back.
        std::vector<Keyframe> keys = value.Keys();
        ReadValue(json, keys, context);
        value = AnimationCurve(std::move(keys));
    } else if constexpr (IsVector<T>) {
        if (!json.is_array()) return Mismatch(context, "an array", json);
        // Clearing before resizing gives fresh elements, so a key missing from an element yields
        // the default and not a leftover of the old vector. An element that fails to read still
        // keeps its slot, so indices match the JSON array.
        value.clear();
        value.resize(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            context.Push(i);
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                // std::vector<bool> hands out proxies that cannot bind to a bool&, so the element
                // goes through a local.
                bool element = false;
                ReadValue(json[i], element, context);
                value[i] = element;
            } else {
                ReadValue(json[i], value[i], context);
            }
            context.Pop();
        }
    } else if constexpr (IsStringMap<T>) {
        if (!json.is_object()) return Mismatch(context, "an object", json);
        value.clear();
        for (auto it = json.begin(); it != json.end(); ++it) {
            context.Push(std::string_view(it.key()));
            typename T::mapped_type element{};
            ReadValue(it.value(), element, context);
            // The entry is added even if its value failed to read; the error in the context tells
            // the caller.
            value.emplace(it.key(), std::move(element));
            context.Pop();
        }
    } else if constexpr (IsOptional<T>) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        // A value already present is read over, so keys missing from the JSON keep its fields.
        if (!value) value.emplace();
        ReadValue(json, *value, context);
    } else if constexpr (IsSharedPtr<T>) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        // An existing object is filled in place, so other holders of the same pointer see the
        // change.
        if (!value) value = std::make_shared<typename T::element_type>();
        ReadValue(json, *value, context);
    } else if constexpr (IsRef<T>) {
        ReadReference(json, value, context);
    } else if constexpr (IsAssetRef<T>) {
        if (json.is_null()) {
            value = T();
            return;
        }
        if (!json.is_string()) return Mismatch(context, "an asset name or null", json);
        value = T::Resolve(context.Assets(), json.get_ref<const std::string&>());
    } else if constexpr (HasFieldList<T, JsonReader> || HasFreeFieldList<T, JsonReader>) {
        if (!json.is_object()) return Mismatch(context, "an object", json);
        // The nested reader shares the context, which lets paths grow across levels and errors
        // gather in one list.
        JsonReader reader(json, context);
        VisitFields(reader, value);
    } else {
        static_assert(Unsupported<T>, "this field type cannot be read from JSON");
    }
}

} // namespace engine
