/*
 * Serialises a small surface map, parses it back, then checks that damaged copies are refused with
 * a fitting error.
 */
#include "engine/terrain/SurfaceMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

TEST(SurfaceMap, RoundTripsAndRejectsBrokenFiles) {
    SurfaceMap map;
    map.samplesX = 2;
    map.samplesZ = 3;
    // One byte per sample, 2 * 3 = 6, following the header in the file.
    map.surfaces = {0, 1, 2, 3, 4, 255};
    const std::vector<uint8_t> good = map.Serialize();
    ASSERT_EQ(good.size(), SurfaceMap::HeaderSize + 6);
    auto back = SurfaceMap::Parse(good);
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back.Value().surfaces, map.surfaces);
    // At(1, 2) is index 2 * 2 + 1 = 5, the last byte, as samples run along x first.
    EXPECT_EQ(back.Value().At(1, 2), 255);  // any byte: what it means is the game's

    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* reason;
    };
    // The length must match the sample counts exactly, so one byte too many fails like one too
    // few.
    const Case cases[] = {
        {"header cut short", [](auto& b) { b.resize(10); }, "too short"},
        {"types cut short", [](auto& b) { b.pop_back(); }, "bytes of surfaces"},
        {"wrong magic", [](auto& b) { b[3] = '?'; }, "magic"},
        {"extra byte", [](auto& b) { b.push_back(0); }, "bytes of surfaces"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        auto result = SurfaceMap::Parse(bytes);
        EXPECT_FALSE(result.Ok()) << c.name;
        EXPECT_NE(result.Error().find(c.reason), std::string::npos) << c.name << ": " << result.Error();
    }
}
