#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::test {

// A silent mono clip of the given length, for playback that is only timed.
inline std::shared_ptr<AudioClip> SilentClip(std::string name, float seconds) {
    auto frames = static_cast<size_t>(seconds * AudioClip::SampleRate);
    return AudioClip::FromSamples(std::move(name), 1, AudioClip::SampleRate, std::vector<float>(frames, 0.0f));
}

} // namespace engine::test
