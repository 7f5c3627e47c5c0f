/*
 * Exercises the save file's whole life: a new game, writing, reading back, repair of bad values,
 * setting unusable files aside, and deletion. Most tests put a text at the save path, call Load
 * with a two-car configuration, and then inspect the returned data, the captured log and the files
 * left on disk. The fixture supplies the harness, whose data directory holds the kept files, and
 * the configuration. Texts with progress come from one helper that patches a known save, so a test
 * names only the fields it changes.
 */
#include "game/data/SaveSystem.h"

#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/log/Log.h"
#include "engine/serial/JsonSerializer.h"
#include "game/data/GameConfig.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using engine::Files;
using engine::LogCapture;
using engine::LogLevel;
using game::ECarID;
using game::ELanguage;
using game::GameConfig;
using game::GameData;
using game::SaveSystem;
using game::VehicleData;

namespace {

GameConfig TwoCars() {
    GameConfig config;
    // Both lists are filled in one pass, so index 0 is LadaNiva and index 1 is GAZ66 in each. Only
    // LadaNiva starts unlocked.
    for (ECarID id : {ECarID::LadaNiva, ECarID::GAZ66}) {
        game::CarConfig car;
        car.CarID = id;
        config.cars.push_back(car);
        config.carsBaseSaves.emplace_back(id, id == ECarID::LadaNiva, false, engine::Vector3(),
                                          engine::Vector3(), engine::Color::White(), 60.0f);
    }
    return config;
}

// GoogleTest builds a new fixture object for each test, so changes to config or harness members do
// not carry over to the next one.
class SaveSystemTest : public ::testing::Test {
protected:
    // ASSERT_TRUE returns only from this helper. A failed write marks the test as failed, but the
    // calling test goes on.
    void WriteSave(const std::string& text) { ASSERT_TRUE(Files::WriteAtomic(SaveSystem::SavePath(), text)); }
    std::filesystem::path BadPath() const { return harness.DataDir() / "player.data.bad"; }

    engine::test::EngineHarness harness;
    GameConfig config = TwoCars();
};

// A saved game with progress, as text.
std::string Progress(const std::string& changes) {
    GameData data;
    data.TutorialPassed = true;
    data.CurrentPlayerLevel = 7;
    data.CurrentPlayerExperience = 40;
    // 1 is the last valid index for the two cars of TwoCars, so it survives loading unless a test
    // changes it.
    data.SelectedVehicleIndex = 1;
    engine::JsonValue json = engine::JsonSerializer::ToJson(data);
    // A merge patch replaces the named keys and leaves the others. A null directly in the object
    // would remove its key, but an array is replaced whole, so a null inside a "Vehicles" entry
    // reaches the file.
    json.merge_patch(engine::JsonValue::parse(changes));
    return engine::JsonSerializer::Dump(json);
}

} // namespace

TEST_F(SaveSystemTest, NewGameCopiesTheConfiguredCars) {
    LogCapture log;
    GameData data = SaveSystem::Load(&config);
    // Loading without a file must not create one.
    EXPECT_FALSE(SaveSystem::CheckSaveFileExist());
    ASSERT_EQ(data.Vehicles.size(), 2u);
    EXPECT_TRUE(data.Vehicles[0].isUnlocked);
    EXPECT_EQ(data.Vehicles[1].vehicleID, ECarID::GAZ66);
    EXPECT_TRUE(data.FirstLaunch);
    EXPECT_FALSE(data.TutorialPassed);
    // The copies are the game's own.
    data.Vehicles[0].decalDirtiness.push_back(1.0f);
    EXPECT_TRUE(config.carsBaseSaves[0].decalDirtiness.empty());
    // A null configuration is accepted and gives no vehicles.
    EXPECT_TRUE(GameData(nullptr).Vehicles.empty());
    EXPECT_TRUE(GameData::CloneVehicles(nullptr).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SaveSystemTest, SaveWritesTheFieldsInOrderAndLoadsThemBack) {
    GameData data(&config);
    data.TutorialPassed = true;
    data.CurrentPlayerLevel = 3;
    data.GameLanguage = ELanguage::Urdu;
    data.Vehicles[1].decalDirtiness = {0.2f, 1.0f};
    // Both this line and the check after loading round the literal to the same double, so equality
    // holds only if the file keeps the full precision. A float could not: near this size its steps
    // are 128 apart.
    data.Vehicles[1].trialExpiryTime = 1712345678.123456789;
    data.Vehicles[1].lastPosition = {1.5f, -2.0f, 300.25f};
    data.UnlockedZoneIds = {"north", "lake"};
    SaveSystem::Save(data);

    engine::FileText file = Files::Read(SaveSystem::SavePath());
    ASSERT_TRUE(file);
    // The expected order of the keys in the text. Those from "vehicleID" to "decalDirtColor"
    // belong to a vehicle and so come between "Vehicles" and "UnlockedZoneIds".
    const char* keys[] = {"CurrentPlayerExperience", "CurrentPlayerLevel", "SelectedVehicleIndex", "FirstLaunch",
                          "TutorialPassed", "HasEnteredGameLevelOnce", "HasAppliedInitialAcceptedOrder",
                          "HasClaimedTelegramReward", "SoundsEnabled", "MusicEnabled", "VibrationDisabled",
                          "VolumeEnvironment", "VolumeMusic", "VolumeSFX", "PostProcessingEnabled", "QualityGraphics",
                          "TargetFPS", "GameLanguage", "Vehicles", "vehicleID", "isUnlocked", "isTrialByAd",
                          "trialExpiryTime", "isOutside", "lastPosition", "lastRotation", "currentCarColor",
                          "fuelAmount", "decalDirtiness", "decalDirtColor", "UnlockedZoneIds",
                          "PlayedUnlockRevealZoneIds"};
    size_t at = 0;
    for (const char* key : keys) {
        // Each search starts where the previous key was found, so a key that appears only earlier
        // counts as missing. The quotes on both sides keep a key from matching part of a longer
        // name.
        size_t found = file.text.find(std::string("\"") + key + "\"", at);
        ASSERT_NE(found, std::string::npos) << key << " missing or out of order";
        at = found;
    }
    // The line break and four spaces pin the indentation of the top level.
    EXPECT_NE(file.text.find("\n    \"CurrentPlayerLevel\": 3"), std::string::npos) << "pretty-printed";
    EXPECT_NE(file.text.find("\"GameLanguage\": 13"), std::string::npos) << "enums as integers";

    GameData loaded = SaveSystem::Load(&config);
    EXPECT_EQ(loaded.CurrentPlayerLevel, 3);
    EXPECT_EQ(loaded.GameLanguage, ELanguage::Urdu);
    EXPECT_EQ(loaded.Vehicles[1].decalDirtiness, (std::vector<float>{0.2f, 1.0f}));
    EXPECT_EQ(loaded.Vehicles[1].trialExpiryTime, 1712345678.123456789);
    EXPECT_EQ(loaded.Vehicles[1].lastPosition.z, 300.25f);
    EXPECT_EQ(loaded.UnlockedZoneIds, data.UnlockedZoneIds);
}

TEST_F(SaveSystemTest, AFailedOrInterruptedSaveKeepsTheOldFileWhole) {
    GameData data(&config);
    data.TutorialPassed = true;
    data.CurrentPlayerLevel = 2;
    SaveSystem::Save(data);
    // A reference to the current device's own switches: a fault set here stays on for later file
    // calls until it is cleared.
    engine::DeviceFaults& faults = engine::Device::Current().Faults();
    // Changed in memory only. From here on, level 2 after a load means the old file survived, and
    // 5 would mean the new one replaced it.
    data.CurrentPlayerLevel = 5;

    faults.failWrites = true;
    LogCapture log;
    SaveSystem::Save(data);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Save failed: "));
    // Cleared so that the second half meets only the crash fault.
    faults.failWrites = false;
    EXPECT_EQ(SaveSystem::Load(&config).CurrentPlayerLevel, 2);

    // The process dies in the middle of the write.
    faults.crashBeforeRename = true;
    SaveSystem::Save(data);
    faults.crashBeforeRename = false;
    EXPECT_EQ(SaveSystem::Load(&config).CurrentPlayerLevel, 2);
    // The old file is still a good save, so Load must not have set it aside.
    EXPECT_FALSE(Files::Exists(BadPath()));
}

TEST_F(SaveSystemTest, UnusableFilesAreKeptAsideAndAFreshGameStarts) {
    struct Case {
        const char* name;
        std::string text;
        bool logsLoadFailed;
    };
    // Cutting the text after 120 characters leaves the JSON object unclosed, so it cannot be
    // parsed.
    const std::string truncated = Progress("{}").substr(0, 120);
    // The empty and blank texts are set aside like the others but must not log "Load failed: ",
    // hence the flag for each case.
    const Case cases[] = {
        {"empty", "", false},
        {"blank", " \n ", false},
        {"truncated", truncated, true},
        {"not an object", "[1, 2]", true},
        {"wrong type", Progress(R"({"CurrentPlayerLevel": "seven"})"), true},
    };
    // Counts the files set aside so far. All cases share one data directory, so the names run
    // "player.data.bad", "player.data.bad.1", up to "player.data.bad.4".
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSave(c.text);
        // A new capture for each case, so a message from an earlier case cannot satisfy these
        // checks.
        LogCapture log;
        GameData data = SaveSystem::Load(&config);
        EXPECT_EQ(data.CurrentPlayerLevel, 0);
        EXPECT_EQ(data.Vehicles.size(), 2u);
        EXPECT_EQ(log.Has(LogLevel::Error, "Load failed: "), c.logsLoadFailed);
        // Each bad file is kept whole under a name of its own: the first as
        // "player.data.bad", the later ones numbered, none replaced.
        const std::filesystem::path kept =
            n == 0 ? BadPath() : harness.DataDir() / ("player.data.bad." + std::to_string(n));
        EXPECT_TRUE(log.Has(LogLevel::Error, kept.string()));
        EXPECT_EQ(Files::Read(kept).text, c.text);
        EXPECT_FALSE(SaveSystem::CheckSaveFileExist());
        ++n;
    }
    // Checked again after all the cases, to show that later files did not overwrite earlier ones.
    // With n = 2 the truncated text, cases[2], went to "player.data.bad.2".
    EXPECT_EQ(Files::Read(BadPath()).text, cases[0].text);
    EXPECT_EQ(Files::Read(harness.DataDir() / "player.data.bad.2").text, cases[2].text);
    // The next save writes the fresh game beside the kept file.
    SaveSystem::Save(GameData(&config));
    EXPECT_TRUE(SaveSystem::CheckSaveFileExist());
    EXPECT_TRUE(Files::Exists(BadPath()));
}

TEST_F(SaveSystemTest, AFileThatCannotBeReadIsKeptAside) {
    // A file whose reading fails even for the super-user.
    std::filesystem::create_symlink("/proc/self/mem", SaveSystem::SavePath());
    LogCapture log;
    GameData data = SaveSystem::Load(&config);
    EXPECT_EQ(data.Vehicles.size(), 2u);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Load failed: "));
    // The link itself must have been moved, not a copy of what it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(BadPath()));
    // symlink_status looks at the link without following it, so even a dangling link left at the
    // save path would fail here.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(SaveSystem::SavePath())));
}

TEST_F(SaveSystemTest, TutorialFlagDecidesWhetherProgressRestarts) {
    // Not passed: a new game that keeps the settings.
    WriteSave(Progress(R"({"TutorialPassed": false, "SoundsEnabled": false, "MusicEnabled": false,
        "VibrationDisabled": true, "VolumeEnvironment": 0, "VolumeMusic": 0, "VolumeSFX": 0,
        "PostProcessingEnabled": false, "QualityGraphics": 1, "TargetFPS": 60, "GameLanguage": 4,
        "HasEnteredGameLevelOnce": true, "UnlockedZoneIds": ["north"], "Vehicles": []})"));
    // The save holds level 7, experience 40, vehicle index 1 and an empty vehicle list. All of
    // these must give way to new-game values, with the two vehicles coming from the configuration.
    GameData restarted = SaveSystem::Load(&config);
    EXPECT_EQ(restarted.CurrentPlayerLevel, 0);
    EXPECT_EQ(restarted.CurrentPlayerExperience, 0);
    EXPECT_EQ(restarted.SelectedVehicleIndex, 0);
    EXPECT_FALSE(restarted.HasEnteredGameLevelOnce);
    EXPECT_TRUE(restarted.UnlockedZoneIds.empty());
    EXPECT_EQ(restarted.Vehicles.size(), 2u);
    // From here on the values must be those of the file, since settings outlive the restart.
    EXPECT_FALSE(restarted.SoundsEnabled);
    EXPECT_FALSE(restarted.MusicEnabled);
    EXPECT_TRUE(restarted.VibrationDisabled);
    EXPECT_EQ(restarted.VolumeEnvironment, 0.0f) << "no volume repair on the restart path";
    EXPECT_EQ(restarted.VolumeSFX, 0.0f);
    EXPECT_FALSE(restarted.PostProcessingEnabled);
    EXPECT_EQ(restarted.QualityGraphics, 1);
    EXPECT_EQ(restarted.TargetFPS, 60);
    EXPECT_EQ(restarted.GameLanguage, ELanguage::German);

    // No flag at all: progress stays.
    engine::JsonValue json = engine::JsonValue::parse(Progress("{}"));
    // Progress writes the flag as true, so it has to be removed to get a save that lacks it. A
    // missing flag is a different case from false.
    json.erase("TutorialPassed");
    WriteSave(json.dump());
    GameData kept = SaveSystem::Load(&config);
    EXPECT_EQ(kept.CurrentPlayerLevel, 7);
    EXPECT_EQ(kept.CurrentPlayerExperience, 40);
    // A new game has this flag false, yet a save without it must load as true. Otherwise the next
    // save would store false and the load after that would restart the game.
    EXPECT_TRUE(kept.TutorialPassed);
}

TEST_F(SaveSystemTest, VolumesAndIndexesAreRepairedOnLoad) {
    struct Case {
        std::string changes;
        float environment, music, sfx;
        int selected, level;
    };
    // The volumes are reset to 0.5 only when none of them is above 0: -1, 0, 0 becomes 0.5 for all
    // three, while 0, 0, 0.2 stays as it is. An index outside the two cars, such as 2 or -1,
    // becomes 0, and a negative level becomes 0.
    const Case cases[] = {
        {R"({"VolumeEnvironment": 0, "VolumeMusic": 0, "VolumeSFX": 0})", 0.5f, 0.5f, 0.5f, 1, 7},
        {R"({"VolumeEnvironment": -1, "VolumeMusic": 0, "VolumeSFX": 0})", 0.5f, 0.5f, 0.5f, 1, 7},
        {R"({"VolumeEnvironment": 0, "VolumeMusic": 0, "VolumeSFX": 0.2})", 0.0f, 0.0f, 0.2f, 1, 7},
        {R"({"SelectedVehicleIndex": 2})", 0.5f, 0.5f, 0.5f, 0, 7},
        {R"({"SelectedVehicleIndex": -1, "CurrentPlayerLevel": -4})", 0.5f, 0.5f, 0.5f, 0, 0},
        {R"({"CurrentPlayerLevel": 90})", 0.5f, 0.5f, 0.5f, 1, 90}, // clamped from above at start-up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changes);
        WriteSave(Progress(c.changes));
        GameData data = SaveSystem::Load(&config);
        EXPECT_EQ(data.VolumeEnvironment, c.environment);
        EXPECT_EQ(data.VolumeMusic, c.music);
        EXPECT_EQ(data.VolumeSFX, c.sfx);
        EXPECT_EQ(data.SelectedVehicleIndex, c.selected);
        EXPECT_EQ(data.CurrentPlayerLevel, c.level);
    }
    // Without a configuration, or one without cars, the choice cannot be
    // checked and stays the player's.
    WriteSave(Progress("{}"));
    const GameConfig noCars;
    // The saved index is 1. It must not fall back to 0 just because there is no car list to
    // compare it with.
    EXPECT_EQ(SaveSystem::Load(nullptr).SelectedVehicleIndex, 1);
    EXPECT_EQ(SaveSystem::Load(&noCars).SelectedVehicleIndex, 1);
}

TEST_F(SaveSystemTest, NumbersNoFieldCanHoldReadAsTheFieldsDefault) {
    struct Case {
        std::string changes;
        const char* field;
    };
    // The numbers fail in different ways: 1e39 is above the largest float, about 3.4e38,
    // 3000000000 is above the largest 32-bit signed integer, 2147483647, and 1.5 fits a float but
    // is still refused as a volume. The second string is the text that the warning must contain,
    // so the field can be found from the log.
    const Case cases[] = {
        {R"({"VolumeMusic": 1e39})", "VolumeMusic"},
        {R"({"VolumeSFX": -1e300})", "VolumeSFX"},
        {R"({"VolumeMusic": 1.5})", "VolumeMusic"},
        {R"({"CurrentPlayerExperience": 1e300})", "CurrentPlayerExperience"},
        {R"({"QualityGraphics": 3000000000})", "QualityGraphics"},
        {R"({"Vehicles": [{"vehicleID": 1, "fuelAmount": 1e39, "lastPosition": {"x": 1e300, "y": 2, "z": 3}}]})",
         "Vehicles[0].fuelAmount"},
        {R"({"Vehicles": [{"vehicleID": 1, "trialExpiryTime": null, "decalDirtiness": [0.5, 1e39, 7]}]})",
         "Vehicles[0].decalDirtiness"},
        {R"({"Vehicles": [{"vehicleID": 1, "trialExpiryTime": null}]})", "Vehicles[0].trialExpiryTime: null"},
    };
    // Supplies the defaults to compare with, so the checks below do not repeat the numbers.
    const GameData fresh;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changes);
        WriteSave(Progress(c.changes));
        LogCapture log;
        GameData data = SaveSystem::Load(&config);
        EXPECT_TRUE(log.Has(LogLevel::Warning, c.field));
        EXPECT_FALSE(Files::Exists(BadPath())) << "the saved game is not thrown away for one number";
        // The rest of the progress is kept.
        EXPECT_EQ(data.CurrentPlayerLevel, 7);
        EXPECT_EQ(data.SelectedVehicleIndex, 1);
        EXPECT_EQ(data.VolumeMusic, fresh.VolumeMusic);
        EXPECT_EQ(data.VolumeSFX, fresh.VolumeSFX);
        EXPECT_EQ(data.VolumeEnvironment, fresh.VolumeEnvironment);
        EXPECT_EQ(data.QualityGraphics, fresh.QualityGraphics);
        // Converting one side to std::string compares the text. Two const char pointers would
        // compare addresses.
        EXPECT_EQ(data.CurrentPlayerExperience, c.field == std::string("CurrentPlayerExperience") ? 0 : 40);
        for (const VehicleData& vehicle : data.Vehicles) {
            EXPECT_EQ(vehicle.fuelAmount, 0.0f);
            EXPECT_EQ(vehicle.lastPosition.x, 0.0f);
            EXPECT_EQ(vehicle.trialExpiryTime, 0.0);
            // Only the range is fixed here. For 0.5, 1e39 and 7 the test accepts dropped as well
            // as replaced entries, as long as those left lie between 0 and 1.
            for (float dirt : vehicle.decalDirtiness) EXPECT_TRUE(dirt >= 0.0f && dirt <= 1.0f) << dirt;
        }
        // Written back, every number is a number again.
        SaveSystem::Save(data);
        // JSON has no infinity or NaN, and the serializer writes such values as null. A null in
        // the new file would therefore reveal a number that was not repaired in memory.
        EXPECT_EQ(Files::Read(SaveSystem::SavePath()).text.find("null"), std::string::npos);
    }
}

TEST_F(SaveSystemTest, ABadLineIsQuotedShortAndOnOneLine) {
    // Raw control characters are not allowed inside a JSON string, so parsing fails after a very
    // long value. An error message that quoted the input unchanged would carry its length, the
    // line break and the escape character into the log.
    WriteSave("{\"CurrentPlayerLevel\": \"" + std::string(100000, 'x') + "\n\x1B[2J\"}");
    LogCapture log;
    SaveSystem::Load(&config);
    ASSERT_TRUE(log.Has(LogLevel::Error, "Load failed: "));
    // Every captured entry is checked, not just the failure itself, since another message could
    // quote the same text.
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_LT(entry.text.size(), 600u);
        EXPECT_EQ(entry.text.find_first_of("\n\x1B"), std::string::npos) << entry.text;
    }
}

TEST_F(SaveSystemTest, ClearSaveDeletesTheFileOrWarns) {
    LogCapture log;
    // There is no file yet, so this call must only warn. The second call below has a file to
    // delete.
    SaveSystem::ClearSave();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Attempted to delete save file, but none existed."));
    SaveSystem::Save(GameData(&config));
    SaveSystem::ClearSave();
    EXPECT_FALSE(SaveSystem::CheckSaveFileExist());
    // Covers both calls: clearing a save that does not exist is a warning, not an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}
