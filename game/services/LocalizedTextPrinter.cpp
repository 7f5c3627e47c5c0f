/*
 * Shows a translated key on a label and repeats that on every language change while the component
 * is enabled.
 */
#include "game/services/LocalizedTextPrinter.h"

#include "engine/ui/Label.h"
#include "game/services/LanguageFont.h"
#include "game/services/RLM.h"

namespace game {

void LocalizedTextPrinter::OnEnable() {
    languageToken = RLM::OnUpdateAllTexts.Subscribe([this](int32_t language) { OnLanguageUpdated(language); });
    // The event is raised only on a change, so this call shows the current language now and
    // catches up on changes missed while disabled.
    OnLanguageUpdated(RLM::languageIndex);
}

void LocalizedTextPrinter::OnDisable() { RLM::OnUpdateAllTexts.Unsubscribe(languageToken); }

void LocalizedTextPrinter::OnLanguageUpdated(int32_t) {
    if (IsEnabled() && setTextOnAwake) TranslatePrintNow(textIdOnAwake);
}

std::string LocalizedTextPrinter::TranslatePrintNow(std::string_view key) {
    std::string text = RLM::Translate(key);
    if (textView) {
        textView->SetText(text);
        // The font follows the text on each pass, so leaving Korean, for example, gives the label
        // its own font back.
        LanguageFont::Apply(*textView, rememberedFont);
    }
    return text;
}

std::string LocalizedTextPrinter::TranslatePrintWithReplace(std::string_view key, std::string_view value) {
    std::string text = RLM::TranslateInsert(key, value);
    if (textView) textView->SetText(text);
    return text;
}

void LocalizedTextPrinter::ClearTextView() {
    if (textView) textView->SetText({});
}

} // namespace game
