/*
 * Keeps settings per source and turns them into voices that are mixed to stereo. Setters edit the
 * settings, then push gains, rate and looping into the live voices; Play and PlayOneShot copy the
 * same values into a new voice. Render and Advance work from the voices alone, so the mutex guards
 * just those, while sources, listener and clock belong to the main thread. Both mark a finished
 * voice as ended, and Update removes it later, which keeps the release of its clip off the device
 * thread.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/null/NullAudioBackend.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const AudioSourceSettings DefaultSettings{};
}

AudioMixer::AudioMixer(std::unique_ptr<AudioBackend> backend_) : backend(std::move(backend_)) {
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    // Comes last because a backend may call Render from its own thread as soon as it starts.
    backend->Start(*this);
}

// Output must end before the members go: the voices and the mutex are declared after the backend
// and so are destroyed before it.
AudioMixer::~AudioMixer() { backend->Stop(); }

AudioSourceSettings* AudioMixer::Find(AudioSourceId id) {
    auto it = sources.find(id);
    return it == sources.end() ? nullptr : &it->second;
}

const AudioSourceSettings& AudioMixer::Settings(AudioSourceId id) const {
    auto it = sources.find(id);
    return it == sources.end() ? DefaultSettings : it->second;
}

AudioSourceId AudioMixer::CreateSource() {
    // Ids count up from 1, which leaves 0 free to mean "no source", as AudioSource uses it.
    AudioSourceId id = nextId++;
    sources.emplace(id, AudioSourceSettings{});
    return id;
}

void AudioMixer::DestroySource(AudioSourceId id) {
    if (sources.erase(id) == 0) return;
    std::lock_guard lock(mutex);
    std::erase_if(voices, [id](const Voice& v) { return v.source == id; });
}

// Combines volume, mute, distance and direction into one gain per output channel. A spatialBlend
// of 0 skips distance and panning; values between 0 and 1 mix the flat and the positioned result.
void AudioMixer::Gains(const AudioSourceSettings& s, float& left, float& right) const {
    float gain = s.mute ? 0.0f : s.volume * masterVolume;
    float pan = 0.0f;
    if (s.spatialBlend > 0.0f) {
        Vector3 offset = s.position - listenerPosition;
        float distance = offset.Magnitude();
        // With a minDistance of 1 and a maxDistance of 10, a distance of 4 gives 0.25, and
        // anything beyond 10 stays at 0.1 instead of fading to silence.
        float attenuation = distance <= s.minDistance ? 1.0f : s.minDistance / std::min(distance, s.maxDistance);
        gain *= Mathf::LerpUnclamped(1.0f, attenuation, s.spatialBlend);
        // At the listener's own position there is no direction to divide out, so the sound stays
        // centred.
        if (distance > 1e-5f) {
            // Undoing the listener's rotation gives the offset in its own axes, where x is the
            // sideways part.
            Vector3 local = Quaternion::Inverse(listenerRotation) * offset;
            pan = Mathf::Clamp(local.x / distance, -1.0f, 1.0f) * s.spatialBlend;
        }
    }
    // Panning only lowers the far side: a pan of 0.5 gives left 0.5 and right 1 times the gain.
    left = gain * std::min(1.0f, 1.0f - pan);
    right = gain * std::min(1.0f, 1.0f + pan);
}

void AudioMixer::ApplySettings(AudioSourceId id, const AudioSourceSettings& s) {
    float left, right;
    Gains(s, left, right);
    for (Voice& v : voices) {
        if (v.source != id) continue;
        v.gainLeft = left;
        v.gainRight = right;
        v.rate = s.pitch;
        // One-shots keep loop off whatever the source says, otherwise they would not end.
        if (!v.oneShot) v.loop = s.loop;
    }
}

void AudioMixer::ApplyAllSettings() {
    for (const auto& [id, s] : sources) ApplySettings(id, s);
}

void AudioMixer::SetClip(AudioSourceId id, AudioClipPtr clip) {
    AudioSourceSettings* s = Find(id);
    // Setting the clip it already has leaves the main voice playing.
    if (!s || s->clip == clip) return;
    s->clip = std::move(clip);
    std::lock_guard lock(mutex);
    std::erase_if(voices, [id](const Voice& v) { return v.source == id && !v.oneShot; });
}

// The settings are edited before the lock is taken because rendering does not read them; the lock
// covers only the copy into the voices.
template <class Change>
void AudioMixer::ChangeSettings(AudioSourceId id, Change&& change) {
    AudioSourceSettings* s = Find(id);
    if (!s) return;
    change(*s);
    std::lock_guard lock(mutex);
    ApplySettings(id, *s);
}

void AudioMixer::SetVolume(AudioSourceId id, float volume) {
    ChangeSettings(id, [&](AudioSourceSettings& s) { s.volume = Mathf::Clamp01(volume); });
}

void AudioMixer::SetPitch(AudioSourceId id, float pitch) {
    // The argument order matters: a comparison with NaN is false, so std::max returns its first
    // argument and a NaN pitch becomes 0.
    ChangeSettings(id, [&](AudioSourceSettings& s) { s.pitch = std::max(0.0f, pitch); });
}

void AudioMixer::SetLoop(AudioSourceId id, bool loop) {
    ChangeSettings(id, [&](AudioSourceSettings& s) { s.loop = loop; });
}

void AudioMixer::SetMute(AudioSourceId id, bool mute) {
    ChangeSettings(id, [&](AudioSourceSettings& s) { s.mute = mute; });
}

void AudioMixer::SetSpatialBlend(AudioSourceId id, float blend) {
    ChangeSettings(id, [&](AudioSourceSettings& s) { s.spatialBlend = Mathf::Clamp01(blend); });
}

void AudioMixer::SetPosition(AudioSourceId id, Vector3 position) {
    ChangeSettings(id, [&](AudioSourceSettings& s) { s.position = position; });
}

void AudioMixer::SetDistances(AudioSourceId id, float minDistance, float maxDistance) {
    ChangeSettings(id, [&](AudioSourceSettings& s) {
        s.minDistance = std::max(0.0f, minDistance);
        // The maximum is raised to the minimum when below it: 10 and 5 are kept as 10 and 10.
        s.maxDistance = std::max(s.minDistance, maxDistance);
    });
}

// The caller holds the lock, and the pointer is good only while it does, since adding or erasing
// voices moves them.
const AudioMixer::Voice* AudioMixer::MainVoice(AudioSourceId id) const {
    for (const Voice& v : voices)
        if (v.source == id && !v.oneShot && !v.ended) return &v;
    return nullptr;
}

void AudioMixer::StartVoice(AudioSourceId id, const AudioSourceSettings& s, AudioClipPtr clip, bool oneShot) {
    Voice v;
    v.source = id;
    v.oneShot = oneShot;
    v.clip = std::move(clip);
    v.rate = s.pitch;
    v.loop = !oneShot && s.loop;
    Gains(s, v.gainLeft, v.gainRight);
    // Starting with the applied gains at their target lets the first block begin at full level,
    // with no ramp up from 0.
    v.appliedLeft = v.gainLeft;
    v.appliedRight = v.gainRight;
    std::lock_guard lock(mutex);
    // Removing the earlier main voice under the same lock as the insertion means rendering cannot
    // catch both, or neither.
    if (!oneShot) std::erase_if(voices, [id](const Voice& o) { return o.source == id && !o.oneShot; });
    voices.push_back(std::move(v));
}

// Called with the mutex released: it is not recursive, so a backend asking the mixer something
// from OnEvent would otherwise deadlock.
void AudioMixer::Emit(AudioEventType type, AudioSourceId id, const AudioSourceSettings& s,
                      const AudioClipPtr& clip) {
    AudioEvent e;
    e.type = type;
    e.source = id;
    e.clip = clip ? clip->Name() : std::string();
    e.volume = s.volume;
    e.loop = type != AudioEventType::OneShot && s.loop;
    e.time = clock;
    backend->OnEvent(e);
}

void AudioMixer::Play(AudioSourceId id) {
    AudioSourceSettings* s = Find(id);
    if (!s || !s->clip) return;
    StartVoice(id, *s, s->clip, false);
    Emit(AudioEventType::Play, id, *s, s->clip);
}

void AudioMixer::PlayOneShot(AudioSourceId id, AudioClipPtr clip) {
    AudioSourceSettings* s = Find(id);
    if (!s || !clip) return;
    // The event goes out first because the next call moves the clip away and its name would be
    // lost.
    Emit(AudioEventType::OneShot, id, *s, clip);
    StartVoice(id, *s, std::move(clip), true);
}

void AudioMixer::Stop(AudioSourceId id) {
    AudioSourceSettings* s = Find(id);
    if (!s) return;
    size_t removed;
    {
        std::lock_guard lock(mutex);
        removed = std::erase_if(voices, [id](const Voice& v) { return v.source == id; });
    }
    // A source with no voices left to remove sends no event, so stopping twice reports one stop.
    if (removed > 0) Emit(AudioEventType::Stop, id, *s, s->clip);
}

void AudioMixer::Pause(AudioSourceId id) {
    AudioSourceSettings* s = Find(id);
    if (!s) return;
    bool changed = false;
    {
        std::lock_guard lock(mutex);
        for (Voice& v : voices)
            if (v.source == id && !v.ended && !v.paused) v.paused = changed = true;
    }
    if (changed) Emit(AudioEventType::Pause, id, *s, s->clip);
}

void AudioMixer::UnPause(AudioSourceId id) {
    AudioSourceSettings* s = Find(id);
    if (!s) return;
    bool changed = false;
    {
        std::lock_guard lock(mutex);
        for (Voice& v : voices) {
            // Paused voices are skipped by Render and Advance and so cannot have ended; no check
            // for that is needed.
            if (v.source != id || !v.paused) continue;
            v.paused = false;
            changed = true;
        }
    }
    if (changed) Emit(AudioEventType::UnPause, id, *s, s->clip);
}

bool AudioMixer::IsPlaying(AudioSourceId id) const {
    std::lock_guard lock(mutex);
    return std::any_of(voices.begin(), voices.end(),
                       [id](const Voice& v) { return v.source == id && !v.ended && !v.paused; });
}

bool AudioMixer::IsPaused(AudioSourceId id) const {
    std::lock_guard lock(mutex);
    return std::any_of(voices.begin(), voices.end(),
                       [id](const Voice& v) { return v.source == id && !v.ended && v.paused; });
}

float AudioMixer::PlaybackTime(AudioSourceId id) const {
    std::lock_guard lock(mutex);
    const Voice* v = MainVoice(id);
    return v ? static_cast<float>(v->position / AudioClip::SampleRate) : 0.0f;
}

std::vector<AudioMixer::VoiceInfo> AudioMixer::Voices(AudioSourceId id) const {
    std::vector<VoiceInfo> result;
    std::lock_guard lock(mutex);
    for (const Voice& v : voices) {
        if (v.source != id || v.ended) continue;
        result.push_back({v.clip->Name(), v.oneShot, v.paused,
                          static_cast<float>(v.position / AudioClip::SampleRate), v.gainLeft, v.gainRight});
    }
    return result;
}

void AudioMixer::SetListener(Vector3 position, Quaternion rotation) {
    listenerPosition = position;
    listenerRotation = rotation;
    std::lock_guard lock(mutex);
    ApplyAllSettings();
}

void AudioMixer::SetMasterVolume(float volume) {
    masterVolume = Mathf::Clamp01(volume);
    std::lock_guard lock(mutex);
    ApplyAllSettings();
}

void AudioMixer::Update(float dt) {
    clock += dt;
    // Runs before the lock is taken, since a backend that calls Advance from here locks the mutex
    // itself. Voices that end during the call are cleared just below.
    backend->Update(dt);
    std::lock_guard lock(mutex);
    std::erase_if(voices, [](const Voice& v) { return v.ended; });
}

// Moves a voice on by clip frames and wraps or ends it. The caller holds the lock. A rate of 0
// keeps the voice in place without ending it.
void AudioMixer::AdvanceVoice(Voice& v, double frames) {
    double length = static_cast<double>(v.clip->Frames());
    v.position += frames;
    if (v.position < length) return;
    if (v.loop && length > 0.0)
        v.position = std::fmod(v.position, length);
    else
        v.ended = true;
}

void AudioMixer::Advance(double seconds) {
    if (seconds <= 0.0) return;
    std::lock_guard lock(mutex);
    for (Voice& v : voices)
        if (!v.ended && !v.paused) AdvanceVoice(v, seconds * AudioClip::SampleRate * v.rate);
}

void AudioMixer::Render(float* out, int frames) {
    std::fill(out, out + static_cast<ptrdiff_t>(frames) * OutputChannels, 0.0f);
    if (frames <= 0) return;
    std::lock_guard lock(mutex);
    for (Voice& v : voices) {
        if (v.ended || v.paused) continue;
        const AudioClip& clip = *v.clip;
        const float* data = clip.Samples().data();
        size_t length = clip.Frames();
        int channels = clip.Channels();
        if (length == 0) {
            v.ended = true;
            continue;
        }
        // Gains move in equal steps over the block: from 0 to 1 in 4 frames gives 0.25, 0.5, 0.75
        // and 1. The step is added before use, so the last frame reaches the target.
        float stepLeft = (v.gainLeft - v.appliedLeft) / static_cast<float>(frames);
        float stepRight = (v.gainRight - v.appliedRight) / static_cast<float>(frames);
        float left = v.appliedLeft, right = v.appliedRight;
        for (int i = 0; i < frames && !v.ended; ++i) {
            left += stepLeft;
            right += stepRight;
            size_t a = static_cast<size_t>(v.position);
            // A looping voice blends its last frame into the first, which keeps the seam smooth;
            // otherwise the last frame holds.
            size_t b = a + 1 < length ? a + 1 : (v.loop ? 0 : a);
            float t = static_cast<float>(v.position - static_cast<double>(a));
            const float* fa = data + a * channels;
            const float* fb = data + b * channels;
            float sl = fa[0] + (fb[0] - fa[0]) * t;
            // Mono clips feed the same sample to both sides, and the gains place it.
            float sr = channels == 2 ? fa[1] + (fb[1] - fa[1]) * t : sl;
            out[2 * i] += sl * left;
            out[2 * i + 1] += sr * right;
            AdvanceVoice(v, v.rate);
        }
        v.appliedLeft = v.gainLeft;
        v.appliedRight = v.gainRight;
    }
    // Clamped after all voices are summed: two at 0.8 add up to 1.6 and come out as 1.
    for (int i = 0; i < frames * OutputChannels; ++i) out[i] = Mathf::Clamp(out[i], -1.0f, 1.0f);
}

} // namespace engine
