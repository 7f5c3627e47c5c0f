/*
 * Builds a new game's starting state and carries settings between saved games; SaveSystem chains
 * the two when it restarts one.
 */
#include "game/data/GameData.h"

#include "game/data/GameConfig.h"

namespace game {

// A null config becomes a null source, so Vehicles starts empty; the other members take their
// in-class defaults.
GameData::GameData(const GameConfig* config) : Vehicles(CloneVehicles(config ? &config->carsBaseSaves : nullptr)) {}

// Progress, unlocked zones and Vehicles stay untouched; a setting not listed here falls back to
// its default on a restart.
void GameData::CopySettingsFrom(const GameData& other) {
    SoundsEnabled = other.SoundsEnabled;
    MusicEnabled = other.MusicEnabled;
    VibrationDisabled = other.VibrationDisabled;
    VolumeEnvironment = other.VolumeEnvironment;
    VolumeMusic = other.VolumeMusic;
    VolumeSFX = other.VolumeSFX;
    PostProcessingEnabled = other.PostProcessingEnabled;
    QualityGraphics = other.QualityGraphics;
    TargetFPS = other.TargetFPS;
    GameLanguage = other.GameLanguage;
}

std::vector<VehicleData> GameData::CloneVehicles(const std::vector<VehicleData>* source) {
    if (!source) return {};
    return *source;
}

} // namespace game
