#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"

namespace engine {

// What a source plays and how. Positional sources (spatial blend above 0)
// fade with distance from the listener: full volume up to minDistance, then
// minDistance / distance, held from maxDistance on; and pan toward their side.
struct AudioSourceSettings {
    AudioClipPtr clip;
    float volume = 1.0f;        // 0..1
    float pitch = 1.0f;         // playback rate, 0 or more
    bool loop = false;
    bool mute = false;
    float spatialBlend = 0.0f;  // 0 flat, 1 fully positional
    Vector3 position;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

} // namespace engine
