/*
 * Drives one mixer from plain pointers to the attached sources and listeners. At the end of a
 * frame the listener's pose goes to the mixer first, then the sources sync their positions, and
 * only then does the mixer advance, so that step works with current positions.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : mixer(std::make_unique<AudioMixer>(std::move(backend))) {}

AudioSystem::~AudioSystem() {
    // Sources may outlive the system, so they are told while the mixer still exists.
    for (AudioSource* source : sources) source->Detach();
    mixer.reset();
}


NullAudioBackend* AudioSystem::Recorder() { return dynamic_cast<NullAudioBackend*>(&mixer->Backend()); }

void AudioSystem::Attach(AudioSource& source) { sources.push_back(&source); }

void AudioSystem::Detach(AudioSource& source) {
    std::erase(sources, &source);
    mixer->DestroySource(source.sourceId);
}

void AudioSystem::AddListener(AudioListener& listener) {
    if (std::find(listeners.begin(), listeners.end(), &listener) == listeners.end()) listeners.push_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
    std::erase(listeners, &listener);
    // With the pointer cleared, the next listener sends its pose even if its change count equals
    // the remembered one.
    if (heardFrom == &listener) heardFrom = nullptr;
}

void AudioSystem::SyncListener() {
    if (listeners.empty()) return;
    const AudioListener* listener = listeners.front();
    const Transform& transform = listener->GetTransform();
    // Two transforms can have equal change counts, so the listener itself is compared too.
    if (listener == heardFrom && transform.ChangeCount() == listenerChangeCount) return;
    heardFrom = listener;
    listenerChangeCount = transform.ChangeCount();
    mixer->SetListener(transform.Position(), transform.Rotation());
}

void AudioSystem::OnEndOfFrame() {
    SyncListener();
    for (AudioSource* source : sources) source->SyncPosition();
    mixer->Update(Time::UnscaledDeltaTime());
}

} // namespace engine
