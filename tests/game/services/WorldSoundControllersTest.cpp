/*
 * Runs the music and ambient controllers on simulated time with silent clips. SoundWorld builds
 * the config, the world and the sound manager, in that order, before a controller is initialised,
 * because Initialize reads them. The tests then call Execute by hand and read the result from
 * recorded play events or from the loop's volume. Schedules are measured in game time, so stopping
 * the time scale stops the music too.
 */
#include "game/services/AmbientController.h"
#include "game/services/MusicController.h"

#include "engine/asset/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/GameWorld.h"
#include "game/data/AudioConfig.h"
#include "game/services/AudioManager.h"
#include "support/EngineHarness.h"
#include "support/TestClips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::AudioEventType;
using game::AmbientController;
using game::AudioConfig;
using game::GameWorld;
using game::MusicController;

namespace {

// A world state whose sound manager knows the given tracks (clip name = id,
// each of the given length) and the ambient loop "wind".
struct SoundWorld {
    // Declared first, so the runtime is up before the other members are built and outlives them.
    engine::test::EngineHarness harness;
    GameWorld* world = nullptr;
    std::shared_ptr<AudioConfig> audio = std::make_shared<AudioConfig>();

    // Registers each track as a clip, as a sound entry and as game music under the same id, so a
    // recorded clip name identifies the track.
    SoundWorld(std::vector<std::pair<std::string, float>> tracks, std::function<void(AudioConfig&)> tune = {}) {
        world = GameWorld::GetOrMake();
        world->gameConfig = std::make_shared<game::GameConfig>();
        for (const auto& [id, seconds] : tracks) {
            harness.GetRuntime().Assets().Put<engine::AudioClip>(id, engine::test::SilentClip(id, seconds));
            audio->sounds.push_back({id, id, 1.0f, false});
            audio->gameWorldMusicSoundIds.push_back(id);
        }
        harness.GetRuntime().Assets().Put<engine::AudioClip>("wind", engine::test::SilentClip("wind", 4.0f));
        audio->sounds.push_back({"wind", "wind", 1.0f, false});
        audio->ambientBaseLoopSoundId = "wind";
        audio->gameMusicFadeInDuration = 0.0f;
        // Runs after the defaults, so a test can override them, and before the sound manager is
        // created from the config.
        if (tune) tune(*audio);
        world->gameConfig->audioConfig = engine::AssetRef<AudioConfig>("config/AudioConfig", audio);
        world->audioManager = std::make_shared<game::AudioManager>(world->gameConfig);
        world->audioManager->Initialize();
    }

    // The clips started, in order.
    std::vector<std::string> Started() const {
        std::vector<std::string> clips;
        for (const auto& e : (*engine::Runtime::Current().Audio()).Recorder()->Events(AudioEventType::Play)) clips.push_back(e.clip);
        return clips;
    }

    // Runs the controller once a second of game time, as the host does, and
    // notes the game time of each track start.
    std::vector<float> RunMusic(MusicController& music, double seconds) {
        // Execute comes before the step, so a track due at time 0 is noted at 0. A start is seen
        // as growth in the event count, and the loop ends only if game time advances.
        std::vector<float> starts;
        size_t seen = Started().size();
        const double end = engine::Time::GameTimeAsDouble() + seconds;
        while (engine::Time::GameTimeAsDouble() < end) {
            music.Execute();
            if (Started().size() > seen) starts.push_back(engine::Time::GameTime());
            seen = Started().size();
            harness.StepSeconds(1.0);
        }
        return starts;
    }
};

} // namespace

TEST(MusicController, OneTrackRepeatsAfterItsLengthPlusThePause) {
    SoundWorld w({{"solo", 20.0f}}, [](AudioConfig& a) {
        a.gameWorldInitialMusicStartDelay = 3.0f;
        a.minGameWorldMusicDelay = 10.0f;
        a.maxGameWorldMusicDelay = 10.0f;
    });
    MusicController music;
    music.Initialize();
    EXPECT_TRUE(music.IsEnabled);
    EXPECT_EQ(music.UpdateInterval, 1.0f); // 0 when constructed

    const std::vector<float> starts = w.RunMusic(music, 70.0);
    ASSERT_EQ(starts.size(), 3u);
    // The first start is allowed to be about a thirtieth of a second off, as stepped time may not
    // land exactly on 3.
    EXPECT_NEAR(starts[0], 3.0f, 1.0f / 30.0f + 1e-4f);
    // 20 s of track plus a 10 s pause makes 30. Starts fall near 3, 33 and 63, and the next at 93
    // is past the 70 s run. The 1 s tolerance matches the rate at which Execute is called.
    EXPECT_NEAR(starts[1] - starts[0], 30.0f, 1.0f);
    EXPECT_NEAR(starts[2] - starts[1], 30.0f, 1.0f);
    EXPECT_EQ(w.Started(), (std::vector<std::string>{"solo", "solo", "solo"}));
}

TEST(MusicController, PauseRangeUsesTheLowerEndWhenTheBoundsCross) {
    struct Case {
        float initialDelay, lo, hi, firstAt, gap;
    };
    // A negative start delay counts as 0; min 200 above max 100 gives exactly 200.
    const Case cases[] = {{-5.0f, 200.0f, 100.0f, 0.0f, 210.0f}, {0.0f, -30.0f, -10.0f, 0.0f, 10.0f}};
    for (const Case& c : cases) {
        SoundWorld w({{"short", 10.0f}}, [&](AudioConfig& a) {
            a.gameWorldInitialMusicStartDelay = c.initialDelay;
            a.minGameWorldMusicDelay = c.lo;
            a.maxGameWorldMusicDelay = c.hi;
        });
        MusicController music;
        music.Initialize();
        // Five seconds past the gap is enough for the second start and too short for a third.
        const std::vector<float> starts = w.RunMusic(music, c.gap + 5.0);
        ASSERT_EQ(starts.size(), 2u) << "min " << c.lo << " max " << c.hi;
        EXPECT_NEAR(starts[0], c.firstAt, 1e-4f);
        EXPECT_NEAR(starts[1] - starts[0], c.gap, 1.0f);
    }
}

TEST(MusicController, TwoTracksAlternateAndTheScheduleFollowsGameTime) {
    // A fixed seed makes the random pauses and the track choice the same on every run.
    engine::Random::Shared().Seed(7);
    SoundWorld w({{"a", 5.0f}, {"b", 5.0f}}, [](AudioConfig& a) {
        a.minGameWorldMusicDelay = 1.0f;
        a.maxGameWorldMusicDelay = 3.0f;
    });
    MusicController music;
    music.Initialize();
    w.RunMusic(music, 200.0);
    const std::vector<std::string> started = w.Started();
    // A cycle is at most 5 + 3 s, plus up to one second until the next Execute, so about 22 starts
    // fit into 200 s.
    ASSERT_GE(started.size(), 20u);
    for (size_t i = 1; i < started.size(); ++i) EXPECT_NE(started[i], started[i - 1]) << "play " << i;

    // The pause menu holds the time scale at 0: nothing new starts, however long.
    const size_t before = w.Started().size();
    engine::Time::SetTimeScale(0.0f);
    // RunMusic cannot be used here: it waits for game time to pass, which it no longer does, and
    // would loop forever.
    for (int i = 0; i < 60; ++i) {
        w.harness.StepSeconds(1.0);
        music.Execute();
    }
    EXPECT_EQ(w.Started().size(), before);
}

TEST(MusicController, MusicOffHoldsTheDueTrackUntilItIsOnAgain) {
    SoundWorld w({{"solo", 10.0f}});
    MusicController music;
    music.Initialize();
    w.world->musicEnabled = false;
    EXPECT_TRUE(w.RunMusic(music, 20.0).empty());
    w.world->musicEnabled = true;
    // One call without any further time is enough: the track that came due while music was off was
    // held, neither skipped nor scheduled again.
    music.Execute();
    EXPECT_EQ(w.Started().size(), 1u);
}

TEST(MusicController, DisablesItselfWithoutTracksOrASoundManager) {
    {
        SoundWorld w({});
        MusicController music;
        music.Initialize();
        EXPECT_FALSE(music.IsEnabled);
    }
    {
        SoundWorld w({{"solo", 10.0f}});
        // Removed after setup, so the tracks are still configured and the missing manager alone
        // must disable the controller.
        w.world->audioManager.reset();
        MusicController music;
        music.Initialize();
        EXPECT_FALSE(music.IsEnabled);
        // A direct call while disabled has to get through without the manager.
        music.Execute();
    }
}

TEST(AmbientController, LoopStartsSilentAndEasesTowardTheEnvironmentVolume) {
    SoundWorld w({});
    w.world->volumeEnvironment = 0.5f;
    AmbientController ambient;
    ambient.Initialize();
    EXPECT_EQ(ambient.UpdateInterval, 0.5f);
    ASSERT_TRUE(ambient.baseLoopSource);
    EXPECT_TRUE(ambient.baseLoopSource->IsPlaying());
    EXPECT_TRUE(ambient.baseLoopSource->Loop());
    EXPECT_EQ(ambient.baseLoopSource->Volume(), 0.0f);

    for (int n = 1; n <= 20; ++n) {
        ambient.Execute();
        // Each call closes a tenth of the remaining distance to 0.3: 0.03 after one call, 0.057
        // after two. The target is the environment volume 0.5 times a factor of 0.6 from the
        // untouched config.
        EXPECT_NEAR(ambient.baseLoopSource->Volume(), 0.3f * (1.0f - std::pow(0.9f, static_cast<float>(n))), 1e-5f)
            << "after " << n << " calls";
    }
    // Refreshing the volumes leaves the loop to the easing.
    const float eased = ambient.baseLoopSource->Volume();
    // The manager's refresh would otherwise make the loop jump to a new level in one go.
    w.world->audioManager->SetVolumeEnvironment(1.0f);
    EXPECT_EQ(ambient.baseLoopSource->Volume(), eased);
}

TEST(AmbientController, FactorFallsBackToTheMinimumAndIsClamped) {
    struct Case {
        float min, max, target;
    };
    // The target is the factor times 0.5. A max of 0 gives way to min 0.1, so 0.05; 1.5 is cut to
    // 1, so 0.5; -2 gives way to min -1, which is raised to 0.
    const Case cases[] = {{0.1f, 0.0f, 0.05f}, {0.1f, 1.5f, 0.5f}, {-1.0f, -2.0f, 0.0f}};
    for (const Case& c : cases) {
        SoundWorld w({}, [&](AudioConfig& a) {
            a.ambientBaseVolumeMin = c.min;
            a.ambientBaseVolumeMax = c.max;
        });
        w.world->volumeEnvironment = 0.5f;
        AmbientController ambient;
        ambient.Initialize();
        ASSERT_TRUE(ambient.baseLoopSource);
        // After 300 calls 0.9^300 of the distance is left, far below the tolerance, so the volume
        // can be compared with the target itself.
        for (int i = 0; i < 300; ++i) ambient.Execute();
        EXPECT_NEAR(ambient.baseLoopSource->Volume(), c.target, 1e-4f) << "min " << c.min << " max " << c.max;
    }
}

TEST(AmbientController, WithoutABaseLoopStaysEnabledAndDoesNothing) {
    // An empty id means no loop is wanted. Unlike music without tracks, this leaves the controller
    // enabled, so Execute must cope with having no source.
    SoundWorld w({}, [](AudioConfig& a) { a.ambientBaseLoopSoundId.clear(); });
    AmbientController ambient;
    ambient.Initialize();
    EXPECT_TRUE(ambient.IsEnabled);
    EXPECT_FALSE(ambient.baseLoopSource);
    ambient.Execute();
    EXPECT_TRUE(w.Started().empty());
}
