#include "game/data/SaveSystem.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/log/Log.h"
#include "engine/serial/JsonSerializer.h"
#include "engine/text/NumberText.h"
#include "game/data/GameConfig.h"

#include <string>
#include <system_error>

namespace game {

namespace {

// The first free name for a kept-aside copy: "player.data.bad", then
// "player.data.bad.1", ".2", ... so that no earlier copy is replaced.
std::filesystem::path FreeBadName(const std::filesystem::path& folder) {
    const std::filesystem::path first = folder / SaveSystem::BadFileName;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(first, ec))) return first;
    for (int n = 1;; ++n) {
        std::filesystem::path next = folder / (std::string(SaveSystem::BadFileName) + "." + std::to_string(n));
        if (!std::filesystem::exists(std::filesystem::symlink_status(next, ec))) return next;
    }
}

// Keeps an unusable saved game beside the new one instead of letting the next
// save overwrite it; each unusable file gets a copy of its own.
void KeepBadFile(const std::filesystem::path& file) {
    const std::filesystem::path kept = FreeBadName(file.parent_path());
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

// Values that later code uses as indexes. The selected car is checked only
// against a configuration that has cars: a missing or broken one says nothing
// about the player's choice.
void RepairIndexes(GameData& data, const GameConfig* config) {
    const size_t carCount = config ? config->cars.size() : 0;
    if (data.SelectedVehicleIndex < 0 ||
        (carCount > 0 && static_cast<size_t>(data.SelectedVehicleIndex) >= carCount))
        data.SelectedVehicleIndex = 0;
    if (data.CurrentPlayerLevel < 0) data.CurrentPlayerLevel = 0;
}

// A value the field could hold but that means nothing reads as the field's default.
template <class T>
void KeepInRange(const char* name, T& value, T lo, T hi, T fallback) {
    if (value >= lo && value <= hi) return;
    engine::Log::Warning(std::string("The saved game's \"") + name + "\" is outside " + engine::NumberText::ToText(lo) +
                         ".." + engine::NumberText::ToText(hi) + "; it reads as its default");
    value = fallback;
}

void VolumesInRange(GameData& data) {
    const GameData fresh;
    KeepInRange("VolumeEnvironment", data.VolumeEnvironment, 0.0f, 1.0f, fresh.VolumeEnvironment);
    KeepInRange("VolumeMusic", data.VolumeMusic, 0.0f, 1.0f, fresh.VolumeMusic);
    KeepInRange("VolumeSFX", data.VolumeSFX, 0.0f, 1.0f, fresh.VolumeSFX);
    for (size_t i = 0; i < data.Vehicles.size(); ++i) {
        for (float& dirt : data.Vehicles[i].decalDirtiness) {
            const std::string name = "Vehicles[" + std::to_string(i) + "].decalDirtiness";
            KeepInRange(name.c_str(), dirt, 0.0f, 1.0f, 0.0f);
        }
    }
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
    // A number no field can hold (1e39 in a float, null) is not worth the
    // whole saved game: that field keeps its default.
    engine::ReadContext context;
    context.SetKeepFieldOnBadNumber(true);
    engine::Status status = engine::JsonSerializer::FromText(file.text, loaded, &context);
    if (!status) {
        engine::Log::Error("Load failed: " + status.Error());
        KeepBadFile(path);
        return GameData(config);
    }
    for (const std::string& warning : context.Warnings())
        engine::Log::Warning("The saved game " + path.filename().string() + ": " + engine::Log::Printable(warning));

    if (!loaded.TutorialPassed) {
        VolumesInRange(loaded);
        return RestartKeepingSettings(loaded, config);
    }

    if (loaded.VolumeEnvironment <= 0.0f && loaded.VolumeMusic <= 0.0f && loaded.VolumeSFX <= 0.0f) {
        loaded.VolumeEnvironment = 0.5f;
        loaded.VolumeMusic = 0.5f;
        loaded.VolumeSFX = 0.5f;
    }
    VolumesInRange(loaded);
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
