/*
 * Tests the terrain height data from three sides: its byte format, its height lookup and its
 * loading from disk. Most tests start from the six-sample SmallField, whose heights are simple
 * enough to work out by hand. The format tests serialize it, then parse the bytes back whole or
 * damaged at known offsets with PutU32 and PutF32. The lookup is checked against hand-worked
 * values and against rays cast at a collider built from the same data.
 */
#include "engine/log/Log.h"
#include "engine/terrain/HeightfieldData.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TerrainCollider.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

using namespace engine;

namespace {

// 3 x 2 samples, 2 m apart, lifted and moved off the origin.
HeightfieldData SmallField() {
    HeightfieldData d;
    d.samplesX = 3;
    d.samplesZ = 2;
    d.cellSize = 2.0f;
    d.origin = {10.0f, 1.0f, 20.0f};
    // Stored row by row along x, index = z * samplesX + x: 0, 1, 2 is the row at z = 0 and 4, 8, 3
    // the row at z = 1. The bounds become 0 and 8, without origin.y.
    d.heights = {0.0f, 1.0f, 2.0f, 4.0f, 8.0f, 3.0f};
    d.UpdateBounds();
    return d;
}

// Writes the lowest byte first whatever the machine's own order, so 0x01020304 becomes 04 03 02
// 01. The buffer must already reach offset + 4.
void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Copies the bit pattern instead of converting the value, so NaN and infinity can be planted too.
void PutF32(std::vector<uint8_t>& bytes, size_t offset, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    PutU32(bytes, offset, bits);
}

} // namespace

TEST(HeightfieldData, RoundTripsThroughItsFileFormat) {
    HeightfieldData d = SmallField();
    std::vector<uint8_t> bytes = d.Serialize();
    ASSERT_EQ(bytes.size(), HeightfieldData::HeaderSize + 6 * 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), 4), "OHFD");

    auto back = HeightfieldData::Parse(bytes);
    ASSERT_TRUE(back.Ok()) << back.Error();
    const HeightfieldData& r = back.Value();
    EXPECT_EQ(r.samplesX, 3);
    EXPECT_EQ(r.samplesZ, 2);
    EXPECT_EQ(r.cellSize, 2.0f);
    EXPECT_EQ(r.origin.x, 10.0f);
    EXPECT_EQ(r.origin.y, 1.0f);
    EXPECT_EQ(r.origin.z, 20.0f);
    EXPECT_EQ(r.minHeight, 0.0f);
    EXPECT_EQ(r.maxHeight, 8.0f);
    EXPECT_EQ(r.heights, d.heights);
    // Extents count the gaps, not the samples: (3 - 1) * 2 m = 4 and (2 - 1) * 2 m = 2.
    EXPECT_FLOAT_EQ(r.Width(), 4.0f);
    EXPECT_FLOAT_EQ(r.Length(), 2.0f);
}

TEST(HeightfieldData, SamplesOnTheColliderTriangles) {
    HeightfieldData d = SmallField();
    // First cell: h00 = 0, h10 = 1, h01 = 4, h11 = 8, split from (x, z+1) to (x+1, z).
    struct Case {
        float x, z, expected;
    };
    // Positions are in world units. At x = 11.5, z = 21.5 both cell fractions are 0.75; their sum
    // is above 1, so the upper triangle applies: 1 + 8 - 1 - 1.75 = 6.25. At 10.5, 20.5 they are
    // 0.25 and the lower one gives 2.25.
    const Case cases[] = {
        {10.0f, 20.0f, 1.0f + 0.0f},                  // a sample, plus origin.y
        {14.0f, 22.0f, 1.0f + 3.0f},                  // the far corner
        {10.5f, 20.5f, 1.0f + 0.25f + 1.0f},          // lower triangle: 0 + 0.25 * 1 + 0.25 * 4
        {11.5f, 21.5f, 1.0f + 8.0f - 0.25f * 4.0f - 0.25f * 7.0f}, // upper: h11 + 0.25 (h01 - h11) + 0.25 (h10 - h11)
        {11.0f, 21.0f, 1.0f + 2.5f},                  // on the diagonal: halfway between h10 and h01
        {0.0f, 0.0f, 1.0f + 0.0f},                    // outside: clamped to the nearest corner
        {99.0f, 21.0f, 1.0f + 2.5f},                  // outside on X: clamped to the last column, halfway up
        {std::nanf(""), 20.0f, 1.0f + 0.0f},          // not a number: the first column, never an index
        {10.0f, std::nanf(""), 1.0f + 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(d.SampleHeight(c.x, c.z), c.expected, 1e-5f) << c.x << ", " << c.z;
}

TEST(HeightfieldData, SampleHeightAgreesWithTheCollider) {
    // An uneven field: a transposed axis or the other diagonal would show.
    HeightfieldData d;
    d.samplesX = 5;
    d.samplesZ = 4;
    d.cellSize = 1.5f;
    d.origin = {-3.0f, 2.0f, 7.0f};
    for (int i = 0; i < d.samplesX * d.samplesZ; ++i) d.heights.push_back(static_cast<float>((i * 7) % 5) - 1.0f);
    d.UpdateBounds();
    PhysicsWorld world;
    // The origin is passed as the collider's position, so ray hits and SampleHeight use the same
    // world coordinates.
    world.CreateCollider(TerrainCollider::GeometryOf(d), nullptr, d.origin);
    // Starts 0.1 m inside the field and stops short of the far edge, so no ray depends on how a
    // border hit is decided. The strides do not divide the 1.5 m cells evenly, so the rays land at
    // varied places within them.
    for (float z = 7.1f; z < 7.0f + d.Length(); z += 0.37f) {
        for (float x = -2.9f; x < -3.0f + d.Width(); x += 0.41f) {
            RaycastHit hit;
            ASSERT_TRUE(world.Raycast({x, 50.0f, z}, {0, -1, 0}, hit)) << x << ", " << z;
            EXPECT_NEAR(hit.point.y, d.SampleHeight(x, z), 1e-3f) << x << ", " << z;
        }
    }
}

TEST(HeightfieldData, RejectsBrokenFilesWithAReason) {
    const std::vector<uint8_t> good = SmallField().Serialize();
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* reason;
    };
    // Each entry breaks one thing and names a piece of the expected message. Offsets count from
    // the start of the file: 4 is the version, 8 and 12 the sample counts, 16 the cell size, 24
    // lies in the origin and 36 in the bounds, where 7 fits neither 0 nor 8. Heights start at 44,
    // so 44 + 8 is the third.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "too short"},
        {"header cut short", [](auto& b) { b.resize(20); }, "too short"},
        {"heights cut short", [](auto& b) { b.pop_back(); }, "bytes of heights"},
        {"trailing bytes", [](auto& b) { b.push_back(0); }, "bytes of heights"},
        {"wrong magic", [](auto& b) { b[0] = 'X'; }, "magic"},
        {"newer version", [](auto& b) { PutU32(b, 4, 2); }, "version"},
        {"one sample wide", [](auto& b) { PutU32(b, 8, 1); }, "sample counts"},
        {"absurd size", [](auto& b) { PutU32(b, 12, 0xFFFFFFFFu); }, "sample counts"},
        {"zero cell size", [](auto& b) { PutF32(b, 16, 0.0f); }, "cell size"},
        {"origin not a number", [](auto& b) { PutF32(b, 24, std::numeric_limits<float>::quiet_NaN()); }, "origin"},
        {"height not a number", [](auto& b) { PutF32(b, 44 + 8, std::numeric_limits<float>::infinity()); }, "finite"},
        {"bounds disagree", [](auto& b) { PutF32(b, 36, 7.0f); }, "bounds"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that damage does not add up and hide which check fired.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        auto result = HeightfieldData::Parse(bytes);
        EXPECT_FALSE(result.Ok()) << c.name;
        EXPECT_NE(result.Error().find(c.reason), std::string::npos) << c.name << ": " << result.Error();
    }
}

TEST(HeightfieldData, LoadLogsTheFileThatFailed) {
    testsupport::TempFolder folder;
    const std::string path = (folder / "truncated.height").string();
    {
        std::vector<uint8_t> bytes = SmallField().Serialize();
        // Cuts into the last height and leaves the header whole, so the failure comes from the
        // size of the height data.
        bytes.resize(bytes.size() - 3);
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before Load opens it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    LogCapture log;
    EXPECT_FALSE(HeightfieldData::Load(path).Ok());
    EXPECT_TRUE(log.Has(LogLevel::Error, "cannot load heightfield " + path));
    EXPECT_FALSE(HeightfieldData::Load((folder / "missing.height").string()).Ok());
    // One error for each failed load, the truncated file and the missing one.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);

    // Overwrites the truncated file, so the same path that failed before must now load.
    ASSERT_TRUE(SmallField().Save(path));
    auto loaded = HeightfieldData::Load(path);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_EQ(loaded.Value().heights, SmallField().heights);
}
