/*
 * Converts a grid of one-byte surface indices to and from file bytes, with Load and Save going
 * through Parse and Serialize.
 */
#include "engine/terrain/SurfaceMap.h"

#include "engine/terrain/SampleGridHeader.h"

namespace engine {

std::vector<uint8_t> SurfaceMap::Serialize() const {
    ByteWriter w;
    SampleGridHeader::Write(w, Magic, FormatVersion, samplesX, samplesZ);
    // surfaces must hold exactly samplesX * samplesZ entries: the counts come from the fields but
    // the bytes from the vector, and Parse refuses a mismatch.
    w.WriteBytes(surfaces.data(), surfaces.size());
    return w.Take();
}

Result<SurfaceMap> SurfaceMap::Parse(std::span<const uint8_t> bytes) {
    ByteReader r(bytes);
    SampleGridHeader grid;
    if (std::string error = SampleGridHeader::Read(r, Magic, FormatVersion, "ground map", grid); !error.empty())
        return Failure{error};
    size_t count = static_cast<size_t>(grid.samplesX) * grid.samplesZ;
    // A 3 x 2 grid needs exactly 6 bytes here; missing and trailing bytes are both refused before
    // the vector is sized.
    if (r.Remaining() != count)
        return Failure{"expected " + std::to_string(count) + " bytes of surfaces, found " +
                          std::to_string(r.Remaining())};
    SurfaceMap map;
    map.samplesX = static_cast<int>(grid.samplesX);
    map.samplesZ = static_cast<int>(grid.samplesZ);
    map.surfaces.resize(count);
    for (uint8_t& surface : map.surfaces) surface = r.ReadU8();
    return map;
}

Result<SurfaceMap> SurfaceMap::Load(const std::string& path) {
    return ByteReader::LoadFile<SurfaceMap>(path, "ground map", Parse);
}

bool SurfaceMap::Save(const std::string& path) const { return ByteWriter::WriteFile(path, Serialize()); }

} // namespace engine
