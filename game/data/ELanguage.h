#pragma once

#include <cstdint>
#include <string>

namespace game {

// The interface languages, numbered as in the saved game.
enum class ELanguage : int32_t {
    English = 0,
    Russian = 1,
    Polish = 2,
    French = 3,
    German = 4,
    Korean = 5,
    Italian = 6,
    Portuguese = 7,
    Hindi = 8,
    Filipino = 9,
    Indonesian = 10,
    Spanish = 11,
    Turkish = 12,
    Urdu = 13,
    Vietnamese = 14,
};

inline constexpr int ELanguageCount = 15;

// Whether the value is one of the fifteen languages (a saved file may hold any number).
constexpr bool IsDefined(ELanguage language) {
    return static_cast<int32_t>(language) >= 0 && static_cast<int32_t>(language) < ELanguageCount;
}

// "English", ... (also the file names of the localization tables); the
// number itself for a value outside the fifteen.
std::string ToString(ELanguage language);

} // namespace game
