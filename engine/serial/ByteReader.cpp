/*
 * Assembles values from single bytes, with every read passing through ReadBytes, where the first
 * failure makes all later reads fail.
 */
#include "engine/serial/ByteReader.h"

#include <bit>
#include <cstring>

namespace engine {

uint8_t ByteReader::ReadU8() {
    uint8_t v = 0;
    ReadBytes(&v, 1);
    return v;
}

uint32_t ByteReader::ReadU32() {
    uint8_t b[4] = {};
    if (!ReadBytes(b, 4)) return 0;
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
           static_cast<uint32_t>(b[3]) << 24;
}

float ByteReader::ReadF32() { return std::bit_cast<float>(ReadU32()); }

bool ByteReader::ReadBytes(void* out, size_t count) {
    // Comparing with what remains cannot overflow, as position + count could.
    if (!ok || count > Remaining()) {
        ok = false;
        return false;
    }
    if (count > 0) std::memcpy(out, bytes.data() + position, count);
    position += count;
    return true;
}

} // namespace engine
