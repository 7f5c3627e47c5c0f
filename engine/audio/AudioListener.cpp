#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() { AudioSystem::Ensure().AddListener(*this); }

void AudioListener::OnDisable() {
    if (AudioSystem* audio = AudioSystem::Current()) audio->RemoveListener(*this);
}

} // namespace engine
