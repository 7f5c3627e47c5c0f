/*
 * Drives the mixer against a recording backend, so both the commands sent out and the state of the
 * voices can be checked without a sound device. Time moves only when a test calls Update or
 * Render, which makes positions and event times predictable. A source holds at most one main
 * voice, started by Play, plus any number of overlapping one-shots. Tests compare three views of
 * the same playback: voice snapshots from the mixer, events from the recorder, and the sample
 * values Render writes.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/null/NullAudioBackend.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A clip holding one value throughout, so a rendered sample equals value times gain wherever it is
// read. The sample vector counts both channels: 0.2 s of stereo at 48000 Hz is 9600 frames and
// 19200 floats.
AudioClipPtr Constant(const char* name, float seconds, float value = 0.5f, int channels = 1) {
    size_t frames = static_cast<size_t>(seconds * AudioClip::SampleRate);
    return AudioClip::FromSamples(name, channels, AudioClip::SampleRate,
                                  std::vector<float>(frames * static_cast<size_t>(channels), value));
}

class AudioMixerTest : public testing::Test {
protected:
    AudioMixerTest() {
        auto backend = std::make_unique<NullAudioBackend>();
        // The pointer is taken before the move, as the mixer then owns the backend. It stays valid
        // only as long as the mixer lives.
        recorder = backend.get();
        mixer = std::make_unique<AudioMixer>(std::move(backend));
        source = mixer->CreateSource();
    }

    void Run(float seconds, float dt = 1.0f / 30.0f) {
        // The small slack absorbs float error in the running sum. Without it, ten steps of 0.05
        // could add up to just under 0.5 and cause an eleventh step.
        for (float t = 0.0f; t < seconds - 1e-6f; t += dt) mixer->Update(dt);
    }

    std::vector<AudioEventType> Types() const {
        std::vector<AudioEventType> types;
        for (const AudioEvent& e : recorder->Events()) types.push_back(e.type);
        return types;
    }

    NullAudioBackend* recorder = nullptr;
    std::unique_ptr<AudioMixer> mixer;
    AudioSourceId source = 0;
};

using enum AudioEventType;

} // namespace

TEST_F(AudioMixerTest, OneShotsOverlapAndStopWithTheSource) {
    auto click = Constant("click", 0.2f);
    auto horn = Constant("horn", 1.0f);
    mixer->SetVolume(source, 0.4f);
    mixer->PlayOneShot(source, click);
    mixer->Update(0.1f);
    mixer->PlayOneShot(source, click);
    mixer->PlayOneShot(source, horn);

    auto voices = mixer->Voices(source);
    ASSERT_EQ(voices.size(), 3u);
    // Only the first click was there for the 0.1 s update; the two started after it are still at
    // zero.
    EXPECT_NEAR(voices[0].time, 0.1f, 1e-4f);
    EXPECT_EQ(voices[1].time, 0.0f);
    EXPECT_TRUE(mixer->IsPlaying(source));

    auto shots = recorder->Events(OneShot);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].clip, "click");
    EXPECT_EQ(shots[2].clip, "horn");
    EXPECT_FLOAT_EQ(shots[2].volume, 0.4f);
    EXPECT_FALSE(shots[2].loop);
    EXPECT_DOUBLE_EQ(shots[0].time, 0.0);
    EXPECT_NEAR(shots[1].time, 0.1, 1e-6);

    // Each one-shot ends on its own.
    mixer->Update(0.15f);
    // The first click is now 0.25 s old and past its 0.2 s length, while the second is at 0.15 s.
    // The next 0.1 s ends that one too, leaving the one-second horn.
    voices = mixer->Voices(source);
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].clip, "click");
    EXPECT_NEAR(voices[0].time, 0.15f, 1e-4f);
    mixer->Update(0.1f);
    voices = mixer->Voices(source);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip, "horn");

    mixer->Stop(source);
    EXPECT_TRUE(mixer->Voices(source).empty());
    EXPECT_FALSE(mixer->IsPlaying(source));
    // Clips that ran out left no event: the single Stop comes from the explicit call, although two
    // clicks had ended before it.
    EXPECT_EQ(Types(), (std::vector{OneShot, OneShot, OneShot, Stop}));
}

TEST_F(AudioMixerTest, PauseKeepsPlaceAndStopRestartsFromZero) {
    mixer->SetClip(source, Constant("music", 10.0f));
    mixer->Play(source);
    Run(0.5f, 0.05f);
    EXPECT_NEAR(mixer->PlaybackTime(source), 0.5f, 1e-3f);

    mixer->Pause(source);
    Run(1.0f, 0.05f);
    EXPECT_FALSE(mixer->IsPlaying(source));
    EXPECT_TRUE(mixer->IsPaused(source));
    EXPECT_NEAR(mixer->PlaybackTime(source), 0.5f, 1e-3f);

    mixer->UnPause(source);
    EXPECT_TRUE(mixer->IsPlaying(source));
    Run(0.25f, 0.05f);
    EXPECT_NEAR(mixer->PlaybackTime(source), 0.75f, 1e-3f);

    // Play on a playing source starts over; so does Play after Stop.
    mixer->Play(source);
    EXPECT_EQ(mixer->PlaybackTime(source), 0.0f);
    // Restarting replaces the main voice instead of adding a second one.
    EXPECT_EQ(mixer->Voices(source).size(), 1u);
    Run(0.2f, 0.05f);
    mixer->Stop(source);
    EXPECT_EQ(mixer->PlaybackTime(source), 0.0f);
    mixer->Play(source);
    EXPECT_EQ(mixer->PlaybackTime(source), 0.0f);

    EXPECT_EQ(Types(), (std::vector{Play, Pause, UnPause, Play, Stop, Play}));
    auto pause = recorder->Events(Pause).at(0);
    EXPECT_EQ(pause.clip, "music");
    EXPECT_NEAR(pause.time, 0.5, 1e-4);
    // The event clock keeps running during the pause: 0.5 s played plus 1.0 s paused gives 1.5,
    // while the playback position stayed at 0.5.
    EXPECT_NEAR(recorder->Events(UnPause).at(0).time, 1.5, 1e-4);

    // Commands with no effect are not recorded.
    recorder->ClearEvents();
    // The source is playing at this point, so UnPause changes nothing and the first Stop is the
    // only command with an effect. The second Stop and the Pause find it already stopped.
    mixer->UnPause(source);
    mixer->Stop(source);
    mixer->Stop(source);
    mixer->Pause(source);
    EXPECT_EQ(Types(), (std::vector{Stop}));
}

TEST_F(AudioMixerTest, LoopingSourcePlaysOnAndPlainOneEnds) {
    AudioSourceId plain = mixer->CreateSource();
    mixer->SetClip(source, Constant("idle", 0.25f));
    mixer->SetLoop(source, true);
    mixer->SetClip(plain, Constant("beep", 0.25f));
    mixer->Play(source);
    mixer->Play(plain);
    EXPECT_TRUE(recorder->EventsOf(source).at(0).loop);
    EXPECT_FALSE(recorder->EventsOf(plain).at(0).loop);

    // 300 frames of 1/30 s make 10 s, or about forty passes through the 0.25 s clip. The position
    // must wrap before it is read, hence the strict comparison with the clip length.
    for (int frame = 0; frame < 300; ++frame) {
        mixer->Update(1.0f / 30.0f);
        ASSERT_TRUE(mixer->IsPlaying(source)) << "frame " << frame;
        ASSERT_LT(mixer->PlaybackTime(source), 0.25f);
    }
    EXPECT_FALSE(mixer->IsPlaying(plain));
    EXPECT_TRUE(mixer->Voices(plain).empty());
    EXPECT_EQ(mixer->PlaybackTime(plain), 0.0f);

    // Looping turned off mid-play ends at the clip's end.
    mixer->SetLoop(source, false);
    // Slightly longer than the whole clip, so the voice reaches the end from whatever position the
    // loop left it at.
    Run(0.3f);
    EXPECT_FALSE(mixer->IsPlaying(source));
}

TEST_F(AudioMixerTest, SettingsReachTheVoices) {
    mixer->SetClip(source, Constant("loop", 5.0f));
    mixer->Play(source);
    mixer->PlayOneShot(source, Constant("shot", 5.0f));
    // Reads the gains afresh on each call, main voice first and one-shot second. Settings are
    // expected to reach running voices at once, so no Update is needed between a setter and this
    // check.
    auto gains = [&] {
        std::vector<std::pair<float, float>> g;
        for (const auto& v : mixer->Voices(source)) g.emplace_back(v.gainLeft, v.gainRight);
        return g;
    };
    using G = std::vector<std::pair<float, float>>;

    mixer->SetVolume(source, 0.5f);
    EXPECT_EQ(gains(), (G{{0.5f, 0.5f}, {0.5f, 0.5f}}));
    mixer->SetMasterVolume(0.5f);
    // Source and master volume multiply: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(gains(), (G{{0.25f, 0.25f}, {0.25f, 0.25f}}));
    mixer->SetMute(source, true);
    EXPECT_EQ(gains(), (G{{0.0f, 0.0f}, {0.0f, 0.0f}}));
    EXPECT_TRUE(mixer->IsPlaying(source));  // muted, still running
    mixer->SetMute(source, false);
    mixer->SetMasterVolume(1.0f);

    mixer->SetVolume(source, 1.5f);
    // Out-of-range volumes are clamped to 0..1 when stored, so the setting itself reads back as 1
    // and not 1.5.
    EXPECT_EQ(mixer->Settings(source).volume, 1.0f);
    mixer->SetVolume(source, -0.2f);
    EXPECT_EQ(mixer->Settings(source).volume, 0.0f);
    EXPECT_EQ(gains(), (G{{0.0f, 0.0f}, {0.0f, 0.0f}}));

    // Pitch is the playback rate of every voice.
    mixer->SetVolume(source, 1.0f);
    mixer->SetPitch(source, 2.0f);
    mixer->Update(0.5f);
    // Neither voice had moved before this, so 0.5 s at rate 2 puts both at 1.0 s.
    EXPECT_NEAR(mixer->PlaybackTime(source), 1.0f, 1e-4f);
    EXPECT_NEAR(mixer->Voices(source)[1].time, 1.0f, 1e-4f);
}

TEST_F(AudioMixerTest, NewClipStopsMainVoiceOnly) {
    mixer->SetClip(source, Constant("a", 2.0f));
    mixer->Play(source);
    mixer->PlayOneShot(source, Constant("shot", 2.0f));
    mixer->SetClip(source, Constant("b", 2.0f));
    auto voices = mixer->Voices(source);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_TRUE(voices[0].oneShot);
    // The new clip does not start by itself; with the main voice gone the position reads zero.
    EXPECT_EQ(mixer->PlaybackTime(source), 0.0f);
}

TEST_F(AudioMixerTest, PositionalSourcesFadeAndPan) {
    mixer->SetClip(source, Constant("engine", 5.0f));
    mixer->SetSpatialBlend(source, 1.0f);
    mixer->SetDistances(source, 2.0f, 50.0f);
    mixer->Play(source);
    struct Case {
        const char* label;
        Vector3 position;
        float yaw;  // listener heading, degrees
        float left, right;
    };
    // Loudness is min distance over distance, with the distance held between 2 and 50: 10 m gives
    // 2/10 = 0.2, and 400 m counts as 50 and gives 0.04. The side facing away is then reduced by
    // how far the direction points sideways. At (4, 0, 4) the distance is 5.657, so the right gets
    // 2/5.657 = 0.3536 and the left 0.3536 * (1 - 0.7071) = 0.1036.
    const Case cases[] = {
        {"within min distance, ahead", {0, 0, 1}, 0, 1.0f, 1.0f},
        {"on the right, 10 m", {10, 0, 0}, 0, 0.0f, 0.2f},
        {"on the left, 4 m", {-4, 0, 0}, 0, 0.5f, 0.0f},
        {"turned round, right is left", {10, 0, 0}, 180, 0.2f, 0.0f},
        {"beyond max distance holds", {0, 0, 400}, 0, 0.04f, 0.04f},
        {"ahead-right at 45 degrees", {4, 0, 4}, 0, 0.1036f, 0.3536f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Direction is judged relative to the listener's heading, which is why a yaw of 180 swaps
        // the sides for an unmoved source.
        mixer->SetListener({}, Quaternion::Euler(0, c.yaw, 0));
        mixer->SetPosition(source, c.position);
        auto v = mixer->Voices(source).at(0);
        EXPECT_NEAR(v.gainLeft, c.left, 1e-3f);
        EXPECT_NEAR(v.gainRight, c.right, 1e-3f);
    }
    // Half blend: half the way from flat to positional.
    mixer->SetListener({}, Quaternion::Identity());
    mixer->SetPosition(source, {10, 0, 0});
    // Loudness lies midway between 1 and 0.2, which is 0.6. Panning is halved as well, so the left
    // keeps half of that instead of dropping to zero.
    mixer->SetSpatialBlend(source, 0.5f);
    auto v = mixer->Voices(source).at(0);
    EXPECT_NEAR(v.gainLeft, 0.6f * 0.5f, 1e-4f);
    EXPECT_NEAR(v.gainRight, 0.6f, 1e-4f);
}

TEST_F(AudioMixerTest, RenderMixesVoicesAtTheirGains) {
    AudioSourceId stereo = mixer->CreateSource();
    mixer->SetClip(source, Constant("mono", 1.0f, 0.5f));
    mixer->SetVolume(source, 0.5f);
    mixer->Play(source);
    std::vector<float> lr{0.2f, -0.4f};
    std::vector<float> frames;
    // Interleaved left and right values, 150 frames in total. That is two blocks of 64 plus 22
    // frames, so the clip ends inside the third Render call.
    for (int i = 0; i < 150; ++i) frames.insert(frames.end(), lr.begin(), lr.end());
    mixer->SetClip(stereo, AudioClip::FromSamples("st", 2, AudioClip::SampleRate, frames));
    mixer->Play(stereo);

    std::vector<float> out(2 * 64);
    mixer->Render(out.data(), 64);
    // A mono clip feeds both sides: 0.5 * 0.5 = 0.25, to which the stereo clip adds its own left
    // or right value.
    EXPECT_FLOAT_EQ(out[0], 0.25f + 0.2f);
    EXPECT_FLOAT_EQ(out[1], 0.25f - 0.4f);

    // A volume change ramps over the next block, then holds.
    mixer->SetVolume(source, 1.0f);
    mixer->Render(out.data(), 64);
    // The first frame has already left the old level of 0.25 + 0.2 but is far from the new one.
    // Index 126 is the left sample of frame 63, the last in the block, where the ramp must have
    // arrived. A jump here would be heard as a click.
    EXPECT_GT(out[0], 0.45f);
    EXPECT_LT(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[126], 0.5f + 0.2f);
    mixer->Render(out.data(), 64);
    EXPECT_FLOAT_EQ(out[0], 0.5f + 0.2f);  // the stereo clip ends after 150 frames...
    EXPECT_FLOAT_EQ(out[2 * 30], 0.5f);    // ...and is silent after it
    EXPECT_FALSE(mixer->IsPlaying(stereo));

    // Loud voices sum past full scale and are clipped.
    mixer->PlayOneShot(source, Constant("loud", 1.0f, 0.9f));
    mixer->Render(out.data(), 64);
    // The main voice gives 0.5 and the one-shot 0.9; their sum of 1.4 is cut to 1.
    EXPECT_FLOAT_EQ(out[10], 1.0f);

    // Paused voices are silent and do not move on.
    mixer->Stop(source);
    // The preceding Stop also removed the loud one-shot, so silence here can only come from the
    // paused main voice.
    mixer->Play(source);
    mixer->Pause(source);
    mixer->Render(out.data(), 64);
    EXPECT_FLOAT_EQ(out[10], 0.0f);
    EXPECT_EQ(mixer->PlaybackTime(source), 0.0f);
}

TEST_F(AudioMixerTest, RenderWrapsLoopsAndFollowsPitch) {
    std::vector<float> ramp;
    for (int i = 0; i < 10; ++i) ramp.push_back(static_cast<float>(i) / 10.0f);
    mixer->SetClip(source, AudioClip::FromSamples("ramp", 1, AudioClip::SampleRate, ramp));
    mixer->SetLoop(source, true);
    mixer->SetPitch(source, 1.5f);
    mixer->Play(source);
    std::vector<float> out(2 * 8);
    // Eight frames at pitch 1.5 are just enough to pass the end of the ten-frame clip once. Even
    // indices of the output are the left channel.
    mixer->Render(out.data(), 8);
    // Positions 0, 1.5, ..., 9 then 10.5 wraps to 0.5; between 9 and the wrap
    // the loop interpolates toward its first frame.
    const float expected[] = {0.0f, 0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f, 0.05f};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(out[2 * i], expected[i], 1e-5f) << i;
    EXPECT_TRUE(mixer->IsPlaying(source));
}

TEST_F(AudioMixerTest, EmptyClipsAndUnknownSourcesAreHarmless) {
    auto empty = AudioClip::FromSamples("empty", 1, AudioClip::SampleRate, {});
    ASSERT_TRUE(empty);
    mixer->SetClip(source, empty);
    // Looping a clip of zero length is the hard case: wrapping can never bring the position inside
    // it, so the voice has to end instead.
    mixer->SetLoop(source, true);
    mixer->Play(source);
    mixer->PlayOneShot(source, empty);
    // Filled with ones so that a zero afterwards proves Render writes the buffer even when nothing
    // sounds.
    std::vector<float> out(2 * 16, 1.0f);
    mixer->Render(out.data(), 16);
    mixer->Update(0.1f);
    EXPECT_FALSE(mixer->IsPlaying(source));
    EXPECT_EQ(out[0], 0.0f);

    // Without a clip Play does nothing; null clips are refused.
    AudioSourceId bare = mixer->CreateSource();
    mixer->Play(bare);
    mixer->PlayOneShot(bare, nullptr);
    EXPECT_FALSE(mixer->IsPlaying(bare));

    mixer->SetClip(bare, Constant("tone", 1.0f));
    mixer->Play(bare);
    mixer->DestroySource(bare);
    EXPECT_FALSE(mixer->HasSource(bare));
    EXPECT_TRUE(mixer->Voices(bare).empty());
    recorder->ClearEvents();
    // A destroyed id and one never handed out must behave alike.
    for (AudioSourceId unknown : {bare, AudioSourceId{999}}) {
        mixer->Play(unknown);
        mixer->SetVolume(unknown, 0.3f);
        mixer->Stop(unknown);
        EXPECT_FALSE(mixer->IsPlaying(unknown));
        // Settings of an unknown source read as defaults, which shows that the 0.3 was not stored
        // anywhere.
        EXPECT_EQ(mixer->Settings(unknown).volume, 1.0f);
    }
    EXPECT_TRUE(recorder->Events().empty());
}
