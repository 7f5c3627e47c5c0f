/*
 * Covers small lookups, conversions and default values in the framework records with values built
 * in place, without a harness or asset files.
 */
#include "game/data/framework/ChallengesSaves.h"
#include "game/data/framework/GameConfig.h"
#include "game/data/framework/LevelDialogueData.h"
#include "game/data/framework/UnlockableCarsDB.h"

#include "engine/serial/JsonSerializer.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(FrameworkRecords, LookupsAndCopiesOfTheUnreadRecords) {
    game::UnlockableCarsDB db;
    using SpriteRef = engine::AssetRef<engine::Sprite>;
    // Both entries have key 3, so the lookup must return the first match, "cars/mtz".
    db.cars = {{3, SpriteRef("cars/mtz", nullptr)}, {3, SpriteRef("cars/second", nullptr)}};
    SpriteRef icon("stale", nullptr);
    EXPECT_TRUE(db.TryGetIcon(3, icon));
    EXPECT_EQ(icon.Name(), "cars/mtz");
    // A miss must also overwrite the output, which still holds the icon of the successful lookup.
    EXPECT_FALSE(db.TryGetIcon(1, icon));
    EXPECT_EQ(icon.Name(), "");

    game::DictList<std::string, game::ChallengeSave> list;
    list.Add("first", {true, false});
    game::ChallengesSaves saves(list);
    EXPECT_TRUE(saves.globalChallenges.at("first").isCompleted);
    list.AddFromDictionary(std::map<std::string, game::ChallengeSave>{{"first", {}}});
    // The list now holds "first" twice, which a map cannot represent, so the conversion must
    // throw. The braces matter: with parentheses the statement would declare a variable named
    // list.
    EXPECT_THROW(game::ChallengesSaves{list}, std::invalid_argument);

    // The template configuration and the dialogue data read as plain records.
    auto config = engine::JsonSerializer::Parse<game::CoreData::GameConfig>(R"({"MaxHits": 3})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config.Value().MaxHits, 3);
    // The JSON sets only MaxHits, so this field and the next must keep their defaults.
    EXPECT_EQ(config.Value().detachedLimitHigh, 150);
    EXPECT_EQ(config.Value().speakerScaleMinMax.y, 3.0f);
    EXPECT_EQ(game::CoreData::GameConfig::MusicFileTypes.front(), "audio/*");
    auto dialogue = engine::JsonSerializer::Parse<game::LevelDialogueData>(
        R"({"characterDialogues": [{"characterName": "Ivan", "lines": [{"line": "Hi"}]}]})");
    ASSERT_TRUE(dialogue);
    EXPECT_EQ(dialogue.Value().characterDialogues[0].lines[0].line, "Hi");
}
