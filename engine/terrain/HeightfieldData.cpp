/*
 * Interpolates world heights from a regular sample grid and converts that grid to and from its
 * file bytes. Load hands the file to Parse and Save writes what Serialize returns, so Serialize
 * and Parse must keep the same field order. Serialize writes the bounds as they stand while Parse
 * recomputes and compares them, so UpdateBounds has to run after heights change and before saving.
 */
#include "engine/terrain/HeightfieldData.h"

#include "engine/math/Mathf.h"
#include "engine/terrain/SampleGridHeader.h"

#include <algorithm>
#include <cmath>

namespace engine {

float HeightfieldData::SampleHeight(float worldX, float worldZ) const {
    // A grid without a full cell, or whose array does not match its counts, yields the base height
    // instead of indexing out of range.
    if (samplesX < 2 || samplesZ < 2 || heights.size() != static_cast<size_t>(samplesX) * samplesZ) return origin.y;
    float fx = Mathf::Clamp((worldX - origin.x) / cellSize, 0.0f, static_cast<float>(samplesX - 1));
    float fz = Mathf::Clamp((worldZ - origin.z) / cellSize, 0.0f, static_cast<float>(samplesZ - 1));
    // The last sample has no neighbour, so the far edge belongs to the last cell: with 5 samples,
    // fx = 4 gives x = 3 and tx = 1.
    int x = std::min(static_cast<int>(fx), samplesX - 2);
    int z = std::min(static_cast<int>(fz), samplesZ - 2);
    float tx = fx - static_cast<float>(x);
    float tz = fz - static_cast<float>(z);
    float h00 = At(x, z), h10 = At(x + 1, z), h01 = At(x, z + 1), h11 = At(x + 1, z + 1);
    // Each triangle is a plane through its right-angle corner. With h00 = 0, h10 = 2, h01 = 4, h11
    // = 10 and tx = tz = 0.75 the sum exceeds 1, giving 10 - 1.5 - 2 = 6.5.
    float h = tx + tz <= 1.0f ? h00 + tx * (h10 - h00) + tz * (h01 - h00)
                              : h11 + (1.0f - tx) * (h01 - h11) + (1.0f - tz) * (h10 - h11);
    return origin.y + h;
}

void HeightfieldData::UpdateBounds() {
    if (heights.empty()) {
        minHeight = maxHeight = 0.0f;
        return;
    }
    auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
    minHeight = *lo;
    maxHeight = *hi;
}

std::vector<uint8_t> HeightfieldData::Serialize() const {
    ByteWriter w;
    SampleGridHeader::Write(w, Magic, FormatVersion, samplesX, samplesZ);
    w.WriteF32(cellSize);
    w.WriteF32(origin.x);
    w.WriteF32(origin.y);
    w.WriteF32(origin.z);
    w.WriteF32(minHeight);
    w.WriteF32(maxHeight);
    w.WriteU32(0);
    for (float h : heights) w.WriteF32(h);
    return w.Take();
}

Result<HeightfieldData> HeightfieldData::Parse(std::span<const uint8_t> bytes) {
    ByteReader r(bytes);
    SampleGridHeader grid;
    if (std::string error = SampleGridHeader::Read(r, Magic, FormatVersion, "heightfield", grid); !error.empty())
        return Failure{error};
    HeightfieldData d;
    d.cellSize = r.ReadF32();
    d.origin.x = r.ReadF32();
    d.origin.y = r.ReadF32();
    d.origin.z = r.ReadF32();
    d.minHeight = r.ReadF32();
    d.maxHeight = r.ReadF32();
    r.ReadU32();
    if (!r.Ok()) return Failure{"file too short for the header"};
    if (!std::isfinite(d.cellSize) || d.cellSize <= 0.0f) return Failure{"bad cell size"};
    if (!std::isfinite(d.origin.x) || !std::isfinite(d.origin.y) || !std::isfinite(d.origin.z))
        return Failure{"bad origin"};
    size_t count = static_cast<size_t>(grid.samplesX) * grid.samplesZ;
    // Compared before the resize, so a wrong length fails without allocating the heights.
    if (r.Remaining() != count * 4)
        return Failure{"expected " + std::to_string(count * 4) + " bytes of heights, found " +
                          std::to_string(r.Remaining())};
    d.samplesX = static_cast<int>(grid.samplesX);
    d.samplesZ = static_cast<int>(grid.samplesZ);
    d.heights.resize(count);
    for (float& h : d.heights) {
        h = r.ReadF32();
        if (!std::isfinite(h)) return Failure{"height that is not a finite number"};
    }
    float storedMin = d.minHeight, storedMax = d.maxHeight;
    d.UpdateBounds();
    // Exact comparison works because the bounds are copies of entries; a NaN bound fails too, as
    // it equals nothing.
    if (storedMin != d.minHeight || storedMax != d.maxHeight)
        return Failure{"height bounds in the header do not match the heights"};
    return d;
}

Result<HeightfieldData> HeightfieldData::Load(const std::string& path) {
    return ByteReader::LoadFile<HeightfieldData>(path, "heightfield", Parse);
}

bool HeightfieldData::Save(const std::string& path) const { return ByteWriter::WriteFile(path, Serialize()); }

} // namespace engine
