#include "game/data/SaveSystem.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/log/Log.h"
#include "engine/serial/JsonSerializer.h"
#include "game/data/GameConfig.h"

#include <string>
#include <system_error>

namespace game {

namespace {

// Keeps an unusable saved game beside the new one instead of letting the next
// save overwrite it, replacing an older kept copy.
void KeepBadFile(const std::filesystem::path& file) {
    const std::filesystem::path kept = file.parent_path() / SaveSystem::BadFileName;
    std::error_code ec;
    std::filesystem::rename(file, kept, ec);
    if (ec) {
        engine::Log::Error("The unreadable saved game " + file.string() + " could not be kept as " + kept.string() +
                           ": " + ec.message());
        return;
    }
    engine::Log::Error("The unreadable saved game was kept as " + kept.string() + "; a new game starts");
}

// A new game that keeps the player's settings from the old one.
GameData RestartKeepingSettings(const GameData& old, const GameConfig* config) {
    GameData fresh(config);
    fresh.CopySettingsFrom(old);
    return fresh;
}

// Values that later code uses as indexes.
void RepairIndexes(GameData& data, const GameConfig* config) {
    const size_t carCount = config ? config->cars.size() : 0;
    if (data.SelectedVehicleIndex < 0 || static_cast<size_t>(data.SelectedVehicleIndex) >= carCount)
        data.SelectedVehicleIndex = 0;
    if (data.CurrentPlayerLevel < 0) data.CurrentPlayerLevel = 0;
}

} // namespace

std::filesystem::path SaveSystem::SavePath() { return engine::DataFolder::Join(FileName); }

bool SaveSystem::CheckSaveFileExist() { return engine::Files::Exists(SavePath()); }

void SaveSystem::Save(const GameData& data) {
    engine::FileResult written = engine::Files::WriteAtomic(SavePath(), engine::JsonSerializer::ToText(data));
    if (!written) engine::Log::Error("Save failed: " + written.error);
}

GameData SaveSystem::Load(const GameConfig* config) {
    const std::filesystem::path path = SavePath();
    if (!engine::Files::Exists(path)) return GameData(config);

    engine::FileText file = engine::Files::Read(path);
    if (!file) {
        engine::Log::Error("Load failed: " + file.error);
        KeepBadFile(path);
        return GameData(config);
    }
    if (file.text.find_first_not_of(" \t\r\n") == std::string::npos) {
        KeepBadFile(path);
        return GameData(config);
    }

    GameData loaded;
    // Every file this game writes has the tutorial passed from its first
    // start on; one without the key is not a reason to restart all progress.
    loaded.TutorialPassed = true;
    engine::Status status = engine::JsonSerializer::FromText(file.text, loaded);
    if (!status) {
        engine::Log::Error("Load failed: " + status.Error());
        KeepBadFile(path);
        return GameData(config);
    }

    if (!loaded.TutorialPassed) return RestartKeepingSettings(loaded, config);

    if (loaded.VolumeEnvironment <= 0.0f && loaded.VolumeMusic <= 0.0f && loaded.VolumeSFX <= 0.0f) {
        loaded.VolumeEnvironment = 0.5f;
        loaded.VolumeMusic = 0.5f;
        loaded.VolumeSFX = 0.5f;
    }
    RepairIndexes(loaded, config);
    return loaded;
}

void SaveSystem::ClearSave() {
    const std::filesystem::path path = SavePath();
    if (!engine::Files::Exists(path)) {
        engine::Log::Warning("Attempted to delete save file, but none existed.");
        return;
    }
    engine::FileResult deleted = engine::Files::Delete(path);
    if (!deleted) engine::Log::Error("Failed to delete save file: " + deleted.error);
}

} // namespace game
