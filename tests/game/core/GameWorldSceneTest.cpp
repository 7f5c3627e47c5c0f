#include "engine/asset/Assets.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/AudioConfig.h"
#include "game/services/AudioManager.h"
#include "game/world/ChunkStreamingSystem.h"
#include "game/world/LoadingManager.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using engine::LogLevel;
using game::GameManager;
using game::GameWorld;

// The generated world scene with the shipped configuration: the start area
// streams in around the camera over the start base and the host builds its
// controllers, without a logged error.
TEST(GameWorldScene, StreamsTheStartAreaAndBuildsTheControllers) {
    LogCapture log;
    engine::test::EngineHarness harness;
    game::RegisterGameTypes();
    GameWorld* world = GameWorld::GetOrMake();
    world->gameConfig = engine::Assets::Load<game::GameConfig>("config/GameConfig");
    ASSERT_NE(world->gameConfig, nullptr);
    world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
    world->audioManager = std::make_shared<game::AudioManager>(world->gameConfig);
    world->audioManager->Initialize();
    auto* loading = engine::GameObject::Create("Loading")->AddComponent<game::LoadingManager>();
    engine::Object::KeepAcrossSceneLoads(&loading->GetGameObject());
    world->LoadingManager = loading;

    ASSERT_TRUE(harness.LoadScene("GameWorld").IsValid());
    auto* host = engine::Object::FindObjectOfType<GameManager>();
    auto* streamer = game::ChunkStreamingSystem::Instance;
    ASSERT_NE(host, nullptr);
    ASSERT_NE(streamer, nullptr);
    EXPECT_EQ(host->chunkStreamingSystem.Get(), streamer);
    ASSERT_TRUE(host->frostkarrCameraView && host->frostkarrCameraView->camera);
    EXPECT_NE(host->frostkarrCameraView->camera->GetComponent<engine::AudioListener>(), nullptr);
    EXPECT_EQ(engine::Camera::Main(), host->frostkarrCameraView->camera.Get());

    ASSERT_TRUE(harness.StepUntil([&] { return host->allControllersInitialized; }, 1200));
    EXPECT_TRUE(streamer->HasInitialAreaFullyLoadedFired());
    EXPECT_EQ(streamer->ChunkCount(), 36);
    EXPECT_EQ(streamer->InitialChunkIndex(), 33);
    EXPECT_EQ(world->currentCameraTransform.Get(), &host->frostkarrCameraView->camera->GetTransform());
    for (int index : streamer->InitialAreaRequiredChunks()) {
        EXPECT_EQ(streamer->GetChunkState(index), game::ChunkState::Loaded) << index;
        EXPECT_TRUE(engine::SceneManager::GetSceneByName(streamer->chunkSceneNames[static_cast<size_t>(index)]).IsLoaded());
    }
    // The quality effect rides on the camera at the default quality.
    ASSERT_TRUE(host->graphicsQualityParticleSystem);
    EXPECT_EQ(host->graphicsQualityParticleSystem->GetTransform().Parent(),
              &host->frostkarrCameraView->camera->GetTransform());

    harness.StepSeconds(20.0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // No cars to wait for yet: the player is let into the world.
    EXPECT_EQ(world->currentGameState, game::eGameState::Outdoors);
    EXPECT_TRUE(loading->IsHidden());
    // The world's sound runs: a music track has started and the wind loop is fading in.
    const auto* config = world->gameConfig->audioConfig.Get();
    ASSERT_NE(config, nullptr);
    bool trackPlaying = false;
    for (const std::string& id : config->gameWorldMusicSoundIds)
        if (auto* source = world->audioManager->GetSource(id)) trackPlaying = trackPlaying || source->IsPlaying();
    EXPECT_TRUE(trackPlaying);
    auto* wind = world->audioManager->GetSource(config->ambientBaseLoopSoundId);
    ASSERT_NE(wind, nullptr);
    EXPECT_TRUE(wind->IsPlaying());
    EXPECT_GT(wind->Volume(), 0.1f);
}
