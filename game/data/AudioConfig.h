/*
 * Holds the audio settings as one plain record: a list of sounds, the string ids that pick from
 * it, and the timing and volume values for music and ambience. Member initializers give the
 * defaults, and Fields hands the members to a visitor under their names. Nothing here checks that
 * an id has an entry in the list or that a minimum lies below its maximum, so the content has to
 * keep both true.
 */
#pragma once

#include "game/data/Sound.h"

#include <string>
#include <vector>

namespace game {

// The sounds and the sound ids of the game's moments. An empty id plays nothing.
struct AudioConfig {
    std::vector<Sound> sounds;
    std::string mainMenuMusicSoundId;
    float mainMenuMusicStartDelay = 0.0f;
    float mainMenuMusicFadeOutDuration = 2.0f;
    std::vector<std::string> gameWorldMusicSoundIds;
    // The two ends of a range, 60 to 180 by default, a spread of 120. They are separate from the
    // start delay below, whose default of 0 means no wait.
    float minGameWorldMusicDelay = 60.0f;
    float maxGameWorldMusicDelay = 180.0f;
    float gameWorldInitialMusicStartDelay = 0.0f;
    std::string sfxMenuOpen;
    std::string sfxMenuClose;
    std::string sfxMapOpen;
    std::string sfxMapClose;
    std::string sfxOrderPickedUp;
    std::string sfxOrderCompleted;
    std::string sfxLevelUp;
    std::string sfxZoneUnlocked;
    std::string sfxFuelTransferStart;
    std::string sfxFuelUp;
    std::string sfxCarClean;
    std::string sfxStartGame;
    std::string sfxCableUnwind;
    std::string sfxHookAttach;
    std::string sfxCarEntered;
    std::string sfxSettingsToggle;
    std::string sfxLocalizationToggle;
    std::string sfxLanguageSelect;
    std::string sfxQualityChange;
    std::string sfxCarSelect;
    // The fade-ins are kept apart from the menu's fade-out above and differ from it by default: 1
    // in, 2 out.
    float menuMusicFadeInDuration = 1.0f;
    float gameMusicFadeInDuration = 1.0f;
    std::string ambientBaseLoopSoundId;
    std::string ambientGustLoopSoundId;
    std::vector<std::string> ambientGustOneShotSoundIds;
    // The base loop has a lower and an upper volume, 0.1 to 0.6, so its range does not reach
    // silence; the gust has just an upper one, 0.8.
    float ambientBaseVolumeMin = 0.1f;
    float ambientBaseVolumeMax = 0.6f;
    float ambientGustVolumeMax = 0.8f;
    float ambientSpeedForMaxWind = 20.0f;
    // Another pair that must stay in order, 15 to 45 by default.
    float ambientGustMinDelay = 15.0f;
    float ambientGustMaxDelay = 45.0f;

    // The visitor gets the name as text and the member itself, so it can read or fill the record.
    // A new setting needs a line here as well as a member, or visitors will not see it.
    template <class V>
    void Fields(V& v) {
        v.Field("sounds", sounds);
        v.Field("mainMenuMusicSoundId", mainMenuMusicSoundId);
        v.Field("mainMenuMusicStartDelay", mainMenuMusicStartDelay);
        v.Field("mainMenuMusicFadeOutDuration", mainMenuMusicFadeOutDuration);
        v.Field("gameWorldMusicSoundIds", gameWorldMusicSoundIds);
        v.Field("minGameWorldMusicDelay", minGameWorldMusicDelay);
        v.Field("maxGameWorldMusicDelay", maxGameWorldMusicDelay);
        v.Field("gameWorldInitialMusicStartDelay", gameWorldInitialMusicStartDelay);
        v.Field("sfxMenuOpen", sfxMenuOpen);
        v.Field("sfxMenuClose", sfxMenuClose);
        v.Field("sfxMapOpen", sfxMapOpen);
        v.Field("sfxMapClose", sfxMapClose);
        v.Field("sfxOrderPickedUp", sfxOrderPickedUp);
        v.Field("sfxOrderCompleted", sfxOrderCompleted);
        v.Field("sfxLevelUp", sfxLevelUp);
        v.Field("sfxZoneUnlocked", sfxZoneUnlocked);
        v.Field("sfxFuelTransferStart", sfxFuelTransferStart);
        v.Field("sfxFuelUp", sfxFuelUp);
        v.Field("sfxCarClean", sfxCarClean);
        v.Field("sfxStartGame", sfxStartGame);
        v.Field("sfxCableUnwind", sfxCableUnwind);
        v.Field("sfxHookAttach", sfxHookAttach);
        v.Field("sfxCarEntered", sfxCarEntered);
        v.Field("sfxSettingsToggle", sfxSettingsToggle);
        v.Field("sfxLocalizationToggle", sfxLocalizationToggle);
        v.Field("sfxLanguageSelect", sfxLanguageSelect);
        v.Field("sfxQualityChange", sfxQualityChange);
        v.Field("sfxCarSelect", sfxCarSelect);
        v.Field("menuMusicFadeInDuration", menuMusicFadeInDuration);
        v.Field("gameMusicFadeInDuration", gameMusicFadeInDuration);
        v.Field("ambientBaseLoopSoundId", ambientBaseLoopSoundId);
        v.Field("ambientGustLoopSoundId", ambientGustLoopSoundId);
        v.Field("ambientGustOneShotSoundIds", ambientGustOneShotSoundIds);
        v.Field("ambientBaseVolumeMin", ambientBaseVolumeMin);
        v.Field("ambientBaseVolumeMax", ambientBaseVolumeMax);
        v.Field("ambientGustVolumeMax", ambientGustVolumeMax);
        v.Field("ambientSpeedForMaxWind", ambientSpeedForMaxWind);
        v.Field("ambientGustMinDelay", ambientGustMinDelay);
        v.Field("ambientGustMaxDelay", ambientGustMaxDelay);
    }
};

} // namespace game
