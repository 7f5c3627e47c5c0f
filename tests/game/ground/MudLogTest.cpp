/*
 * Tests the mud log's two files by writing through MudLog and reading the text back from disk. The
 * diagnostic file holds just the latest report, while the log file grows line by line and is
 * written only while switched on. The verbose switch, which the game configuration can also turn
 * on, decides whether informational lines are kept.
 */
#include "engine/device/DataFolder.h"
#include "engine/log/Log.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/ground/GroundPaint.h"
#include "game/ground/MudLog.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using engine::LogCapture;
using engine::LogLevel;
using game::MudLog;

namespace {

// Reads the whole file in one go. A file that cannot be opened gives an empty string, so a missing
// report shows up as a failed comparison.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MudLog, DiagnosticsPrefixEveryLineAndReplaceTheReportFile) {
    engine::test::EngineHarness harness;
    LogCapture log;
    MudLog::LogDiagnostic("one line");
    EXPECT_EQ(Read(MudLog::DiagnosticFilePath()), "[MUD][DIAG] one line");
    MudLog::LogDiagnostic("a\nb\nc");
    // Nothing of the first report remains, each line has its own prefix, and no line break follows
    // the last one.
    EXPECT_EQ(Read(MudLog::DiagnosticFilePath()), "[MUD][DIAG] a\n[MUD][DIAG] b\n[MUD][DIAG] c");
    EXPECT_TRUE(log.Has(LogLevel::Info, "[MUD][DIAG] b"));
    EXPECT_EQ(MudLog::DiagnosticFilePath(), engine::DataFolder::Join("mud_diagnostic.txt"));
}

TEST(MudLog, WarningsGoToTheFileOnlyWhileItIsOnAndItIsAppended) {
    engine::test::EngineHarness harness;
    LogCapture log;
    MudLog::LogWarning("first");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[MUD] first"));
    EXPECT_FALSE(std::filesystem::exists(MudLog::LogFilePath()));
    { std::ofstream(MudLog::LogFilePath()) << "kept\n"; }
    // The stream above is closed at the end of its block, so "kept" is on disk before the log
    // opens the file.
    MudLog::SetWriteToFile(true);
    MudLog::LogWarning("second");
    MudLog::Log("quiet");  // informational lines need Verbose
    MudLog::SetVerbose(true);
    MudLog::Log("loud");
    MudLog::SetWriteToFile(false);
    const std::string text = Read(MudLog::LogFilePath());
    // Searching backwards from position 0 can match only at the very start, so this proves the old
    // content was appended to, not overwritten.
    ASSERT_EQ(text.rfind("kept\n", 0), 0u) << text;
    // The space before the prefix is the one that follows the time of day at the start of the
    // line.
    EXPECT_NE(text.find(" [MUD] second\n"), std::string::npos);
    EXPECT_EQ(text.find("quiet"), std::string::npos);
    EXPECT_NE(text.find(" [MUD] loud\n"), std::string::npos);
    EXPECT_FALSE(log.Has(LogLevel::Info, "quiet"));
    // The time is in milliseconds since midnight: 13 h 5 min 9 s is 47109 s, and with 42 ms more
    // the number is 47109042.
    EXPECT_EQ(MudLog::FormatLine(((13 * 60 + 5) * 60 + 9) * 1000LL + 42, "[MUD] x"), "13:05:09.042 [MUD] x");
    MudLog::ClearLogFile();
    EXPECT_FALSE(std::filesystem::exists(MudLog::LogFilePath()));
}

TEST(MudLog, ConfigTurnsVerboseOnButNeverOff) {
    engine::test::EngineHarness harness;
    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->gameConfig = std::make_shared<game::GameConfig>();
    MudLog::SetVerbose(true);
    // The configuration has not asked for verbose logs here, and that must not undo a switch
    // already set.
    MudLog::ApplyConfig();
    EXPECT_TRUE(MudLog::Verbose());
    MudLog::SetVerbose(false);
    world->gameConfig->verboseMudLogs = true;
    MudLog::ApplyConfig();
    EXPECT_TRUE(MudLog::Verbose());
}

TEST(MudLog, TheSurfaceReportListsItsStateLineByLine) {
    engine::test::EngineHarness harness;
    game::RegisterGameTypes();
    // The object has no buffer, map or splash and no pool is running, so the report must cope with
    // every one of them being absent.
    auto* paint = engine::GameObject::Create("Puddle")->AddComponent<game::GroundPaint>();
    paint->type = game::EMudSurface::Mud;
    paint->LogSnowFoldingDiagnostic();
    const std::string text = Read(MudLog::DiagnosticFilePath());
    // The escaped bytes are a dash in UTF-8. The available count of -1 means there is no pool, as
    // distinct from 0 for a pool with no map left.
    const std::string expected = "[MUD][DIAG] Snow folding diagnostic \xE2\x80\x94 Puddle\n"
                                 "[MUD][DIAG]   type=Mud\n"
                                 "[MUD][DIAG]   buffer=NULL\n"
                                 "[MUD][DIAG]   buffer.IsActive=False\n"
                                 "[MUD][DIAG]   buffer.Resolution=0\n"
                                 "[MUD][DIAG]   rendText=NULL\n"
                                 "[MUD][DIAG]   splash=NULL\n"
                                 "[MUD][DIAG]   IsInteractable=False\n"
                                 "[MUD][DIAG]   Pool.Instance=NULL\n"
                                 "[MUD][DIAG]   Pool.AvailableCount=-1\n"
                                 "[MUD][DIAG]   Editor=False\n"
                                 "[MUD][DIAG]   File: " +
                                 MudLog::DiagnosticFilePath().string();
    // Compares the whole text, so the order of the lines and their indentation count too.
    EXPECT_EQ(text, expected);
}

} // namespace
