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
    int32_t index = SettingsTable::GetInt(LanguagePrefKey, 0) - 1;
    if (index < 0 || index >= static_cast<int32_t>(languageTexts.size())) {
        engine::Log::Error("Language Installation Error: Invalid language index.");
        return;
    }
    if (textComponent) textComponent->SetText(languageTexts[static_cast<size_t>(index)]);
}

void TextLanguageSetup::SetLanguageTexts(std::string english, std::string french, std::string german,
                                         std::string russian) {
    languageTexts = {std::move(english), std::move(french), std::move(german), std::move(russian)};
    UpdateLanguage();
}

} // namespace game
