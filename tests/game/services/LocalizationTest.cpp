/*
 * Exercises translation from table loading to the change event. The fixture puts small JSON tables
 * in place of the main ones, RLM picks the language and looks keys up, and LocalizationsDB holds
 * the loaded tables. Both keep static state, so the tests that translate begin with Init. A lookup
 * tries the current language, then English, then returns the key.
 */
#include "game/services/LocalizationsDB.h"
#include "game/services/RLM.h"

#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>

using engine::LogLevel;
using game::ELanguage;
using game::LocalizationsDB;
using game::RLM;

namespace {

// Supplies tables that differ on purpose: Russian and Korean have just one key, so the other keys
// can only be answered by the English fallback.
class LocalizationTest : public testing::Test {
protected:
    LocalizationTest() {
        Table("English", R"("test_receive_car": "Receive the car", "only_english": "Only in English",
                            "reward": "Reward: <val> XP", "route": "From <val1> to <val2>")");
        Table("Russian", R"("test_receive_car": "Получить машину")");
        Table("Korean", R"("test_receive_car": "차 받기")");
    }

    // Wraps the entries in a preset and stores it under the path the loader reads. The entries are
    // pasted in unchecked, which lets tests pass broken JSON; a second call for a language
    // replaces its table.
    void Table(const std::string& language, const std::string& entries) {
        harness.AddContent("localizations/main/" + language + ".json",
                           R"({"langName": ")" + language + R"(", "translations": {)" + entries + "}}");
    }

    // A member, so it exists before the constructor body adds content and each test gets a new
    // one.
    engine::test::EngineHarness harness;
};

} // namespace

TEST_F(LocalizationTest, LooksUpLowerCasedKeysThenEnglishThenGivesTheKeyBack) {
    RLM::Init(ELanguage::Russian);
    EXPECT_EQ(RLM::Translate("Test_Receive_Car"), "Получить машину");
    EXPECT_EQ(RLM::Translate("Only_English"), "Only in English");
    EXPECT_EQ(RLM::Translate("UI_Nobody_Has_It"), "UI_Nobody_Has_It") << "as the caller gave it";
    EXPECT_EQ(RLM::TranslateInsert("reward", "250"), "Reward: 250 XP");
    // No table has this key, so the key itself serves as the template, and both markers are
    // filled.
    EXPECT_EQ(RLM::TranslateInsert("Gift <val> and <val>", "x"), "Gift x and x");
    EXPECT_EQ(RLM::TranslateInsert2("route", "A", "B"), "From A to B");
}

TEST_F(LocalizationTest, ChangingLanguageReloadsAndNotifies) {
    RLM::Init(ELanguage::Russian);
    std::vector<int32_t> heard;
    // The handler translates inside the event: printers do the same, so tables must be swapped
    // before listeners are told.
    RLM::OnUpdateAllTexts.Subscribe([&](int32_t index) {
        heard.push_back(index);
        EXPECT_EQ(RLM::Translate("test_receive_car"), "차 받기") << "tables loaded before the event";
    });
    engine::LogCapture log;
    RLM::ChangeLanguageAndNotify(5);
    EXPECT_EQ(heard, std::vector<int32_t>{5});
    EXPECT_EQ(RLM::Language(), ELanguage::Korean);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Changed language to: Korean"));
    // A single group means the old language was unloaded and the English fallback is not kept in
    // this list.
    ASSERT_EQ(LocalizationsDB::loadedGroups.size(), 1u);
    EXPECT_EQ(LocalizationsDB::loadedGroups[0].second.langName, "Korean") << "the Russian table is gone";

    // Values outside the enum are logged and otherwise ignored: no event is raised, and index 5
    // stays.
    for (int32_t bad : {15, -1}) {
        RLM::ChangeLanguageAndNotify(bad);
        EXPECT_TRUE(log.Has(LogLevel::Error, "Cannot set " + std::to_string(bad) + "! Not valid ENUM entry"));
    }
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(RLM::LanguageIndex(), 5);
}

TEST_F(LocalizationTest, BadTablesLeaveEmptyOnesAndInitRunsOnce) {
    // The value after the colon is missing, so parsing fails; the table stays empty and lookups go
    // on to English.
    Table("Turkish", R"("test_receive_car": )");
    engine::LogCapture log;
    RLM::Init(ELanguage::Turkish);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Failed to Parse Localizations preset: Turkish"));
    EXPECT_EQ(RLM::Translate("test_receive_car"), "Receive the car");

    RLM::ChangeLanguageAndNotify(4);  // German: the real table, which has no such key
    EXPECT_EQ(RLM::Translate("test_receive_car"), "Receive the car");
    // "extras" has no file for German. The loader logs that and returns an empty preset, so
    // callers need no null check.
    EXPECT_EQ(LocalizationsDB::LoadPreset("extras", ELanguage::German).translations.size(), 0u);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Failed to load localizations preset: extras, German"));

    // A second Init moves the index to 5 but leaves the German table loaded. Switching tables
    // takes ChangeLanguageAndNotify.
    RLM::Init(ELanguage::Korean);
    EXPECT_EQ(RLM::LanguageIndex(), 5);
    EXPECT_EQ(LocalizationsDB::loadedGroups[0].second.langName, "German") << "tables load only once";
}

TEST_F(LocalizationTest, AnEnglishStartReadsTheEnglishTableOnce) {
    // Replaces the good table from the constructor. One logged error, not two, shows that the main
    // and fallback roles share one load.
    Table("English", R"("test_receive_car": )");
    engine::LogCapture log;
    RLM::Init(ELanguage::English);
    EXPECT_EQ(log.Count(LogLevel::Error, "Failed to Parse Localizations preset: English"), 1u)
        << "the fallback table is the English main table";
}

TEST_F(LocalizationTest, SystemLanguageMapsToTheGamesLanguages) {
    using engine::SystemLanguage;
    const std::pair<SystemLanguage, ELanguage> cases[] = {
        {SystemLanguage::English, ELanguage::English},       {SystemLanguage::Russian, ELanguage::Russian},
        {SystemLanguage::Polish, ELanguage::Polish},         {SystemLanguage::French, ELanguage::French},
        {SystemLanguage::German, ELanguage::German},         {SystemLanguage::Korean, ELanguage::Korean},
        {SystemLanguage::Italian, ELanguage::Italian},       {SystemLanguage::Portuguese, ELanguage::Portuguese},
        {SystemLanguage::Hindi, ELanguage::Hindi},           {SystemLanguage::Indonesian, ELanguage::Indonesian},
        {SystemLanguage::Spanish, ELanguage::Spanish},       {SystemLanguage::Turkish, ELanguage::Turkish},
        {SystemLanguage::Vietnamese, ELanguage::Vietnamese}, {SystemLanguage::Ukrainian, ELanguage::English},
        {SystemLanguage::Belarusian, ELanguage::English},    {SystemLanguage::Chinese, ELanguage::English},
        {SystemLanguage::Japanese, ELanguage::English},      {SystemLanguage::Filipino, ELanguage::English},
        {SystemLanguage::Urdu, ELanguage::English},          {SystemLanguage::Unknown, ELanguage::English},
    };
    // The device fact is changed between calls on one harness, so the mapping has to read it anew
    // each time. System languages the game lacks, such as Japanese, end up as English.
    for (auto [system, expected] : cases) {
        harness.GetRuntime().GetDevice().Facts().systemLanguage = system;
        EXPECT_EQ(RLM::GetLanguageFromSystem(), expected) << static_cast<int>(system);
    }
}
