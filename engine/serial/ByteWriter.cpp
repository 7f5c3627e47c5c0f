/*
 * Builds a buffer in memory, lowest byte first, and writes finished data to a file in one call.
 */
#include "engine/serial/ByteWriter.h"

#include "engine/device/Files.h"
#include "engine/log/Log.h"

#include <bit>

namespace engine {

void ByteWriter::WriteU32(uint32_t value) {
    // The value 513 (0x0201) is stored as 1, 2, 0, 0 on any host.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

void ByteWriter::WriteF32(float value) { WriteU32(std::bit_cast<uint32_t>(value)); }

void ByteWriter::WriteBytes(const void* data, size_t count) {
    const auto* p = static_cast<const uint8_t*>(data);
    // The source must not lie in this writer's own buffer, since insert may reallocate it.
    bytes.insert(bytes.end(), p, p + count);
}

bool ByteWriter::WriteFile(const std::string& path, std::span<const uint8_t> data) {
    FileResult result =
        Files::WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    if (!result) Log::Error(result.error);
    return result.ok;
}

} // namespace engine
