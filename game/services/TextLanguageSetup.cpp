/*
 * Shows the text that matches the language number stored in the settings table, refreshed on
 * enable, on start and when the texts are replaced.
 */
#include "game/services/TextLanguageSetup.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Label.h"
#include "game/data/SettingsTable.h"

namespace game {

void TextLanguageSetup::Awake() { textComponent = GetComponent<engine::Label>(); }

void TextLanguageSetup::OnEnable() { UpdateLanguage(); }

void TextLanguageSetup::Start() { UpdateLanguage(); }

void TextLanguageSetup::UpdateLanguage() {
    // Checked before the one is taken off: the stored number may be any integer.
    const int32_t stored = SettingsTable::GetInt(LanguagePrefKey, 0);
    // Stored numbers count from 1, so the default of 0 is refused. With four texts 1 to 4 pass,
    // and 3 picks index 2, the German one.
    if (stored < 1 || static_cast<size_t>(stored) > languageTexts.size()) {
        engine::Log::Error("Language Installation Error: Invalid language index.");
        return;
    }
    if (textComponent) textComponent->SetText(languageTexts[static_cast<size_t>(stored) - 1]);
}

void TextLanguageSetup::SetLanguageTexts(std::string english, std::string french, std::string german,
                                         std::string russian) {
    languageTexts = {std::move(english), std::move(french), std::move(german), std::move(russian)};
    // Shows the new texts at once, without waiting for the next enable.
    UpdateLanguage();
}

} // namespace game
