/*
 * Runs the language page: Init binds each button to SelectCountry, which stores, announces and
 * saves the choice and then recolours the grid through SyncUI.
 */
#include "game/menu/LocalizationPageComponents.h"

#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/services/AudioManager.h"
#include "game/services/RLM.h"
#include "game/util/Clog.h"

#include <string>

namespace game {

void LocalizationPageComponents::Init() {
    SyncUI();
    for (const auto& country : countries) {
        if (!country || !country->btn) continue;
        // Clearing first lets Init run again without one press selecting twice; it also drops
        // handlers that others added to these buttons.
        country->btn->ClearSubscriptions();
        country->btn->AddOnUp(this, &LocalizationPageComponents::SelectCountry, country->countryName);
    }
    if (localizationsPage) localizationsPage->SetActive(false);
}

void LocalizationPageComponents::SyncUI() {
    const GameWorld* world = GameWorld::Self;
    // Without a world or game data no language counts as in use, so all buttons take the
    // deselected colour.
    const bool known = world && world->currentGameData;
    for (const auto& country : countries) {
        if (!country || !country->img) continue;
        const bool inUse = known && country->countryName == world->currentGameData->GameLanguage;
        country->img->SetColor(inUse ? engine::Color(1, 1, 1, 1) : deselectedCountryColor);
    }
}

void LocalizationPageComponents::SelectCountry(ELanguage language) {
    // Checked before anything is stored, so a bad value leaves data, texts and colours as they
    // were.
    if (!IsDefined(language)) {
        Clog::LogError("Failed to convert to language index: " + std::to_string(static_cast<int32_t>(language)));
        return;
    }
    GameWorld* world = GameWorld::Self;
    // Stored first: the handlers of the switch read the new language.
    if (world && world->currentGameData) world->currentGameData->GameLanguage = language;
    // Runs even without game data; the texts then switch for now, but nothing is saved.
    RLM::ChangeLanguageAndNotify(static_cast<int32_t>(language));
    if (world && world->currentGameData) SaveSystem::Save(*world->currentGameData);
    SyncUI();
    const AudioConfig* audio = world && world->gameConfig ? world->gameConfig->audioConfig.Get() : nullptr;
    if (audio && !audio->sfxLanguageSelect.empty() && world->audioManager && world->soundsEnabled)
        world->audioManager->PlayOneShot(audio->sfxLanguageSelect);
}

void LocalizationPageComponents::ToggleLocalizationsPage() {
    if (localizationsPage) localizationsPage->SetActive(!localizationsPage->ActiveSelf());
}

} // namespace game
