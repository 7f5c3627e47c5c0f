/*
 * Writes and checks the common start of the grid files, with both directions keeping the order
 * magic, version, X count, Z count.
 */
#include "engine/terrain/SampleGridHeader.h"

#include <cstring>

namespace engine {

void SampleGridHeader::Write(ByteWriter& w, const char (&magic)[4], uint32_t version, int samplesX, int samplesZ) {
    // Passing the array by reference keeps sizeof at 4; a pointer parameter would give the
    // pointer's size.
    w.WriteBytes(magic, sizeof magic);
    w.WriteU32(version);
    w.WriteU32(static_cast<uint32_t>(samplesX));
    w.WriteU32(static_cast<uint32_t>(samplesZ));
}

std::string SampleGridHeader::Read(ByteReader& r, const char (&magic)[4], uint32_t version, std::string_view kind,
                                   SampleGridHeader& out) {
    char found[4] = {};
    r.ReadBytes(found, sizeof found);
    uint32_t foundVersion = r.ReadU32();
    out.samplesX = r.ReadU32();
    out.samplesZ = r.ReadU32();
    // Tested before the values are judged, so truncated input is reported as short and not as a
    // wrong magic.
    if (!r.Ok()) return "file too short for the header";
    if (std::memcmp(found, magic, sizeof found) != 0) return "not a " + std::string(kind) + " (wrong magic)";
    if (foundVersion != version) return "unsupported version " + std::to_string(foundVersion);
    if (out.samplesX < 2 || out.samplesZ < 2 || out.samplesX > MaxSamples || out.samplesZ > MaxSamples)
        return "bad sample counts " + std::to_string(out.samplesX) + " x " + std::to_string(out.samplesZ);
    return {};
}

} // namespace engine
