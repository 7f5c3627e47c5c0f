/*
 * Turns a language value into its English name, or into its number when it has none. A rename here
 * also changes which localization table file the name points to.
 */
#include "game/data/ELanguage.h"

namespace game {

std::string ToString(ELanguage language) {
    // There is no default case, so compilers that check enum switches can report a newly added
    // language that has no name here.
    switch (language) {
    case ELanguage::English: return "English";
    case ELanguage::Russian: return "Russian";
    case ELanguage::Polish: return "Polish";
    case ELanguage::French: return "French";
    case ELanguage::German: return "German";
    case ELanguage::Korean: return "Korean";
    case ELanguage::Italian: return "Italian";
    case ELanguage::Portuguese: return "Portuguese";
    case ELanguage::Hindi: return "Hindi";
    case ELanguage::Filipino: return "Filipino";
    case ELanguage::Indonesian: return "Indonesian";
    case ELanguage::Spanish: return "Spanish";
    case ELanguage::Turkish: return "Turkish";
    case ELanguage::Urdu: return "Urdu";
    case ELanguage::Vietnamese: return "Vietnamese";
    }
    // A saved value such as 15 or -1 ends here and gives "15" or "-1".
    return std::to_string(static_cast<int32_t>(language));
}

} // namespace game
