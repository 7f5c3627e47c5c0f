#pragma once

#include "engine/math/Vector3.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A terrain heightfield as stored in a ".height" file and handed to the
// physics and render code (both sit above this folder, neither knows the other).
//
// Sample (x, z) lies at world (origin.x + x * cellSize, origin.y + heights[z * samplesX + x],
// origin.z + z * cellSize): rows run along +Z, x is the fastest index. The
// field spans (samplesX - 1) * cellSize along X and (samplesZ - 1) * cellSize
// along Z. Each cell is two triangles split along the diagonal from (x, z + 1)
// to (x + 1, z), the way the physics heightfield collider splits them.
//
// File layout, little-endian, 44-byte header then the heights:
//   offset  0  4 bytes  magic "OHFD"
//   offset  4  uint32   format version (1)
//   offset  8  uint32   samplesX (2..4097)
//   offset 12  uint32   samplesZ (2..4097)
//   offset 16  float32  cellSize in metres (> 0)
//   offset 20  float32  origin.x
//   offset 24  float32  origin.y
//   offset 28  float32  origin.z
//   offset 32  float32  minHeight (smallest entry of heights)
//   offset 36  float32  maxHeight (largest entry of heights)
//   offset 40  uint32   reserved, 0
//   offset 44  float32  heights[samplesX * samplesZ], row by row
// The file is exactly that long; heights are finite and relative to origin.y.
struct HeightfieldData {
    static constexpr char Magic[4] = {'O', 'H', 'F', 'D'};
    static constexpr uint32_t FormatVersion = 1;
    static constexpr size_t HeaderSize = 44;

    int samplesX = 0;
    int samplesZ = 0;
    float cellSize = 1.0f;
    Vector3 origin;
    float minHeight = 0.0f;
    float maxHeight = 0.0f;
    std::vector<float> heights;

    float Width() const { return static_cast<float>(samplesX - 1) * cellSize; }
    float Length() const { return static_cast<float>(samplesZ - 1) * cellSize; }
    float At(int x, int z) const { return heights[static_cast<size_t>(z) * samplesX + x]; }
    float& At(int x, int z) { return heights[static_cast<size_t>(z) * samplesX + x]; }

    // World height of the surface above a world point on the XZ plane, on the
    // same triangles as the collider; points outside are clamped to the edge.
    float SampleHeight(float worldX, float worldZ) const;

    // Sets minHeight and maxHeight from the heights.
    void UpdateBounds();

    std::vector<uint8_t> Serialize() const;
    // Reads the bytes of a ".height" file; never throws. The error names what is wrong.
    static Result<HeightfieldData> Parse(std::span<const uint8_t> bytes);
    // Reads a file; a failure is also logged as an error naming the file.
    static Result<HeightfieldData> Load(const std::string& path);
    bool Save(const std::string& path) const;
};

} // namespace engine
