/*
 * Turns keys into texts in the current language and runs the change of language. Lookups go to
 * LocalizationsDB with the key lower-cased, and the insert variants then fill markers in the
 * result. A change sets the index, reloads the tables and raises the event that makes listeners
 * translate again. The index and the event are static and are cleared with the runtime.
 */
#include "game/services/RLM.h"

#include "engine/device/DeviceInfo.h"
#include "engine/log/Log.h"
#include "engine/runtime/StaticReset.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextFormat.h"
#include "game/services/LocalizationsDB.h"

namespace game {

int32_t RLM::languageIndex = 0;
engine::Event<int32_t> RLM::OnUpdateAllTexts;

namespace {

void ReplaceAll(std::string& text, std::string_view marker, std::string_view value) {
    // The search goes on behind the inserted value, so a value that contains the marker is not
    // replaced again and the loop ends: "Hi <val>" with the value "<val>!" becomes "Hi <val>!" and
    // stops.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}

} // namespace

void RLM::ResetStatics() {
    languageIndex = 0;
    OnUpdateAllTexts.Clear();
}

void RLM::Init(ELanguage language) {
    engine::StaticReset::Register(&ResetStatics);
    languageIndex = static_cast<int32_t>(language);
    LocalizationsDB::Init(language);
}

std::string RLM::Translate(std::string_view key) {
    std::string text;
    if (LocalizationsDB::Translate(engine::TextCase::ToLowerInvariant(key), text)) return text;
    // On a miss the database sets text to the lower-cased key, so the caller's own key is returned
    // instead: an unknown "Play" comes back as "Play", not "play".
    return std::string(key);
}

std::string RLM::TranslateInsert(std::string_view key, std::string_view value) {
    std::string text = Translate(key);
    ReplaceAll(text, "<val>", value);
    return text;
}

std::string RLM::TranslateInsert2(std::string_view key, std::string_view first, std::string_view second) {
    std::string text = Translate(key);
    ReplaceAll(text, "<val1>", first);
    ReplaceAll(text, "<val2>", second);
    return text;
}

void RLM::ChangeLanguageAndNotify(int32_t index) {
    auto language = static_cast<ELanguage>(index);
    // Checked before any state is touched, so a refused index leaves the language, the tables and
    // the listeners as they were.
    if (!IsDefined(language)) {
        engine::Log::Error(engine::TextFormat::Format("Cannot set {0}! Not valid ENUM entry", index));
        return;
    }
    engine::StaticReset::Register(&ResetStatics);
    engine::Log::Info("Changed language to: " + ToString(language));
    languageIndex = index;
    LocalizationsDB::ChangeLanguage(language);
    // Must stay last: listeners such as LocalizedTextPrinter translate inside this call and take
    // the font from languageIndex. Raised earlier, it would make them show the old tables' texts.
    OnUpdateAllTexts.Invoke(index);
}

ELanguage RLM::GetLanguageFromSystem() {
    using engine::SystemLanguage;
    switch (engine::DeviceInfo::Language()) {
    case SystemLanguage::English: return ELanguage::English;
    case SystemLanguage::French: return ELanguage::French;
    case SystemLanguage::German: return ELanguage::German;
    case SystemLanguage::Indonesian: return ELanguage::Indonesian;
    case SystemLanguage::Italian: return ELanguage::Italian;
    case SystemLanguage::Korean: return ELanguage::Korean;
    case SystemLanguage::Polish: return ELanguage::Polish;
    case SystemLanguage::Portuguese: return ELanguage::Portuguese;
    case SystemLanguage::Russian: return ELanguage::Russian;
    case SystemLanguage::Spanish: return ELanguage::Spanish;
    case SystemLanguage::Turkish: return ELanguage::Turkish;
    case SystemLanguage::Vietnamese: return ELanguage::Vietnamese;
    case SystemLanguage::Hindi: return ELanguage::Hindi;
    // A system language without a case above starts the game in English, which is also the
    // fallback table's language.
    default: return ELanguage::English;
    }
}

} // namespace game
