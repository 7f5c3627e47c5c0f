/*
 * Turns WAV bytes into an audio clip. Decode() walks the whole chunk list first, remembering where
 * the format and the sample data lie, and interprets them only afterwards, so their order in the
 * file does not matter. Every check on the format comes before the samples are converted.
 * ReadFile() loads a file into memory, passes it to Decode() and puts the path in front of any
 * error.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatFloat = 3;
constexpr uint16_t FormatExtensible = 0xFFFE;

// Built byte by byte, lowest first, so neither the host's byte order nor the alignment of p
// matters: 0x44 0xAC gives 0xAC44, which is 44100.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

AudioClipResult Fail(std::string error) { return {nullptr, std::move(error)}; }

} // namespace

AudioClipResult WavReader::Decode(std::span<const uint8_t> bytes, std::string name) {
    // The size test must come first, since the tags are read from bytes 0 to 3 and 8 to 11.
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE"))
        return Fail("not a WAV file (no RIFF/WAVE header)");

    const uint8_t* fmt = nullptr;
    uint32_t fmtSize = 0;
    const uint8_t* data = nullptr;
    uint32_t dataSize = 0;
    size_t at = 12;
    // Fewer than 8 bytes left cannot hold a chunk header and are ignored. A chunk of 5 bytes moves
    // on by 8 + 5 + 1 = 14; if its padding byte is absent at the end, the position lands one past
    // the end and the loop stops.
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        uint32_t size = U32(chunk + 4);
        // The loop condition keeps this subtraction from wrapping, while adding a huge size to the
        // position could overflow where size_t has 32 bits.
        if (size > bytes.size() - at - 8) return Fail("chunk runs past the end of the file");
        // The first chunk of each kind counts; repeated ones are skipped.
        if (Tag(chunk, "fmt ") && !fmt) {
            fmt = chunk + 8;
            fmtSize = size;
        } else if (Tag(chunk, "data") && !data) {
            data = chunk + 8;
            dataSize = size;
        }
        // Chunks are padded to an even size.
        at += 8 + static_cast<size_t>(size) + (size & 1u);
    }
    if (!fmt) return Fail("no format chunk");
    if (!data) return Fail("no data chunk");
    // The fields read below end at byte 16.
    if (fmtSize < 16) return Fail("format chunk too short");

    uint16_t format = U16(fmt);
    uint16_t channels = U16(fmt + 2);
    uint32_t rate = U32(fmt + 4);
    uint16_t blockAlign = U16(fmt + 12);
    uint16_t bits = U16(fmt + 14);
    if (format == FormatExtensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (fmtSize < 40) return Fail("extensible format chunk too short");
        format = U16(fmt + 24);
    }

    bool pcm16 = format == FormatPcm && bits == 16;
    bool float32 = format == FormatFloat && bits == 32;
    if (!pcm16 && !float32)
        return Fail("unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) +
                    " bits (16-bit PCM or 32-bit float only)");
    if (channels != 1 && channels != 2)
        return Fail("unsupported channel count " + std::to_string(channels));
    // Bounded so a corrupt rate cannot blow a small file up when resampling.
    if (rate < 4000 || rate > 768000) return Fail("bad sample rate " + std::to_string(rate));
    // Channels and bits are known to be nonzero here, so this also rules out a division by zero
    // below. Stereo 16-bit must give 2 * 2 = 4.
    if (blockAlign != channels * (bits / 8)) return Fail("block size does not match the format");

    // A trailing partial frame is dropped.
    size_t count = dataSize / blockAlign * channels;
    // For stereo 16-bit, 10 data bytes give 10 / 4 * 2 = 4 samples, which is two whole frames.
    std::vector<float> samples(count);
    if (pcm16) {
        // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
        for (size_t i = 0; i < count; ++i)
            samples[i] = static_cast<float>(static_cast<int16_t>(U16(data + 2 * i))) / 32768.0f;
    } else {
        // Full scale is -1..1: louder values would clip at the mixer anyway,
        // and huge finite ones overflow to infinity (then NaN) when resampled.
        for (size_t i = 0; i < count; ++i) {
            uint32_t u = U32(data + 4 * i);
            float v;
            // Copying the bits reinterprets them as a float without breaking the aliasing rules.
            std::memcpy(&v, &u, sizeof u);
            samples[i] = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
        }
    }
    auto clip = AudioClip::FromSamples(std::move(name), channels, static_cast<int>(rate), std::move(samples));
    return {std::move(clip), {}};
}

AudioClipResult WavReader::ReadFile(const std::filesystem::path& path, std::string name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail("Cannot open sound file '" + path.string() + "'");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Fail("Cannot read sound file '" + path.string() + "'");
    AudioClipResult result = Decode(bytes, std::move(name));
    if (!result) result.error = "Sound file '" + path.string() + "': " + result.error;
    return result;
}

} // namespace engine
