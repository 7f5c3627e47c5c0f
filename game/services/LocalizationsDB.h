#pragma once

#include "game/data/ELanguage.h"
#include "game/services/LocalizationPreset.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// The translation tables: the English "main" table as the fallback, loaded
// once, and the tables of the current language, one per group, reloaded on
// every change of language. A table is the content file
// "localizations/<group>/<Language>.json". Process-wide; reset with the runtime.
class LocalizationsDB {
public:
    static constexpr const char* PathInResources = "localizations";
    static constexpr ELanguage FallbackLanguage = ELanguage::English;
    static constexpr int MinLangIndex = 0;
    static constexpr int MaxLangIndex = 14;
    static constexpr const char* MainFolder = "main";

    static bool didInit;
    static LocalizationPreset fallback;
    // The current language's tables by group, in load order.
    static std::vector<std::pair<std::string, LocalizationPreset>> loadedGroups;
    static std::vector<std::string> groupsBuffer;
    // The groups reloaded on every change of language.
    static std::vector<std::string> groupsList;

    // The first time only: loads the fallback, then the language's tables.
    static void Init(ELanguage language);
    static void ChangeLanguage(ELanguage language);
    // The table, or an empty one (with an error in the log) when the file is
    // missing or cannot be read as a table.
    static LocalizationPreset LoadPreset(std::string_view group, ELanguage language);
    // The text of an already lower-cased key: the current tables in load
    // order, then the fallback; false, with text set to the key, when none has it.
    static bool Translate(const std::string& key, std::string& text);

private:
    static void ResetStatics();
};

} // namespace game
