/*
 * Runs a chunk streamer frame by frame on a headless engine and checks what it loads, unloads,
 * freezes and reports. TestWorld builds a grid of empty scenes with a shared configuration. A test
 * adjusts the lists, settings and faults, calls Init, then steps the harness and reads the
 * streamer's state. Settings that Init reads must be changed before it, and event handlers are
 * subscribed before it so that early events are not missed. Scene counts are taken from the scene
 * manager, independently of what the streamer believes. The closing tests cross a whole grid, one
 * with the authored configuration and one under random faults.
 */
#include "game/world/ChunkStreamingSystem.h"

#include "engine/asset/Assets.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/vehicles/CarView.h"
#include "game/world/LoadingStatusKeys.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Rigidbody;
using engine::Scene;
using engine::SceneLoadFault;
using engine::SceneManager;
using engine::Vector3;
using game::ChunkState;
using game::ChunkStreamingSystem;
using game::GameConfig;
using game::GameData;
using game::GameWorld;
using Indices = std::vector<int32_t>;

namespace {

// With 4 chunks a row, chunk 5 is row 1, column 1 and so has its centre at (100, 0, 100). The
// positions and speeds in the tests are chosen against this spacing.
constexpr float Spacing = 100.0f;

// Appending avoids a false -Wrestrict of GCC 12 on "literal" + std::string.
std::string Name(int index, const char* suffix = "") {
    std::string name = "C";
    name += std::to_string(index);
    name += suffix;
    return name;
}

// Loaded scenes of that name.
int Copies(const std::string& name) {
    // Counts instead of looking a scene up by name, because a lookup could not tell one copy from
    // two. A scene still loading or waiting for activation counts as none.
    int copies = 0;
    for (int i = 0; i < SceneManager::SceneCount(); ++i) {
        Scene scene = SceneManager::GetSceneAt(i);
        if (scene.IsLoaded() && scene.Name() == name) ++copies;
    }
    return copies;
}

// A headless world state, configuration and streamer over a grid of empty
// chunk scenes "C<i>" with layers "C<i>_Dirt", "C<i>_Trees" and "C<i>_Env";
// centres 100 m apart, rows along +Z.
class TestWorld {
public:
    // The streamer is left uninitialised on purpose, so that a test can still change lists and
    // settings before Init. The start index is set to 0 here, and tests that need another
    // overwrite it.
    explicit TestWorld(int count, int perRow, double frameDelta = 0.05) : harness(frameDelta) {
        game::RegisterGameTypes();
        world = GameWorld::GetOrMake();
        config = std::make_shared<GameConfig>();
        // The world and the test hold the same configuration object, so a value changed through
        // config later on reaches the streamer without being assigned again.
        world->gameConfig = config;
        data = std::make_shared<GameData>();
        world->currentGameData = data;
        config->chunkStreamingChunksPerRow = perRow;
        config->chunkStreamingInitialChunkIndex = 0;
        streamer = GameObject::Create("Streamer")->AddComponent<ChunkStreamingSystem>();
        for (int i = 0; i < count; ++i) {
            // The lists run parallel: entry i of each belongs to chunk i. Tests for missing layers
            // shorten or clear single lists afterwards.
            streamer->chunkSceneNames.push_back(Name(i));
            streamer->dirtSceneNames.push_back(Name(i, "_Dirt"));
            streamer->treeSceneNames.push_back(Name(i, "_Trees"));
            streamer->environmentSceneNames.push_back(Name(i, "_Env"));
            // The row width divides here, so it must not be 0. The test of a width below one
            // builds the world with 1 and lowers the configured value afterwards.
            const float x = static_cast<float>(i % perRow) * Spacing;
            const float z = static_cast<float>(i / perRow) * Spacing;
            streamer->chunkCenters.push_back({x, 0.0f, z});
            for (const std::string& scene : {Name(i), Name(i, "_Dirt"), Name(i, "_Trees"), Name(i, "_Env")})
                harness.DefineScene(scene, [](Scene) {});
        }
    }

    // Layers one frame apart without timed waits.
    void Fast() {
        // Left alone, each layer waits 4 frames and 0.15 s, and a finished chunk a further 0.1 s.
        // Tests that measure those waits do not call this.
        config->chunkStreamingFramesBetweenLayers = 1;
        config->chunkStreamingDelayBetweenLayersSeconds = 0.0f;
        config->chunkStreamingFramesBeforeTreeActivation = 1;
        config->chunkStreamingDelayBeforeTreeActivationSeconds = 0.0f;
        config->DelayAfterChunkLoaded = 0.0f;
    }

    Vector3 Center(int index) const { return streamer->chunkCenters[static_cast<size_t>(index)]; }

    engine::Transform& Camera(Vector3 position) {
        // The first call creates the camera and registers it with the world; later calls only move
        // it. A test that never calls this runs the streamer without a camera.
        if (!camera) {
            camera = &GameObject::Create("Camera")->GetTransform();
            world->currentCameraTransform = camera;
        }
        camera->SetPosition(position);
        return *camera;
    }

    // Fast layers, a camera at the origin, Init, and frames until the start
    // area is in.
    bool LoadStartArea() {
        Fast();
        // A camera the test has already placed is kept. The origin is the centre of chunk 0, which
        // is also the default start chunk, so the two agree.
        if (!camera) Camera({});
        streamer->Init();
        return StepUntilAreaLoaded();
    }
    // Wants nothing any more: the next frame starts unloading.
    void WantNothing(bool nothing = true) {
        // The flag takes effect when the target mask is worked out again. Doing that by hand makes
        // the change count from the very next frame instead of from the streamer's own next
        // update.
        streamer->debugDisableChunks = nothing;
        streamer->UpdateTargetMask();
    }
    void ExpectCopiesOfChunk(int index, int copies) {
        for (const char* suffix : {"", "_Dirt", "_Trees", "_Env"})
            EXPECT_EQ(Copies(Name(index, suffix)), copies) << Name(index, suffix);
    }
    // Wanted again, chunk 0 comes back with one copy of each of its scenes.
    void ExpectLoadedWholeAgain() {
        // A fatal assertion in a helper returns only from the helper. The calling test carries on
        // after a failure here.
        WantNothing(false);
        ASSERT_TRUE(StepUntilFullyLoaded(0, 200));
        ExpectCopiesOfChunk(0, 1);
    }

    bool StepUntilAreaLoaded(int maxFrames = 2000) {
        return harness.StepUntil([&] { return streamer->HasInitialAreaFullyLoadedFired(); }, maxFrames);
    }
    bool StepUntilFullyLoaded(int index, int maxFrames = 2000) {
        return harness.StepUntil([&] { return streamer->IsChunkFullyLoaded(index); }, maxFrames);
    }
    // The margin of a millionth of a second absorbs rounding in the summed frame times, so a clock
    // that stops a hair short of the target does not cost an extra frame. There is no frame limit,
    // so the clock has to advance.
    void StepUntilTime(double unscaledTime) {
        while (engine::Time::UnscaledTimeAsDouble() < unscaledTime - 1e-6) harness.Step();
    }

    // Declared first, so it is built before the other members and destroyed after them. The world,
    // streamer and camera below are plain pointers that this class does not delete.
    engine::test::EngineHarness harness;
    GameWorld* world = nullptr;
    std::shared_ptr<GameConfig> config;
    std::shared_ptr<GameData> data;
    ChunkStreamingSystem* streamer = nullptr;
    engine::Transform* camera = nullptr;
};

// Gravity is off, so a body that has been released stays where it was put instead of falling
// through the empty scenes. That leaves the kinematic flag as the sign of being frozen.
Rigidbody* MakeBody(const std::string& name, Vector3 position, bool kinematic = false) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition(position);
    auto* body = object->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetKinematic(kinematic);
    return body;
}

// Only the body and the view, with no car set-up. The streamer tests need no more than a position,
// a velocity and the kinematic flag.
game::CarView* MakeCar(Vector3 position) {
    Rigidbody* body = MakeBody("Car", position);
    return body->GetGameObject().AddComponent<game::CarView>();
}

} // namespace

// ---------------------------------------------------------------- the grid and the start

TEST(ChunkStreaming, TheStartChunkIsWhereTheSelectedCarWasLeftElseTheDefault) {
    struct Case {
        const char* what;
        bool config;
        bool outside;
        Vector3 lastPosition;
        int expectedStart;
        Indices expectedArea;
    };
    // The spot (110, 0, 95) is about 11 m from the centre of chunk 5 and belongs to it. The area
    // is the start chunk and its cross: 5 gives 1, 4, 6 and 9. Chunk 8 stands at the start of row
    // 2, so 7, the end of the row above, is not in its area. Without a configuration the streamer
    // must supply both the start index and the row width of 4 itself.
    const Case cases[] = {
        {"the record's default", true, false, {}, 33, {29, 32, 33, 34}},
        {"no configuration record", false, false, {}, 8, {4, 8, 9, 12}},
        {"left outside in chunk 5", true, true, {110, 0, 95}, 5, {1, 4, 5, 6, 9}},
        {"left outside near the origin", true, true, {0.05f, 0, 0.05f}, 33, {29, 32, 33, 34}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld t(36, 4);
        t.config->chunkStreamingInitialChunkIndex = 33;
        game::CarConfig car;
        car.CarID = game::ECarID::GAZ66;
        t.config->cars = {car};
        game::VehicleData record;
        record.vehicleID = game::ECarID::GAZ66;
        record.isOutside = c.outside;
        record.lastPosition = c.lastPosition;
        t.data->Vehicles = {record};
        if (!c.config) t.world->gameConfig = nullptr;
        t.streamer->Init();
        EXPECT_EQ(t.streamer->InitialChunkIndex(), c.expectedStart);
        EXPECT_EQ(t.streamer->CurrentChunkIndex(), c.expectedStart);
        EXPECT_EQ(t.streamer->InitialAreaRequiredChunks(), c.expectedArea);
        // A position within 0.1 m of the origin is read as never recorded. For (0.05, 0, 0.05) the
        // squared length is 0.005, below 0.01, so the default start chunk's centre is expected
        // even though the car is marked as outside.
        const bool leftOut = c.outside && c.lastPosition.SqrMagnitude() > 0.01f;
        const Vector3 expectedPosition = leftOut ? c.lastPosition : t.Center(c.expectedStart);
        EXPECT_EQ(t.streamer->InitialLoadPosition(), expectedPosition);
        // The start area comes first, the start chunk at its head.
        ASSERT_FALSE(t.streamer->LoadQueue().empty());
        EXPECT_EQ(t.streamer->LoadQueue().front(), c.expectedStart);
    }
}

TEST(ChunkStreaming, AStartChunkOutsideTheGridWantsNothing) {
    TestWorld t(36, 4);
    t.config->chunkStreamingInitialChunkIndex = 99;
    t.streamer->Init();
    // The index is reported as configured, not clamped. The empty area and queue are what keep the
    // streamer idle.
    EXPECT_EQ(t.streamer->InitialChunkIndex(), 99);
    EXPECT_TRUE(t.streamer->InitialAreaRequiredChunks().empty());
    EXPECT_TRUE(t.streamer->LoadQueue().empty());
    t.harness.Step(30);
    EXPECT_FALSE(t.streamer->IsChunkStreamingBusy());
}

TEST(ChunkStreaming, UnusableAuthoredListsDisableTheStreamer) {
    struct Case {
        size_t scenes, centers;
        const char* error;
    };
    const Case cases[] = {
        {0, 4, "No chunk scenes assigned!"},
        {4, 0, "Chunk centers not assigned! Run 'Calculate Chunk Centers Automatically' in editor."},
        {4, 3, "Chunk centers count does not match chunk scenes count!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        TestWorld t(4, 2);
        // The world starts with four matching entries, and shrinking one list or the other
        // produces exactly one fault per case.
        t.streamer->chunkSceneNames.resize(c.scenes);
        t.streamer->chunkCenters.resize(c.centers);
        LogCapture capture;
        t.streamer->Init();
        EXPECT_TRUE(capture.Has(LogLevel::Error, c.error));
        EXPECT_FALSE(t.streamer->IsEnabled());
        EXPECT_FALSE(t.streamer->IsInitialized());
        EXPECT_FALSE(t.streamer->IsChunkStreamingBusy());
        bool called = false;
        t.streamer->EnsureChunkLoadedAtPosition({}, [&] { called = true; }, 1.0f);
        // No frame has run since the request, so the answer must come within the call and the 1 s
        // delay is not honoured. A caller that waits for its chunk would otherwise hang on a
        // streamer that cannot load anything.
        EXPECT_TRUE(called);
    }
}

TEST(ChunkStreaming, OutOfRangePreloadIndexesAreWarnedAboutAndIgnored) {
    TestWorld t(4, 2);
    // Index 1 is valid and must pass silently. With four chunks, 4 is the first index too high and
    // -1 the first too low, which accounts for exactly two warnings.
    t.config->chunkStreamingPreloadChunkIndexes = {1, 4, -1};
    LogCapture capture;
    t.streamer->Init();
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "Preload index 4 is out of range. Ignored."));
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "Preload index -1 is out of range. Ignored."));
}

TEST(ChunkStreaming, TheNeighbourRingFollowsTheQualitySetting) {
    TestWorld t(36, 4);
    t.data->QualityGraphics = 0;
    t.streamer->Init();
    // The setting is clamped to 1 to 3: 0 is read as 1 here, and 7 as 3 further down.
    EXPECT_EQ(t.streamer->CurrentQualityGraphics(), 1);
    EXPECT_EQ(t.streamer->NeighborIndices(33), (Indices{29, 32, 34}));
    t.world->OnQualityChanged(2);
    EXPECT_EQ(t.streamer->NeighborIndices(33), (Indices{28, 29, 30, 32, 34}));
    t.world->OnQualityChanged(7);
    EXPECT_EQ(t.streamer->CurrentQualityGraphics(), 3);
    EXPECT_EQ(t.streamer->NeighborIndices(33).size(), 11u);
    // A disabled streamer no longer listens.
    t.streamer->SetEnabled(false);
    // The event is still raised on the world, so a handler left subscribed would turn the quality
    // to 1 and shrink the ring.
    t.world->OnQualityChanged(1);
    EXPECT_EQ(t.streamer->CurrentQualityGraphics(), 3);
}

TEST(ChunkStreaming, AGridWidthBelowOneIsReadAsOneColumn) {
    TestWorld t(5, 1);
    t.config->chunkStreamingChunksPerRow = 0;
    t.streamer->Init();
    EXPECT_EQ(t.streamer->Grid().PerRow(), 1);
    EXPECT_EQ(t.streamer->NeighborIndices(0), (Indices{1}));
    EXPECT_EQ(t.streamer->InitialAreaRequiredChunks(), (Indices{0, 1}));
}

// ---------------------------------------------------------------- order and concurrency

TEST(ChunkStreaming, StartUpLoadsThreeAtOnceThenLoadsComeBeforeUnloadsOneAtATime) {
    TestWorld t(36, 4);
    t.Fast();
    t.config->chunkStreamingInitialChunkIndex = 33;
    // The limit of 1 does not hold while the start area loads, when three run side by side. It
    // takes over afterwards, as the second half of the test shows.
    t.config->chunkStreamingMaxConcurrentLoads = 1;
    t.Camera(t.Center(33));
    t.streamer->Init();
    // The start chunk leads and the rest of its cross follows in index order. With three slots,
    // chunk 34 is the one left waiting after the first frame.
    EXPECT_EQ(t.streamer->LoadQueue(), (std::deque<int>{33, 29, 32, 34}));
    t.harness.Step();
    EXPECT_EQ(t.streamer->ActiveLoadCount(), 3);
    EXPECT_EQ(t.streamer->GetChunkState(33), ChunkState::Loading);
    EXPECT_EQ(t.streamer->GetChunkState(29), ChunkState::Loading);
    EXPECT_EQ(t.streamer->GetChunkState(32), ChunkState::Loading);
    EXPECT_EQ(t.streamer->GetChunkState(34), ChunkState::Unloaded);
    ASSERT_TRUE(t.StepUntilAreaLoaded());

    // Moving two rows up: the new ring loads first, one chunk at a time, and
    // only then do the chunks left behind unload.
    t.StepUntilTime(engine::Time::UnscaledTimeAsDouble() + 3.5);
    // Chunk 25 is row 6, column 1, so its ring covers rows 5 to 7 and columns 0 to 2. The pause
    // before this move lets the camera be followed outside the start area.
    t.Camera(t.Center(25));
    std::vector<int64_t> loadStarts, unloadStarts;
    std::vector<ChunkState> seen(36, ChunkState::Unloaded);
    for (int i = 0; i < 36; ++i) seen[static_cast<size_t>(i)] = t.streamer->GetChunkState(i);
    int mostAtOnce = 0;
    for (int frame = 0; frame < 600; ++frame) {
        t.harness.Step();
        mostAtOnce = std::max(mostAtOnce, t.streamer->ActiveLoadCount());
        for (int i = 0; i < 36; ++i) {
            // The streamer shows states, not transitions, so each chunk is compared with its own
            // state one frame earlier. A chunk that enters Loading counts once, however long it
            // stays there.
            const ChunkState state = t.streamer->GetChunkState(i);
            if (state != seen[static_cast<size_t>(i)] && state == ChunkState::Loading) loadStarts.push_back(frame);
            if (state != seen[static_cast<size_t>(i)] && state == ChunkState::Unloading) unloadStarts.push_back(frame);
            seen[static_cast<size_t>(i)] = state;
        }
    }
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_EQ(t.streamer->CurrentChunkIndex(), 25);
    EXPECT_EQ(loadStarts.size(), 8u); // 20, 21, 22, 24, 25, 26, 28, 30; 29 stays
    EXPECT_EQ(unloadStarts.size(), 3u); // 32, 33, 34
    ASSERT_FALSE(unloadStarts.empty());
    // The last load to start must come before the first unload. The unload frames were recorded in
    // ascending order, so the front one is the earliest, and the check above keeps front() from
    // being called on an empty list.
    EXPECT_LT(*std::max_element(loadStarts.begin(), loadStarts.end()), unloadStarts.front());
    for (int i : {32, 33, 34}) EXPECT_EQ(Copies(Name(i)), 0);
    EXPECT_FALSE(t.streamer->IsChunkStreamingBusy());
}

TEST(ChunkStreaming, ThePredictedChunkMovesToTheFrontOnlyFromPlaceOneOrLater) {
    TestWorld t(16, 4);
    t.Fast();
    t.config->chunkStreamingInitialChunkIndex = 5;
    t.Camera(t.Center(5));
    game::CarView* car = MakeCar(t.Center(5));
    t.world->currentCarView = car;
    t.streamer->Init();
    ASSERT_TRUE(t.StepUntilAreaLoaded());
    // The start area (1, 4, 5, 6, 9) is in; the diagonals 0, 2, 8 and 10 of
    // chunk 5 are the same distance away and queue in index order.
    struct Case {
        const char* what;
        Vector3 velocity;
        float lookAhead;
        std::deque<int> expected;
    };
    // Split over two axes this is about 0.495 m/s each, which makes a speed of 0.7 m/s. The first
    // case's 0.51 on each axis gives about 0.72 m/s and is just fast enough.
    const float slow = 0.7f / std::sqrt(2.0f);
    // The predicted place is position plus velocity times look-ahead. From (100, 100), 0.51 * 200
    // s leads to (202, 202), chunk 10. The slow case would reach (199, 199), also chunk 10, so
    // only its speed rules it out. -0.6 * 200 s leads to (-20, -20), chunk 0, and 0.8 * 125 s to
    // (200, 100), chunk 6.
    const Case cases[] = {
        {"towards chunk 10", {0.51f, 0, 0.51f}, 200.0f, {10, 0, 2, 8}},
        {"0.7 m/s is too slow to predict", {slow, 0, slow}, 200.0f, {0, 2, 8, 10}},
        {"chunk 0 is already first", {-0.6f, 0, -0.6f}, 200.0f, {0, 2, 8, 10}},
        {"chunk 6 is loaded, not queued", {0.8f, 0, 0}, 125.0f, {0, 2, 8, 10}},
        {"no look-ahead", {0.51f, 0, 0.51f}, 0.0f, {0, 2, 8, 10}},
    };
    Rigidbody* body = car->GetComponent<Rigidbody>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        body->SetVelocity(c.velocity);
        t.config->chunkStreamingPredictiveLoadSeconds = c.lookAhead;
        // The queue is built afresh on each call, so the order left by one case does not carry
        // into the next. No frame runs in between, so the car does not move and nothing leaves the
        // queue.
        t.streamer->UpdateTargetMask();
        EXPECT_EQ(t.streamer->LoadQueue(), c.expected);
    }
}

TEST(ChunkStreaming, TheCameraDrivesTheCurrentChunkOnlyAfterItsTrustWindows) {
    TestWorld t(16, 4);
    t.Fast();
    t.config->chunkStreamingInitialChunkIndex = 5;
    t.Camera(t.Center(5));
    double areaTime = -1.0;
    // The trust windows are counted from this event, so its time is taken inside the handler
    // rather than after the stepping loop has returned.
    t.streamer->OnInitialAreaFullyLoaded.Subscribe([&] { areaTime = engine::Time::UnscaledTimeAsDouble(); });
    t.streamer->Init();
    ASSERT_TRUE(t.StepUntilAreaLoaded());
    t.Camera(t.Center(15));
    // The checks bracket two limits. The camera starts to count between 0.9 and 1.9 s after the
    // area is in, and then only for chunks of the start area: 1, 4, 5, 6 and 9. Between 2.8 and
    // 3.3 s that restriction falls away, and chunk 15 is accepted.
    t.StepUntilTime(areaTime + 0.9);
    EXPECT_EQ(t.streamer->CurrentChunkIndex(), 5) << "the camera is not trusted yet";
    t.StepUntilTime(areaTime + 1.5);
    EXPECT_EQ(t.streamer->CurrentChunkIndex(), 5) << "chunk 15 is outside the start area";
    t.Camera(t.Center(6));
    t.StepUntilTime(areaTime + 1.9);
    EXPECT_EQ(t.streamer->CurrentChunkIndex(), 6) << "chunk 6 is inside the start area";
    t.Camera(t.Center(15));
    t.StepUntilTime(areaTime + 2.8);
    EXPECT_EQ(t.streamer->CurrentChunkIndex(), 6);
    t.StepUntilTime(areaTime + 3.3);
    EXPECT_EQ(t.streamer->CurrentChunkIndex(), 15);
}

TEST(ChunkStreaming, FarChunksBehindTheCameraAreDroppedAfterTheGraceTime) {
    TestWorld t(25, 5);
    // In a 5 by 5 grid chunk 12 is the very middle, and at quality 3 the ring of two cells covers
    // all 25 chunks. Whatever is missing from the target mask was therefore culled and not simply
    // out of range.
    t.Fast();
    t.data->QualityGraphics = 3;
    t.config->chunkStreamingInitialChunkIndex = 12;
    engine::Transform& camera = t.Camera(t.Center(12)); // facing +Z
    t.streamer->Init();
    const double initTime = engine::Time::UnscaledTimeAsDouble();
    ASSERT_TRUE(t.harness.StepUntil([&] { return t.streamer->IsInitialPhaseComplete(); }));
    // A guard for the test itself: if the start took 2 s or more, the first check could fall after
    // the 2.5 s grace time and would prove nothing.
    ASSERT_LT(engine::Time::UnscaledTimeAsDouble() - initTime, 2.0);

    // Chunk 2 is two rows behind (dot -1), chunk 10 two columns to the side
    // (dot 0), chunk 7 one row behind; all were last seen at Init.
    t.streamer->UpdateTargetMask();
    EXPECT_TRUE(t.streamer->IsChunkTargeted(2)) << "seen less than 2.5 s ago";
    // 0.1 s beyond the grace time counted from Init, when the chunks were last seen. The camera
    // has not turned since, so chunk 2 has been behind it all along.
    t.StepUntilTime(initTime + 2.6);
    t.streamer->UpdateTargetMask();
    EXPECT_FALSE(t.streamer->IsChunkTargeted(2));
    EXPECT_TRUE(t.streamer->IsChunkTargeted(10)) << "at 90 degrees is not behind";
    EXPECT_TRUE(t.streamer->IsChunkTargeted(7)) << "the inner ring is never culled";
    EXPECT_TRUE(t.streamer->IsChunkTargeted(22));

    // Seen again, then turned away from: kept for the grace time only.
    camera.SetRotation(engine::Quaternion::Euler(0, 180, 0));
    // The turned camera faces chunk 2, and this update is what records it as seen. Without the
    // call the turn back would leave the old time in place, and the chunk would stay dropped.
    t.streamer->UpdateTargetMask();
    EXPECT_TRUE(t.streamer->IsChunkTargeted(2));
    camera.SetRotation(engine::Quaternion::Euler(0, 0, 0));
    t.harness.StepSeconds(1.0);
    t.streamer->UpdateTargetMask();
    EXPECT_TRUE(t.streamer->IsChunkTargeted(2));

    // With the wider threshold, 90 degrees counts as behind.
    t.config->chunkStreamingUnloadOnlyWhenBehindCamera = false;
    // Again longer than the 2.5 s grace time, so the chunks now counted as behind have no recent
    // sighting to keep them. Chunk 22 is straight ahead and stays.
    t.harness.StepSeconds(2.6);
    t.streamer->UpdateTargetMask();
    EXPECT_FALSE(t.streamer->IsChunkTargeted(2));
    EXPECT_FALSE(t.streamer->IsChunkTargeted(10));
    EXPECT_TRUE(t.streamer->IsChunkTargeted(22));
}

// ---------------------------------------------------------------- the load pipeline

TEST(ChunkStreaming, AChunkLoadsItsLayersInTurnAndCountsOnlyAfterItsClosingDelay) {
    TestWorld t(1, 1);
    std::vector<std::string> keys, events;
    double chunkLoadedAt = 0.0;
    t.streamer->OnLoadingStatusChanged.Subscribe([&](std::string key) { keys.push_back(key); });
    t.streamer->OnChunkLoaded.Subscribe([&](int32_t index) {
        events.push_back(index == 0 ? "chunk 0" : "another chunk");
        // This event comes once the terrain is in, well before the chunk counts as fully loaded.
        // Measured from here, the layers take at least 4 * (0.2 + 0.15) + 0.1 = 1.5 s.
        chunkLoadedAt = engine::Time::RealtimeSinceStartup();
    });
    t.streamer->OnInitialChunkLoaded.Subscribe([&] { events.push_back("initial chunk"); });
    t.streamer->OnInitialAreaFullyLoaded.Subscribe([&] { events.push_back("initial area"); });
    t.Camera({});
    t.streamer->Init();
    // Init only fills the queue; the first load starts in the next frame. Code that polls for an
    // idle streamer directly after Init would therefore take it for finished.
    EXPECT_FALSE(t.streamer->IsChunkStreamingBusy());
    t.harness.Step();
    EXPECT_TRUE(t.streamer->IsChunkStreamingBusy());
    EXPECT_EQ(t.streamer->CurrentLoadingStatusKey(), game::LoadingStatusKeys::Terrain);
    ASSERT_TRUE(t.StepUntilFullyLoaded(0));
    // Four layer spacings of 4 frames and 0.15 s, and the 0.1 s closing delay.
    EXPECT_GE(engine::Time::RealtimeSinceStartup() - chunkLoadedAt, 4 * (4 * 0.05 + 0.15) + 0.1 - 1e-6);
    t.harness.Step(10);
    EXPECT_EQ(keys, (std::vector<std::string>{"loading_terrain", "loading_dirt", "loading_trees",
                                              "loading_environment", ""}));
    // The order is part of the contract: listeners hear of the chunk itself first, then of the
    // initial chunk, and last of the whole area, each once.
    EXPECT_EQ(events, (std::vector<std::string>{"chunk 0", "initial chunk", "initial area"}));
    EXPECT_FALSE(t.streamer->IsChunkStreamingBusy());
    t.ExpectCopiesOfChunk(0, 1);
}

TEST(ChunkStreaming, TheTreeLayerIsActivatedOnlyAfterItsDeferral) {
    TestWorld t(1, 1);
    t.harness.GetRuntime().Scenes().SetLoadCost(Name(0, "_Trees"), 3);
    t.streamer->Init();
    // A scene is valid as soon as its load has begun but loaded only after activation. The time
    // between the two is what the loop below counts.
    ASSERT_TRUE(t.harness.StepUntil([&] { return SceneManager::GetSceneByName(Name(0, "_Trees")).IsValid(); }));
    // Loaded to 90 % in 3 frames, then held 6 frames and 0.15 s (3 frames).
    int frames = 0;
    while (!SceneManager::GetSceneByName(Name(0, "_Trees")).IsLoaded() && frames < 100) {
        t.harness.Step();
        ++frames;
    }
    // At 0.05 s a frame the 0.15 s hold is 3 frames, so at least 12 are needed. Two more are
    // allowed for the hand-over between the steps.
    EXPECT_GE(frames, 3 + 6 + 3);
    EXPECT_LE(frames, 3 + 6 + 3 + 2);
}

TEST(ChunkStreaming, ATerrainThatCannotLoadFailsOnceForGoodAndAWaitForItEndsWithAWarning) {
    TestWorld t(3, 3);
    t.Fast();
    t.config->chunkStreamingInitialChunkIndex = 1;
    // Chunk 0 is a side neighbour of start chunk 1 and so belongs to the start area. Its failure
    // keeps that area from ever being complete, which is why the test waits for chunks 1 and 2
    // separately.
    SceneManager::SetLoadFault(Name(0), SceneLoadFault::FailToStart);
    LogCapture capture;
    t.streamer->Init();
    ASSERT_TRUE(t.StepUntilFullyLoaded(1));
    ASSERT_TRUE(t.StepUntilFullyLoaded(2));
    t.harness.Step(100);
    // The streamer's own message and the scene manager's are counted separately. After 100 more
    // frames each still stands at one, so the failed chunk was not queued again.
    EXPECT_EQ(capture.Count(LogLevel::Error, "Failed to load chunk: C0 — marking as permanently failed."), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, "\"C0\" failed to start loading"), 1u) << "never tried again";
    EXPECT_TRUE(t.streamer->IsPermanentlyFailed(0));
    EXPECT_EQ(t.streamer->GetChunkState(0), ChunkState::Unloaded);
    EXPECT_FALSE(t.streamer->HasInitialAreaFullyLoadedFired());

    // A loaded chunk answers after its delay and one frame.
    int answered = 0;
    t.streamer->EnsureChunkLoadedAtPosition(t.Center(1), [&] { ++answered; }, 0.2f);
    // The 0.2 s delay takes 4 frames of 0.05 s, and the answer needs one more. After four there
    // must be none, and after six exactly one.
    t.harness.Step(4);
    EXPECT_EQ(answered, 0);
    t.harness.Step(2);
    EXPECT_EQ(answered, 1);

    // One that never loads answers after 60 s, with a warning.
    const double asked = engine::Time::RealtimeSinceStartup();
    double answeredAt = 0.0;
    t.streamer->EnsureChunkLoadedAtPosition(
        t.Center(0), [&] { answeredAt = engine::Time::RealtimeSinceStartup(); }, 0.5f);
    // The request makes the asked-for chunk the current one within the call itself, before any
    // frame runs and although the chunk has already failed for good.
    EXPECT_EQ(t.streamer->CurrentChunkIndex(), 0);
    // Moves only the real-time clock, since 60 s would otherwise take 1200 frames. 59 s and the
    // five frames of 0.05 s make 59.25 s, still inside the wait.
    t.harness.AdvanceRealtime(59.0);
    t.harness.Step(5);
    EXPECT_EQ(answeredAt, 0.0);
    t.harness.AdvanceRealtime(1.0);
    ASSERT_TRUE(t.harness.StepUntil([&] { return answeredAt > 0.0; }, 100));
    // The caller's own delay of 0.5 s is added to the 60 s wait, also when the chunk never came.
    EXPECT_GE(answeredAt - asked, 60.5);
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "Chunk 0 (C0) did not load within 60s"));
}

TEST(ChunkStreaming, AStalledTerrainIsRecoveredAfterTheStuckTimeAndRetriedAfterTheCooldown) {
    TestWorld t(1, 1, 0.25);
    SceneManager::SetLoadFault(Name(0), SceneLoadFault::Stall);
    LogCapture capture;
    t.streamer->Init();
    t.harness.Step();
    const double started = engine::Time::RealtimeSinceStartup();
    ASSERT_TRUE(t.harness.StepUntil([&] { return capture.Count(LogLevel::Warning) > 0; }, 100));
    // Exact equality is possible because 0.25 has an exact binary form, so 40 frames sum to 10
    // with no rounding. A frame time such as 0.05 would need a tolerance.
    EXPECT_EQ(engine::Time::RealtimeSinceStartup() - started, 10.0);
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "Chunk 0 (C0) stuck in Loading for 10.0s — recovering."));
    EXPECT_EQ(t.streamer->GetChunkState(0), ChunkState::Unloaded);
    EXPECT_TRUE(t.streamer->IsRecovering(0));
    EXPECT_EQ(t.streamer->ActiveLoadCount(), 0);
    EXPECT_FALSE(t.streamer->IsPermanentlyFailed(0));
    // Seven frames are 1.75 s, still within the cooldown; four more make 2.75 s and lie beyond it.
    // A stalled chunk is tried again, unlike one that is marked as permanently failed.
    t.harness.Step(7);
    EXPECT_EQ(t.streamer->GetChunkState(0), ChunkState::Unloaded) << "skipped while recovering";
    t.harness.Step(4);
    EXPECT_FALSE(t.streamer->IsRecovering(0));
    EXPECT_EQ(t.streamer->GetChunkState(0), ChunkState::Loading);
    EXPECT_EQ(t.streamer->ActiveLoadCount(), 1);
}

TEST(ChunkStreaming, TimeOutsWarnWithTheConfiguredTimeAndAreCountedOnce) {
    TestWorld t(2, 2, 0.25);
    // Raised above the 20 s load time-out so that the time-out strikes first. With the stuck time
    // used in the test before, 10 s, the chunk would be recovered before its load could time out.
    t.config->chunkStreamingStuckStateTimeoutSeconds = 25.0f;
    SceneManager::SetLoadFault(Name(0), SceneLoadFault::Stall);
    for (const char* layer : {"_Dirt", "_Trees", "_Env"}) SceneManager::SetLoadFault(Name(1, layer), SceneLoadFault::Stall);
    LogCapture capture;
    t.streamer->Init();
    t.harness.StepSeconds(20.5);
    EXPECT_TRUE(capture.Has(LogLevel::Warning,
                            "Chunk 'C0' did not finish loading in 20s (add to Build Settings?). Marking failed."));
    EXPECT_TRUE(t.streamer->IsPermanentlyFailed(0));
    EXPECT_EQ(t.streamer->GetChunkState(0), ChunkState::Loading) << "left for the stuck check";
    // Chunk 0 gave its slot back when its load timed out, although its state still says Loading.
    // The slot and the state are released at different moments.
    EXPECT_EQ(t.streamer->ActiveLoadCount(), 1) << "chunk 1 is still in its layers";

    t.harness.StepSeconds(5.0);
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "Chunk 0 (C0) stuck in Loading for 25.0s — recovering."));
    EXPECT_EQ(t.streamer->GetChunkState(0), ChunkState::Unloaded);
    // A second decrement during recovery would show 0 here while chunk 1 is still loading, and the
    // streamer would then start more loads than its limit allows.
    EXPECT_EQ(t.streamer->ActiveLoadCount(), 1) << "the routine that gave up is not counted out twice";

    // Three layers stall for 20 s each, one after another, so the chunk needs more than 60 s. 400
    // frames of 0.25 s allow another 100 s.
    ASSERT_TRUE(t.StepUntilFullyLoaded(1, 400));
    EXPECT_TRUE(capture.Has(LogLevel::Warning,
                            "Dirt scene 'C1_Dirt' did not finish loading in 20s (add to Build Settings?)."));
    EXPECT_TRUE(capture.Has(LogLevel::Warning,
                            "Tree scene 'C1_Trees' did not finish loading in 20s (add to Build Settings?)."));
    EXPECT_TRUE(capture.Has(LogLevel::Warning,
                            "Environment scene 'C1_Env' did not finish loading in 20s (add to Build Settings?)."));
    EXPECT_TRUE(t.streamer->HasEnvironmentLoaded(1)) << "a timed-out environment counts as in place";
    EXPECT_EQ(t.streamer->ActiveLoadCount(), 0);
    t.harness.Step(100);
    EXPECT_EQ(t.streamer->GetChunkState(0), ChunkState::Unloaded) << "failed for good";
}

TEST(ChunkStreaming, AnEnvironmentLayerThatCannotLoadDoesNotHoldBackTheStartArea) {
    TestWorld t(1, 1);
    // A terrain that fails to start marks its chunk as failed, but a failed environment layer is
    // treated as in place. Otherwise the start area would wait for it forever.
    SceneManager::SetLoadFault(Name(0, "_Env"), SceneLoadFault::FailToStart);
    ASSERT_TRUE(t.LoadStartArea());
    EXPECT_TRUE(t.streamer->IsChunkFullyLoaded(0));
    EXPECT_TRUE(t.streamer->HasEnvironmentLoaded(0));
}

TEST(ChunkStreaming, AMissingOrEmptyLayerNameMeansTheChunkHasNoSuchLayer) {
    TestWorld t(2, 2);
    // Three ways to have no layer: an empty name for chunk 0, a list that ends before chunk 1, and
    // a list with no entries. The streamer must check the length of a layer list before indexing
    // it.
    t.streamer->dirtSceneNames[0].clear();
    t.streamer->treeSceneNames.resize(1);
    t.streamer->environmentSceneNames.clear();
    ASSERT_TRUE(t.LoadStartArea());
    for (int index : {0, 1}) {
        EXPECT_TRUE(t.streamer->IsChunkFullyLoaded(index)) << index;
        EXPECT_EQ(Copies(Name(index, "_Env")), 0) << index;
    }
    EXPECT_EQ(Copies(Name(0, "_Dirt")), 0);
    EXPECT_EQ(Copies(Name(1, "_Dirt")), 1);
    EXPECT_EQ(Copies(Name(0, "_Trees")), 1);
    EXPECT_EQ(Copies(Name(1, "_Trees")), 0);
    // A layer that does not exist counts as loaded, otherwise the chunk could never be fully
    // loaded.
    EXPECT_TRUE(t.streamer->HasTreesLoaded(1));
}

TEST(ChunkStreaming, RecoveringAnInterruptedUnloadRemovesTheLayersItLeftBehind) {
    TestWorld t(1, 1);
    ASSERT_TRUE(t.LoadStartArea());
    t.harness.Step(10);
    t.WantNothing();
    t.harness.Step(); // the unload starts with the environment layer
    ASSERT_EQ(t.streamer->GetChunkState(0), ChunkState::Unloading);
    // Jumps past the 10 s stuck time without running a frame, so the unload gets no chance to
    // finish and the next frame finds it overdue.
    t.harness.AdvanceRealtime(11.0);
    LogCapture capture;
    t.harness.Step();
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "Chunk 0 (C0) stuck in Unloading for"));
    EXPECT_EQ(t.streamer->GetChunkState(0), ChunkState::Unloaded);
    t.harness.Step();
    // Recovery sets the state to Unloaded at once, while the scenes go a frame later. Checking the
    // copies shows that no layer was forgotten when the unload routine was cut short.
    t.ExpectCopiesOfChunk(0, 0);

    // Longer than the recovery cooldown. Before it ends the chunk would be passed over, even if it
    // were wanted again.
    t.harness.StepSeconds(2.5);
    t.ExpectLoadedWholeAgain();
}

TEST(ChunkStreaming, AChunkWhoseTerrainCannotUnloadIsLoadedWholeAgain) {
    TestWorld t(1, 1);
    ASSERT_TRUE(t.LoadStartArea());
    t.harness.Step(10);
    SceneManager::SetLoadFault(Name(0), SceneLoadFault::FailToUnload);
    t.WantNothing();
    t.harness.Step();
    ASSERT_EQ(t.streamer->GetChunkState(0), ChunkState::Unloading);
    ASSERT_TRUE(t.harness.StepUntil([&] { return !t.streamer->IsChunkStreamingBusy(); }, 100));
    EXPECT_EQ(t.streamer->GetChunkState(0), ChunkState::Unloaded);
    // The state says Unloaded although the terrain scene is still there. The layers are gone, so a
    // chunk wanted again has to reload them while not adding a second terrain.
    EXPECT_EQ(Copies(Name(0)), 1);
    EXPECT_EQ(Copies(Name(0, "_Dirt")), 0);

    SceneManager::SetLoadFault(Name(0), SceneLoadFault::None);
    t.ExpectLoadedWholeAgain();
}

TEST(ChunkStreaming, ALayerThatCouldNotUnloadIsTakenAsItIsAndUnloadedOnceItsChunkIsNotWanted) {
    TestWorld t(1, 1);
    ASSERT_TRUE(t.LoadStartArea());
    t.harness.Step(10);
    const std::string trees = Name(0, "_Trees");
    SceneManager::SetLoadFault(trees, SceneLoadFault::FailToUnload);
    // Both conditions are needed: the state alone could already read Unloaded while a routine of
    // the streamer is still at work.
    auto unloaded = [&] {
        return t.harness.StepUntil(
            [&] { return t.streamer->GetChunkState(0) == ChunkState::Unloaded && !t.streamer->IsChunkStreamingBusy(); },
            200);
    };
    t.WantNothing();
    ASSERT_TRUE(unloaded());
    EXPECT_EQ(Copies(trees), 1);
    EXPECT_EQ(Copies(Name(0)), 0);
    EXPECT_TRUE(t.streamer->HasLeftoverScenes(0));
    // Wanted again before it could go: the layer is not loaded a second time.
    t.ExpectLoadedWholeAgain();
    // The fault is still set, so the tree scene could not have been unloaded and loaded anew. One
    // copy means the old scene was taken over, and with that it is no longer a leftover.
    EXPECT_FALSE(t.streamer->HasLeftoverScenes(0));

    // Left behind by a chunk nobody wants: tried again until it goes.
    t.WantNothing();
    ASSERT_TRUE(unloaded());
    // Long enough for retries to have been made while the fault holds. The scene must remain and
    // must still be remembered, since it goes within 2.5 s once the fault is lifted.
    t.harness.StepSeconds(3.0);
    EXPECT_EQ(Copies(trees), 1);
    SceneManager::SetLoadFault(trees, SceneLoadFault::None);
    t.harness.StepSeconds(2.5);
    t.ExpectCopiesOfChunk(0, 0);
    EXPECT_FALSE(t.streamer->HasLeftoverScenes(0));
}

TEST(ChunkStreaming, ATerrainStillLoadingWhenItsChunkIsRecoveredIsWaitedForRatherThanLoadedTwice) {
    TestWorld t(1, 1, 0.25);
    // 15 s: past the stuck check (10 s), within the time-out (20 s).
    SceneManager::SetLoadCost(Name(0), 60);
    LogCapture capture;
    t.Camera({});
    t.streamer->Init();
    int most = 0;
    // Samples the number of terrain copies on each check, so a second copy that exists for only a
    // frame is still caught by the maximum.
    auto step = [&](const std::function<bool()>& until) {
        return t.harness.StepUntil(
            [&] {
                most = std::max(most, Copies(Name(0)));
                return until();
            },
            400);
    };
    ASSERT_TRUE(step([&] { return capture.Has(LogLevel::Warning, "stuck in Loading"); }));
    // Recovery resets the chunk but cannot call back a load that is under way. The streamer keeps
    // track of that scene, and the second attempt waits for it instead of starting another.
    EXPECT_EQ(t.streamer->ScenesInFlight(), 1) << "the load goes on";
    ASSERT_TRUE(step([&] { return t.streamer->IsChunkFullyLoaded(0); }));
    EXPECT_EQ(t.streamer->ScenesInFlight(), 0);
    t.WantNothing();
    ASSERT_TRUE(step([&] { return t.streamer->GetChunkState(0) == ChunkState::Unloaded && !t.streamer->IsChunkStreamingBusy(); }));
    t.harness.Step(2);
    EXPECT_EQ(most, 1);
    t.ExpectCopiesOfChunk(0, 0);
}

TEST(ChunkStreaming, ALayerArrivingAfterItsTimeOutIsKeptByAChunkThatWantsItAndUnloadedOtherwise) {
    for (const bool wanted : {true, false}) {
        SCOPED_TRACE(wanted ? "still wanted" : "unloaded before it arrived");
        TestWorld t(1, 1, 0.25);
        // At 0.25 s a frame the environment layer needs 30 frames, or 7.5 s, so it is given up
        // after 2 s and arrives about 5.5 s later.
        t.config->chunkStreamingLoadTimeoutSeconds = 2.0f;
        const std::string environment = Name(0, "_Env");
        SceneManager::SetLoadCost(environment, 30); // 7.5 s
        LogCapture capture;
        ASSERT_TRUE(t.LoadStartArea());
        EXPECT_TRUE(capture.Has(LogLevel::Warning, "Environment scene 'C0_Env' did not finish loading in 2s"));
        // The start area is reported complete although the layer is not there yet, because a
        // timed-out environment does not hold it back.
        EXPECT_EQ(Copies(environment), 0);
        if (!wanted) {
            t.WantNothing();
            ASSERT_TRUE(t.harness.StepUntil([&] { return t.streamer->GetChunkState(0) == ChunkState::Unloaded; }, 100));
        }
        // No scene in flight means the late layer has arrived. The two frames that follow leave
        // time to unload it if nobody wants it.
        ASSERT_TRUE(t.harness.StepUntil([&] { return t.streamer->ScenesInFlight() == 0; }, 100));
        t.harness.Step(2);
        EXPECT_EQ(Copies(environment), wanted ? 1 : 0);
        EXPECT_EQ(capture.Has(LogLevel::Warning, "Scene 'C0_Env' arrived after chunk 0 stopped waiting for it; unloading it."),
                  !wanted);
        // Unloaded, or loaded again, the chunk holds one copy at most.
        SceneManager::SetLoadCost(environment, 1);
        // Turns the wish around: the chunk that kept the layer is now dropped, and the one that
        // was dropped is wanted again. Either way the late arrival must not have left a stray copy
        // or a wrong record.
        t.WantNothing(wanted);
        t.harness.StepSeconds(3.0);
        t.ExpectCopiesOfChunk(0, wanted ? 0 : 1);
    }
}

TEST(ChunkStreaming, AWaitForAChunkIsAnsweredWithAWarningWhenTheStreamerStopsDuringIt) {
    enum class Stop { Disabled, Deactivated, Destroyed };
    for (const Stop stop : {Stop::Disabled, Stop::Deactivated, Stop::Destroyed}) {
        SCOPED_TRACE(static_cast<int>(stop));
        TestWorld t(2, 2);
        t.Fast();
        // A cost of 100000 frames keeps chunk 1 loading for the whole test, so an answer can only
        // come from the streamer being stopped.
        SceneManager::SetLoadCost(Name(1), 100000);
        t.streamer->Init();
        t.harness.Step(5);
        int answered = 0;
        t.streamer->EnsureChunkLoadedAtPosition(t.Center(1), [&] { ++answered; }, 0.5f);
        t.harness.Step(5);
        ASSERT_EQ(answered, 0);
        LogCapture capture;
        if (stop == Stop::Disabled) t.streamer->SetEnabled(false);
        if (stop == Stop::Deactivated) t.streamer->GetGameObject().SetActive(false);
        if (stop == Stop::Destroyed) engine::Object::Destroy(&t.streamer->GetGameObject());
        t.harness.Step();
        // The waiting caller must get its answer even though the routine that waited for it is
        // gone. The 30 frames that follow check that it does not get a second one.
        EXPECT_EQ(answered, 1);
        EXPECT_TRUE(capture.Has(LogLevel::Warning,
                                "The chunk streamer was switched off while waiting for chunk 1 (C1); going on without it."));
        t.harness.Step(30);
        EXPECT_EQ(answered, 1) << "answered once";
        // After the destruction the streamer pointer no longer refers to a live object, so the
        // request below must not be made in that case.
        if (stop == Stop::Destroyed) continue;

        // Asked while switched off: answered at once.
        t.streamer->EnsureChunkLoadedAtPosition(t.Center(1), [&] { ++answered; }, 0.5f);
        EXPECT_EQ(answered, 2);
        EXPECT_TRUE(capture.Has(LogLevel::Warning, "The chunk streamer is switched off; not waiting for chunk 1 (C1)."));
    }
}

TEST(ChunkStreaming, AConcurrencyLimitBelowOneIsReadAsOne) {
    for (const int limit : {0, -3}) {
        SCOPED_TRACE(limit);
        TestWorld t(9, 3);
        t.config->chunkStreamingMaxConcurrentLoads = limit;
        ASSERT_TRUE(t.LoadStartArea());
        // Chunk 8 lies outside the start area of 0, 1 and 3, so the camera would not be followed
        // there until its trust window has passed.
        t.harness.StepSeconds(3.5);
        t.Camera(t.Center(8));
        int most = 0;
        ASSERT_TRUE(t.harness.StepUntil(
            [&] {
                most = std::max(most, t.streamer->ActiveLoadCount());
                return t.streamer->IsChunkFullyLoaded(8);
            },
            400));
        // A limit of 0 taken literally would let nothing load and the wait above would fail.
        // Exactly 1 shows that loading does go on, one chunk at a time.
        EXPECT_EQ(most, 1);
    }
}

TEST(ChunkStreaming, DestroyingTheStreamerUnloadsEverythingItLoaded) {
    TestWorld t(4, 2);
    ASSERT_TRUE(t.LoadStartArea());
    EXPECT_EQ(ChunkStreamingSystem::Instance, t.streamer);
    // Taken as a difference, because scenes that do not belong to the streamer may be loaded too.
    // Three chunks with a terrain and three layers each make 3 * 4 = 12.
    const int before = SceneManager::SceneCount();
    engine::Object::Destroy(&t.streamer->GetGameObject());
    t.harness.Step(2);
    EXPECT_EQ(ChunkStreamingSystem::Instance, nullptr);
    EXPECT_EQ(SceneManager::SceneCount(), before - 12); // chunks 0, 1, 2 with three layers each
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Copies(Name(i)), 0);
}

TEST(ChunkStreaming, MudContainersAreFoundUnderTheRootsChildrenElseUnderTheRoot) {
    engine::test::EngineHarness harness;
    auto child = [](GameObject* parent, const char* name) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetParent(&parent->GetTransform());
        return object;
    };
    GameObject* terrain = GameObject::Create("Terrain");
    GameObject* west = child(terrain, "West");
    GameObject* westDirts = child(west, "Dirts");
    child(west, "Dirt");
    GameObject* east = child(terrain, "East");
    GameObject* eastDirt = child(east, "Dirt");
    child(terrain, "Rocks");
    GameObject* flat = GameObject::Create("Flat");
    GameObject* flatDirt = child(flat, "Dirt");
    GameObject* bare = GameObject::Create("Bare");
    child(bare, "Trees");
    // West gives one container although it has both a Dirts and a Dirt. East gives its Dirt, and
    // Rocks, having neither, adds nothing. Flat has the container directly below it. Bare has
    // none, so the root itself stands in, and the null entry is skipped.
    EXPECT_EQ(ChunkStreamingSystem::CollectMudContainers({terrain, flat, bare, nullptr}),
              (std::vector<GameObject*>{westDirts, eastDirt, flatDirt, bare}));
}

// ---------------------------------------------------------------- physics freezing

TEST(ChunkStreaming, BodiesOnMissingGroundStayFrozenUntilTheirChunkLoads) {
    TestWorld t(3, 3);
    t.Fast();
    t.Camera({});
    Rigidbody* inStart = MakeBody("crate", t.Center(0) + Vector3(5, 0, 5));
    Rigidbody* far = MakeBody("far crate", t.Center(2));
    Rigidbody* platform = MakeBody("platform", t.Center(0), true);
    Rigidbody* doomed = MakeBody("doomed crate", t.Center(0));
    t.streamer->Init();
    EXPECT_TRUE(inStart->IsKinematic());
    EXPECT_TRUE(far->IsKinematic());
    // The crate and the doomed crate. The platform is in the same chunk but was kinematic already,
    // so it is not listed; if it were, the release would wrongly set it moving.
    EXPECT_EQ(t.streamer->FrozenBodiesOfChunk(0).size(), 2u);
    EXPECT_EQ(t.streamer->FrozenBodiesOfChunk(2), std::vector<Rigidbody*>{far});
    // Destroyed while it is still listed as frozen, so the release step has to cope with an entry
    // whose body is gone.
    engine::Object::Destroy(&doomed->GetGameObject());
    ASSERT_TRUE(t.StepUntilFullyLoaded(0, 200));
    EXPECT_FALSE(inStart->IsKinematic());
    EXPECT_TRUE(platform->IsKinematic()) << "was kinematic before the streamer saw it";
    EXPECT_TRUE(far->IsKinematic()) << "chunk 2 is outside the start area";
    EXPECT_TRUE(t.streamer->FrozenBodiesOfChunk(0).empty());
}

TEST(ChunkStreaming, ASpawnedCarIsReleasedAsItsChunkAllows) {
    TestWorld t(3, 3);
    ASSERT_TRUE(t.LoadStartArea());
    // The cars are made after Init, so its freezing pass has not seen them. OnCarSpawned has to
    // decide about each one by itself.
    game::CarView* player = MakeCar(t.Center(2));
    game::CarView* nearby = MakeCar(t.Center(0));
    game::CarView* parked = MakeCar(t.Center(2));
    t.streamer->OnCarSpawned(player, true);
    t.streamer->OnCarSpawned(nearby, false);
    t.streamer->OnCarSpawned(parked, false);
    t.streamer->OnCarSpawned(nullptr, false);
    EXPECT_FALSE(player->GetComponent<Rigidbody>()->IsKinematic()) << "the player's car is free at once";
    EXPECT_FALSE(nearby->GetComponent<Rigidbody>()->IsKinematic()) << "chunk 0 is fully loaded";
    EXPECT_TRUE(parked->GetComponent<Rigidbody>()->IsKinematic()) << "chunk 2 is not loaded";

    // The player drives over: chunk 2 loads and frees the parked car.
    t.harness.StepSeconds(3.5);
    // Only the camera moves. The parked car is in chunk 2, whose load must free it without another
    // call for the car.
    t.Camera(t.Center(2));
    ASSERT_TRUE(t.StepUntilFullyLoaded(2, 300));
    EXPECT_FALSE(parked->GetComponent<Rigidbody>()->IsKinematic());
}

TEST(ChunkStreaming, ACarSpawnedDuringItsChunksLayerPhaseIsFreedWhenTheLoadFinishes) {
    TestWorld t(2, 2);
    t.Fast();
    game::CarView* car = nullptr;
    // The handler captures the variable by reference, so it sees the car made after Init. Making
    // the car earlier would let Init freeze it, and the case under test would not arise.
    t.streamer->OnChunkLoaded.Subscribe([&](int32_t index) {
        if (index == 1) t.streamer->OnCarSpawned(car, false);
    });
    t.streamer->Init();
    car = MakeCar(t.Center(1));
    ASSERT_TRUE(t.harness.StepUntil([&] { return t.streamer->GetChunkState(1) == ChunkState::Loaded; }));
    // The terrain is in but the layers are not. The car was listed from within the chunk's own
    // event, too late for the release at that stage, so a second release at the end of the load is
    // needed.
    t.harness.Step(5);
    ASSERT_TRUE(car->GetComponent<Rigidbody>()->IsKinematic()) << "listed after the release step";
    ASSERT_TRUE(t.StepUntilFullyLoaded(1, 200));
    EXPECT_FALSE(car->GetComponent<Rigidbody>()->IsKinematic());
}

TEST(ChunkStreaming, BodiesStillFrozenWhenTheirChunkUnloadsAreFreedByItsNextLoad) {
    TestWorld t(1, 1);
    t.Fast();
    // Ten frames for the dirt layer leave time to withdraw the wish while that layer is still
    // loading.
    t.harness.GetRuntime().Scenes().SetLoadCost(Name(0, "_Dirt"), 10);
    t.streamer->Init();
    // The chunk stops being wanted while its dirt layer loads: it ends
    // Loaded without the dirt layer in place.
    ASSERT_TRUE(t.harness.StepUntil([&] { return SceneManager::GetSceneByName(Name(0, "_Dirt")).IsValid(); }));
    t.WantNothing();
    ASSERT_TRUE(t.harness.StepUntil([&] { return !t.streamer->HasChunkRoutine(0); }, 200));
    // The load routine stops early and leaves the chunk with its terrain but not its layers.
    // Loaded therefore does not imply fully loaded, and code that needs the ground complete must
    // ask for the latter.
    EXPECT_EQ(t.streamer->GetChunkState(0), ChunkState::Loaded);
    EXPECT_FALSE(t.streamer->HasDirtLoaded(0));
    EXPECT_FALSE(t.streamer->IsChunkFullyLoaded(0));

    game::CarView* car = MakeCar(t.Center(0));
    t.streamer->OnCarSpawned(car, false);
    ASSERT_TRUE(car->GetComponent<Rigidbody>()->IsKinematic());
    // The mask is worked out again now that the load routine has ended, so that the chunk can be
    // queued for unloading.
    t.streamer->UpdateTargetMask();
    ASSERT_TRUE(t.harness.StepUntil([&] { return t.streamer->GetChunkState(0) == ChunkState::Unloaded; }, 200));
    // The list of frozen bodies has to survive the unload. If it were cleared with the chunk,
    // nothing would know to release this car after the next load.
    EXPECT_EQ(t.streamer->FrozenBodiesOfChunk(0), std::vector<Rigidbody*>{car->GetComponent<Rigidbody>()});

    t.WantNothing(false);
    ASSERT_TRUE(t.StepUntilFullyLoaded(0, 200));
    EXPECT_FALSE(car->GetComponent<Rigidbody>()->IsKinematic());
}

// ---------------------------------------------------------------- the whole world

TEST(ChunkStreaming, ACameraDrivenAcrossTheWholeWorldLoadsAndUnloadsEveryChunkCleanly) {
    engine::test::EngineHarness harness(0.1);
    game::RegisterGameTypes();
    GameWorld* world = GameWorld::GetOrMake();
    world->gameConfig = engine::Assets::Load<GameConfig>("config/GameConfig");
    ASSERT_TRUE(world->gameConfig) << "the authored configuration";
    world->currentGameData = std::make_shared<GameData>();
    const std::optional<std::string> text = harness.GetRuntime().Content().Read("world/layout.json");
    ASSERT_TRUE(text) << "the generated world layout";
    const nlohmann::json layout = nlohmann::json::parse(*text);
    const nlohmann::json& lists = layout["Streaming"];
    // The neighbour arithmetic uses the configured width and the centres come from the layout. If
    // the two differed, the streamer would load chunks that are not next to each other.
    ASSERT_EQ(world->gameConfig->chunkStreamingChunksPerRow, layout["ChunksPerRow"].get<int>());

    auto* streamer = GameObject::Create("Streamer")->AddComponent<ChunkStreamingSystem>();
    streamer->chunkSceneNames = lists["chunkSceneNames"].get<std::vector<std::string>>();
    streamer->treeSceneNames = lists["treeSceneNames"].get<std::vector<std::string>>();
    streamer->environmentSceneNames = lists["environmentSceneNames"].get<std::vector<std::string>>();
    streamer->dirtSceneNames = lists["dirtSceneNames"].get<std::vector<std::string>>();
    for (const nlohmann::json& c : lists["chunkCenters"])
        streamer->chunkCenters.push_back({c[0].get<float>(), c[1].get<float>(), c[2].get<float>()});
    std::vector<std::string> allScenes;
    for (const auto* names : {&streamer->chunkSceneNames, &streamer->treeSceneNames,
                              &streamer->environmentSceneNames, &streamer->dirtSceneNames})
        allScenes.insert(allScenes.end(), names->begin(), names->end());
    // Empty stand-ins where the world's scenes are not authored yet.
    for (const std::string& name : allScenes)
        if (!harness.GetRuntime().Scenes().Exists(name)) harness.DefineScene(name, [](Scene) {});

    const int count = static_cast<int>(streamer->chunkSceneNames.size());
    ASSERT_EQ(count, 36);
    engine::Transform& camera = GameObject::Create("Camera")->GetTransform();
    world->currentCameraTransform = &camera;
    LogCapture capture;
    streamer->Init();
    // The start index is known only after Init, so the camera is placed afterwards, before the
    // first frame runs.
    camera.SetPosition(streamer->chunkCenters[static_cast<size_t>(streamer->InitialChunkIndex())]);

    std::map<std::string, size_t> chunkOfTerrain;
    for (int i = 0; i < count; ++i) chunkOfTerrain[streamer->chunkSceneNames[static_cast<size_t>(i)]] = static_cast<size_t>(i);
    std::vector<bool> everLoaded(static_cast<size_t>(count)), unloadedOnce(static_cast<size_t>(count));
    int mostLoaded = 0;
    // Observes the scene manager after each frame and keeps a record of which terrains were ever
    // present and which went away again. Because the record is made in here, stepping the harness
    // directly during the journey would leave gaps in it.
    auto stepUntil = [&](const std::function<bool()>& condition) {
        for (int frame = 0; frame < 3000; ++frame) {
            if (condition()) return true;
            harness.Step();
            std::vector<bool> loadedNow(static_cast<size_t>(count));
            for (int s = 0; s < SceneManager::SceneCount(); ++s) {
                Scene scene = SceneManager::GetSceneAt(s);
                auto it = chunkOfTerrain.find(scene.Name());
                if (scene.IsLoaded() && it != chunkOfTerrain.end()) loadedNow[it->second] = true;
            }
            for (size_t k = 0; k < loadedNow.size(); ++k) {
                if (everLoaded[k] && !loadedNow[k]) unloadedOnce[k] = true;
                if (loadedNow[k]) everLoaded[k] = true;
            }
            mostLoaded = std::max(mostLoaded, static_cast<int>(std::count(loadedNow.begin(), loadedNow.end(), true)));
        }
        return condition();
    };
    ASSERT_TRUE(stepUntil([&] { return streamer->HasInitialAreaFullyLoadedFired(); }));

    // Row by row from the start row to the first, back and forth, waiting at
    // each chunk until the streamer has settled.
    const game::ChunkGrid grid = streamer->Grid();
    for (int row = grid.Rows() - 1; row >= 0; --row) {
        for (int step = 0; step < grid.PerRow(); ++step) {
            // Alternate rows run in opposite directions, so successive stops are neighbours even
            // where the row changes. With 9 rows, row 8 runs from the last column down to column
            // 0, and row 7 starts at column 0.
            const int column = row % 2 == grid.Rows() % 2 ? step : grid.PerRow() - 1 - step;
            const int chunk = grid.IndexAt(row, column);
            camera.SetPosition(streamer->chunkCenters[static_cast<size_t>(chunk)]);
            // The current chunk can be complete while others of its ring are still queued. Waiting
            // for both queues and the routines as well keeps each stop's leftovers from piling up
            // on the next.
            ASSERT_TRUE(stepUntil([&] {
                return streamer->CurrentChunkIndex() == chunk && streamer->IsChunkFullyLoaded(chunk) &&
                       !streamer->IsChunkStreamingBusy() && streamer->LoadQueue().empty() &&
                       streamer->UnloadQueue().empty();
            })) << "chunk " << chunk;
        }
    }
    EXPECT_EQ(std::count(everLoaded.begin(), everLoaded.end(), true), count);
    // Checked before the streamer is destroyed, so these unloads come from the journey alone.
    // Chunks near the end of the route count too, having been passed and left once on the row
    // before.
    EXPECT_EQ(std::count(unloadedOnce.begin(), unloadedOnce.end(), true), count);
    // The ring of nine and the three chunks left behind by the last move.
    EXPECT_LE(mostLoaded, 12);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    // The dirt layers' mud surfaces find no ground map pool without a world host.
    EXPECT_EQ(capture.Count(LogLevel::Warning), capture.Count(LogLevel::Warning, "[MUD] [SNOWBUFFER] OnEnable"));

    engine::Object::Destroy(&streamer->GetGameObject());
    harness.Step(2);
    for (const std::string& name : allScenes) EXPECT_EQ(Copies(name), 0) << name;
}

// Faults injected at random (stalls, loads that cannot start, unloads that
// cannot start, slow loads) while the camera drives over every chunk: never
// two copies of a scene, and once the faults stop and the streamer settles,
// nothing loaded that the grid does not want.
TEST(ChunkStreaming, UnderRandomFaultsNoSceneIsLoadedTwiceAndNoneIsLeftUnwanted) {
    // Fixed seeds make a failure repeatable with the same standard library. The generator's
    // numbers are laid down by the standard, but how the distributions use them is not.
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const int count = 36;
        const int perRow = 6;
        TestWorld t(count, perRow, 0.1);
        t.Fast();
        // Short limits let many recoveries fit into one crossing. At 0.1 s a frame a stalled load
        // is recovered after 20 frames, before its 30-frame time-out, while loads that end sooner
        // just finish late.
        t.config->chunkStreamingLoadTimeoutSeconds = 3.0f;
        t.config->chunkStreamingUnloadTimeoutSeconds = 2.0f;
        t.config->chunkStreamingStuckStateTimeoutSeconds = 2.0f;
        t.config->chunkStreamingRecoveryCooldownSeconds = 0.5f;
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            for (const char* suffix : {"", "_Dirt", "_Trees", "_Env"}) names.push_back(Name(i, suffix));

        std::mt19937 random(seed);
        auto injectFaults = [&] {
            // Eight picks among 36 * 4 = 144 scene names each round. The same name may be picked
            // again, and the newer roll then replaces its fault and its cost.
            for (int pick = 0; pick < 8; ++pick) {
                const std::string& name = names[std::uniform_int_distribution<size_t>(0, names.size() - 1)(random)];
                const int roll = std::uniform_int_distribution<int>(0, 99)(random);
                SceneLoadFault fault = SceneLoadFault::None;
                int cost = 1;
                // Of 100 rolls, 0 to 14 stall, 15 to 21 cannot start, 22 to 44 cannot unload and
                // 45 to 64 load slowly, in 10 to 60 frames, or 1 to 6 s. The remaining 35 clear
                // whatever fault the scene had.
                if (roll < 15) fault = SceneLoadFault::Stall;
                else if (roll < 22) fault = SceneLoadFault::FailToStart;
                else if (roll < 45) fault = SceneLoadFault::FailToUnload;
                else if (roll < 65) cost = std::uniform_int_distribution<int>(10, 60)(random);
                SceneManager::SetLoadFault(name, fault);
                SceneManager::SetLoadCost(name, cost);
            }
        };
        // Holds the name of the first scene found twice, and the loops stop once it is set. An
        // ASSERT inside the lambda would leave only the lambda, so the name is carried out and
        // checked by the test itself.
        std::string twice;
        auto step = [&](int frames) {
            for (int frame = 0; frame < frames && twice.empty(); ++frame) {
                t.harness.Step();
                std::map<std::string, int> copies;
                for (int i = 0; i < SceneManager::SceneCount(); ++i) {
                    Scene scene = SceneManager::GetSceneAt(i);
                    if (scene.IsLoaded() && ++copies[scene.Name()] > 1) twice = scene.Name();
                }
            }
        };

        LogCapture capture; // the faults' errors and warnings are expected
        ASSERT_TRUE(t.LoadStartArea());
        // 40 frames are 4 s, beyond the time in which the camera is followed only within the start
        // area.
        step(40);
        const game::ChunkGrid grid = t.streamer->Grid();
        for (int row = 0; row < grid.Rows() && twice.empty(); ++row) {
            for (int column = 0; column < perRow && twice.empty(); ++column) {
                t.Camera(t.Center(grid.IndexAt(row, row % 2 == 0 ? column : perRow - 1 - column)));
                // Six rounds of five frames give each chunk 3 s with new faults every 0.5 s, so
                // faults also change in the middle of a load or an unload.
                for (int half = 0; half < 6; ++half) {
                    injectFaults();
                    step(5);
                }
            }
        }
        ASSERT_EQ(twice, "") << "loaded twice";

        for (const std::string& name : names) {
            SceneManager::SetLoadFault(name, SceneLoadFault::None);
            SceneManager::SetLoadCost(name, 1);
        }
        // 60 s without new faults. The slowest load takes 6 s, which leaves plenty of time for
        // recoveries, cooldowns and repeated unloads to run out.
        step(600);
        ASSERT_EQ(twice, "") << "loaded twice";
        EXPECT_EQ(t.streamer->ScenesInFlight(), 0);
        EXPECT_FALSE(t.streamer->IsChunkStreamingBusy());
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            // An unwanted chunk must have none of its four scenes left, and a wanted one must be
            // loaded. A wanted chunk whose terrain failed for good is exempt from the state check,
            // but it too may not keep leftover scenes.
            if (!t.streamer->IsChunkTargeted(i)) {
                t.ExpectCopiesOfChunk(i, 0);
            } else if (!t.streamer->IsPermanentlyFailed(i)) {
                EXPECT_EQ(t.streamer->GetChunkState(i), ChunkState::Loaded);
            }
            EXPECT_FALSE(t.streamer->HasLeftoverScenes(i));
        }
    }
}
