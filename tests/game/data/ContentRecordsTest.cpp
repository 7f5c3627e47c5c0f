/*
 * Loads the shipped configuration records through the asset system and checks that they agree with
 * one another. One helper turns the audio record into JSON to find the sound ids by field name,
 * and a test looks each of them up among the declared sounds. The car test compares the configured
 * cars with the vehicles that a new game builds from them. The tests share no state, since each
 * makes its own harness before it loads anything.
 */
#include "engine/asset/Assets.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/log/Log.h"
#include "engine/serial/JsonSerializer.h"
#include "game/data/AudioConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/data/PlayerConfig.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using engine::Assets;
using engine::LogCapture;
using engine::LogLevel;
using game::ECarID;

namespace {

// Every sound id the audio configuration names: fields named sfx..., ...SoundId and ...SoundIds.
std::vector<std::string> UsedSoundIds(const game::AudioConfig& audio) {
    // Walking the JSON form picks up a new field without a change here, as long as its name
    // follows the pattern.
    std::vector<std::string> ids;
    engine::JsonValue json = engine::JsonSerializer::ToJson(audio);
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        // rfind with position 0 can match only at the start, so it is a prefix test. "SoundIds"
        // needs a check of its own because it does not end with "SoundId".
        const bool soundField = key.rfind("sfx", 0) == 0 || key.ends_with("SoundId") || key.ends_with("SoundIds");
        if (!soundField) continue;
        if (it->is_string()) ids.push_back(it->get<std::string>());
        if (it->is_array())
            for (const auto& id : *it) ids.push_back(id.get<std::string>());
    }
    return ids;
}

} // namespace

TEST(ContentRecords, ConfigurationRecordsLoadWithoutErrorsAndReferToEachOther) {
    engine::test::EngineHarness harness;
    // The capture has to exist before the first load, or messages from loading would be missed by
    // the counts below.
    LogCapture log;
    auto config = Assets::Load<game::GameConfig>("config/GameConfig");
    auto player = Assets::Load<game::PlayerConfig>("config/PlayerConfig");
    ASSERT_TRUE(config);
    ASSERT_TRUE(player);
    ASSERT_TRUE(config->audioConfig) << "the audio configuration resolves through the main record";
    // The reference inside the main record and a direct load by name must give the same object,
    // not two equal copies.
    EXPECT_EQ(config->audioConfig.Shared(), Assets::Load<game::AudioConfig>("config/AudioConfig"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    ASSERT_TRUE(config->tpsCameraSettings);
    EXPECT_EQ(config->chunkStreamingInitialChunkIndex, 33);
    EXPECT_EQ(config->chunkStreamingChunksPerRow, 4);
    EXPECT_TRUE(config->appKey.empty());
    EXPECT_TRUE(config->analyticsID.empty());
}

TEST(ContentRecords, EverySoundIdHasASoundWithAGeneratedClip) {
    engine::test::EngineHarness harness;
    auto audio = Assets::Load<game::AudioConfig>("config/AudioConfig");
    ASSERT_TRUE(audio);
    std::set<std::string> soundIds;
    engine::AudioClipLibrary clips;
    for (const game::Sound& sound : audio->sounds) {
        // insert returns false in second when the id is already in the set, which exposes a
        // repeated id.
        EXPECT_TRUE(soundIds.insert(sound.id).second) << "repeated sound " << sound.id;
        EXPECT_TRUE(clips.Get(sound.clip)) << "sound " << sound.id << " has no clip " << sound.clip;
    }
    const std::vector<std::string> used = UsedSoundIds(*audio);
    // The lower bound keeps the loop below from passing on an empty list, for instance if the name
    // filter stopped matching.
    EXPECT_GE(used.size(), 27u);
    for (const std::string& id : used) EXPECT_TRUE(soundIds.count(id)) << "no sound " << id;
}

TEST(ContentRecords, TheFiveCarsAndTheirNewGameSaves) {
    engine::test::EngineHarness harness;
    auto config = Assets::Load<game::GameConfig>("config/GameConfig");
    ASSERT_TRUE(config);
    const std::set<ECarID> all{ECarID::LadaNiva, ECarID::GAZ66, ECarID::Kirovec, ECarID::MTZ80,
                               ECarID::NissanPatrolY60};
    // Both sets are compared with the full list, so a missing car and an unexpected one both fail.
    // A set hides repeats, which is why each insert is checked as well.
    std::set<ECarID> configured, saved;
    for (const game::CarConfig& car : config->cars) {
        EXPECT_TRUE(configured.insert(car.CarID).second) << "car listed twice";
        EXPECT_FALSE(car.name.empty());
        EXPECT_FALSE(car.desctiption.empty());
        EXPECT_GT(car.fuelTankCapacityLiters, 0.0f);
        EXPECT_GE(car.ignitionHoldDuration, 0.1f);
    }
    EXPECT_EQ(configured, all);
    EXPECT_EQ(config->cars.front().CarID, ECarID::LadaNiva);
    EXPECT_EQ(config->cars.front().RequiedLevel, 0);

    game::GameData fresh(config.get());
    for (size_t i = 0; i < fresh.Vehicles.size(); ++i) {
        const game::VehicleData& car = fresh.Vehicles[i];
        EXPECT_TRUE(saved.insert(car.vehicleID).second) << "saved twice";
        EXPECT_EQ(car.isUnlocked, i == 0);
        EXPECT_FALSE(car.isOutside);
        EXPECT_FALSE(car.isTrialByAd);
        // Cars are matched by id, so this check does not depend on the two lists having the same
        // order.
        for (const game::CarConfig& carConfig : config->cars) {
            if (carConfig.CarID == car.vehicleID) {
                EXPECT_EQ(car.fuelAmount, carConfig.fuelTankCapacityLiters) << "a full tank";
            }
        }
    }
    EXPECT_EQ(saved, all);
    EXPECT_EQ(fresh.Vehicles.front().vehicleID, config->cars.front().CarID) << "the first car is unlocked";
}

TEST(ContentRecords, ExperienceTableRises) {
    engine::test::EngineHarness harness;
    auto player = Assets::Load<game::PlayerConfig>("config/PlayerConfig");
    ASSERT_TRUE(player);
    const std::vector<int32_t>& table = player->ExperienceLevelTable;
    // A fatal check, because front() below needs a table that is not empty.
    ASSERT_GE(table.size(), 15u);
    EXPECT_GT(table.front(), 0);
    // Starts at 1 so that table[i - 1] exists. The rise is strict: two equal neighbours fail.
    for (size_t i = 1; i < table.size(); ++i) EXPECT_GT(table[i], table[i - 1]) << "level " << i;
}
