#include "engine/runtime/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

TEST(CommandLine, ReadsEveryOption) {
    Result<CommandLineOptions> parsed = CommandLine::Parse(
        {"--headless", "--frames", "60", "--dt", "0.02", "--data-dir", "/tmp/x", "--input", "in.json", "--screenshot",
         "shot.png", "--scene", "GameWorld"});
    ASSERT_TRUE(parsed) << parsed.Error();
    const CommandLineOptions& o = parsed.Value();
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 60);
    EXPECT_DOUBLE_EQ(o.frameDelta, 0.02);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.inputFile, "in.json");
    EXPECT_EQ(o.screenshotFile, "shot.png");
    EXPECT_EQ(o.scene, "GameWorld");

    Result<CommandLineOptions> defaults = CommandLine::Parse({});
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults.Value().headless);
    EXPECT_FALSE(defaults.Value().frames);
    EXPECT_DOUBLE_EQ(defaults.Value().frameDelta, 1.0 / 30.0);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--frames"}, {"--frames", "-1"}, {"--frames", "ten"}, {"--frames", "5x"},
        {"--dt", "0"}, {"--dt", "nan"}, {"--dt", "inf"}, {"--data-dir"}, {"headless"},
        {"--scene"}, {"--scene", ""},
    };
    for (const auto& arguments : bad) EXPECT_FALSE(CommandLine::Parse(arguments)) << arguments[0];
    EXPECT_EQ(CommandLine::Parse({"--bogus"}).Error(), "unknown option --bogus");
    EXPECT_EQ(CommandLine::UsageExitCode, 2);
}

} // namespace
