#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Appends little-endian values to a byte buffer; the counterpart of ByteReader.
class ByteWriter {
public:
    void WriteU8(uint8_t value) { bytes.push_back(value); }
    void WriteU32(uint32_t value);
    void WriteF32(float value);
    void WriteBytes(const void* data, size_t count);

    const std::vector<uint8_t>& Bytes() const { return bytes; }
    std::vector<uint8_t> Take() { return std::move(bytes); }

    // Writes the bytes to a file atomically (Files::WriteAtomic). Logs an error
    // and returns false on failure.
    static bool WriteFile(const std::string& path, std::span<const uint8_t> data);

private:
    std::vector<uint8_t> bytes;
};

} // namespace engine
