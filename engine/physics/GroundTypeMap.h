#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The kind of ground at a terrain sample, for texturing and surface lookups.
enum class GroundType : uint8_t { Grass = 0, DirtRoad = 1, Mud = 2, Snow = 3, Rock = 4, Sand = 5 };

constexpr int GroundTypeCount = 6;

// One ground type per heightfield sample, laid out like HeightfieldData
// (row by row along +Z, x fastest), stored in a ".ground" file.
//
// File layout, little-endian, 16-byte header then one byte per sample:
//   offset  0  4 bytes  magic "OGND"
//   offset  4  uint32   format version (1)
//   offset  8  uint32   samplesX (2..4097)
//   offset 12  uint32   samplesZ (2..4097)
//   offset 16  uint8    types[samplesX * samplesZ], each a GroundType value
// The file is exactly that long.
struct GroundTypeMap {
    static constexpr char Magic[4] = {'O', 'G', 'N', 'D'};
    static constexpr uint32_t FormatVersion = 1;
    static constexpr size_t HeaderSize = 16;

    int samplesX = 0;
    int samplesZ = 0;
    std::vector<GroundType> types;

    GroundType At(int x, int z) const { return types[static_cast<size_t>(z) * samplesX + x]; }
    GroundType& At(int x, int z) { return types[static_cast<size_t>(z) * samplesX + x]; }

    // "Grass", "DirtRoad", "Mud", "Snow", "Rock", "Sand".
    static std::string_view Name(GroundType type);

    std::vector<uint8_t> Serialize() const;
    static Result<GroundTypeMap> Parse(std::span<const uint8_t> bytes);
    // Reads a file; a failure is also logged as an error naming the file.
    static Result<GroundTypeMap> Load(const std::string& path);
    bool Save(const std::string& path) const;
};

} // namespace engine
