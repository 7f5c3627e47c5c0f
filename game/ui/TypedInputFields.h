#pragma once

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/InputField.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// A text input that holds a number or a filtered text: a default shown at
// start, clean-up of what is typed, bounds, and the current value. Sits on
// the object of the input it serves.
class InputFieldFloat : public engine::Component {
public:
    engine::Ref<engine::InputField> inputField;
    float defaultValue = 0.0f;
    float minValue = 0.0f;
    float maxValue = 100.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("defaultValue", defaultValue);
        v.Field("minValue", minValue);
        v.Field("maxValue", maxValue);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetValue(float value);
    void SetDefaultValue(float value);
    float GetCurrentValue() const;
    float GetDefaultValue() const { return defaultValue; }
    void OnInputFieldEndEdit(const std::string& text);
    void OnInputFieldValueChanged(const std::string& text);

    // "0.##": a point, at most two decimals, no trailing zeros.
    static std::string Format(float value);
    // Commas become points, then all but digits, points and minus signs go.
    static std::string Clean(const std::string& text);
    // The whole text as a number (white space, a sign, a point, an exponent
    // allowed), or nothing.
    static std::optional<float> Parse(const std::string& text);

private:
    void Show(const std::string& text);
    engine::EventToken endToken = 0, changeToken = 0;
};

class InputFieldInt : public engine::Component {
public:
    engine::Ref<engine::InputField> inputField;
    int32_t defaultValue = 0;
    int32_t minValue = 0;
    int32_t maxValue = 100;

    template <class V>
    void Fields(V& v) {
        v.Field("defaultValue", defaultValue);
        v.Field("minValue", minValue);
        v.Field("maxValue", maxValue);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetValue(int32_t value);
    void SetDefaultValue(int32_t value);
    int32_t GetCurrentValue() const;
    int32_t GetDefaultValue() const { return defaultValue; }
    void OnInputFieldEndEdit(const std::string& text);
    void OnInputFieldValueChanged(const std::string& text);

    // Only the digits.
    static std::string Clean(const std::string& text);
    // A 32-bit integer (surrounding white space and a leading sign allowed), or nothing.
    static std::optional<int32_t> Parse(const std::string& text);

private:
    void Show(const std::string& text);
    engine::EventToken endToken = 0, changeToken = 0;
};

class InputFieldString : public engine::Component {
public:
    static constexpr const char* DefaultAllowed =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@$%^&*()_+-=[]{};':,.<>/?";

    engine::Ref<engine::InputField> inputField;
    std::string defaultValue;
    std::string allowedCharacters = DefaultAllowed;
    std::string disallowedCharacters;

    template <class V>
    void Fields(V& v) {
        v.Field("defaultValue", defaultValue);
        v.Field("allowedCharacters", allowedCharacters);
        v.Field("disallowedCharacters", disallowedCharacters);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the text without the characters the two sets exclude.
    void SetValue(const std::string& text);
    void SetDefaultValue(const std::string& text);
    std::string GetCurrentValue() const;
    std::string GetDefaultValue() const { return defaultValue; }
    void OnInputFieldEndEdit(const std::string& text);
    void OnInputFieldValueChanged(const std::string& text);

    // Characters (whole UTF-8 sequences) kept by the two sets.
    std::string Filter(const std::string& text) const;

private:
    engine::EventToken endToken = 0, changeToken = 0;
};

} // namespace game
