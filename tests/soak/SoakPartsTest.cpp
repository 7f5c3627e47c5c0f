#include "soak/HeapSamples.h"
#include "soak/HeapUsage.h"
#include "soak/RandomGestures.h"

#include "engine/input/script/InputScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace soak {
namespace {

using Kind = engine::ScriptCommand::Kind;

// Every finger of every gesture stays inside the area it was made for (so a
// section over the world's free middle presses no HUD button), the script
// reads as an input script, the gestures follow one another and the last
// frame is the one the last finger lifts on. The same seed gives the same
// script; another seed another one.
TEST(RandomGestures, StayInsideTheirAreaAndReplayFromTheirSeed) {
    const ScreenArea area{0.28f, 0.68f, 0.20f, 0.84f};
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;
    int64_t last = 0;
    const std::string text = RandomGestures(7).Script(area, 400, 5, kWidth, last);
    auto script = engine::InputScript::Parse(text, "gestures");
    ASSERT_TRUE(script) << script.Error();
    const auto& commands = script.Value().Commands();
    ASSERT_EQ(commands.size(), 400u);

    // Half a pixel for the two decimals of a percentage.
    auto inside = [&](engine::Vector2 p) {
        return p.x >= area.left * kWidth - 0.5f && p.x <= area.right * kWidth + 0.5f &&
               p.y >= area.bottom * kHeight - 0.5f && p.y <= area.top * kHeight + 0.5f;
    };
    int taps = 0, drags = 0, pinches = 0;
    int64_t freeFrom = 5;
    for (const engine::ScriptCommand& c : commands) {
        const engine::Vector2 at = c.points[0].Resolve(kWidth, kHeight);
        EXPECT_GE(c.frame, freeFrom) << "line " << c.line << " starts before the one before it lifted";
        freeFrom = c.frame + c.LastStep() + 1;
        switch (c.kind) {
        case Kind::Tap: ++taps; EXPECT_TRUE(inside(at)) << "line " << c.line; break;
        case Kind::Drag:
            ++drags;
            EXPECT_TRUE(inside(at) && inside(c.points[1].Resolve(kWidth, kHeight))) << "line " << c.line;
            break;
        case Kind::Pinch: {
            ++pinches;
            const float half = std::max(c.distances[0], c.distances[1]) * 0.5f;
            EXPECT_TRUE(inside(at - engine::Vector2{half, 0}) && inside(at + engine::Vector2{half, 0})) << "line " << c.line;
            EXPECT_GT(std::min(c.distances[0], c.distances[1]), 0.0f);
            break;
        }
        default: ADD_FAILURE() << "line " << c.line << " is no gesture";
        }
    }
    EXPECT_GT(taps, 0);
    EXPECT_GT(drags, 0);
    EXPECT_GT(pinches, 0);
    EXPECT_EQ(last, commands.back().frame + commands.back().LastStep());

    int64_t unused = 0;
    EXPECT_EQ(RandomGestures(7).Script(area, 400, 5, kWidth, unused), text);
    EXPECT_NE(RandomGestures(8).Script(area, 400, 5, kWidth, unused), text);
}

// The counter sees a block the program holds, small blocks and large ones
// alike (the C library maps large ones apart from its arenas), and sees it go.
TEST(HeapUsage, CountsWhatIsHeldAndNotWhatWasGivenBack) {
    constexpr size_t kBlock = 8u << 20;
    const size_t before = HeapBytesInUse();
    auto large = std::make_unique<char[]>(kBlock);
    std::vector<std::unique_ptr<char[]>> small;
    for (int i = 0; i < 4096; ++i) small.push_back(std::make_unique<char[]>(256));
    const size_t holding = HeapBytesInUse();
    EXPECT_GE(holding, before + kBlock + 4096 * 256);
    EXPECT_LT(holding, before + kBlock + 4096 * 256 + (1u << 20));
    large.reset();
    small.clear();
    EXPECT_LT(HeapBytesInUse(), before + (1u << 20));
}

TEST(HeapSamples, GrowthPastTheAllowanceAfterTheWarmUpFails) {
    constexpr size_t MiB = 1u << 20;
    struct Case {
        std::vector<size_t> mib;
        size_t warmup;
        bool fails;
        const char* named;  // in the message when it fails
    };
    const Case cases[] = {
        {{60, 80, 80, 80}, 1, false, ""},          // the warm-up's own rise is not counted
        {{60, 80, 81, 80}, 1, false, ""},          // within the allowance of 2
        {{60, 80, 81, 83}, 1, true, "sample 3"},   // 3 above the first after the warm-up
        {{60, 80}, 1, true, "nothing to compare"}, // one sample after the warm-up proves nothing
        {{80, 83}, 0, true, "sample 1"},
    };
    for (const Case& c : cases) {
        HeapSamples samples("in the test");
        for (size_t i = 0; i < c.mib.size(); ++i) samples.Add("sample " + std::to_string(i), c.mib[i] * MiB);
        const std::string growth = samples.Growth(c.warmup, 2 * MiB);
        EXPECT_EQ(!growth.empty(), c.fails) << samples.List();
        if (c.fails) {
            EXPECT_NE(growth.find(c.named), std::string::npos) << growth;
        }
    }
}

} // namespace
} // namespace soak
