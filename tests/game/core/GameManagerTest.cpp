/*
 * Drives GameManager through real frames of a test engine and checks when its controllers are
 * built, run, switched and disposed. A fixture loads a small world scene, whose factory hands back
 * the host and spawner, and tests then either build the controllers by hand or let the host reach
 * the build through the area event or the timeout. The loop tests put recording probes into the
 * controller slots and compare the recorded frames and times with the clock. The remaining tests
 * cover entering and leaving the world, the quality effect and the tutorial sink assist. Since the
 * world state is reached through one shared accessor, each test sets up its own game data before
 * loading a scene.
 */
#include "game/core/GameManager.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TurnInOrderZoneView.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/core/BaseController.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/vehicles/CarSpawner.h"
#include "game/world/ChunkStreamingSystem.h"
#include "game/world/LoadingManager.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using game::BaseController;
using game::GameManager;
using game::GameWorld;

namespace {

// Records when the loop runs it and when it is disposed.
class ProbeController : public BaseController {
public:
    // An interval of 0 makes the loop run the probe on every frame. The journal is optional, and
    // several probes can write to the same one, which is how a test sees their order relative to
    // each other.
    explicit ProbeController(float interval = 0.0f, std::vector<std::string>* journal_ = nullptr,
                             std::string name_ = {})
        : journal(journal_), name(std::move(name_)) {
        UpdateInterval = interval;
    }
    void Initialize() override {}
    // Frame number and unscaled time are pushed together, so the same index in both lists
    // describes the same run. Unscaled time is what due times are compared with, so a time scale
    // of 0 does not distort the record.
    void Execute() override {
        frames.push_back(engine::Time::FrameCount());
        times.push_back(engine::Time::UnscaledTime());
        if (journal) journal->push_back(name + ".Execute");
    }
    // The journal entry goes in before the callback runs, so the callback can inspect the world at
    // the moment this controller is being disposed.
    void Dispose() override {
        if (journal) journal->push_back(name + ".Dispose");
        if (onDispose) onDispose();
    }

    std::vector<int64_t> frames;
    std::vector<float> times;
    // Borrowed, and null when no journal is wanted. The vector has to be declared before the
    // probes and the host so that it is still there when they are torn down.
    std::vector<std::string>* journal;
    std::string name;
    std::function<void()> onDispose;
};

// A world scene with nothing but its host and a car spawner, the selected
// car's scene (a bare car), and a world state with a saved game and a
// configuration.
struct HostFixture {
    // Declared first, so the engine exists before the constructor body uses it and is destroyed
    // after the other members.
    engine::test::EngineHarness harness;
    GameWorld* world = nullptr;
    // Not owned: the scene factory fills this in while the world scene loads, and the pointer
    // dangles once a test destroys the host object.
    GameManager* host = nullptr;
    game::CarSpawner* spawner = nullptr;

    // The configuration is tuned before any scene loads, so the host already sees the changed
    // values on its first frame. An empty function leaves the defaults.
    explicit HostFixture(std::function<void(game::GameConfig&)> tune = {}) {
        game::RegisterGameTypes();
        world = GameWorld::GetOrMake();
        world->currentGameData = std::make_shared<game::GameData>();
        // Most tests want ordinary play; those about the tutorial set this back to false
        // themselves.
        world->currentGameData->TutorialPassed = true;
        world->gameConfig = std::make_shared<game::GameConfig>();
        if (tune) tune(*world->gameConfig);
        // The factory runs inside LoadScene, not here, and it captures the fixture's address, so
        // the fixture must not be moved or copied after construction.
        harness.DefineScene("World", [this](engine::Scene) {
            host = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
            spawner = engine::GameObject::Create("CarSpawner")->AddComponent<game::CarSpawner>();
            // The spawner is wired while the scene is being made, before the first frame starts
            // the host.
            host->carSpawner = spawner;
            // The world's zones, which the orders controller looks for.
            engine::GameObject::Create("Take")->AddComponent<game::TakeOrderZoneView>()->ZoneId = "Base_Zone1";
            engine::GameObject::Create("TurnIn")->AddComponent<game::TurnInOrderZoneView>()->ZoneId = "Delivery_Zone1";
        });
        harness.DefineScene("LadaNiva", [](engine::Scene) {
            engine::GameObject::Create("LadaNiva")->AddComponent<game::CarView>();
        });
        harness.LoadScene("World");
        harness.Step(); // Start
    }

    // Built and initialised by hand, as the spawn routine leaves it.
    void BuildNow() {
        // Building and raising the flag are two steps; skipping the second would leave the host
        // looking as if its spawn routine had not finished. Tests that use this do not have to
        // wait for the area event and its delay.
        host->BuildControllers();
        host->allControllersInitialized = true;
    }

    // Asks the file system directly, so the answer does not depend on what the save code believes
    // it has written.
    bool SaveExists() const { return std::filesystem::exists(harness.DataDir() / game::SaveSystem::FileName); }
};

} // namespace

TEST(GameManagerLoop, IntervalsRunOnTheFirstFrameAtOrPastTheirDueTime) {
    // Locals are destroyed in reverse order, so declaring the probes above the fixture keeps them
    // alive through the host's teardown.
    ProbeController tenth(0.1f), everyFrame(0.0f); // outlive the host, which disposes them
    HostFixture f;
    f.BuildNow();
    // The probes take the first and last of the ten slots, so the loop has to cover the whole
    // array.
    f.host->controllers[0] = &tenth;
    f.host->controllers[9] = &everyFrame;
    // The counter still shows the last finished frame; the first Step below produces the next
    // number.
    const int64_t firstFrame = engine::Time::FrameCount() + 1;
    std::vector<float> frameTimes;
    for (int i = 0; i < 90; ++i) {
        f.harness.Step();
        frameTimes.push_back(engine::Time::UnscaledTime());
    }

    EXPECT_EQ(everyFrame.frames.size(), 90u);
    // At gaps of four frames, 90 frames hold 23 runs (0, 4, up to 88); at gaps of three they hold
    // 30. The bound sits just under the slower case.
    ASSERT_GE(tenth.frames.size(), 22u);
    EXPECT_EQ(tenth.frames.front(), firstFrame); // due at 0 when initialised
    for (size_t i = 1; i < tenth.frames.size(); ++i) {
        const int64_t gap = tenth.frames[i] - tenth.frames[i - 1];
        // With frames of 1/30 s, three frames add up to 0.1 s only within rounding, so a run falls
        // on the third frame or slips to the fourth.
        EXPECT_TRUE(gap == 3 || gap == 4) << "gap " << gap << " at run " << i;
        // The due time counts from when the previous run actually happened, not from when it was
        // due, so lateness carries forward and is not caught up.
        const float due = tenth.times[i - 1] + 0.1f;
        EXPECT_GE(tenth.times[i], due);
        const size_t frameIndex = static_cast<size_t>(tenth.frames[i] - firstFrame);
        // Run 0 was on frame index 0, so a later run must have a higher index. This also keeps the
        // unsigned subtraction below from wrapping around.
        ASSERT_GT(frameIndex, 0u);
        // The frame before this run was still short of the due time, which proves the run came on
        // the earliest frame possible.
        EXPECT_LT(frameTimes[frameIndex - 1], due) << "ran late at run " << i;
    }
}

TEST(GameManagerLoop, DisabledControllerRunsOnTheFirstFrameAfterItIsEnabledAgain) {
    ProbeController probe(1.0f);
    HostFixture f;
    f.BuildNow();
    f.host->controllers[0] = &probe;
    f.harness.Step();
    ASSERT_EQ(probe.frames.size(), 1u);

    f.host->SetControllerEnabled(0, false);
    EXPECT_FALSE(f.host->GetControllerEnabled(0));
    // More than two full intervals pass, so a loop that ignored the switch would have run the
    // probe again.
    f.harness.StepSeconds(2.5);
    EXPECT_EQ(probe.frames.size(), 1u);
    // The due time stays at one second after the first run and is therefore already past when the
    // controller comes back on.
    EXPECT_FLOAT_EQ(probe.nextUpdateTime, probe.times[0] + 1.0f); // left alone while disabled

    f.host->SetControllerEnabled(0, true);
    f.harness.Step();
    ASSERT_EQ(probe.frames.size(), 2u);
    // The next due time is counted from the run after re-enabling. The intervals missed while
    // disabled are dropped, not replayed in a burst.
    EXPECT_FLOAT_EQ(probe.nextUpdateTime, engine::Time::UnscaledTime() + 1.0f);
    f.harness.StepSeconds(0.9);
    EXPECT_EQ(probe.frames.size(), 2u);
}

TEST(GameManagerLoop, StoppedSimulationRunsNoControllerButStillSyncsTutorialObjects) {
    ProbeController probe;
    HostFixture f;
    engine::GameObject* tutorialSign = engine::GameObject::Create("TutorialSign");
    engine::GameObject* regularSign = engine::GameObject::Create("RegularSign");
    // Both signs start active, so each direction of the tutorial switch below shows as a visible
    // change on one of them.
    f.host->activeObjectsDuringTutorial = {tutorialSign};
    f.host->disabledObjectsDuringTutorial = {regularSign};
    f.BuildNow();
    f.host->controllers[0] = &probe;
    f.host->IsSimulationRunning = false;
    // Time scale 0 would not stop the loop; the flag does.
    engine::Time::SetTimeScale(0.0f);

    // The fixture's saved game has the tutorial passed, so the first sync hides the tutorial sign
    // and leaves the regular one.
    f.harness.Step();
    EXPECT_FALSE(tutorialSign->ActiveSelf());
    EXPECT_TRUE(regularSign->ActiveSelf());

    // The host has to notice the changed flag on its own during the next frames, although the
    // simulation is stopped.
    f.world->currentGameData->TutorialPassed = false;
    f.harness.Step(5);
    EXPECT_TRUE(probe.frames.empty());
    EXPECT_TRUE(tutorialSign->ActiveSelf());
    EXPECT_FALSE(regularSign->ActiveSelf());

    // Applied on a change of state only: a manual switch stays until the next change.
    regularSign->SetActive(true);
    f.harness.Step();
    EXPECT_TRUE(regularSign->ActiveSelf());

    // The time scale is still 0, so the single run on the next frame shows that the flag alone was
    // holding the controllers back.
    f.host->IsSimulationRunning = true;
    f.harness.Step();
    EXPECT_EQ(probe.frames.size(), 1u);
}

TEST(GameManagerSpawn, InitialAreaBuildsAfterTheDelayAndTheTimeoutEndsSilently) {
    LogCapture log;
    HostFixture f;
    // Time passes before the area arrives so that the delay measured below can only be counted
    // from the event, not from the host's start.
    f.harness.StepSeconds(3.0);
    // Calls the handler directly, standing in for the streamer's event, since this scene has no
    // streamer.
    f.host->HandleInitialAreaFullyLoaded();
    const double loadedAt = engine::Time::RealtimeSinceStartup();
    ASSERT_TRUE(f.harness.StepUntil([&] { return f.host->allControllersInitialized; }, 60));
    // 0.25 s is 7.5 frames of 1/30 s, so the build lands on the eighth, about 0.017 s late. The
    // tolerance allows one whole frame.
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup() - loadedAt, 0.25, 1.0 / 30.0 + 1e-6);
    EXPECT_EQ(f.host->GetControllerCount(), GameManager::ControllerCount);

    // Runs well past the 20 s default timeout, which must stay silent once the area has loaded.
    f.harness.StepSeconds(30.0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // The ground paint pool warns of its own (no camera, no maps here); nothing else does.
    EXPECT_EQ(log.Count(LogLevel::Warning), log.Count(LogLevel::Warning, "[MUD] "));
}

TEST(GameManagerSpawn, StreamerAreaEventBuildsTheControllersOnce) {
    LogCapture log;
    engine::test::EngineHarness harness;
    game::RegisterGameTypes();
    GameWorld* world = GameWorld::GetOrMake();
    world->currentGameData = std::make_shared<game::GameData>();
    world->gameConfig = std::make_shared<game::GameConfig>();
    // Two chunks in one row, starting at chunk 0, which is A at the origin. The lists below are
    // matched by index: A comes with A_Dirt, and B, 100 units along x, with B_Trees.
    world->gameConfig->chunkStreamingChunksPerRow = 2;
    world->gameConfig->chunkStreamingInitialChunkIndex = 0;
    for (const char* name : {"A", "A_Dirt", "B", "B_Trees"}) harness.DefineScene(name, [](engine::Scene) {});
    GameManager* host = nullptr;
    game::ChunkStreamingSystem* streamer = nullptr;
    harness.DefineScene("World", [&](engine::Scene) {
        streamer = engine::GameObject::Create("Streamer")->AddComponent<game::ChunkStreamingSystem>();
        streamer->chunkSceneNames = {"A", "B"};
        streamer->dirtSceneNames = {"A_Dirt", ""};
        streamer->treeSceneNames = {"", "B_Trees"};
        streamer->chunkCenters = {{0, 0, 0}, {100, 0, 0}};
        host = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // With the streamer wired in, the host receives the area event by itself; the test does
        // not call the handler.
        host->chunkStreamingSystem = streamer;
        host->carSpawner = engine::GameObject::Create("CarSpawner")->AddComponent<game::CarSpawner>();
        engine::GameObject::Create("Take")->AddComponent<game::TakeOrderZoneView>()->ZoneId = "Base_Zone1";
        engine::GameObject::Create("TurnIn")->AddComponent<game::TurnInOrderZoneView>()->ZoneId = "Delivery_Zone1";
    });
    harness.DefineScene("LadaNiva", [](engine::Scene) {
        engine::GameObject::Create("LadaNiva")->AddComponent<game::CarView>();
    });
    harness.LoadScene("World");
    // A negative time means the event has not fired, which the assertion further down checks
    // before using the value.
    double areaAt = -1.0;
    streamer->OnInitialAreaFullyLoaded.Subscribe([&] { areaAt = engine::Time::RealtimeSinceStartup(); });
    harness.Step();
    EXPECT_EQ(world->CurrentGameManager.Get(), host);
    ASSERT_TRUE(harness.StepUntil([&] { return host->allControllersInitialized; }, 600));
    ASSERT_GE(areaAt, 0.0);
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup() - areaAt, 0.25, 0.1);
    // The one listener left is the lambda subscribed above, so the host has removed its own.
    EXPECT_EQ(streamer->OnInitialAreaFullyLoaded.Count(), 1u); // the host no longer listens
    harness.StepSeconds(25.0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(GameManagerSpawn, TimeoutWithoutTheFlagKeepsWaitingAndRepeatsTheError) {
    LogCapture log;
    HostFixture f;
    const std::string error = "[GameManager] Initial chunk area did not finish loading within timeout";
    // The two waits straddle the default timeout: at 19.9 s there is no error yet, at 20.1 s there
    // is exactly one.
    f.harness.StepSeconds(19.9);
    EXPECT_EQ(log.Count(LogLevel::Error, error), 0u);
    f.harness.StepSeconds(0.2);
    EXPECT_EQ(log.Count(LogLevel::Error, error), 1u);
    // While the area stays away, each further 10 s adds one more error, giving two by about 30 s
    // and three by about 40 s.
    f.harness.StepSeconds(10.0);
    EXPECT_EQ(log.Count(LogLevel::Error, error), 2u);
    // Real time without frames counts too.
    f.harness.AdvanceRealtime(10.0);
    f.harness.Step();
    EXPECT_EQ(log.Count(LogLevel::Error, error), 3u);
    EXPECT_FALSE(f.host->allControllersInitialized);
    // The count stays 0 until the full build, even though the ground paint pool is already up by
    // then.
    EXPECT_EQ(f.host->GetControllerCount(), 0);

    // The area finally arrives: the build follows and the errors stop.
    f.host->HandleInitialAreaFullyLoaded();
    // One second easily covers the 0.25 s delay between the area's arrival and the build.
    f.harness.StepSeconds(1.0);
    EXPECT_TRUE(f.host->allControllersInitialized);
    f.harness.StepSeconds(30.0);
    EXPECT_EQ(log.Count(LogLevel::Error, error), 3u);
}

TEST(GameManagerSpawn, TimeoutWithTheFlagWarnsAndBuilds) {
    LogCapture log;
    HostFixture f([](game::GameConfig& config) {
        config.InitialChunkTimeout = 5.0f;
        config.AllowSpawnOnInitialChunkTimeout = true;
        config.DelayAfterChunkLoadedBeforeSpawn = 0.5f;
    });
    // At 5.1 s the 5 s timeout has just fired, but the 0.5 s delay runs until 5.5 s. The warning
    // is therefore out while nothing is built; the next wait reaches 5.6 s, past the delay.
    f.harness.StepSeconds(5.1);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "[GameManager] Initial area did not load in time; spawning anyway "
                        "(AllowSpawnOnInitialChunkTimeout)."),
              1u);
    EXPECT_FALSE(f.host->allControllersInitialized);
    f.harness.StepSeconds(0.5);
    EXPECT_TRUE(f.host->allControllersInitialized);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(GameManagerSpawn, TimeoutAndAreaEventTogetherBuildOneSet) {
    LogCapture log;
    HostFixture f([](game::GameConfig& config) {
        config.InitialChunkTimeout = 1.0f;
        config.AllowSpawnOnInitialChunkTimeout = true;
    });
    // The area comes in just before the timeout; both would start a build
    // during the 0.25 s delay.
    f.harness.StepSeconds(0.9);
    // The area arrives at about 0.9 s and its delay would end near 1.15 s, so the 1 s timeout
    // falls inside it. The repeated call adds a third possible trigger.
    f.host->HandleInitialAreaFullyLoaded();
    f.host->HandleInitialAreaFullyLoaded();
    ASSERT_TRUE(f.harness.StepUntil([&] { return f.host->allControllersInitialized; }, 30));
    BaseController* platform = f.host->controllers[1];
    ASSERT_NE(platform, nullptr);
    // Comparing pointers alone could miss a rebuild that reuses the same address. A freshly built
    // controller in this slot reads as enabled, so the off switch serves as a second mark.
    f.host->SetControllerEnabled(1, false);

    f.harness.StepSeconds(2.0);
    EXPECT_EQ(f.host->controllers[1], platform);
    EXPECT_FALSE(f.host->GetControllerEnabled(1)) << "a second set was built";
    // The ground paint pool warns of its own (no camera, no maps here); nothing else does.
    EXPECT_EQ(log.Count(LogLevel::Warning), log.Count(LogLevel::Warning, "[MUD] "));
}

TEST(GameManagerSpawn, EntersTheWorldOnceTheCarsAreSpawned) {
    HostFixture f;
    // The car's scene takes a while: the host waits for it behind the loading screen.
    engine::SceneManager::SetLoadCost("LadaNiva", 20);
    f.world->LoadingManager = engine::GameObject::Create("Loading")->AddComponent<game::LoadingManager>();
    f.host->HandleInitialAreaFullyLoaded();
    // The build does not wait for the car: the controllers are ready while the car's scene is
    // still loading.
    ASSERT_TRUE(f.harness.StepUntil([&] { return f.host->allControllersInitialized; }, 30));
    f.harness.Step(10);
    // The load cost outlasts these ten frames, so neither the spawn flag nor the saved progress
    // may have changed yet.
    EXPECT_FALSE(f.world->IsInitialCarSpawnComplete);
    EXPECT_FALSE(f.world->currentGameData->HasEnteredGameLevelOnce);
    EXPECT_FALSE(f.SaveExists());

    ASSERT_TRUE(f.harness.StepUntil([&] { return f.world->IsInitialCarSpawnComplete; }, 40));
    ASSERT_TRUE(f.world->currentCarView);
    EXPECT_TRUE(f.world->currentCarView->isPlayerInside);
    // The spawn being complete is not yet entry into the world: the state stays at Loading for two
    // more frames and changes on the third, together with the save.
    f.harness.Step(2);
    EXPECT_FALSE(f.world->currentGameData->HasEnteredGameLevelOnce);
    EXPECT_EQ(f.world->currentGameState, game::eGameState::Loading);
    f.harness.Step();
    EXPECT_EQ(f.world->currentGameState, game::eGameState::Outdoors);
    EXPECT_TRUE(f.world->currentGameData->HasEnteredGameLevelOnce);
    EXPECT_TRUE(f.SaveExists());
}

TEST(GameManagerSpawn, LeavingTheWorldDisposesInArrayOrderThenSaves) {
    std::vector<std::string> journal;
    // The probes go into slots 0, 3 and 9, and their names in the journal show whether the array
    // order is kept across the slots between them.
    ProbeController first(0.0f, &journal, "Map"), middle(0.0f, &journal, "Car"), last(0.0f, &journal, "Ambient");
    HostFixture f;
    f.BuildNow();
    f.host->controllers[0] = &first;
    f.host->controllers[3] = &middle;
    f.host->controllers[9] = &last;
    // Starts as true so that the check below also fails if the last probe is never disposed.
    bool savedBeforeLastDispose = true;
    last.onDispose = [&] { savedBeforeLastDispose = f.SaveExists(); };
    // Gives the world something to clear, since an already empty list would prove nothing.
    f.world->environmentCranePoints.resize(2);

    engine::Object::Destroy(&f.host->GetGameObject());
    f.harness.Step(); // the frame runs on; the object goes at its end
    // Destroying the host takes effect at the end of the frame, so each probe still executes once
    // before the first disposal.
    EXPECT_EQ(journal, (std::vector<std::string>{"Map.Execute", "Car.Execute", "Ambient.Execute", "Map.Dispose",
                                                 "Car.Dispose", "Ambient.Dispose"}));
    EXPECT_FALSE(savedBeforeLastDispose);
    EXPECT_TRUE(f.world->environmentCranePoints.empty());
    EXPECT_TRUE(f.SaveExists());
}

TEST(GameManager, DebugAccessorsCoverTheTenSlots) {
    HostFixture f;
    EXPECT_EQ(f.host->GetControllerCount(), 0);
    EXPECT_EQ(f.host->GetControllerName(0), "");
    // Builds without raising the initialised flag, because this test only reads the slots and
    // never steps a frame afterwards.
    f.host->BuildControllers();
    const char* names[] = {"Map", "Platform", "Camera", "Car", "Orders", "UI", "Raycast", "GroundPaintPool", "Music", "Ambient"};
    ASSERT_EQ(f.host->GetControllerCount(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(f.host->GetControllerName(i), names[i]);
    // The controllers at their intervals.
    // The ground paint pool, up since the host started (before the chunks),
    // has its interval from its configuration; the look ray takes its own
    // when initialised.
    const float pool = f.world->gameConfig->groundPaintPool.distanceCheckInterval;
    const float intervals[] = {0.05f, 0, 0, 0, 0.1f, 0, 0, pool, 1.0f, 0.5f};
    for (int i = 0; i < 10; ++i) {
        BaseController* controller = f.host->controllers[static_cast<size_t>(i)];
        if (intervals[i] < 0) {
            EXPECT_EQ(controller, nullptr) << names[i];
        } else {
            ASSERT_NE(controller, nullptr) << names[i];
            EXPECT_EQ(controller->UpdateInterval, intervals[i]) << names[i];
        }
    }
    EXPECT_EQ(f.host->GetControllerName(-1), "");
    EXPECT_EQ(f.host->GetControllerName(10), "");
    // Indexes outside read as off and ignore the switch.
    f.host->SetControllerEnabled(10, true);
    EXPECT_FALSE(f.host->GetControllerEnabled(10));
    EXPECT_FALSE(f.host->GetControllerEnabled(-1));
    EXPECT_TRUE(f.host->GetControllerEnabled(1));
}

TEST(GameManager, QualityEffectFollowsTheCameraAtQualityTwoAndThree) {
    engine::test::EngineHarness harness;
    game::RegisterGameTypes();
    GameWorld* world = GameWorld::GetOrMake();
    world->currentGameData = std::make_shared<game::GameData>();
    world->currentGameData->QualityGraphics = 1;
    GameManager* host = nullptr;
    engine::ParticleSystem* effect = nullptr;
    engine::Camera* followCamera = nullptr;
    harness.DefineScene("World", [&](engine::Scene) {
        engine::GameObject* rig = engine::GameObject::Create("Follow camera");
        followCamera = rig->AddComponent<engine::Camera>();
        auto* view = rig->AddComponent<game::FrostkarrCameraView>();
        view->camera = followCamera;
        engine::GameObject* particles = engine::GameObject::Create("Snowfall");
        // An offset from the origin makes the later check meaningful: a local position of zero can
        // only come from the host moving the effect onto the camera.
        particles->GetTransform().SetPosition({5, 5, 5});
        effect = particles->AddComponent<engine::ParticleSystem>();
        particles->AddComponent<engine::ParticleSystemRenderer>();
        host = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        host->frostkarrCameraView = view;
        host->graphicsQualityParticleSystem = effect;
    });
    harness.LoadScene("World");
    harness.Step();
    EXPECT_EQ(world->currentCameraTransform.Get(), &followCamera->GetTransform());
    auto* renderer = effect->GetComponent<engine::ParticleSystemRenderer>();
    // Saved quality 1: stopped, cleared, hidden.
    EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(effect->ParticleCount(), 0);
    EXPECT_FALSE(renderer->IsEnabled());

    // The host reacts to the world's notification alone; nothing here calls it directly.
    world->OnQualityChanged(3);
    harness.Step(10);
    EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(effect->emission.enabled);
    EXPECT_TRUE(renderer->IsEnabled());
    EXPECT_EQ(effect->GetTransform().Parent(), &followCamera->GetTransform());
    EXPECT_EQ(effect->GetTransform().LocalPosition(), engine::Vector3());

    // Another camera becomes the gameplay camera: the effect moves there at the frame's end.
    engine::GameObject* other = engine::GameObject::Create("Other camera");
    other->GetTransform().SetPosition({0, 50, 0});
    // The view's camera is swapped without telling the host, which has to pick up the new one
    // during the next frame.
    host->frostkarrCameraView->camera = other->AddComponent<engine::Camera>();
    harness.Step();
    EXPECT_EQ(effect->GetTransform().Parent(), &other->GetTransform());
    EXPECT_EQ(effect->GetTransform().Position(), engine::Vector3(0, 50, 0));

    // Live particles are needed so that a count of zero shows the effect was cleared and not
    // merely stopped. No frame runs between the change and the checks, so it must apply at once.
    effect->Emit(5);
    world->OnQualityChanged(1);
    EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
    EXPECT_EQ(effect->ParticleCount(), 0);
    EXPECT_FALSE(effect->emission.enabled);
}

TEST(GameManager, QualityResolvesToTheSavedLevelOrTwo) {
    HostFixture f;
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 2}, {4, 2}, {-1, 2}};
    for (auto [saved, resolved] : cases) {
        f.world->currentGameData->QualityGraphics = saved;
        EXPECT_EQ(f.host->ResolveCurrentQualityGraphics(), resolved) << "saved " << saved;
    }
    // Without a saved game there is no level to read, and the answer is the same 2 as for a value
    // outside 1 to 3.
    f.world->currentGameData.reset();
    EXPECT_EQ(f.host->ResolveCurrentQualityGraphics(), 2);
}

TEST(GameManager, TutorialSinkAssistRampsWithHorizontalDistance) {
    HostFixture f;
    engine::GameObject* point = engine::GameObject::Create("SinkPoint");
    point->GetTransform().SetPosition({100.0f, 5.0f, 0.0f});
    // The ramp by distance applies only while the tutorial is still unfinished.
    f.world->currentGameData->TutorialPassed = false;
    f.host->tutorialSinkPoint = &point->GetTransform();

    struct Case {
        engine::Vector3 car;
        float sink;
        float multiplier;
        float extra;
    };
    // The multiplier falls linearly from 1 at 12 m to 0 at 70 m. The car at x 141 is 41 m from the
    // point at x 100, which gives 1 - (41 - 12) / (70 - 12) = 0.5. The extra sinking is a separate
    // effect with a smaller radius, and it stops once the car is nearly fully sunk.
    const Case cases[] = {
        {{100, 40, 0}, 0.0f, 1.0f, 0.45f},   // height does not count
        {{100, 0, 5}, 0.9995f, 1.0f, 0.0f},  // fully sunk: no extra
        {{112, 0, 0}, 0.0f, 1.0f, 0.0f},     // near distance, outside the force radius
        {{141, 0, 0}, 0.0f, 0.5f, 0.0f},     // half way between 12 m and 70 m
        {{100, 0, -70}, 0.0f, 0.0f, 0.0f},   // far distance
        {{300, 0, 0}, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const auto assist = f.host->GetTutorialSinkAssist(c.car, c.sink);
        EXPECT_NEAR(assist.sinkPerMeterMultiplier, c.multiplier, 1e-5f) << c.car.x << "," << c.car.z;
        EXPECT_NEAR(assist.extraSinkPerSecond, c.extra, 1e-6f) << c.car.x << "," << c.car.z;
    }

    // With the tutorial running but no point set, the multiplier is 0, the same as for a car that
    // is far away.
    f.host->tutorialSinkPoint = nullptr;
    EXPECT_EQ(f.host->GetTutorialSinkAssist({100, 0, 0}, 0.0f).sinkPerMeterMultiplier, 0.0f);
    f.world->currentGameData->TutorialPassed = true;
    // The point is still null here, so a passed tutorial gives the neutral result, multiplier 1
    // and no extra, whether or not a point exists.
    const auto played = f.host->GetTutorialSinkAssist({100, 0, 0}, 0.0f);
    EXPECT_EQ(played.sinkPerMeterMultiplier, 1.0f);
    EXPECT_EQ(played.extraSinkPerSecond, 0.0f);
}
