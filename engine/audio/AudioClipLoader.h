#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

namespace engine {

class AssetStore;

// Clips as shared assets: Assets::Load<AudioClip>("engine_idle_loop") reads
// the content file "sounds/engine_idle_loop.wav" (authored sounds first, then
// the generated ones). A missing or malformed file gives no clip, with an error
// in the log.
class AudioClipLoader {
public:
    static void Register(AssetStore& assets);
    static std::shared_ptr<AudioClip> Load(AssetStore& assets, const std::string& name);
};

} // namespace engine
