/*
 * Runs a sound handler against a recording audio backend and checks what it does to the
 * AudioSource on the same object. MakeHandled builds the pair, the tests write settings or fields,
 * and the handler carries them to the source as mute state and volume when it is enabled. Changed
 * settings therefore need an off and on toggle before they can be asserted.
 */
#include "game/services/AudioSourceHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "game/data/SettingsTable.h"
#include "support/EngineHarness.h"
#include "support/TestClips.h"

#include <gtest/gtest.h>

using engine::AudioEventType;
using engine::AudioSource;
using game::AudioSourceHandler;
using game::SettingsTable;

namespace {

// A scene-placed source as authored: plays on awake, with a handler after it.
AudioSourceHandler* MakeHandled(bool playOnAwake) {
    engine::GameObject* object = engine::GameObject::Create("Coin sound");
    // Inactive while it is assembled, so the clip and playOnAwake are in place before activation
    // lets the components act on them.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(engine::test::SilentClip("coin", 0.5f));
    auto* handler = object->AddComponent<AudioSourceHandler>();
    handler->playOnAwake = playOnAwake;
    object->SetActive(true);
    return handler;
}

} // namespace

TEST(AudioSourceHandler, MutedUnlessTheSettingSaysOne) {
    engine::test::EngineHarness harness;
    AudioSourceHandler* handler = MakeHandled(false);
    harness.Step();
    auto* source = handler->GetComponent<AudioSource>();
    EXPECT_TRUE(source->Mute()) << "nothing writes \"activitySound\"";
    EXPECT_FALSE(source->IsPlaying()) << "stopped: not to play on awake";
    EXPECT_FALSE(source->PlayOnAwake());

    SettingsTable::SetInt("activitySound", 1, 0);
    SettingsTable::SetFloat("coinVolume", 0.5f, 0.0f);
    handler->soundVolumeKey = "coinVolume";
    handler->volumeMultiplier = 0.8f;
    // Toggling makes the handler read the keys and the multiplier again: 0.5 stored times 0.8
    // gives the 0.4 expected below.
    handler->SetEnabled(false);
    handler->SetEnabled(true);
    EXPECT_FALSE(source->Mute());
    EXPECT_FLOAT_EQ(source->Volume(), 0.4f);

    // Music keys count only when the sound ones are switched off.
    handler->sound = false;
    handler->music = true;
    // "activitySound" is still 1 here, so being muted proves that the music key decides now.
    handler->SetEnabled(false);
    handler->SetEnabled(true);
    EXPECT_TRUE(source->Mute()) << "\"activityMusic\" is not 1";
}

TEST(AudioSourceHandler, PlaysOnlyOnAnActiveObject) {
    engine::test::EngineHarness harness;
    AudioSourceHandler* handler = MakeHandled(true);
    auto* source = handler->GetComponent<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();

    handler->PlayOnce();
    auto& recorder = *(*engine::Runtime::Current().Audio()).Recorder();
    ASSERT_EQ(recorder.Events(AudioEventType::OneShot).size(), 1u);
    EXPECT_EQ(recorder.Events(AudioEventType::OneShot)[0].clip, "coin");

    // The recorder keeps adding up, so counts that stay at 1 show that neither call got through on
    // the inactive object.
    handler->GetGameObject().SetActive(false);
    handler->Play();
    handler->PlayOnce();
    EXPECT_EQ(recorder.Events(AudioEventType::OneShot).size(), 1u);
    EXPECT_EQ(recorder.Events(AudioEventType::Play).size(), 1u) << "only the play on awake";
}

TEST(AudioSourceHandler, AVolumeThatIsNotAFiniteNumberReadsAsZero) {
    engine::test::EngineHarness harness;
    AudioSourceHandler* handler = MakeHandled(false);
    auto* source = handler->GetComponent<AudioSource>();
    SettingsTable::SetInt("activitySound", 1, 0);
    handler->soundVolumeKey = "coinVolume";
    // Stored as text because the setting is read back as a number, and these three spellings parse
    // to values no volume can take.
    for (const char* text : {"NaN", "Infinity", "-Infinity"}) {
        SCOPED_TRACE(text);
        SettingsTable::SetString("coinVolume", text, "0");
        // A new capture for each text, so one warning cannot satisfy the check for the next.
        engine::LogCapture log;
        handler->SetEnabled(false);
        handler->SetEnabled(true);
        EXPECT_EQ(source->Volume(), 0.0f);
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "\"coinVolume\""));
    }
    // A finite value past the range is the source's to clamp.
    SettingsTable::SetString("coinVolume", "1e30", "0");
    handler->SetEnabled(false);
    handler->SetEnabled(true);
    // Exact equality holds because 1e30 is clamped to the upper end, not scaled.
    EXPECT_EQ(source->Volume(), 1.0f);
}
