/*
 * Holds the samples of a sound while layers are summed into it, then scales and saves them. Adding
 * does not limit the level, so sums may pass 1.0; Normalize can bring them back before WriteWav,
 * which clips whatever is still outside.
 */
#include "SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace soundgen {

// At least one frame, even for zero or negative seconds, so the modulo in Add never divides by
// zero.
SoundBuffer::SoundBuffer(float seconds, bool loop_)
    : samples(static_cast<size_t>(std::max(1L, FramesOf(seconds)))), loop(loop_) {}

long SoundBuffer::FramesOf(float seconds) { return std::lround(static_cast<double>(seconds) * Rate); }

void SoundBuffer::Add(long frame, float value) {
    long n = Frames();
    if (loop) {
        frame %= n;
        // The remainder keeps the sign of the frame: with 100 frames, -130 gives -30, which
        // becomes 70.
        if (frame < 0) frame += n;
    } else if (frame < 0 || frame >= n) {
        return;
    }
    samples[static_cast<size_t>(frame)] += value;
}

float SoundBuffer::Peak() const {
    float peak = 0.0f;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    return peak;
}

void SoundBuffer::Normalize(float peak) {
    float current = Peak();
    // Silence has no peak to scale by and stays as it is.
    if (current <= 0.0f) return;
    float scale = peak / current;
    for (float& v : samples) v *= scale;
}

namespace {
void Put16(std::ofstream& out, uint16_t v) {
    char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
// Low half first, as WAV numbers are little-endian.
void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}
} // namespace

bool SoundBuffer::WriteWav(const std::string& path) const {
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
        out.write("RIFF", 4);
        // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36.
        Put32(out, 36 + dataBytes);
        out.write("WAVEfmt ", 8);
        Put32(out, 16);
        Put16(out, 1);  // PCM
        Put16(out, 1);  // mono
        Put32(out, Rate);
        Put32(out, Rate * 2);
        Put16(out, 2);
        Put16(out, 16);
        out.write("data", 4);
        Put32(out, dataBytes);
        for (float v : samples) {
            long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
            Put16(out, static_cast<uint16_t>(static_cast<int16_t>(q)));
        }
        // Returning here leaves any earlier file at the path untouched. The enclosing block closes
        // the stream before the rename.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    return !ec;
}

} // namespace soundgen
