#pragma once

#include "engine/core/Result.h"
#include "engine/device/Files.h"
#include "engine/log/Log.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Reads little-endian values from a byte buffer. A read past the end returns
// zero and marks the reader failed; callers check Ok() once after a block of reads.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes(bytes) {}

    uint8_t ReadU8();
    uint32_t ReadU32();
    float ReadF32();
    // Copies count bytes into out; fails (and leaves out untouched) when fewer remain.
    bool ReadBytes(void* out, size_t count);

    bool Ok() const { return ok; }
    size_t Position() const { return position; }
    size_t Remaining() const { return bytes.size() - position; }

    // Reads a file and hands its bytes to parse (bytes -> Result<T>). A failure
    // is logged as "cannot load <what> <path>: <reason>" and returned.
    template <class T, class Parse>
    static Result<T> LoadFile(const std::string& path, std::string_view what, Parse parse) {
        FileText file = Files::Read(path);
        Result<T> result =
            file ? parse(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(file.text.data()), file.text.size()))
                 : Result<T>(Failure{file.error});
        if (!result) Log::Error("cannot load " + std::string(what) + " " + path + ": " + result.Error());
        return result;
    }

private:
    std::span<const uint8_t> bytes;
    size_t position = 0;
    bool ok = true;
};

} // namespace engine
