#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

struct AudioClipResult {
    AudioClipPtr clip;
    // Why there is no clip; empty on success.
    std::string error;

    explicit operator bool() const { return clip != nullptr; }
};

// Reads RIFF/WAVE sounds: PCM 16-bit and IEEE float 32-bit (plain or
// extensible format), mono or stereo, at 4 to 768 kHz. Float samples are
// bounded to -1..1 (non-finite ones read as silence). Bad input gives an
// error result, never a partial clip.
class WavReader {
public:
    static AudioClipResult Decode(std::span<const uint8_t> bytes, std::string name);
    // The error names the file.
    static AudioClipResult ReadFile(const std::filesystem::path& path, std::string name);
};

} // namespace engine
