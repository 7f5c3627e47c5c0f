/*
 * Checks the shipped translation tables against each other and against the keys in use. The
 * English table is the reference: it must hold the listed keys and the car names and descriptions
 * from the config, and then each language is compared with it in both directions, so the key sets
 * have to match exactly.
 */
#include "game/data/ELanguage.h"
#include "game/data/GameConfig.h"
#include "game/services/LocalizationPreset.h"

#include "engine/asset/Assets.h"
#include "engine/runtime/Runtime.h"
#include "engine/serial/JsonSerializer.h"
#include "engine/text/TextCase.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::ELanguage;
using game::LocalizationPreset;

namespace {

// Gives back an empty preset when the file is missing. The checks are EXPECT because gtest's
// ASSERT macros need a function returning void, so the caller goes on and reports the absent keys
// too.
LocalizationPreset ReadTable(ELanguage language) {
    const std::string path = "localizations/main/" + game::ToString(language) + ".json";
    std::optional<std::string> text = engine::Runtime::Current().Content().Read(path);
    LocalizationPreset preset;
    EXPECT_TRUE(text) << path;
    if (!text) return preset;
    engine::Status status = engine::JsonSerializer::FromText(*text, preset);
    EXPECT_TRUE(status) << path << ": " << status.Error();
    return preset;
}

} // namespace

TEST(LocalizationTables, EveryLanguageTranslatesEveryKey) {
    engine::test::EngineHarness harness;
    LocalizationPreset english = ReadTable(ELanguage::English);

    // The keys the game's code and content use.
    std::vector<std::string> used = {"loading_terrain", "loading_dirt", "loading_trees", "loading_environment",
                                     "unloading_chunk", "ad_house_title", "ad_house_body", "ad_countdown",
                                     "ad_close", "ui_garage", "ui_start_game", "ui_test_drive", "ui_level",
                                     "ui_cartype_offroad", "ui_cartype_truck", "ui_cartype_tractor",
                                     "ui_cartype_machinery", "ui_receive_car", "ui_continue"};
    auto config = engine::Assets::Load<game::GameConfig>("config/GameConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_FALSE(config->cars.empty());
    for (const game::CarConfig& car : config->cars) {
        // The config may use capitals, while table keys are lower case, so the names are converted
        // the way a lookup would.
        used.push_back(engine::TextCase::ToLowerInvariant(car.name));
        used.push_back(engine::TextCase::ToLowerInvariant(car.desctiption));
    }
    for (const std::string& key : used) EXPECT_EQ(english.translations.count(key), 1u) << key;
    // Pins the placeholder in English itself, because the loop below compares other languages only
    // with English and would accept it missing everywhere.
    EXPECT_NE(english.translations["ad_countdown"].find("<val>"), std::string::npos);

    for (int index = 0; index < game::ELanguageCount; ++index) {
        auto language = static_cast<ELanguage>(index);
        LocalizationPreset table = ReadTable(language);
        SCOPED_TRACE(game::ToString(language));
        EXPECT_EQ(table.langName, game::ToString(language));
        for (const auto& [key, text] : english.translations) {
            auto it = table.translations.find(key);
            // Must be fatal, as the iterator is dereferenced right after.
            ASSERT_NE(it, table.translations.end()) << key;
            EXPECT_NE(it->second.find_first_not_of(" \t\n"), std::string::npos) << key << " is empty";
            bool takesValue = text.find("<val>") != std::string::npos;
            // Fails both ways: a translation that loses <val> would hide the number, and one that
            // adds it to a plain text would show the raw marker.
            EXPECT_EQ(it->second.find("<val>") != std::string::npos, takesValue) << key << ": <val>";
        }
        // The reverse pass finds what the first cannot: extra keys, and keys with capitals that no
        // lookup would reach.
        for (const auto& entry : table.translations) {
            const std::string& key = entry.first;
            EXPECT_EQ(key, engine::TextCase::ToLowerInvariant(key)) << "lookups lower-case the key";
            EXPECT_EQ(english.translations.count(key), 1u) << key << " is missing in English";
        }
    }
}
