/*
 * Converts a grid of ground types to and from bytes: a header with the sample counts, then one
 * byte per sample. Load and Save apply Parse and Serialize to files.
 */
#include "engine/physics/GroundTypeMap.h"

#include "engine/physics/SampleGridHeader.h"


namespace engine {

std::string_view GroundTypeMap::Name(GroundType type) {
    switch (type) {
    case GroundType::Grass: return "Grass";
    case GroundType::DirtRoad: return "DirtRoad";
    case GroundType::Mud: return "Mud";
    case GroundType::Snow: return "Snow";
    case GroundType::Rock: return "Rock";
    case GroundType::Sand: return "Sand";
    }
    // Reached for a value outside the listed types, which gets an empty name.
    return "";
}

std::vector<uint8_t> GroundTypeMap::Serialize() const {
    ByteWriter w;
    SampleGridHeader::Write(w, Magic, FormatVersion, samplesX, samplesZ);
    w.WriteBytes(types.data(), types.size());
    return w.Take();
}

Result<GroundTypeMap> GroundTypeMap::Parse(std::span<const uint8_t> bytes) {
    ByteReader r(bytes);
    SampleGridHeader grid;
    if (std::string error = SampleGridHeader::Read(r, Magic, FormatVersion, "ground map", grid); !error.empty())
        return Failure{error};
    size_t count = static_cast<size_t>(grid.samplesX) * grid.samplesZ;
    // The size must match exactly, so both missing and trailing bytes are rejected before the map
    // is allocated; a 4 by 3 grid needs 12.
    if (r.Remaining() != count)
        return Failure{"expected " + std::to_string(count) + " bytes of ground types, found " +
                          std::to_string(r.Remaining())};
    GroundTypeMap map;
    map.samplesX = static_cast<int>(grid.samplesX);
    map.samplesZ = static_cast<int>(grid.samplesZ);
    map.types.resize(count);
    for (GroundType& t : map.types) {
        uint8_t v = r.ReadU8();
        // Checked before the cast, so a parsed map holds only values below GroundTypeCount; one
        // unknown byte rejects the whole map.
        if (v >= GroundTypeCount) return Failure{"unknown ground type " + std::to_string(v)};
        t = static_cast<GroundType>(v);
    }
    return map;
}

Result<GroundTypeMap> GroundTypeMap::Load(const std::string& path) {
    return ByteReader::LoadFile<GroundTypeMap>(path, "ground map", Parse);
}

bool GroundTypeMap::Save(const std::string& path) const { return ByteWriter::WriteFile(path, Serialize()); }

} // namespace engine
