/*
 * Exercises a store of key and value texts kept in memory and mirrored to one file of "key=value"
 * lines. Tests feed it raw text through WriteFile or go through its setters, then compare what the
 * getters and the file hold. The table does not look at the file again by itself once read, so a
 * test that changes the file later, or wants to see what survived, calls Restart first. The table
 * is reached through static calls, so its state is shared and not part of the fixture.
 */
#include "game/data/SettingsTable.h"

#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/log/Log.h"
#include "engine/runtime/StaticReset.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using engine::Files;
using engine::LogCapture;
using engine::LogLevel;
using game::SettingsTable;

namespace {

class SettingsTableTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this helper; the test body goes on with the failure recorded.
    void WriteFile(const std::string& text) { ASSERT_TRUE(Files::WriteAtomic(SettingsTable::GetSavePath(), text)); }
    std::string FileText() { return Files::Read(SettingsTable::GetSavePath()).text; }
    // What a new start of the program sees: the table is read from the file again.
    void Restart() { engine::StaticReset::RunAll(); }

    engine::test::EngineHarness harness;
};

} // namespace

TEST_F(SettingsTableTest, ReadsOnlyLinesWithExactlyOneEqualsSign) {
    // The empty line, the line without a sign and the line with two signs are dropped. The second
    // TargetFPS replaces the value 60 but keeps the first one's place, and the carriage return
    // after its 30 does not spoil the number.
    WriteFile("TargetFPS=60\n\nno equals sign\nQualityGraphics=2=3\nTargetFPS=30\r\nPostProcessingEnabled=\n");
    EXPECT_EQ(SettingsTable::GetAllKeys(), (std::vector<std::string>{"TargetFPS", "PostProcessingEnabled"}));
    EXPECT_EQ(SettingsTable::GetInt("TargetFPS", 0), 30);
    EXPECT_FALSE(SettingsTable::HasKey("QualityGraphics"));
    EXPECT_TRUE(SettingsTable::HasKey("PostProcessingEnabled"));
    EXPECT_EQ(SettingsTable::GetString("PostProcessingEnabled", "x"), "");
    // An empty value still counts as a present key and reads as an empty string, but it is no
    // number, so GetInt falls back to 1.
    EXPECT_EQ(SettingsTable::GetInt("PostProcessingEnabled", 1), 1);
    EXPECT_EQ(SettingsTable::GetInt("targetfps", -1), -1) << "keys are case-sensitive";
}

TEST_F(SettingsTableTest, AMissingFileReadsDefaultsAndTheFirstSetCreatesIt) {
    EXPECT_EQ(SettingsTable::GetInt("TargetFPS", 30), 30);
    EXPECT_EQ(SettingsTable::GetFloat("Volume", 0.25f), 0.25f);
    // Reading defaults must not create the file as a side effect.
    EXPECT_FALSE(Files::Exists(SettingsTable::GetSavePath()));
    SettingsTable::SetInt("MainMenuColorPickerMode", 1, 0);
    EXPECT_EQ(FileText(), "MainMenuColorPickerMode=1\n");
}

TEST_F(SettingsTableTest, EntriesKeepTheirPlaceAndEverySetRewritesTheFile) {
    SettingsTable::SetInt("TargetFPS", 60, 30);
    SettingsTable::SetInt("QualityGraphics", 3, 2);
    EXPECT_EQ(FileText(), "TargetFPS=60\nQualityGraphics=3\n");
    // The value equals the third argument here and is written all the same: the entry becomes 30
    // and does not vanish.
    SettingsTable::SetInt("TargetFPS", 30, 30);
    SettingsTable::SetString("TargetLocation", "2", "1");
    EXPECT_EQ(FileText(), "TargetFPS=30\nQualityGraphics=3\nTargetLocation=2\n");
    // New keys land after the existing entries and in key order: b is listed first, yet a=1 comes
    // first in the file.
    SettingsTable::SetAllKeys({{"b", "2"}, {"a", "1"}});
    EXPECT_EQ(FileText(), "TargetFPS=30\nQualityGraphics=3\nTargetLocation=2\na=1\nb=2\n");
}

TEST_F(SettingsTableTest, DeleteAllLastsOnlyUntilTheNextWrite) {
    SettingsTable::SetInt("TargetFPS", 60, 30);
    SettingsTable::DeleteAll();
    EXPECT_FALSE(SettingsTable::HasKey("TargetFPS"));
    // DeleteAll empties only the table in memory. The file still says 60, so the restart brings
    // the entry back.
    Restart();
    EXPECT_EQ(SettingsTable::GetInt("TargetFPS", 30), 60);

    SettingsTable::DeleteAll();
    // This set writes the whole emptied table plus one entry, and that is what finally removes
    // TargetFPS from the file.
    SettingsTable::SetInt("QualityGraphics", 1, 2);
    Restart();
    EXPECT_FALSE(SettingsTable::HasKey("TargetFPS"));
    EXPECT_EQ(SettingsTable::GetInt("QualityGraphics", 2), 1);
}

// Switches the process to a locale with a decimal comma for one scope.
// scripts/setup installs it; without it the test cannot show anything.
class DecimalCommaLocale {
public:
    // A null locale only asks for the current name. The text is copied because a later setlocale
    // call may overwrite the returned buffer.
    DecimalCommaLocale() : previous(std::setlocale(LC_ALL, nullptr)) {
        switched = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr && std::localeconv()->decimal_point[0] == ',';
    }
    // Runs on an early return from a failed ASSERT too, so later tests get their locale back.
    ~DecimalCommaLocale() { std::setlocale(LC_ALL, previous.c_str()); }
    bool Switched() const { return switched; }

private:
    std::string previous;
    bool switched = false;
};

TEST_F(SettingsTableTest, NumbersUseTheInvariantCultureWhateverTheProcessLocale) {
    DecimalCommaLocale locale;
    ASSERT_TRUE(locale.Switched()) << "the locale de_DE.UTF-8 is not installed (scripts/setup installs it)";
    char formatted[16];
    std::snprintf(formatted, sizeof formatted, "%.1f", 1.5);
    ASSERT_STREQ(formatted, "1,5") << "the C library formats with the process locale";
    SettingsTable::SetFloat("Scale", 0.75f, 1.0f);
    SettingsTable::SetFloat("Tiny", 1e-5f, 0.0f);
    SettingsTable::SetInt("Negative", -12, 0);
    // The added lines bypass the table, so they are seen only after the restart below. Writing
    // FileText() back first keeps the three entries made by the setters.
    WriteFile(FileText() + "Comma=1,5\nSpaced= 42 \nJunk=12abc\n");
    Restart();
    EXPECT_EQ(SettingsTable::GetString("Scale", ""), "0.75");
    EXPECT_EQ(SettingsTable::GetFloat("Scale", 0.0f), 0.75f);
    EXPECT_EQ(SettingsTable::GetFloat("Tiny", 0.0f), 1e-5f);
    EXPECT_EQ(SettingsTable::GetInt("Negative", 0), -12);
    // A number must fill the whole value: "1,5" is refused and not cut to 1, and "12abc" is not
    // read as 12. Spaces around 42 are allowed, and "0.75" is no integer, so GetInt gives 7.
    EXPECT_EQ(SettingsTable::GetFloat("Comma", -1.0f), -1.0f);
    EXPECT_EQ(SettingsTable::GetInt("Spaced", 0), 42);
    EXPECT_EQ(SettingsTable::GetInt("Junk", 7), 7);
    EXPECT_EQ(SettingsTable::GetInt("Scale", 7), 7);
}

TEST_F(SettingsTableTest, ReadAndWriteFailuresAreLoggedAndTheGameGoesOn) {
    // The link makes the file exist and open, while a read from its start fails because nothing is
    // mapped at address zero. A missing file would not do, as that counts as a normal first start.
    std::filesystem::create_symlink("/proc/self/mem", SettingsTable::GetSavePath());
    LogCapture log;
    EXPECT_EQ(SettingsTable::GetInt("TargetFPS", 30), 30);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Error reading saved data: "));
    // Removes the link and not its target, so the write error below can come only from the
    // injected fault.
    std::filesystem::remove(SettingsTable::GetSavePath());

    engine::Device::Current().Faults().failWrites = true;
    SettingsTable::SetInt("TargetFPS", 60, 30);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Error saving data: "));
    EXPECT_EQ(SettingsTable::GetInt("TargetFPS", 30), 60) << "the table in memory keeps the value";
}

TEST_F(SettingsTableTest, LogAllValuesListsEveryEntryInOneLine) {
    LogCapture log;
    SettingsTable::LogAllValues();
    SettingsTable::SetInt("TargetFPS", 60, 30);
    SettingsTable::SetString("language", "5", "0");
    SettingsTable::LogAllValues();
    std::vector<engine::LogEntry> entries = log.Entries();
    // The setters log nothing themselves; a stray message from them would break this count and
    // shift the indexes below.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "<color=white>No data saved.</color>");
    EXPECT_EQ(entries[1].text, "List of all data:\nKey: TargetFPS, Value: 60\nKey: language, Value: 5\n");
    EXPECT_EQ(entries[1].level, LogLevel::Info);
}
