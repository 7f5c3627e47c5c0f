#include "engine/audio/AudioClipLoader.h"

#include "engine/asset/AssetStore.h"
#include "engine/audio/WavReader.h"
#include "engine/log/Log.h"

#include <cstdint>
#include <span>

namespace engine {

void AudioClipLoader::Register(AssetStore& assets) { assets.SetLoader<AudioClip>(&AudioClipLoader::Load); }

std::shared_ptr<AudioClip> AudioClipLoader::Load(AssetStore& assets, const std::string& name) {
    const std::string file = "sounds/" + name + ".wav";
    std::optional<std::string> bytes = assets.Content().Read(file);
    // The store reports a missing asset itself.
    if (!bytes) return nullptr;
    auto data = std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
    AudioClipResult result = WavReader::Decode(data, name);
    if (!result) {
        Log::Error(file + ": " + result.error);
        return nullptr;
    }
    // Clips are immutable once made; the store only shares them.
    return std::const_pointer_cast<AudioClip>(result.clip);
}

} // namespace engine
