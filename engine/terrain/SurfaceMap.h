#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// One surface index per heightfield sample, laid out like HeightfieldData
// (row by row along +Z, x fastest), stored in a ".ground" file. What an index
// means (its name, how it is drawn) is the game's: the engine only keeps the
// numbers, and the renderer looks each one up in TerrainSurfaces.
//
// File layout, little-endian, 16-byte header then one byte per sample:
//   offset  0  4 bytes  magic "OGND"
//   offset  4  uint32   format version (1)
//   offset  8  uint32   samplesX (2..4097)
//   offset 12  uint32   samplesZ (2..4097)
//   offset 16  uint8    surfaces[samplesX * samplesZ]
// The file is exactly that long.
struct SurfaceMap {
    static constexpr char Magic[4] = {'O', 'G', 'N', 'D'};
    static constexpr uint32_t FormatVersion = 1;
    static constexpr size_t HeaderSize = 16;

    int samplesX = 0;
    int samplesZ = 0;
    std::vector<uint8_t> surfaces;

    uint8_t At(int x, int z) const { return surfaces[static_cast<size_t>(z) * samplesX + x]; }
    uint8_t& At(int x, int z) { return surfaces[static_cast<size_t>(z) * samplesX + x]; }

    std::vector<uint8_t> Serialize() const;
    static Result<SurfaceMap> Parse(std::span<const uint8_t> bytes);
    // Reads a file; a failure is also logged as an error naming the file.
    static Result<SurfaceMap> Load(const std::string& path);
    bool Save(const std::string& path) const;
};

} // namespace engine
