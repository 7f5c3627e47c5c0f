#pragma once

#include "game/data/ELanguage.h"
#include "game/data/VehicleData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct GameConfig;

// The saved game ("player.data"). The field order is the key order of the file.
struct GameData {
    int32_t CurrentPlayerExperience = 0;
    int32_t CurrentPlayerLevel = 0;
    // Index into GameConfig::cars.
    int32_t SelectedVehicleIndex = 0;
    bool FirstLaunch = true;
    bool TutorialPassed = false;
    bool HasEnteredGameLevelOnce = false;
    bool HasAppliedInitialAcceptedOrder = false;
    bool HasClaimedTelegramReward = false;
    bool SoundsEnabled = true;
    bool MusicEnabled = true;
    bool VibrationDisabled = false;
    float VolumeEnvironment = 0.5f;
    float VolumeMusic = 0.5f;
    float VolumeSFX = 0.5f;
    bool PostProcessingEnabled = true;
    int32_t QualityGraphics = 2;
    int32_t TargetFPS = 30;
    ELanguage GameLanguage = ELanguage::English;
    std::vector<VehicleData> Vehicles;
    std::vector<std::string> UnlockedZoneIds;
    std::vector<std::string> PlayedUnlockRevealZoneIds;

    // A new game without cars.
    GameData() = default;
    // A new game: the cars are copies of the configuration's carsBaseSaves
    // (none without a configuration).
    explicit GameData(const GameConfig* config);

    // Takes the player's settings of another saved game: the sound, music and
    // vibration switches, the three volumes, post-processing, quality, frame
    // rate and language.
    void CopySettingsFrom(const GameData& other);

    // Copies of every record (an empty list for a missing source).
    static std::vector<VehicleData> CloneVehicles(const std::vector<VehicleData>* source);

    template <class V>
    void Fields(V& v) {
        v.Field("CurrentPlayerExperience", CurrentPlayerExperience);
        v.Field("CurrentPlayerLevel", CurrentPlayerLevel);
        v.Field("SelectedVehicleIndex", SelectedVehicleIndex);
        v.Field("FirstLaunch", FirstLaunch);
        v.Field("TutorialPassed", TutorialPassed);
        v.Field("HasEnteredGameLevelOnce", HasEnteredGameLevelOnce);
        v.Field("HasAppliedInitialAcceptedOrder", HasAppliedInitialAcceptedOrder);
        v.Field("HasClaimedTelegramReward", HasClaimedTelegramReward);
        v.Field("SoundsEnabled", SoundsEnabled);
        v.Field("MusicEnabled", MusicEnabled);
        v.Field("VibrationDisabled", VibrationDisabled);
        v.Field("VolumeEnvironment", VolumeEnvironment);
        v.Field("VolumeMusic", VolumeMusic);
        v.Field("VolumeSFX", VolumeSFX);
        v.Field("PostProcessingEnabled", PostProcessingEnabled);
        v.Field("QualityGraphics", QualityGraphics);
        v.Field("TargetFPS", TargetFPS);
        v.Field("GameLanguage", GameLanguage);
        v.Field("Vehicles", Vehicles);
        v.Field("UnlockedZoneIds", UnlockedZoneIds);
        v.Field("PlayedUnlockRevealZoneIds", PlayedUnlockRevealZoneIds);
    }
};

} // namespace game
