/*
 * Turns a key's name into its Key by lowering the case and then trying letters, digits, function
 * keys and the listed names in that order. The first match wins, and a name that matches nothing
 * gives Key::None.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

struct Named {
    std::string_view name;
    Key key;
};

// Letters, digits and F-keys are worked out; the rest are listed.
constexpr std::array<Named, 20> kOthers{{
    {"space", Key::Space},           {"return", Key::Return},         {"escape", Key::Escape},
    {"backspace", Key::Backspace},   {"tab", Key::Tab},               {"delete", Key::Delete},
    {"leftarrow", Key::LeftArrow},   {"rightarrow", Key::RightArrow}, {"uparrow", Key::UpArrow},
    {"downarrow", Key::DownArrow},   {"home", Key::Home},             {"end", Key::End},
    {"pageup", Key::PageUp},         {"pagedown", Key::PageDown},     {"leftshift", Key::LeftShift},
    {"rightshift", Key::RightShift}, {"leftcontrol", Key::LeftControl}, {"rightcontrol", Key::RightControl},
    {"leftalt", Key::LeftAlt},       {"rightalt", Key::RightAlt},
}};

// Relies on the enumerators of a run (A to Z, Alpha0 to Alpha9, F1 to F12) being consecutive and
// in order.
Key Offset(Key first, int index) { return static_cast<Key>(static_cast<int>(first) + index); }

// 1 to 12 from "1" .. "12"; 0 otherwise.
int FunctionNumber(std::string_view digits) {
    // Two digits at most keeps the sum small, and refusing a leading zero means "f05" is no key.
    if (digits.empty() || digits.size() > 2 || digits[0] == '0') return 0;
    int number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    return number <= 12 ? number : 0;
}

} // namespace

Key KeyNames::FromName(std::string_view name) {
    std::string lower;
    // The cast matters for bytes above 127: std::tolower is undefined for a negative char.
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string_view text = lower;
    if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'z') return Offset(Key::A, text[0] - 'a');
    // Comes after the letter test, so "alphab" is not taken for B. "Alpha1" becomes "1" and
    // matches the digit test below.
    if (text.size() == 6 && text.starts_with("alpha")) text.remove_prefix(5);
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') return Offset(Key::Alpha0, text[0] - '0');
    // A lone "f" has already returned as the letter. "f5" gives 5 and so F1 + 4; "f13" gives 0 and
    // falls through to the list.
    if (text.size() > 1 && text[0] == 'f') {
        if (int number = FunctionNumber(text.substr(1))) return Offset(Key::F1, number - 1);
    }
    for (const Named& named : kOthers)
        if (named.name == text) return named.key;
    return Key::None;
}

} // namespace engine
