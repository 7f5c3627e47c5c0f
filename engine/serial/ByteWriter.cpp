#include "engine/serial/ByteWriter.h"

#include "engine/log/Log.h"

#include <bit>
#include <cstdio>
#include <fstream>

namespace engine {

void ByteWriter::WriteU32(uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

void ByteWriter::WriteF32(float value) { WriteU32(std::bit_cast<uint32_t>(value)); }

void ByteWriter::WriteBytes(const void* data, size_t count) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + count);
}

bool ByteWriter::WriteFile(const std::string& path, std::span<const uint8_t> data) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (file) file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (file) file.flush();
        if (!file) {
            Log::Error("cannot write file: " + path);
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("cannot replace file: " + path);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace engine
