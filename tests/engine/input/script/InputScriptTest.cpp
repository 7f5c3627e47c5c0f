/*
 * Tests the text format for scripted input, where a line holds a frame number, a command and its
 * arguments. Parse gives either the commands sorted by frame or an error that starts with the
 * script's name and the line number, and Load does the same for a file under its path. The key
 * names used in scripts are tested on their own at the end.
 */
#include "engine/input/KeyNames.h"
#include "engine/input/script/InputScript.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace engine;
using Kind = ScriptCommand::Kind;

TEST(InputScript, ReadsEveryCommandInFrameOrder) {
    auto script = InputScript::Parse(R"(# a comment line

10 keydown W        # comments after a command too
3  key space 4
3  click 50% 25% right
4  drag 100 200 25% 300 6
5  pinch 640 360 100 300.5 8
6  wheel -1.5
7  mousedown
7  mouseup middle
8  move 1 2
9  tap 10 20
11 keyup w
12 quit
)",
                                     "s.txt");
    ASSERT_TRUE(script) << script.Error();
    const auto& c = script.Value().Commands();
    // The comment line and the blank line produce no command, which leaves twelve.
    ASSERT_EQ(c.size(), 12u);
    // Sorted by frame; lines of one frame keep their order.
    EXPECT_EQ(c[0].kind, Kind::KeyHold);
    EXPECT_EQ(c[0].line, 4);
    EXPECT_EQ(c[0].key, Key::Space);
    EXPECT_EQ(c[0].frames, 4);
    EXPECT_EQ(c[1].kind, Kind::Click);
    EXPECT_EQ(c[1].button, 1);
    // Points stay unresolved after parsing and take the screen size here: 50% of 1000 is 500 and
    // 25% of 400 is 100.
    EXPECT_EQ(c[1].points[0].Resolve(1000, 400), Vector2(500, 100));
    EXPECT_EQ(c[2].kind, Kind::Drag);
    EXPECT_EQ(c[2].points[0].Resolve(1000, 400), Vector2(100, 200));
    // Percentages and pixels can be mixed in one point: 25% of 1000 is 250, while 300 is taken as
    // it is.
    EXPECT_EQ(c[2].points[1].Resolve(1000, 400), Vector2(250, 300));
    EXPECT_EQ(c[2].frames, 6);
    EXPECT_EQ(c[3].kind, Kind::Pinch);
    EXPECT_EQ(c[3].distances[0], 100.0f);
    EXPECT_EQ(c[3].distances[1], 300.5f);
    EXPECT_EQ(c[4].notches, -1.5f);
    EXPECT_EQ(c[5].kind, Kind::MouseDown);
    // Without a button word the left button, 0, is meant; "right" is 1 and "middle" is 2.
    EXPECT_EQ(c[5].button, 0);
    EXPECT_EQ(c[6].button, 2);
    EXPECT_EQ(c[9].kind, Kind::KeyDown);
    // Written first in the text but tenth in the list, since its frame number 10 decides.
    EXPECT_EQ(c[9].frame, 10);
    EXPECT_EQ(c[10].key, Key::W);
    EXPECT_EQ(c[11].kind, Kind::Quit);
}

TEST(InputScript, MalformedLinesNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"keydown W", "s.txt:1: a line starts with its frame number (1 or more), got \"keydown\""},
        {"0 quit", "s.txt:1: a line starts with its frame number (1 or more), got \"0\""},
        {"-3 quit", "s.txt:1: a line starts with its frame number"},
        {"5", "s.txt:1: a command must follow the frame number"},
        {"# fine\n\n5 jump", "s.txt:3: unknown command \"jump\""},
        {"1 quit\r\n2 keydown Hyper", "s.txt:2: unknown key \"Hyper\""},
        {"1 drag 1 2 3 4", "s.txt:1: \"drag\" takes X1 Y1 X2 Y2 FRAMES"},
        {"1 tap 1 2 3", "s.txt:1: \"tap\" takes X Y"},
        {"1 quit now", "s.txt:1: \"quit\" takes nothing more"},
        {"1 key W 0", "s.txt:1: FRAMES must be a whole number of frames, 1 to 1000000, got \"0\""},
        {"1 key W 2.5", "s.txt:1: FRAMES must be a whole number"},
        {"1 drag 1 2 3 4 99999999999", "s.txt:1: FRAMES must be a whole number"},
        {"1 move 10 abc", "s.txt:1: Y must be pixels or a percentage of the screen, got \"abc\""},
        {"1 move 5%% 10", "s.txt:1: X must be pixels or a percentage"},
        {"1 move nan 10", "s.txt:1: X must be pixels or a percentage"},
        {"1 click 1 2 thumb", "s.txt:1: unknown mouse button \"thumb\" (left, right or middle)"},
        {"1 pinch 1 2 3 x 4", "s.txt:1: TO must be a number, got \"x\""},
        {"1 wheel inf", "s.txt:1: NOTCHES must be a number, got \"inf\""},
    };
    for (const Case& c : cases) {
        auto script = InputScript::Parse(c.text, "s.txt");
        ASSERT_FALSE(script) << c.text;
        // Only the start is compared, so a row may give a shortened message.
        EXPECT_TRUE(script.Error().starts_with(c.error)) << script.Error();
    }
    // A huge word with a control character is quoted short and escaped.
    auto script = InputScript::Parse("1 keydown \x1B" + std::string(100000, 'K'), "s.txt");
    ASSERT_FALSE(script);
    // The word is over 100000 characters long, so the limit shows that the message cuts it. The
    // escape character must appear as the visible text \x1B.
    EXPECT_LT(script.Error().size(), 400u);
    EXPECT_NE(script.Error().find("unknown key \"\\x1BKKK"), std::string::npos) << script.Error();
}

TEST(InputScript, LoadsFilesAndReportsMissingOnes) {
    testsupport::TempFolder folder;
    const auto path = folder.Path() / "moves.txt";
    // The unnamed stream closes at the end of the statement, so the text is in the file before
    // Load reads it.
    std::ofstream(path) << "1 tap 5 5\n2 bogus\n";
    auto bad = InputScript::Load(path);
    ASSERT_FALSE(bad);
    // The valid first line does not help: one bad line fails the whole script.
    EXPECT_EQ(bad.Error(), path.string() + ":2: unknown command \"bogus\"");

    auto missing = InputScript::Load(folder.Path() / "none.txt");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("none.txt"), std::string::npos);

    // Opening the stream truncates the file, which removes the earlier text although nothing is
    // written. An empty script is valid and has no commands.
    std::ofstream(path) << "";
    auto empty = InputScript::Load(path);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty.Value().Commands().empty());
}

TEST(KeyNames, NamesInAnyCase) {
    struct Case {
        const char* name;
        Key key;
    };
    // A digit works alone or after "Alpha", but "Alpha10" is no key. Function keys run from F1 to
    // F12 without leading zeros. Key::None is the answer for an unknown name, so "None" cannot be
    // told from one, and "Count" is not accepted as a key.
    const Case cases[] = {
        {"w", Key::W},           {"W", Key::W},           {"7", Key::Alpha7},         {"Alpha0", Key::Alpha0},
        {"F1", Key::F1},         {"f12", Key::F12},       {"SPACE", Key::Space},      {"Return", Key::Return},
        {"LeftArrow", Key::LeftArrow}, {"leftshift", Key::LeftShift}, {"RightControl", Key::RightControl},
        {"F13", Key::None},      {"F0", Key::None},       {"F01", Key::None},         {"Alpha10", Key::None},
        {"AlphaSpace", Key::None}, {"", Key::None},       {"Count", Key::None},       {"None", Key::None},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyNames::FromName(c.name), c.key) << c.name;
}
