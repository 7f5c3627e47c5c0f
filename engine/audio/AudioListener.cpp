/*
 * Registers the component with its audio system while enabled; without such a system, enabling and
 * disabling do nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/object/StoreSystems.h"

namespace engine {

void AudioListener::OnEnable() {
    if (AudioSystem* audio = SystemOf<AudioSystem>(*this)) audio->AddListener(*this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* audio = SystemOf<AudioSystem>(*this)) audio->RemoveListener(*this);
}

} // namespace engine
