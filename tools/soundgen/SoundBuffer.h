#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace soundgen {

// A mono sound being made, at 48000 Hz. A looping buffer wraps what is added
// past its end round to its start, so a loop's tails run into its head and
// the loop has no seam.
class SoundBuffer {
public:
    static constexpr int Rate = 48000;

    SoundBuffer(float seconds, bool loop);

    bool Loops() const { return loop; }
    long Frames() const { return static_cast<long>(samples.size()); }
    float Seconds() const { return static_cast<float>(samples.size()) / Rate; }
    static long FramesOf(float seconds);

    // Out-of-range frames are dropped (or wrapped when looping).
    void Add(long frame, float value);
    // Scales the whole sound so its loudest sample is at the given level.
    void Normalize(float peak);
    float Peak() const;

    // 16-bit PCM mono WAV, written to a temporary file and renamed into place.
    bool WriteWav(const std::string& path) const;

private:
    std::vector<float> samples;
    bool loop;
};

} // namespace soundgen
