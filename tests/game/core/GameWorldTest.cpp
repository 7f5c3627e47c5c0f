/*
 * Exercises the world object through its public calls: drag input, events, saved-car lookups and
 * the test-drive state. The world is reached through a static instance that lives no longer than
 * the engine harness, so each test builds a harness before it touches the world. FreshWorld then
 * supplies empty game data, which the saved-car and test-drive tests fill with their own records.
 */
#include "game/core/GameWorld.h"

#include "engine/device/Device.h"
#include "engine/object/Object.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

using engine::Vector2;
using game::ECarID;
using game::GameData;
using game::GameWorld;
using game::VehicleData;

namespace {

// Needs a live harness. GetOrMake hands back an existing world if there is one, so only the game
// data is new; subscribers and look vectors left by an earlier call under the same harness stay.
GameWorld& FreshWorld() {
    GameWorld* world = GameWorld::GetOrMake();
    world->currentGameData = std::make_shared<GameData>();
    return *world;
}

// Appending avoids a false -Wrestrict of GCC 12 on "literal" + std::string.
std::string Tag(std::string text, int number) {
    text += std::to_string(number);
    return text;
}

VehicleData Car(ECarID id, bool outside = false) {
    VehicleData data;
    data.vehicleID = id;
    data.isOutside = outside;
    return data;
}

} // namespace

TEST(GameWorld, GetOrMakeKeepsOneInstanceUntilTheRuntimeEnds) {
    {
        // The inner scope ends the harness before the last check. Self has to be null again by
        // then, or the next test would begin with a pointer to this test's world.
        engine::test::EngineHarness harness;
        EXPECT_EQ(GameWorld::Self, nullptr);
        GameWorld* first = GameWorld::GetOrMake();
        EXPECT_EQ(GameWorld::GetOrMake(), first);
        EXPECT_EQ(GameWorld::Self, first);
    }
    EXPECT_EQ(GameWorld::Self, nullptr);
}

TEST(GameWorld, DragInputScalesByDensityWithAVerticalDeadZone) {
    struct Case {
        float dpi;
        Vector2 drag;
        Vector2 expectedDelta;
    };
    // The expected delta is drag * scale * 0.15 across and drag * scale * 0.12 vertically, where
    // scale is dpi / 160. At 320 that gives 5 * 2 * 0.15 = 1.5 and -0.3 * 2 * 0.12 = -0.072. A
    // density of zero, below zero or NaN counts as scale 1.
    const Case cases[] = {
        {320.0f, {5.0f, 0.2f}, {1.5f, 0.0f}},            // twice the reference density; dy inside the dead zone
        {320.0f, {-5.0f, -0.3f}, {-1.5f, -0.072f}},      // the dead zone ends at 0.3
        {0.0f, {10.0f, 1.0f}, {1.5f, 0.12f}},            // no density reported: scale 1
        {std::numeric_limits<float>::quiet_NaN(), {10.0f, 1.0f}, {1.5f, 0.12f}},  // nor a number: scale 1
        {-96.0f, {10.0f, 1.0f}, {1.5f, 0.12f}},
        {160.0f, {0.1f, 0.0f}, {0.015f, 0.0f}},          // no horizontal dead zone
    };
    for (const Case& c : cases) {
        // A new harness for each case, because the look accumulates and would carry over into the
        // next row.
        engine::test::EngineHarness harness;
        engine::Device::Current().Display().SetDpi(c.dpi);
        GameWorld& world = FreshWorld();
        std::vector<Vector2> raw;
        world.OnRotationInputReceived.Subscribe([&](Vector2 d) { raw.push_back(d); });

        world.RecieveDragInput(c.drag.x, c.drag.y);
        // The same drag goes in twice to tell the two vectors apart: CameraInputDelta holds the
        // last drag alone, while CameraInput adds both up. Subscribers get the drag as it came in,
        // without scale or dead zone, so the 0.2 of the first row still reaches them.
        world.RecieveDragInput(c.drag.x, c.drag.y);

        SCOPED_TRACE("dpi " + std::to_string(c.dpi));
        EXPECT_NEAR(world.CameraInputDelta().x, c.expectedDelta.x, 1e-5f);
        EXPECT_NEAR(world.CameraInputDelta().y, c.expectedDelta.y, 1e-5f);
        EXPECT_NEAR(world.CameraInput().x, 2 * c.expectedDelta.x, 1e-5f);
        EXPECT_NEAR(world.CameraInput().y, 2 * c.expectedDelta.y, 1e-5f);
        ASSERT_EQ(raw.size(), 2u);
        EXPECT_EQ(raw[0].x, c.drag.x);
        EXPECT_EQ(raw[0].y, c.drag.y);
    }
}

TEST(GameWorld, StopDragInputRaisesEachTimeAndZeroesTheLook) {
    engine::test::EngineHarness harness;
    GameWorld& world = FreshWorld();
    int stops = 0;
    world.OnDragInputStopped.Subscribe([&] {
        // Raised before the vectors are cleared.
        if (stops == 0) {
            // Only the first stop still has a look to see. At the second the vectors are already
            // zero, yet the event is raised all the same.
            EXPECT_NE(world.CameraInput().x, 0.0f);
        }
        ++stops;
    });
    world.RecieveDragInput(4.0f, 2.0f);
    world.StopDragInput();
    world.StopDragInput();
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(world.CameraInput().x, 0.0f);
    EXPECT_EQ(world.CameraInput().y, 0.0f);
    EXPECT_EQ(world.CameraInputDelta().x, 0.0f);
    EXPECT_EQ(world.CameraInputDelta().y, 0.0f);
}

TEST(GameWorld, EventsReachSubscribersInOrderUntilUnsubscribed) {
    engine::test::EngineHarness harness;
    GameWorld& world = FreshWorld();
    std::vector<std::string> calls;
    auto first = world.OnPlayerLeveledUp.Subscribe([&](int level) { calls.push_back(Tag("a", level)); });
    world.OnPlayerLeveledUp.Subscribe([&](int level) { calls.push_back(Tag("b", level)); });
    world.OnZoneUnlocked.Subscribe([&](game::UnlockableZoneView* zone) { calls.push_back(zone ? "zone" : "no zone"); });
    world.OnTakeOrderBlockedAlreadyHaveOrder.Subscribe([&] { calls.push_back("blocked"); });
    world.OnGraphicsQualityChanged.Subscribe([&](int q) { calls.push_back(Tag("q", q)); });
    // The click records x and the drag start records y, and the other coordinate is 0 in the
    // points sent below, so a swapped pair would show up as "click0" or "drag0".
    world.OnPointerClick.Subscribe([&](Vector2 p) { calls.push_back(Tag("click", int(p.x))); });
    world.OnDragInputStarted.Subscribe([&](Vector2 p) { calls.push_back(Tag("drag", int(p.y))); });

    world.PlayerLeveledUp(3);
    // Removing the first handler by its handle must leave the second in place: level 3 gives "a3"
    // and "b3", level 4 only "b4".
    world.OnPlayerLeveledUp.Unsubscribe(first);
    world.PlayerLeveledUp(4);
    // Without the orders data model the zone event is all that happens.
    world.NotifyZoneUnlocked(nullptr);
    world.NotifyTakeOrderBlockedAlreadyHaveOrder();
    world.NotifyTrunkOrderAttemptedWithoutTrunk(); // no subscriber: nothing
    world.OnQualityChanged(2);
    world.PointerClick({7, 0});
    world.StartDrag({0, 9});

    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b3", "b4", "no zone", "blocked", "q2", "click7", "drag9"}));
}

TEST(GameWorld, SavedCarQueriesWalkTheCurrentGameData) {
    engine::test::EngineHarness harness;
    EXPECT_EQ(GameWorld::GetVehicleDataFromID(0), nullptr); // no world yet
    GameWorld& world = FreshWorld();
    world.currentGameData->Vehicles = {Car(ECarID::GAZ66, true), Car(ECarID::LadaNiva), Car(ECarID::GAZ66),
                                       Car(ECarID::MTZ80, true)};

    // The number is the value of the car's enum constant. Two GAZ66 records are saved and the
    // first one wins. The result points into the Vehicles vector itself, so it is valid only until
    // that vector is changed or replaced.
    EXPECT_EQ(GameWorld::GetVehicleDataFromID(1), &world.currentGameData->Vehicles[0]);
    EXPECT_EQ(GameWorld::GetVehicleDataFromID(0), &world.currentGameData->Vehicles[1]);
    EXPECT_EQ(GameWorld::GetVehicleDataFromID(4), nullptr);

    std::vector<VehicleData*> outside = world.GetAllOutsideVehicles();
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ(outside[0]->vehicleID, ECarID::GAZ66);
    EXPECT_EQ(outside[1]->vehicleID, ECarID::MTZ80);

    world.currentGameData.reset();
    EXPECT_EQ(GameWorld::GetVehicleDataFromID(1), nullptr);
    EXPECT_TRUE(world.GetAllOutsideVehicles().empty());
}

TEST(GameWorld, TestDriveStateOfTheCurrentCarUsesTheWallClock) {
    engine::test::EngineHarness harness;
    double now = 1.7e9;
    engine::Device::Current().SetUtcClock([&] { return now; });
    GameWorld& world = FreshWorld();
    EXPECT_EQ(GameWorld::GetTrialClockNow(), now);
    EXPECT_FALSE(world.IsCurrentCarTrial()); // no current car
    EXPECT_FALSE(world.IsCurrentCarTrialExpired());

    auto* car = engine::GameObject::Create("Niva")->AddComponent<game::CarView>();
    car->id = ECarID::NissanPatrolY60;
    world.currentCarView = car;
    EXPECT_FALSE(world.IsCurrentCarTrial()); // no saved record

    world.currentGameData->Vehicles = {Car(ECarID::NissanPatrolY60)};
    VehicleData& record = world.currentGameData->Vehicles[0];
    struct Case {
        bool trial;
        double expiry;
        bool expired;
    };
    // A test drive is up when the car is a trial, its expiry is above zero and the clock has
    // reached that expiry. Zero and negative values mean that no countdown runs, so they must not
    // read as a moment long past.
    const Case cases[] = {
        {false, now - 10, false}, // not a test drive
        {true, 0.0, false},       // countdown not started
        {true, -5.0, false},
        {true, now + 1, false},
        {true, now, true}, // the moment itself counts as up
        {true, now - 1, true},
    };
    for (const Case& c : cases) {
        record.isTrialByAd = c.trial;
        record.trialExpiryTime = c.expiry;
        EXPECT_EQ(world.IsCurrentCarTrial(), c.trial);
        EXPECT_EQ(world.IsCurrentCarTrialExpired(), c.expired) << "expiry " << c.expiry;
    }

    // The step lets the destruction finish. The saved record still describes an expired trial from
    // the last case, so both answers turn false only because the current car is gone.
    engine::Object::Destroy(&car->GetGameObject());
    harness.Step();
    EXPECT_FALSE(world.IsCurrentCarTrial());
    EXPECT_FALSE(world.IsCurrentCarTrialExpired());
}
