/*
 * Checks how the two localization databases turn their authored pair list into a lookup map. The
 * first lookup builds the map, marks the database done and frees the list, while a duplicate key
 * makes the build fail and leaves the list alone.
 */
#include "game/services/AudioLocalizationsDB.h"
#include "game/services/LocalizedNamesDB.h"

#include "engine/log/Log.h"
#include "engine/serial/JsonSerializer.h"
#include "support/EngineHarness.h"
#include "support/TestClips.h"

#include <gtest/gtest.h>

TEST(LocalizationRecords, CacheTheListOnceAndAnswerFromTheMap) {
    engine::test::EngineHarness harness;
    harness.GetRuntime().Assets().Put<engine::AudioClip>("hello_en", engine::test::SilentClip("hello_en", 0.1f));
    game::AudioLocalizationsDB clips;
    ASSERT_TRUE(engine::JsonSerializer::FromText(
        R"({"localizedClips": {"pairs": [{"key": "hello", "value": [{"clips": ["hello_en"]}, {"clips": []}]}]}})",
        clips));
    auto hello = clips.GetTranslated("hello");
    // Two value entries were authored but just one holds a clip, so a single clip comes back.
    ASSERT_EQ(hello.size(), 1u);
    EXPECT_EQ(hello[0].Name(), "hello_en");
    EXPECT_TRUE(hello[0]);
    EXPECT_TRUE(clips.done);
    EXPECT_EQ(clips.localizedClips.Count(), 0) << "the list is released";
    EXPECT_TRUE(clips.GetTranslated("bye").empty());

    game::LocalizedNamesDB names;
    // "gaz" appears twice, so the result is empty rather than a map in which one entry silently
    // wins.
    names.localizations.pairs = {{"gaz", {{"GAZ-66", "ГАЗ-66"}}}, {"gaz", {{"again"}}}};
    engine::LogCapture log;
    EXPECT_TRUE(names.CacheToDict().empty());
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "LocalizedNamesDB"));
    EXPECT_FALSE(names.done);
    EXPECT_EQ(names.localizations.Count(), 2) << "kept for the authors to see";
}
