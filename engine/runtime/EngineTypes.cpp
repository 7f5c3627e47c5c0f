#include "engine/runtime/EngineTypes.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"

namespace engine {

void RegisterEngineTypes() {
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

void RegisterEngineAssetLoaders(AssetStore& assets) { AudioClipLoader::Register(assets); }

} // namespace engine
