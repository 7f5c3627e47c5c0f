/*
 * Exercises the AudioSource component inside a running engine: from scene data or script calls,
 * through the component, to the mixer's voices and the recorder's events. The harness supplies the
 * runtime and steps its frames, and playback advances with them. Component and mixer are joined by
 * the source id, which the tests use to look up voices and events. Object positions, activation
 * and destruction feed into that path too, so several tests step a frame before looking at the
 * mixer.
 */
#include "engine/asset/Assets.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineHarness.h"
#include "support/TestClips.h"

#include <gtest/gtest.h>

using namespace engine;
using enum AudioEventType;

namespace {

class AudioSourceTest : public testing::Test {
protected:
    // The clip is put in the store under its name before any source exists, since both the scene
    // data and MakeSource refer to it by that name. It lasts one second, which the timing checks
    // below rely on.
    AudioSourceTest() { harness.GetRuntime().Assets().Put<AudioClip>("horn", test::SilentClip("horn", 1.0f)); }

    // Dereferences the current audio system, so it must not be called once that system has been
    // removed.
    NullAudioBackend& Recorder() { return *(*Runtime::Current().Audio()).Recorder(); }

    std::vector<AudioEventType> TypesOf(const AudioSource& source) {
        std::vector<AudioEventType> types;
        for (const AudioEvent& e : Recorder().EventsOf(source.SourceId())) types.push_back(e.type);
        return types;
    }

    AudioSource* MakeSource(const char* name = "Speaker") {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        // Turned off so that the first Play event in a test is the one the test asked for.
        source->SetPlayOnAwake(false);
        source->SetClip("horn");
        return source;
    }

    test::EngineHarness harness;
};

} // namespace

TEST_F(AudioSourceTest, SceneAuthoredSourcePlaysOnAwakeWithItsFields) {
    harness.DefineSceneJson("Yard", R"({"objects": [{"name": "Radio", "components": [
        {"type": "AudioSource", "fields": {"clip": "horn", "volume": 0.5, "loop": true, "pitch": 2}}]}]})");
    harness.LoadScene("Yard");
    auto* source = GameObject::Find("Radio")->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);

    auto plays = Recorder().Events(Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].source, source->SourceId());
    EXPECT_EQ(plays[0].clip, "horn");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_TRUE(plays[0].loop);

    // Pitch 2 plays the one-second clip twice as fast; the loop wraps it.
    harness.StepSeconds(0.6);
    EXPECT_TRUE(source->IsPlaying());
    // 0.6 s at pitch 2 covers 1.2 s of a one-second clip, so the loop leaves it at 0.2. The
    // tolerance leaves room for whole-frame stepping.
    EXPECT_NEAR(source->Time(), 0.2f, 0.05f);

    source->GetGameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Deactivating the object has to stop the voice explicitly, as a looping clip would never end
    // by itself.
    EXPECT_EQ(TypesOf(*source).back(), Stop);
}

TEST_F(AudioSourceTest, PlaybackControlsReachTheMixer) {
    AudioSource* source = MakeSource();
    source->SetVolume(1.5f);
    source->SetSpatialBlend(-1.0f);
    // Both setters clamp to 0..1, and the component reports the clamped value.
    EXPECT_EQ(source->Volume(), 1.0f);
    EXPECT_EQ(source->SpatialBlend(), 0.0f);

    source->Play();
    harness.StepSeconds(0.3);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    float heldAt = source->Time();
    harness.StepSeconds(0.5);
    // Exact equality is intended: a paused position is not recomputed, so it must not drift at
    // all.
    EXPECT_EQ(source->Time(), heldAt);
    source->UnPause();
    source->PlayOneShot(test::SilentClip("beep", 0.1f));
    EXPECT_TRUE(source->IsPlaying());
    // With the 0.3 s played before the pause, this takes the one-second clip past its end; the 0.1
    // s one-shot is over as well.
    harness.StepSeconds(1.0);
    EXPECT_FALSE(source->IsPlaying()) << "a plain clip ends after its length";
    source->Play();
    source->Stop();

    // The natural end of the first run adds no Stop event; the one listed belongs to the second
    // Play.
    EXPECT_EQ(TypesOf(*source), (std::vector{Play, Pause, UnPause, OneShot, Play, Stop}));
    EXPECT_EQ(Recorder().Events(OneShot)[0].clip, "beep");
}

TEST_F(AudioSourceTest, PositionalSourceFollowsItsObjectAndTheListener) {
    auto* ears = GameObject::Create("Camera")->AddComponent<AudioListener>();
    AudioSource* source = MakeSource();
    source->SetSpatialBlend(1.0f);
    source->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    source->SetLoop(true);
    source->Play();
    harness.Step();

    // Looks the voice up again on each call and returns a copy, so an earlier result does not
    // follow later moves. at(0) throws if the source has no voice, which fails the test cleanly.
    auto voiceOf = [&] { return (*Runtime::Current().Audio()).Mixer().Voices(source->SourceId()).at(0); };
    auto gains = voiceOf();
    EXPECT_NEAR(gains.gainLeft, 0.0f, 1e-5f) << "heard from the right only";
    EXPECT_NEAR(gains.gainRight, 0.1f, 1e-5f) << "min distance 1 over distance 10";

    // The listener is now 0.5 from the source, inside the min distance of 1, so loudness is full.
    // The offset is straight along z, so neither side is favoured.
    ears->GetTransform().SetPosition({10.0f, 0.0f, 0.5f});
    harness.Step();
    gains = voiceOf();
    EXPECT_NEAR(gains.gainLeft, 1.0f, 1e-5f);
    EXPECT_NEAR(gains.gainRight, 1.0f, 1e-5f);

    source->GetTransform().SetPosition({10.0f, 0.0f, 20.5f});
    harness.Step();
    gains = voiceOf();
    // The distance is 20.5 - 0.5 = 20, and 1/20 = 0.05.
    EXPECT_NEAR(gains.gainRight, 0.05f, 1e-5f) << "the source moved away";
}

TEST_F(AudioSourceTest, InactiveSourcesRefuseToPlayAndDestroyedOnesGoFromTheMixer) {
    AudioSource* source = MakeSource();
    source->GetGameObject().SetActive(false);
    {
        LogCapture log;
        source->Play();
        EXPECT_TRUE(log.Has(LogLevel::Warning, "Cannot play audio source on 'Speaker'"));
    }
    EXPECT_TRUE(Recorder().Events(Play).empty());

    source->GetGameObject().SetActive(true);
    source->Play();
    // The id is copied out first because the component is gone after the destroy and cannot be
    // asked for it.
    AudioSourceId id = source->SourceId();
    ASSERT_TRUE((*Runtime::Current().Audio()).Mixer().HasSource(id));
    Object::Destroy(&source->GetGameObject());
    // Destruction is checked after a frame has run, when the component has had the chance to
    // release its mixer source.
    harness.Step();
    EXPECT_FALSE((*Runtime::Current().Audio()).Mixer().HasSource(id));
}

TEST_F(AudioSourceTest, ClonesGetSourcesOfTheirOwn) {
    AudioSource* source = MakeSource();
    source->SetVolume(0.25f);
    auto* copy = Object::Instantiate(*source)->GetComponent<AudioSource>();
    harness.Step();
    // A shared id would let one object's Stop or volume change act on the other's sound. Settings
    // and clip are copied, the mixer source is not.
    EXPECT_NE(copy->SourceId(), source->SourceId());
    EXPECT_EQ(copy->Volume(), 0.25f);
    EXPECT_EQ(copy->Clip(), source->Clip());
}

TEST_F(AudioSourceTest, SoundsOutliveTheirSystem) {
    AudioSource* source = MakeSource();
    source->Play();
    // The component stays alive while its system goes away, so its later calls have to cope with
    // having no mixer.
    harness.GetRuntime().RemoveSystem(Runtime::Current().Audio());
    // Silent from now on, and no new system is made for it.
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Runtime::Current().Audio(), nullptr);
}

TEST(AudioClipLoader, LoadsSoundsByNameAndReportsBadOnes) {
    test::EngineHarness harness;
    auto click = Assets::Load<AudioClip>("ui_click");
    ASSERT_NE(click, nullptr) << "a generated sound";
    EXPECT_EQ(click->Name(), "ui_click");
    EXPECT_GT(click->Length(), 0.0f);
    // The same pointer comes back: clips are cached by name like other assets.
    EXPECT_EQ(Assets::Load<AudioClip>("ui_click"), click);

    // Starts with the right four letters but has no valid structure after them, so it is found and
    // then fails in decoding. The error names the file, whereas a sound that is not found is
    // reported by the requested name.
    harness.AddContent("sounds/broken.wav", "RIFF, but not really");
    LogCapture log;
    EXPECT_EQ(Assets::Load<AudioClip>("broken"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "sounds/broken.wav"));
    EXPECT_EQ(Assets::Load<AudioClip>("no_such_sound"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "no_such_sound"));
}
