#include "engine/physics/GroundTypeMap.h"

#include "engine/serial/ByteReader.h"
#include "engine/serial/ByteWriter.h"

#include <cstring>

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
    return "";
}

std::vector<uint8_t> GroundTypeMap::Serialize() const {
    ByteWriter w;
    w.WriteBytes(Magic, sizeof Magic);
    w.WriteU32(FormatVersion);
    w.WriteU32(static_cast<uint32_t>(samplesX));
    w.WriteU32(static_cast<uint32_t>(samplesZ));
    w.WriteBytes(types.data(), types.size());
    return w.Take();
}

LoadResult<GroundTypeMap> GroundTypeMap::Parse(std::span<const uint8_t> bytes) {
    using Result = LoadResult<GroundTypeMap>;
    ByteReader r(bytes);
    char magic[4] = {};
    r.ReadBytes(magic, sizeof magic);
    uint32_t version = r.ReadU32();
    uint32_t sx = r.ReadU32();
    uint32_t sz = r.ReadU32();
    if (!r.Ok()) return Result::Failure("file too short for the header");
    if (std::memcmp(magic, Magic, sizeof Magic) != 0) return Result::Failure("not a ground map (wrong magic)");
    if (version != FormatVersion) return Result::Failure("unsupported version " + std::to_string(version));
    if (sx < 2 || sz < 2 || sx > MaxSamples || sz > MaxSamples)
        return Result::Failure("bad sample counts " + std::to_string(sx) + " x " + std::to_string(sz));
    size_t count = static_cast<size_t>(sx) * sz;
    if (r.Remaining() != count)
        return Result::Failure("expected " + std::to_string(count) + " bytes of ground types, found " +
                               std::to_string(r.Remaining()));
    GroundTypeMap map;
    map.samplesX = static_cast<int>(sx);
    map.samplesZ = static_cast<int>(sz);
    map.types.resize(count);
    for (GroundType& t : map.types) {
        uint8_t v = r.ReadU8();
        if (v >= GroundTypeCount) return Result::Failure("unknown ground type " + std::to_string(v));
        t = static_cast<GroundType>(v);
    }
    return Result::Success(std::move(map));
}

LoadResult<GroundTypeMap> GroundTypeMap::Load(const std::string& path) {
    return ByteReader::LoadFile<GroundTypeMap>(path, "ground map", Parse);
}

bool GroundTypeMap::Save(const std::string& path) const { return ByteWriter::WriteFile(path, Serialize()); }

} // namespace engine
