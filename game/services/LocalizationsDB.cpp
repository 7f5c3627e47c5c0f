/*
 * Loads the translation tables from JSON content files and looks keys up in them. Init reads the
 * fallback table once, then hands over to ChangeLanguage, which rebuilds the current language's
 * tables from the group list. Translate searches those tables first and the fallback last, so a
 * key missing in one language still shows the fallback's text.
 */
#include "game/services/LocalizationsDB.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StaticReset.h"
#include "engine/serial/JsonSerializer.h"

namespace game {

bool LocalizationsDB::didInit = false;
LocalizationPreset LocalizationsDB::fallback;
std::vector<std::pair<std::string, LocalizationPreset>> LocalizationsDB::loadedGroups;
std::vector<std::string> LocalizationsDB::groupsBuffer{MainFolder};
std::vector<std::string> LocalizationsDB::groupsList{MainFolder};

void LocalizationsDB::ResetStatics() {
    didInit = false;
    fallback = {};
    loadedGroups.clear();
    groupsBuffer = {MainFolder};
    groupsList = {MainFolder};
}

void LocalizationsDB::Init(ELanguage language) {
    if (didInit) return;
    engine::StaticReset::Register(&ResetStatics);
    fallback = LoadPreset(MainFolder, FallbackLanguage);
    didInit = true;
    // Comes after the fallback is loaded and didInit is set, because ChangeLanguage tests didInit
    // before it copies the fallback instead of reading the same file twice.
    ChangeLanguage(language);
}

void LocalizationsDB::ChangeLanguage(ELanguage language) {
    // Registered here as well, since this can be called without Init and fills static state too.
    engine::StaticReset::Register(&ResetStatics);
    loadedGroups.clear();
    for (const std::string& group : groupsList) {
        // The fallback is that very table, already read.
        const bool isFallback = didInit && language == FallbackLanguage && group == MainFolder;
        // A group whose file fails to load still gets an entry, with an empty table, so its keys
        // fall through to the next group.
        loadedGroups.emplace_back(group, isFallback ? fallback : LoadPreset(group, language));
    }
}

LocalizationPreset LocalizationsDB::LoadPreset(std::string_view group, ELanguage language) {
    const std::string name = ToString(language);
    const std::string path = std::string(PathInResources) + "/" + std::string(group) + "/" + name + ".json";
    std::optional<std::string> text = engine::Runtime::Current().Content().Read(path);
    if (!text) {
        engine::Log::Error("Failed to load localizations preset: " + std::string(group) + ", " + name);
        return {};
    }
    LocalizationPreset preset;
    if (!engine::JsonSerializer::FromText(*text, preset)) {
        engine::Log::Error("Failed to Parse Localizations preset: " + name);
        return {};
    }
    return preset;
}

bool LocalizationsDB::Translate(const std::string& key, std::string& text) {
    for (const auto& [group, preset] : loadedGroups) {
        // When two groups hold the same key, the one earlier in groupsList wins; an entry with an
        // empty text still counts as found.
        if (auto it = preset.translations.find(key); it != preset.translations.end()) {
            text = it->second;
            return true;
        }
    }
    if (auto it = fallback.translations.find(key); it != fallback.translations.end()) {
        text = it->second;
        return true;
    }
    text = key;
    return false;
}

} // namespace game
