/*
 * Feeds argument lists to CommandLine::Parse and checks the options or the error text that come
 * back in its Result. Tests ask whether parsing succeeded before they read a value, and values not
 * given on the line keep their defaults.
 */
#include "engine/runtime/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

TEST(CommandLine, ReadsEveryOption) {
    Result<CommandLineOptions> parsed = CommandLine::Parse(
        {"--headless", "--frames", "60", "--dt", "0.02", "--data-dir", "/tmp/x", "--input", "in.json", "--screenshot",
         "shot.png", "--scene", "GameWorld", "--dev", "one", "--dev", "two"});
    ASSERT_TRUE(parsed) << parsed.Error();
    const CommandLineOptions& o = parsed.Value();
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 60);
    EXPECT_DOUBLE_EQ(o.frameDelta, 0.02);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.inputFile, "in.json");
    EXPECT_EQ(o.screenshotFile, "shot.png");
    EXPECT_EQ(o.scene, "GameWorld");
    // A repeated --dev adds to the list in the order given and does not replace the earlier one.
    EXPECT_EQ(o.devSwitches, (std::vector<std::string>{"one", "two"}));

    Result<CommandLineOptions> defaults = CommandLine::Parse({});
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults.Value().headless);
    // Without --frames the field tests false, and the frame time is a thirtieth of a second.
    EXPECT_FALSE(defaults.Value().frames);
    EXPECT_DOUBLE_EQ(defaults.Value().frameDelta, 1.0 / 30.0);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    // Covers missing and empty values, trailing characters as in 5x, and numbers out of range. NaN
    // needs its own row because every ordered comparison with it is false, so a test for "too
    // small or too large" would let it through. Scene names with slashes, dots or spaces are
    // refused, which keeps them from acting as paths.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--frames"}, {"--frames", "-1"}, {"--frames", "ten"}, {"--frames", "5x"},
        {"--dt", "0"}, {"--dt", "nan"}, {"--dt", "inf"}, {"--dt", "-0.5"}, {"--dt", "1.0001"}, {"--dt", "10"},
        {"--dt", "1e308"}, {"--data-dir"}, {"headless"}, {"-help"},
        {"--scene"}, {"--scene", ""}, {"--scene", "../../x"}, {"--scene", "scenes/Menu"}, {"--scene", "Menu.json"},
        {"--scene", "Game World"}, {"--dev"}, {"--dev", ""}, {"--dev", "a b"},
    };
    // No row is empty, so arguments[0] exists for the message.
    for (const auto& arguments : bad) EXPECT_FALSE(CommandLine::Parse(arguments)) << arguments[0];
    EXPECT_EQ(CommandLine::Parse({"--bogus"}).Error(), "unknown option --bogus");
    EXPECT_EQ(CommandLine::UsageExitCode, 2);
    EXPECT_EQ(CommandLine::Parse({"--dt", "10"}).Error(), "--dt needs a number of seconds above 0 and at most 1");
}

TEST(CommandLine, ADeltaOfUpToOneSecondIsTaken) {
    // One second is the upper limit and still allowed; the last entry shows that exponents are
    // read.
    for (const char* text : {"1", "0.5", "1e-6"}) {
        Result<CommandLineOptions> parsed = CommandLine::Parse({"--dt", text});
        ASSERT_TRUE(parsed) << text;
        EXPECT_DOUBLE_EQ(parsed.Value().frameDelta, std::stod(text));
    }
}

TEST(CommandLine, HelpWinsOverTheRestOfTheLine) {
    for (const char* flag : {"--help", "-h"}) {
        // The unknown option would fail the parse by itself, but help stands before it and the
        // result is a success.
        Result<CommandLineOptions> parsed = CommandLine::Parse({"--headless", flag, "--bogus"});
        ASSERT_TRUE(parsed) << flag;
        EXPECT_TRUE(parsed.Value().help);
    }
    EXPECT_FALSE(CommandLine::Parse({"--headless"}).Value().help);
    const std::string help = CommandLine::Help();
    // Searching backwards from position 0 can match only at 0, which makes this a test for a
    // prefix.
    EXPECT_EQ(help.rfind(CommandLine::Usage(), 0), 0u) << "starts with the usage line";
    // A line of its own for each option.
    for (const char* option : {"-h, --help", "--headless", "--frames", "--dt", "--data-dir", "--input",
                               "--screenshot", "--scene", "--dev"})
        EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << option;
}

} // namespace
