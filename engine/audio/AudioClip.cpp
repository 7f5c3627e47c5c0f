/*
 * Turns raw interleaved samples into clips at the mixer's rate. FromSamples rejects unusable
 * formats, trims and cleans the samples, resamples them when the rates differ, and only then calls
 * the private constructor, which divides by the channel count without checking it.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {

namespace {

// Linear interpolation between neighbouring frames; the last frame holds.
std::vector<float> Resample(const std::vector<float>& in, int channels, int fromRate) {
    size_t inFrames = in.size() / static_cast<size_t>(channels);
    if (inFrames == 0) return {};
    // 24000 frames at 24000 Hz become 48000. One frame at 192000 Hz would round to 0, so at least
    // one frame is kept.
    size_t outFrames = static_cast<size_t>(
        std::llround(static_cast<double>(inFrames) * AudioClip::SampleRate / fromRate));
    if (outFrames == 0) outFrames = 1;
    std::vector<float> out(outFrames * static_cast<size_t>(channels));
    double step = static_cast<double>(fromRate) / AudioClip::SampleRate;
    for (size_t i = 0; i < outFrames; ++i) {
        double pos = static_cast<double>(i) * step;
        size_t a = static_cast<size_t>(pos);
        if (a >= inFrames) a = inFrames - 1;
        // On the last frame both neighbours are the same, so t has no effect: doubling 2 frames
        // reads positions 0, 0.5, 1 and 1.5, and the last two give the same value.
        size_t b = a + 1 < inFrames ? a + 1 : a;
        float t = static_cast<float>(pos - static_cast<double>(a));
        for (int c = 0; c < channels; ++c) {
            float va = in[a * channels + c];
            float vb = in[b * channels + c];
            out[i * channels + c] = va + (vb - va) * t;
        }
    }
    return out;
}

} // namespace

AudioClip::AudioClip(std::string name_, int channels_, std::vector<float> samples_)
    : name(std::move(name_)), channels(channels_), frames(samples_.size() / channels_),
      samples(std::move(samples_)) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int channels, int sampleRate,
                                                  std::vector<float> interleaved) {
    if (channels != 1 && channels != 2) return nullptr;
    if (sampleRate <= 0) return nullptr;
    // Integer division drops a trailing partial frame: 5 stereo samples become 4.
    interleaved.resize(interleaved.size() / channels * channels);
    for (float& v : interleaved)
        if (!std::isfinite(v)) v = 0.0f;
    if (sampleRate != SampleRate) interleaved = Resample(interleaved, channels, sampleRate);
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, std::move(interleaved)));
}

} // namespace engine
