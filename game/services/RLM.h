#pragma once

#include "engine/core/Event.h"
#include "game/data/ELanguage.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Localization as the game calls it: every text the game sets is a key
// translated here at the moment it is shown.
class RLM {
public:
    // The current language (an ELanguage value).
    static int32_t languageIndex;
    // Raised with the new language index after a change of language.
    static engine::Event<int32_t> OnUpdateAllTexts;

    // Sets the language (unchecked) and loads the tables; later calls only set the index.
    static void Init(ELanguage language);
    static int32_t LanguageIndex() { return languageIndex; }
    static void SetLanguageIndex(int32_t index) { languageIndex = index; }
    static ELanguage Language() { return static_cast<ELanguage>(languageIndex); }

    // The text of the key, looked up lower-cased (in any language the same
    // way); the key exactly as given when no table has it.
    static std::string Translate(std::string_view key);
    // The translation (or the key) with every "<val>" replaced by the value.
    static std::string TranslateInsert(std::string_view key, std::string_view value);
    // The same with "<val1>" and "<val2>".
    static std::string TranslateInsert2(std::string_view key, std::string_view first, std::string_view second);

    // Switches to a defined language, reloads its tables and raises
    // OnUpdateAllTexts; an undefined index is logged and changes nothing.
    static void ChangeLanguageAndNotify(int32_t index);

    // The device's system language as one of the game's; English for any
    // other. Filipino and Urdu are never chosen this way.
    static ELanguage GetLanguageFromSystem();

private:
    static void ResetStatics();
};

} // namespace game
