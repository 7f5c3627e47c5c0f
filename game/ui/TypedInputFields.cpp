/*
 * Wraps a text input as a float, int or string field. All three follow one path: Awake finds the
 * input, Start shows the default and then subscribes, the edit handlers correct the text, and
 * OnDestroy unsubscribes with the stored tokens. The input's text is the only store of the current
 * value, so the numeric getters parse it anew on each call. The numeric fields enforce their
 * maximum during typing and their minimum when editing ends; the string field filters characters
 * at both points.
 */
#include "game/ui/TypedInputFields.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace game {

namespace {

// Returns a view into the caller's buffer, valid only as long as that buffer. The casts are needed
// because isspace is undefined for negative char values.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Both the input's events on one component; the handlers get the text.
template <class T>
void Subscribe(T& owner, engine::EventToken& endToken, engine::EventToken& changeToken) {
    engine::InputField* input = owner.inputField.Get();
    if (!input) return;
    // The lambdas hold the owner by reference, so they must be unsubscribed before the owner goes
    // away; the tokens are kept for that.
    endToken = input->OnEndEdit().Subscribe([&owner](const std::string& t) { owner.OnInputFieldEndEdit(t); });
    changeToken = input->OnValueChanged().Subscribe([&owner](const std::string& t) { owner.OnInputFieldValueChanged(t); });
}

template <class T>
void Unsubscribe(T& owner, engine::EventToken endToken, engine::EventToken changeToken) {
    if (engine::InputField* input = owner.inputField.Get()) {
        input->OnEndEdit().Unsubscribe(endToken);
        input->OnValueChanged().Unsubscribe(changeToken);
    }
}

// The UTF-8 sequences of a text, one character each.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 6, so a sequence starting with it takes 2
        // bytes. A byte that fits no pattern counts as 1, which keeps the loop advancing.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off at the end of the text takes only the bytes that are left.
        n = std::min(n, text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

bool Contains(const std::vector<std::string>& set, const std::string& character) {
    return std::find(set.begin(), set.end(), character) != set.end();
}

} // namespace

// --- float ---

std::string InputFieldFloat::Format(float value) {
    // Two decimals at most, without trailing zeros: 1.5 gives "1.50" and then "1.5"; 10 gives
    // "10.00", then "10." and "10", since the point stops the stripping. The buffer holds even the
    // largest float, which has 39 integer digits.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A small negative such as -0.001 rounds to "-0.00" and would otherwise be shown as "-0".
    return text == "-0" ? std::string("0") : text;
}

std::string InputFieldFloat::Clean(const std::string& text) {
    std::string out;
    for (char c : text) {
        // A decimal comma is accepted: "1,5" becomes "1.5".
        if (c == ',') c = '.';
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-') out += c;
    }
    return out;
}

std::optional<float> InputFieldFloat::Parse(const std::string& text) {
    std::string_view t = Trimmed(text);
    bool negative = false;
    // An accounting negative in parentheses, and a leading currency sign.
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        // "($3.50)" loses its parentheses here and its sign below, parses as 3.5 and returns as
        // -3.5.
        negative = true;
        t = Trimmed(t.substr(1, t.size() - 2));
    }
    if (!t.empty() && t.front() == '$') t = Trimmed(t.substr(1));
    // from_chars accepts a leading minus but not a plus.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole text must be consumed, so "1.2.3" is refused. The finite check is needed because
    // from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

void InputFieldFloat::Awake() { inputField = GetComponent<engine::InputField>(); }

void InputFieldFloat::Start() {
    // Done before subscribing, so showing the default does not reach this component's own
    // handlers. It also looks the input up again if Awake found none.
    SetDefaultValue(defaultValue);
    Subscribe(*this, endToken, changeToken);
}

void InputFieldFloat::OnDestroy() { Unsubscribe(*this, endToken, changeToken); }

void InputFieldFloat::Show(const std::string& text) {
    if (!inputField) inputField = GetComponent<engine::InputField>();
    if (inputField) inputField->SetText(text);
}

void InputFieldFloat::SetValue(float value) {
    if (value < minValue) value = minValue;
    if (value > maxValue) value = maxValue;
    Show(Format(value));
}

void InputFieldFloat::SetDefaultValue(float value) {
    // Stored and shown without clamping, unlike SetValue.
    defaultValue = value;
    Show(Format(value));
}

float InputFieldFloat::GetCurrentValue() const {
    if (!inputField) return 0.0f;
    std::string text = inputField->Text();
    std::replace(text.begin(), text.end(), ',', '.');
    // Text that does not parse reads as 0, and the bounds are not applied, so a value read during
    // typing may lie below minValue.
    return Parse(text).value_or(0.0f);
}

void InputFieldFloat::OnInputFieldEndEdit(const std::string& text) {
    const std::string cleaned = Clean(text);
    if (cleaned.empty()) {
        Show(Format(defaultValue));
        return;
    }
    const std::optional<float> value = Parse(cleaned);
    // Text such as "-" or "1.2.3" stays as typed.
    if (!value) return;
    if (*value < minValue)
        Show(Format(minValue));
    else if (*value > maxValue)
        Show(Format(maxValue));
}

void InputFieldFloat::OnInputFieldValueChanged(const std::string& text) {
    const std::optional<float> value = Parse(Clean(text));
    // Only the maximum is checked during typing: with a minimum of 10, correcting the first digit
    // of "50" would make it impossible to type.
    if (value && *value > maxValue) Show(Format(maxValue));
}

// --- int ---

std::string InputFieldInt::Clean(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

std::optional<int32_t> InputFieldInt::Parse(const std::string& text) {
    std::string_view t = Trimmed(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    // A value beyond int32_t, such as 3000000000, is refused like trailing characters are.
    if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

void InputFieldInt::Awake() { inputField = GetComponent<engine::InputField>(); }

void InputFieldInt::Start() {
    SetDefaultValue(defaultValue);
    Subscribe(*this, endToken, changeToken);
}

void InputFieldInt::OnDestroy() { Unsubscribe(*this, endToken, changeToken); }

void InputFieldInt::Show(const std::string& text) {
    if (!inputField) inputField = GetComponent<engine::InputField>();
    if (inputField) inputField->SetText(text);
}

void InputFieldInt::SetValue(int32_t value) {
    if (value < minValue) value = minValue;
    if (value > maxValue) value = maxValue;
    Show(std::to_string(value));
}

void InputFieldInt::SetDefaultValue(int32_t value) {
    defaultValue = value;
    Show(std::to_string(value));
}

// Parses the raw text, so "-5" reads as -5; a missing input or unreadable text gives 0.
int32_t InputFieldInt::GetCurrentValue() const { return inputField ? Parse(inputField->Text()).value_or(0) : 0; }

void InputFieldInt::OnInputFieldEndEdit(const std::string& text) {
    const std::string cleaned = Clean(text);
    if (cleaned.empty()) {
        Show(std::to_string(defaultValue));
        return;
    }
    // The digits alone are compared: a typed minus sign keeps its place in
    // the text while the bound is checked on the magnitude.
    const std::optional<int32_t> value = Parse(cleaned);
    if (value && *value < minValue) Show(std::to_string(minValue));
}

void InputFieldInt::OnInputFieldValueChanged(const std::string& text) {
    const std::optional<int32_t> value = Parse(Clean(text));
    // The comparison is strict, so the maximum itself, once shown, is not replaced again.
    if (value && *value > maxValue) Show(std::to_string(maxValue));
}

// --- string ---

std::string InputFieldString::Filter(const std::string& text) const {
    if (allowedCharacters.empty() && disallowedCharacters.empty()) return text;
    // Both sets are split into whole UTF-8 characters, so a multi-byte character never matches on
    // a shared byte.
    const std::vector<std::string> allowed = Characters(allowedCharacters), disallowed = Characters(disallowedCharacters);
    std::string out;
    for (const std::string& c : Characters(text)) {
        // An empty allowed set permits everything, and the disallowed set wins over the allowed
        // one: with "abc" allowed and "b" disallowed, "abcd" becomes "ac".
        if (!allowed.empty() && !Contains(allowed, c)) continue;
        if (Contains(disallowed, c)) continue;
        out += c;
    }
    return out;
}

void InputFieldString::Awake() { inputField = GetComponent<engine::InputField>(); }

void InputFieldString::Start() {
    SetDefaultValue(defaultValue);
    Subscribe(*this, endToken, changeToken);
}

void InputFieldString::OnDestroy() { Unsubscribe(*this, endToken, changeToken); }

void InputFieldString::SetValue(const std::string& text) {
    if (!inputField) inputField = GetComponent<engine::InputField>();
    if (inputField) inputField->SetText(Filter(text));
}

void InputFieldString::SetDefaultValue(const std::string& text) {
    defaultValue = text;
    if (!inputField) inputField = GetComponent<engine::InputField>();
    // Shown as given; the next edit filters it.
    if (inputField) inputField->SetTextWithoutNotify(text);
}

std::string InputFieldString::GetCurrentValue() const { return inputField ? inputField->Text() : std::string(); }

void InputFieldString::OnInputFieldEndEdit(const std::string& text) { SetValue(text); }

void InputFieldString::OnInputFieldValueChanged(const std::string& text) { SetValue(text); }

} // namespace game
