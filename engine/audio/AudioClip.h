#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory in the mixer's one format: 32-bit float samples at
// 48000 Hz, mono or stereo, interleaved. Immutable once made, shared by the
// sources that play it.
class AudioClip {
public:
    static constexpr int SampleRate = 48000;

    // Takes interleaved samples at the given rate and converts them to the
    // mixer's rate. Channels must be 1 or 2 and the rate positive (else null).
    // Non-finite samples become silence.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int channels, int sampleRate,
                                                  std::vector<float> interleaved);

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    size_t Frames() const { return frames; }
    // Seconds at the mixer's rate.
    float Length() const { return static_cast<float>(frames) / SampleRate; }
    // Interleaved, Frames() * Channels() values.
    const std::vector<float>& Samples() const { return samples; }

private:
    AudioClip(std::string name, int channels, std::vector<float> samples);

    std::string name;
    int channels;
    size_t frames;
    std::vector<float> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
