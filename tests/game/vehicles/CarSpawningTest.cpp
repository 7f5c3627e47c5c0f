// The world's car set-up: which cars come, in which order, where, and what
// happens when one cannot come.
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/vehicles/CarController.h"
#include "game/vehicles/CarSpawner.h"
#include "game/vehicles/CarView.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using game::CarView;
using game::ECarID;
using game::GameWorld;

namespace {

// Holds one small world for a test: a config of five cars, one loadable scene for each, and a
// turned spawn point. harness is the first member, so it is built before the constructor body
// makes any engine call and is destroyed after setup. The usual order is to build the fixture,
// fill in the game data, call Start, then run frames until the world reports completion.
struct SpawnFixture {
    engine::test::EngineHarness harness;
    GameWorld* world = nullptr;
    game::CarSpawner* spawner = nullptr;
    std::unique_ptr<game::CarController> setup;
    // Cars in the order their scenes finished loading.
    std::vector<std::string> arrivals;

    // The world comes from GetOrMake and may already exist, so the completion flag and the car
    // list are reset by hand. A flag left true would make RunUntilComplete succeed before a single
    // car had come.
    SpawnFixture() {
        game::RegisterGameTypes();
        world = GameWorld::GetOrMake();
        world->gameConfig = std::make_shared<game::GameConfig>();
        world->currentGameData = std::make_shared<game::GameData>();
        world->IsInitialCarSpawnComplete = false;
        world->allCarViews.clear();
        // Positions in this list matter: a selected index of 1 is expected to give GAZ66, and one
        // test overwrites entry 2, Kirovec.
        for (ECarID id : {ECarID::LadaNiva, ECarID::GAZ66, ECarID::Kirovec, ECarID::MTZ80, ECarID::NissanPatrolY60}) {
            game::CarConfig config;
            config.CarID = id;
            world->gameConfig->cars.push_back(config);
            DefineCar(game::ToString(id));
        }
        engine::GameObject* object = engine::GameObject::Create("CarSpawner");
        spawner = object->AddComponent<game::CarSpawner>();
        engine::GameObject* point = engine::GameObject::Create("PlayerSpawnPoint");
        // The pose is off the origin and turned by 180 degrees, so a car left at a default pose
        // fails the checks on position and heading.
        point->GetTransform().SetPositionAndRotation({5, 1, 7}, engine::Quaternion::Euler(0, 180, 0));
        spawner->playerSpawnPoint = &point->GetTransform();
        harness.Step();
    }

    // Defines a scene under the car's own name whose callback builds a bare car when the load
    // ends. The callback captures this, so the fixture must stay where it was built. The body is
    // kinematic so that physics does not shift the car before its pose is checked. No id is set on
    // the view here: an id such as GAZ66 read later was put there by the spawning code.
    void DefineCar(const std::string& name) {
        harness.DefineScene(name, [this, name](engine::Scene) {
            engine::GameObject* root = engine::GameObject::Create(name);
            root->AddComponent<engine::Rigidbody>()->SetKinematic(true);
            root->AddComponent<CarView>();
            arrivals.push_back(name);
        });
    }

    // Adds a saved record for a car left in the world. Finish with the returned reference before
    // adding another record, since growing Vehicles may move its elements.
    game::VehicleData& Outside(ECarID id, engine::Vector3 position, engine::Vector3 rotation = {}) {
        world->currentGameData->Vehicles.emplace_back();
        game::VehicleData& vd = world->currentGameData->Vehicles.back();
        vd.vehicleID = id;
        vd.isOutside = true;
        vd.lastPosition = position;
        vd.lastRotation = rotation;
        return vd;
    }

    // Call this last, once records, load costs and time-outs are in place. setup is null until
    // then.
    void Start() {
        setup = std::make_unique<game::CarController>(spawner);
        setup->Initialize();
    }

    // Returns false when the flag is still unset after the given frames. At the 30 frames a second
    // used here, 600 frames are 20 seconds.
    bool RunUntilComplete(int frames = 600) {
        return harness.StepUntil([&] { return world->IsInitialCarSpawnComplete; }, frames);
    }

    // Lists the names in the order of allCarViews and leaves out entries whose car is gone.
    std::vector<std::string> Spawned() const {
        std::vector<std::string> names;
        for (const auto& car : world->allCarViews)
            if (car) names.push_back(game::ToString(car->id));
        return names;
    }
};

} // namespace

TEST(CarSpawning, TheSelectedCarComesToTheSpawnPointAndBecomesCurrent) {
    LogCapture log;
    SpawnFixture f;
    f.world->currentGameData->SelectedVehicleIndex = 1; // GAZ66, no saved record
    f.Start();
    ASSERT_TRUE(f.RunUntilComplete());
    // Five cars are configured, yet only the selected one comes, because no record marks another
    // car as outside.
    ASSERT_EQ(f.Spawned(), (std::vector<std::string>{"GAZ66"}));
    CarView* car = f.world->currentCarView.Get();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->id, ECarID::GAZ66);
    EXPECT_TRUE(car->isPlayerInside);
    EXPECT_TRUE(car->isInitialized);
    EXPECT_EQ(f.setup->CurrentCar.Get(), car);
    EXPECT_LT(engine::Vector3::Distance(car->GetTransform().Position(), {5, 1, 7}), 1e-3f);
    EXPECT_NEAR(car->GetTransform().EulerAngles().y, 180.0f, 0.01f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// The player's LadaNiva is second among the saved records but must come first, and its own record
// must not bring it again. The other three keep their saved order.
TEST(CarSpawning, OutsideCarsFollowInSavedOrderAndThePlayersCarComesOnce) {
    SpawnFixture f;
    f.world->currentGameData->SelectedVehicleIndex = 0;
    f.Outside(ECarID::MTZ80, {30, 0, 0});
    f.Outside(ECarID::LadaNiva, {100, 5, -40}, {0, 90, 0});
    f.Outside(ECarID::Kirovec, {40, 0, 0});
    f.Outside(ECarID::GAZ66, {50, 0, 0});
    // Slow scenes: each spawn must wait for the previous one.
    for (const char* name : {"LadaNiva", "MTZ80", "Kirovec", "GAZ66"}) engine::SceneManager::SetLoadCost(name, 5);
    f.Start();
    // Each scene costs 5 frames, so four in a row need about 20. After 8 frames the set-up must
    // still be busy; if the scenes loaded side by side, it could already be done.
    f.harness.Step(8);
    EXPECT_FALSE(f.world->IsInitialCarSpawnComplete);
    ASSERT_TRUE(f.RunUntilComplete());
    EXPECT_EQ(f.arrivals, (std::vector<std::string>{"LadaNiva", "MTZ80", "Kirovec", "GAZ66"}));
    EXPECT_EQ(f.Spawned(), f.arrivals);
    CarView* player = f.world->currentCarView.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->id, ECarID::LadaNiva);
    // A selected car with an outside record takes its saved pose, not that of the spawn point.
    EXPECT_LT(engine::Vector3::Distance(player->GetTransform().Position(), {100, 5, -40}), 1e-3f);
    EXPECT_NEAR(player->GetTransform().EulerAngles().y, 90.0f, 0.01f);
    for (const auto& car : f.world->allCarViews) {
        EXPECT_EQ(car->isPlayerInside, car.Get() == player) << game::ToString(car->id);
        EXPECT_TRUE(car->isInitialized);
        EXPECT_TRUE(car->IsEnabled());
    }
}

TEST(CarSpawning, ACarThatCannotComeIsSkippedAndTheSpawnStillCompletes) {
    LogCapture log;
    SpawnFixture f;
    // The selected car's scene holds no car, another's scene does not exist.
    f.harness.DefineScene("LadaNiva", [](engine::Scene) { engine::GameObject::Create("Empty"); });
    // Kirovec's entry now carries id 77, for which the fixture defined no scene.
    f.world->gameConfig->cars[2].CarID = static_cast<ECarID>(77);
    f.Outside(static_cast<ECarID>(77), {1, 0, 0});
    f.Outside(ECarID::MTZ80, {30, 0, 0});
    f.Start();
    ASSERT_TRUE(f.RunUntilComplete());
    EXPECT_EQ(f.Spawned(), (std::vector<std::string>{"MTZ80"}));
    // Two cars are skipped and each is named in its own error, but the scene error comes once: one
    // of the two has a scene that loads without a car in it, the other has no scene.
    EXPECT_EQ(log.Count(LogLevel::Error, "failed to spawn new car scene"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "Car \"LadaNiva\" was not spawned"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "Car \"77\" was not spawned"), 1u);
    EXPECT_TRUE(f.setup->IsSetupDone());
}

TEST(CarSpawning, AScenePastItsTimeOutIsSkippedAndUnloadedWhenItArrives) {
    LogCapture log;
    SpawnFixture f;
    // One second is 30 frames and the scene needs 60, so the wait ends about halfway through the
    // load.
    f.spawner->timeoutSeconds = 1.0f;
    engine::SceneManager::SetLoadCost("LadaNiva", 60); // two seconds at 30 frames a second
    f.Outside(ECarID::GAZ66, {50, 0, 0});
    f.Start();
    ASSERT_TRUE(f.RunUntilComplete(200));
    EXPECT_EQ(log.Count(LogLevel::Error, "Car Spawner timeout (1 sec.)"), 1u);
    EXPECT_EQ(f.Spawned(), (std::vector<std::string>{"GAZ66"}));
    // The late car comes, finds nobody waiting, and goes again: it takes no
    // other car's place.
    ASSERT_TRUE(f.harness.StepUntil([&] { return !f.arrivals.empty() && f.arrivals.back() == "LadaNiva"; }, 200));
    f.harness.Step(3);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("LadaNiva").IsValid());
    // The selected car never joined the world, and GAZ66 is not made current in its place.
    EXPECT_EQ(f.world->currentCarView.Get(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "arrived after its spawn timed out"), 1u);
}

TEST(CarSpawning, WithoutASpawnerTheWorldIsStillLetIn) {
    LogCapture log;
    SpawnFixture f;
    game::CarController setup(nullptr);
    // No frame is stepped after this call, so without a spawner the flag must be set inside
    // Initialize itself.
    setup.Initialize();
    EXPECT_TRUE(f.world->IsInitialCarSpawnComplete);
    EXPECT_EQ(log.Count(LogLevel::Error, "no car spawner"), 1u);
}

TEST(CarSpawning, ATestDriveGetsItsFullTimeWhenItsExpiryIsUnsetOrStale) {
    struct Case {
        double remaining; // seconds left, 0 for unset
        bool restarted;
    };
    // A full test drive is 300 seconds. 0 is unset and starts anew, 120 lies within the full time
    // and is kept, and 10000 is more than a drive can have left, so it counts as stale and starts
    // anew.
    for (const Case& c : {Case{0.0, true}, Case{120.0, false}, Case{10000.0, true}}) {
        SpawnFixture f;
        game::VehicleData& vd = f.Outside(ECarID::LadaNiva, {1, 0, 1});
        // The record serves only as the selected car's own data, not as a car to be placed
        // outside.
        vd.isOutside = false;
        vd.isTrialByAd = true;
        const double now = GameWorld::GetTrialClockNow();
        vd.trialExpiryTime = c.remaining > 0.0 ? now + c.remaining : 0.0;
        const double before = vd.trialExpiryTime;
        f.Start();
        ASSERT_TRUE(f.RunUntilComplete());
        if (c.restarted) {
            // now was read before the frames ran, hence the margin of 5 seconds. A restart must
            // also reach the disk, while a kept expiry must stay exactly equal.
            EXPECT_NEAR(vd.trialExpiryTime, now + 300.0, 5.0) << c.remaining;
            EXPECT_TRUE(std::filesystem::exists(f.harness.DataDir() / game::SaveSystem::FileName));
        } else {
            EXPECT_EQ(vd.trialExpiryTime, before);
        }
    }
}

TEST(CarSpawning, EachWorldCarIsInitialisedOnce) {
    SpawnFixture f;
    f.Outside(ECarID::GAZ66, {50, 0, 0});
    // Replaces the fixture's GAZ66 scene with one whose car has a vehicle controller, because the
    // engine's listeners can be counted only there. This callback does not add to arrivals.
    f.harness.DefineScene("GAZ66", [](engine::Scene) {
        engine::GameObject* root = engine::GameObject::Create("GAZ66");
        root->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        auto* controller = root->AddComponent<engine::vehicle::VehicleController>();
        root->AddComponent<CarView>()->carController = controller;
    });
    f.Start();
    ASSERT_TRUE(f.RunUntilComplete());
    CarView* gaz = nullptr;
    for (const auto& car : f.world->allCarViews)
        if (car && car->id == ECarID::GAZ66) gaz = car.Get();
    ASSERT_NE(gaz, nullptr);
    EXPECT_EQ(gaz->carController->Engine().onStart.Count(), 1u);
}
