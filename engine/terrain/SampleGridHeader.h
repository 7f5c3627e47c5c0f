#pragma once

#include "engine/serial/ByteReader.h"
#include "engine/serial/ByteWriter.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The 16 bytes both terrain grid files start with: a 4-byte magic, a uint32
// format version and the uint32 sample counts along X and Z.
struct SampleGridHeader {
    static constexpr size_t Size = 16;
    static constexpr uint32_t MaxSamples = 4097;

    uint32_t samplesX = 0;
    uint32_t samplesZ = 0;

    static void Write(ByteWriter& w, const char (&magic)[4], uint32_t version, int samplesX, int samplesZ);
    // Reads and checks the header (magic, version, 2..MaxSamples samples each way).
    // Returns the reason it is unusable, or an empty text. kind names the file
    // type in the wrong-magic reason ("not a <kind> (wrong magic)").
    static std::string Read(ByteReader& r, const char (&magic)[4], uint32_t version, std::string_view kind,
                            SampleGridHeader& out);
};

} // namespace engine
