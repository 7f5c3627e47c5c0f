/*
 * Runs AudioManager against silent clips and an audio backend that records events instead of
 * making sound. Initialize turns the configured sounds into sources under a lasting AudioHost
 * object; play calls then look a source up by id, rebuild it if it was destroyed, and move it to
 * the main camera when there is one. Volume is the sound's own value times that of its category,
 * and switches, fades and StopAll act on those same sources. Tests read both the live sources and
 * the recorded events.
 */
#include "game/services/AudioManager.h"

#include "engine/asset/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "support/EngineHarness.h"
#include "support/TestClips.h"

#include <gtest/gtest.h>

#include <set>

using engine::AudioEventType;
using engine::AudioSource;
using engine::LogLevel;
using game::AudioConfig;
using game::AudioManager;
using game::GameConfig;
using game::Sound;

namespace {

// Gives each test a manager that is already initialized with a small set of sounds covering music,
// environment and effects, plus two entries that cannot be registered.
class AudioManagerTest : public testing::Test {
protected:
    AudioManagerTest() {
        auto audio = std::make_shared<AudioConfig>();
        audio->sounds = {Sound{"world_1", "track", 1.0f, true}, Sound{"menu", "track", 0.5f, true},
                         Sound{"wind", "hum", 1.0f, true},      Sound{"gust", "hum", 0.5f, false},
                         Sound{"click", "beep", 0.8f, false},   Sound{"silent", "", 1.0f, false},
                         Sound{"lost", "no_such_clip", 1.0f, false}};
        // These ids decide the category of a sound: menu and world_1 become music, wind and gust
        // environment, and a sound named in none of them, such as click, is treated as an effect.
        audio->mainMenuMusicSoundId = "menu";
        audio->gameWorldMusicSoundIds = {"world_1"};
        audio->ambientBaseLoopSoundId = "wind";
        audio->ambientGustOneShotSoundIds = {"gust"};
        config = std::make_shared<GameConfig>();
        config->audioConfig = engine::AssetRef<AudioConfig>("config/AudioConfig", audio);
        auto& assets = harness.GetRuntime().Assets();
        // Clips must be in the asset store before Initialize, which resolves them by name and
        // leaves out the sounds whose clip it cannot find.
        assets.Put<engine::AudioClip>("track", engine::test::SilentClip("track", 10.0f));
        assets.Put<engine::AudioClip>("hum", engine::test::SilentClip("hum", 2.0f));
        assets.Put<engine::AudioClip>("beep", engine::test::SilentClip("beep", 0.25f));
        manager = std::make_unique<AudioManager>(config);
        engine::LogCapture quiet;  // the clip that does not exist is reported
        manager->Initialize();
    }

    engine::NullAudioBackend& Recorder() { return *(*engine::Runtime::Current().Audio()).Recorder(); }
    // Dereferences without a check, so it is only for ids whose source is alive; tests that expect
    // a missing source call GetSource themselves.
    AudioSource& Source(const std::string& id) { return *manager->GetSource(id); }
    // Events are matched by the id of the current source, so those of a destroyed and rebuilt
    // source are not counted together.
    size_t Count(AudioEventType type, const std::string& id) {
        size_t n = 0;
        for (const auto& e : Recorder().EventsOf(Source(id).SourceId())) n += e.type == type;
        return n;
    }

    // Declared first and therefore destroyed last: the manager and its config go away while the
    // runtime they use still exists.
    engine::test::EngineHarness harness;
    std::shared_ptr<GameConfig> config;
    std::unique_ptr<AudioManager> manager;
};

} // namespace

TEST_F(AudioManagerTest, InitializeRegistersSoundsWithClipsOnce) {
    ASSERT_TRUE(manager->soundMap);
    // Seven sounds are configured; one has no clip name and one names a clip that does not exist,
    // which leaves five.
    EXPECT_EQ(manager->soundMap->size(), 5u) << "sounds without a clip are left out";
    engine::GameObject* host = engine::GameObject::Find("AudioHost");
    ASSERT_NE(host, nullptr);
    AudioSource& click = Source("click");
    EXPECT_EQ(click.GetName(), "Audio_click");
    EXPECT_EQ(click.GetTransform().Parent(), &host->GetTransform());
    EXPECT_FALSE(click.IsPlaying());
    EXPECT_EQ(click.SpatialBlend(), 0.0f);

    manager->Initialize();
    EXPECT_EQ(&Source("click"), &click) << "a second Initialize changes nothing";

    engine::LogCapture log;
    // A sound left out at Initialize is handled like an unknown id: a warning and no playback.
    manager->PlayOneShot("silent");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Sound 'silent' not found!"));
    AudioManager bare(std::make_shared<GameConfig>());
    bare.Initialize();
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "[AudioManager] GameConfig or AudioConfig is missing. No sounds will be initialized."));
}

TEST_F(AudioManagerTest, CategoriesVolumesAndTheEffectsSwitch) {
    // The arguments are the effects switch, the music switch, then the environment, music and
    // effects volumes. Thus gust gets 0.5 * 0.5 = 0.25 and menu 0.5 * 0.4 = 0.2, while click is
    // silenced by its switch although its volume of 0.9 is remembered.
    manager->ApplyPersistedAudioState(false, true, 0.5f, 0.4f, 0.9f);
    EXPECT_FLOAT_EQ(Source("click").Volume(), 0.0f) << "effects off";
    EXPECT_FLOAT_EQ(Source("gust").Volume(), 0.25f) << "environment keeps its volume";
    EXPECT_FLOAT_EQ(Source("menu").Volume(), 0.2f) << "music keeps its volume";

    manager->PlayOneShot("click");
    ASSERT_EQ(Count(AudioEventType::OneShot, "click"), 1u) << "played, at volume 0";
    EXPECT_EQ(Recorder().Events(AudioEventType::OneShot).back().volume, 0.0f);

    manager->SetSfxEnabled(true);
    EXPECT_FLOAT_EQ(Source("click").Volume(), 0.8f * 0.9f);
    // Volumes are clamped to 0..1, so 1.5 becomes 1 and -0.2 becomes 0; click then plays at its
    // own 0.8.
    manager->SetVolumeSFX(1.5f);
    manager->SetVolumeMusic(-0.2f);
    EXPECT_EQ(manager->volumeSFX, 1.0f);
    EXPECT_EQ(manager->volumeMusic, 0.0f);
    EXPECT_FLOAT_EQ(Source("click").Volume(), 0.8f);

    // The wind loop belongs to the ambience controller.
    Source("wind").SetVolume(0.123f);
    // The odd value set on wind acts as a marker: it would be overwritten if the environment
    // volume were applied to the loop as well.
    manager->SetVolumeEnvironment(1.0f);
    EXPECT_FLOAT_EQ(Source("wind").Volume(), 0.123f);
    EXPECT_FLOAT_EQ(Source("gust").Volume(), 0.5f);
}

TEST_F(AudioManagerTest, MusicSwitchPausesResumesAndRefuses) {
    manager->Play("world_1");
    harness.StepSeconds(1.0);
    manager->SetEnabled(false);
    EXPECT_FALSE(Source("world_1").IsPlaying());
    float pausedAt = Source("world_1").Time();
    harness.StepSeconds(1.0);

    // While music is off each of these requests is dropped, so the one Play event of world_1 is
    // the one from before the switch.
    manager->PlayWithFadeIn("menu", 1.0f);
    manager->PlayOneShot("menu");
    manager->Play("world_1");
    EXPECT_EQ(Count(AudioEventType::Play, "menu") + Count(AudioEventType::OneShot, "menu"), 0u);
    EXPECT_EQ(Count(AudioEventType::Play, "world_1"), 1u);
    EXPECT_EQ(manager->CreateAttachedSound("menu", &Source("click").GetTransform()), nullptr);

    // Only what was playing when the switch went off comes back, and from its stored position
    // rather than from the start.
    manager->SetEnabled(true);
    EXPECT_TRUE(Source("world_1").IsPlaying());
    EXPECT_FLOAT_EQ(Source("world_1").Time(), pausedAt) << "resumed where it stopped";
    EXPECT_FALSE(Source("menu").IsPlaying()) << "a refused play is not queued";
}

TEST_F(AudioManagerTest, FadesAreLinearOnUnscaledTimeAndRestoreTheVolume) {
    manager->SetVolumeMusic(0.8f);
    manager->PlayWithFadeIn("world_1", 1.0f);
    EXPECT_EQ(Source("world_1").Volume(), 0.0f);
    // A time scale of 0 stops scaled time, so a fade that used it would stay at 0. After 0.5 s of
    // a 1 s fade the volume is 0.8 * 0.5 = 0.4, and the tolerance leaves room for a frame of
    // difference.
    engine::Time::SetTimeScale(0.0f);
    harness.StepSeconds(0.5);
    EXPECT_NEAR(Source("world_1").Volume(), 0.4f, 0.03f) << "half way, time scale 0 or not";
    engine::Time::SetTimeScale(1.0f);
    harness.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Source("world_1").Volume(), 0.8f);

    manager->FadeOutAndStop("world_1", 1.0f);
    harness.StepSeconds(0.5);
    EXPECT_NEAR(Source("world_1").Volume(), 0.4f, 0.03f);
    EXPECT_TRUE(Source("world_1").IsPlaying());
    harness.StepSeconds(0.6);
    EXPECT_FALSE(Source("world_1").IsPlaying());
    // The volume has to be put back after the stop, or the next plain Play would start silent.
    EXPECT_FLOAT_EQ(Source("world_1").Volume(), 0.8f) << "back at the volume it had";
    manager->Play("world_1");
    EXPECT_FLOAT_EQ(Recorder().Events(AudioEventType::Play).back().volume, 0.8f) << "heard again";

    // A new fade stops the old one without completing it: no stop, no restore.
    manager->FadeOutAndStop("world_1", 1.0f);
    harness.StepSeconds(0.5);
    // The new fade starts at 0 and aims at the full 0.8, not at the 0.4 the old one had reached:
    // after 1 s of 2 s it stands at 0.4. By then the old fade would have ended, so a source that
    // still plays shows it was cancelled.
    manager->PlayWithFadeIn("world_1", 2.0f);
    harness.StepSeconds(1.0);
    EXPECT_TRUE(Source("world_1").IsPlaying());
    EXPECT_NEAR(Source("world_1").Volume(), 0.4f, 0.03f);

    manager->FadeOutAndStop("world_1", 0.0f);
    EXPECT_FALSE(Source("world_1").IsPlaying()) << "no duration: a plain stop";
}

TEST_F(AudioManagerTest, ADestroyedSourceIsMadeAgainByTheNextPlay) {
    engine::Object::Destroy(&Source("click").GetGameObject());
    // The step lets the destruction finish before the manager is asked about the source.
    harness.Step();
    engine::LogCapture log;
    // Asking for the state only logs and returns false; the source is rebuilt by a play call, not
    // by a query.
    EXPECT_FALSE(manager->IsPlaying("click"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "click source is null!"));
    manager->PlayOneShot("click");
    EXPECT_EQ(Source("click").GetTransform().Parent()->GetName(), "AudioHost");
    EXPECT_TRUE(manager->IsPlaying("click"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "click Sound is playing! True"));
}

TEST_F(AudioManagerTest, PlayedSoundsFollowTheMainCameraAndComeBackAfterIt) {
    harness.DefineScene("World", [](engine::Scene) {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
    });
    harness.LoadScene("World");
    manager->PlayOneShot("click");
    engine::Transform* parent = Source("click").GetTransform().Parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->GetName(), "Main Camera");
    // A zero offset puts the source exactly on the camera it was moved to.
    EXPECT_EQ(Source("click").GetTransform().LocalPosition(), engine::Vector3());
    manager->PlayWithFadeIn("world_1", 1.0f);
    EXPECT_EQ(Source("world_1").GetTransform().Parent()->GetName(), "AudioHost") << "fades stay put";

    harness.DefineScene("Menu", [](engine::Scene) {});
    harness.LoadScene("Menu");
    // The source became a child of the camera and so dies with the World scene. Callers must not
    // keep a source pointer across a scene change.
    EXPECT_EQ(manager->GetSource("click"), nullptr) << "gone with the camera's scene";
    EXPECT_NE(manager->GetSource("world_1"), nullptr) << "the host and its sources stay";
    manager->PlayOneShot("click");
    EXPECT_EQ(Source("click").GetTransform().Parent()->GetName(), "AudioHost");
}

TEST_F(AudioManagerTest, DynamicChannelAttachedSoundsAndStopAll) {
    auto engineStart = engine::test::SilentClip("engine_start", 1.0f);
    manager->SetSfxEnabled(false);
    // Unlike a one-shot by id, which is issued at volume 0, a dynamic clip is not started at all
    // while effects are off, though its source is created.
    manager->PlayDynamicSfxClip(engineStart);
    ASSERT_TRUE(manager->_dynamicSfxSource);
    EXPECT_FALSE(manager->_dynamicSfxSource->IsPlaying()) << "effects are off";
    manager->SetSfxEnabled(true);
    manager->SetVolumeSFX(0.6f);
    manager->PlayDynamicSfxClip(engineStart);
    EXPECT_TRUE(manager->_dynamicSfxSource->IsPlaying());
    // A clip passed directly has no configured volume of its own, so the effects volume of 0.6 is
    // used as it is.
    EXPECT_FLOAT_EQ(manager->_dynamicSfxSource->Volume(), 0.6f);

    engine::GameObject* car = engine::GameObject::Create("Car");
    // An attached sound gets its own source on the target, separate from the registered wind
    // source, and is fully spatial where registered ones are flat.
    AudioSource* hum = manager->CreateAttachedSound("wind", &car->GetTransform());
    ASSERT_NE(hum, nullptr);
    EXPECT_EQ(hum->GetName(), "Audio_wind_Attached");
    EXPECT_EQ(hum->SpatialBlend(), 1.0f);
    EXPECT_TRUE(hum->IsPlaying());
    // Asking again for the same sound on the same target returns the existing source, so repeated
    // calls do not pile up copies.
    EXPECT_EQ(manager->CreateAttachedSound("wind", &car->GetTransform()), hum);

    manager->Play("world_1");
    // Has to reach all three kinds of source: registered, attached and dynamic. The dynamic one
    // also lets go of its clip.
    manager->StopAll();
    EXPECT_FALSE(hum->IsPlaying());
    EXPECT_FALSE(Source("world_1").IsPlaying());
    EXPECT_FALSE(manager->_dynamicSfxSource->IsPlaying());
    EXPECT_EQ(manager->_dynamicSfxSource->Clip(), nullptr);
    EXPECT_FLOAT_EQ(manager->GetClipLength("world_1"), 10.0f);
    // An unknown id gives a length of 0 rather than an error.
    EXPECT_EQ(manager->GetClipLength("nothing"), 0.0f);
}

TEST(AudioManagerContent, EveryAuthoredSoundHasItsClip) {
    engine::test::EngineHarness harness;
    auto config = engine::Assets::Load<GameConfig>("config/GameConfig");
    ASSERT_TRUE(config && config->audioConfig);
    AudioManager manager(config);
    // Capturing starts before Initialize, so an error about a missing clip is counted below.
    engine::LogCapture log;
    manager.Initialize();
    std::set<std::string> ids;
    // Ids go into a set because the sound map holds one entry per id; a repeated id in the config
    // would otherwise look like a missing clip.
    for (const Sound& sound : config->audioConfig->sounds) ids.insert(sound.id);
    EXPECT_EQ(manager.soundMap->size(), ids.size());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    manager.PlayOneShot(config->audioConfig->sfxMenuOpen);
    EXPECT_TRUE(manager.GetSource(config->audioConfig->sfxMenuOpen)->IsPlaying());
}
