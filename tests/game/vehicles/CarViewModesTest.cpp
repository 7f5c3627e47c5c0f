// The car object's gearbox, drive and differential modes, fuel set-up,
// neutral free-roll, towing request, listeners and saved state.
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/vehicles/CarController.h"
#include "game/vehicles/CarView.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using engine::vehicle::Differential;
using engine::vehicle::DifferentialType;
using engine::vehicle::InputHandler;
using engine::vehicle::ShiftType;
using engine::vehicle::VehicleController;
using game::CarView;
using game::GameWorld;
using LogCaptureAll = engine::LogCapture;

namespace {

// Gives each test a fresh config and fresh game data, with no cars. The harness is the first
// member and so outlives the other members. Records and car configs have to be added before
// MakeCar, because Init reads them.
struct CarFixture {
    engine::test::EngineHarness harness;
    GameWorld* world = nullptr;

    CarFixture() {
        world = GameWorld::GetOrMake();
        world->gameConfig = std::make_shared<game::GameConfig>();
        world->currentGameData = std::make_shared<game::GameData>();
        // The save clock is static and so shared by all cars and tests. Without the reset, a save
        // made in an earlier test could hold back the first save of this one.
        CarView::ResetSaveClock();
    }

    // Builds a car by hand, without a scene. The controller and the id are set before Init, which
    // needs them to hook up the engine and to find the car's record and config. With current false
    // the car joins the world's list but does not become the car that the world's gearbox state
    // applies to.
    CarView* MakeCar(game::ECarID id = game::ECarID::LadaNiva, bool current = true) {
        engine::GameObject* object = engine::GameObject::Create(game::ToString(id));
        object->AddComponent<engine::Rigidbody>()->SetMass(1200.0f);
        auto* controller = object->AddComponent<VehicleController>();
        auto* car = object->AddComponent<CarView>();
        car->carController = controller;
        car->id = id;
        car->Init(current);
        world->allCarViews.push_back(car);
        return car;
    }

    // As records are added, the container may move its elements, so a reference kept from an
    // earlier call should not be used after a later one.
    game::VehicleData& Record(game::ECarID id) {
        world->currentGameData->Vehicles.emplace_back();
        game::VehicleData& vd = world->currentGameData->Vehicles.back();
        vd.vehicleID = id;
        return vd;
    }

    // Reads the whole save file. If there is none, the stream fails to open and the result is an
    // empty string, so a search in it finds nothing.
    std::string SavedText() const {
        std::ifstream in(harness.DataDir() / game::SaveSystem::FileName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Only the names are set. The tests rely on the defaults for the rest: an even split of 0.5 and
// the open type.
Differential Diff(const char* name, const char* a, const char* b) {
    Differential d;
    d.name = name;
    d.outputA.name = a;
    d.outputB.name = b;
    return d;
}

// A winch whose connections the test sets.
class TestWinch : public game::CarWinch {
public:
    // The one car on the rope, not owned. Setting it to null releases the connection.
    const CarView* involved = nullptr;
    // The rope applies no force, and both pulling queries below answer false, so the car is
    // attached without being pulled.
    void Execute(float) override {}
    bool HasActiveConnections() const override { return involved != nullptr; }
    bool HasConnectionInvolving(const CarView* car) const override { return car == involved; }
    bool IsTargetCarInAnyConnection(const CarView* car) const override { return car == involved; }
    bool IsCarBeingActivelyPulledCarToCar(const CarView*) const override { return false; }
    bool IsOwnerBeingActivelyPulledToEnvironment(const CarView*) const override { return false; }
};

} // namespace

TEST(CarViewGearbox, ModesBecomeTransmissionSettingsOfTheCurrentCar) {
    CarFixture f;
    CarView* car = f.MakeCar();
    VehicleController& v = *car->carController;
    // Entry 0 is reverse and the six after it are forward gears, so the highest gear that can be
    // requested is 7 - 1 = 6.
    v.GetTransmission().SetGears({-3.5f, 3.6f, 2.1f, 1.4f, 1.1f, 0.9f, 0.8f}); // 7 entries
    v.GetTransmission().finalDriveRatio = 4.0f;
    car->lowRangeFactor = 1.7f;

    // request is the gear asked of the input handler: -1 for reverse, 0 for neutral, 1 and up for
    // forward gears, or NoShift when the gearbox is left to itself.
    struct Case {
        int mode, gear;
        ShiftType type;
        int request;
        float finalDrive;
        bool swap;
    };
    // The rows run in order on one car and build on each other. Mode 5 multiplies the final drive
    // by the low range factor, 4.0 * 1.7 = 6.8. A second row in mode 5 must still give 6.8 and not
    // 11.56, and the following row in mode 4 must bring 4.0 back.
    const Case cases[] = {
        {0, 0, ShiftType::Automatic, InputHandler::NoShift, 4.0f, true},
        {1, 0, ShiftType::Manual, 0, 4.0f, false},
        {2, 0, ShiftType::Manual, -1, 4.0f, false},
        {3, 2, ShiftType::Manual, 2, 4.0f, false},
        {3, 9, ShiftType::Manual, 6, 4.0f, false},  // clamped to the list
        {3, -3, ShiftType::Manual, 0, 4.0f, false}, // never reverse
        {4, 1, ShiftType::Manual, 6, 4.0f, false},  // whatever the gear
        {5, 1, ShiftType::Manual, 1, 6.8f, false},
        {5, 2, ShiftType::Manual, 1, 6.8f, false},  // again: no compounding
        {4, 2, ShiftType::Manual, 6, 4.0f, false},  // the base ratio is back
        {7, 2, ShiftType::Automatic, InputHandler::NoShift, 4.0f, false}, // unknown: automatic, no swap
    };
    for (const Case& c : cases) {
        // Clears the previous row's request, so that the value checked below was placed by this
        // call.
        v.input.shiftInto = InputHandler::NoShift;
        f.world->currentGearboxMode = c.mode;
        f.world->currentGear = c.gear;
        car->UpdateGearbox();
        EXPECT_EQ(v.GetTransmission().shiftType, c.type) << "mode " << c.mode << " gear " << c.gear;
        EXPECT_EQ(v.input.shiftInto, c.request) << "mode " << c.mode << " gear " << c.gear;
        EXPECT_FLOAT_EQ(v.GetTransmission().finalDriveRatio, c.finalDrive) << "mode " << c.mode;
        EXPECT_EQ(v.input.swapInputInReverse, c.swap) << "mode " << c.mode;
    }
    // The same mode and gear again place no new request.
    v.input.shiftInto = InputHandler::NoShift;
    car->UpdateGearbox();
    EXPECT_EQ(v.input.shiftInto, InputHandler::NoShift);

    // A car that is not the current car keeps what it has.
    CarView* other = f.MakeCar(game::ECarID::GAZ66, false);
    // Mode 1 would turn the gearbox to manual if it were applied, so an automatic one shows that
    // the call did nothing to this car.
    f.world->currentGearboxMode = 1;
    other->UpdateGearbox();
    EXPECT_EQ(other->carController->GetTransmission().shiftType, ShiftType::Automatic);
    EXPECT_EQ(other->LastAppliedGearboxMode(), CarView::NeverApplied);
}

// The button steps through states 1, 2 and 0. Which end of the car a split value favours depends
// on which output is the front: with the front at output A the states give 0 and then 1, with the
// front at output B they give 1 and then 0. State 0 returns to an even 0.5.
TEST(CarViewDrive, TheDriveButtonSetsTheCentreSplitByWhichOutputIsFront) {
    struct Case {
        std::vector<Differential> diffs;
        int centre;
        float split1, split2;
    };
    const Case cases[] = {
        // Front, Rear, Central: the third is the centre by its name.
        {{Diff("Front", "L", "R"), Diff("Rear", "L", "R"), Diff("Central", "FrontAxle", "RearAxle")}, 2, 0.0f, 1.0f},
        {{Diff("Center", "RearAxle", "FrontAxle"), Diff("Front", "L", "R"), Diff("Rear", "L", "R")}, 0, 1.0f, 0.0f},
        // No centre name and three entries: the last is taken.
        {{Diff("A", "L", "R"), Diff("B", "L", "R"), Diff("Transfer", "Front", "Rear")}, 2, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // A new fixture for each row starts the car at drive state 0 again.
        CarFixture f;
        CarView* car = f.MakeCar();
        car->carController->Differentials() = c.diffs;
        // Refers to the car's own list, not to the copy in the table, and is taken after the
        // assignment that fills it.
        Differential& centre = car->carController->Differentials()[static_cast<size_t>(c.centre)];
        car->SwitchToNextAWD();
        EXPECT_EQ(car->currentDriveState, 1);
        EXPECT_FLOAT_EQ(centre.torqueSplit, c.split1) << c.diffs[static_cast<size_t>(c.centre)].name;
        car->SwitchToNextAWD();
        EXPECT_EQ(car->currentDriveState, 2);
        EXPECT_FLOAT_EQ(centre.torqueSplit, c.split2);
        car->SwitchToNextAWD();
        EXPECT_EQ(car->currentDriveState, 0);
        EXPECT_FLOAT_EQ(centre.torqueSplit, 0.5f);
        EXPECT_EQ(centre.type, DifferentialType::Open); // no lock changes
    }
}

// The state must move only together with a real change in the car; otherwise the stored state
// would claim a drive mode that the differentials do not have.
TEST(CarViewDrive, WithNothingToApplyTheDriveStateStaysWhereItIs) {
    CarFixture f;
    CarView* car = f.MakeCar();
    // Two differentials, neither named as a centre: nothing can change in the car.
    car->carController->Differentials() = {Diff("Front", "L", "R"), Diff("Rear", "L", "R")};
    car->SwitchToNextAWD();
    EXPECT_EQ(car->currentDriveState, 0);
    for (const Differential& d : car->carController->Differentials()) EXPECT_FLOAT_EQ(d.torqueSplit, 0.5f);
    // An empty list has to be handled without indexing into it.
    car->carController->Differentials().clear();
    car->SwitchToNextAWD();
    EXPECT_EQ(car->currentDriveState, 0);
}

TEST(CarViewDifferentials, TheLockButtonCyclesFrontRearAllAndNone) {
    CarFixture f;
    CarView* car = f.MakeCar();
    // A reference to the car's list itself, so the assignments to diffs here and further down
    // change the car.
    auto& diffs = car->carController->Differentials();
    diffs = {Diff("Front", "L", "R"), Diff("Rear", "L", "R"), Diff("Center", "FrontAxle", "RearAxle"), Diff("Extra", "L", "R")};
    // An uneven start value, so that the 0.5 checked in state 3 must have been set by the
    // all-locked step.
    diffs[2].torqueSplit = 0.0f;
    using T = DifferentialType;
    struct Step {
        int state;
        T first, second, third, fourth;
    };
    // States 1 and 2 lock one axle together with the centre and leave the extra fourth
    // differential at its open default. State 3 locks all four. State 0 sets all four to limited
    // slip, so the cycle does not return to the open type it started from.
    const Step steps[] = {{1, T::Locked, T::LimitedSlip, T::Locked, T::Open},
                          {2, T::LimitedSlip, T::Locked, T::Locked, T::Open},
                          {3, T::Locked, T::Locked, T::Locked, T::Locked},
                          {0, T::LimitedSlip, T::LimitedSlip, T::LimitedSlip, T::LimitedSlip}};
    for (const Step& s : steps) {
        car->SwitchToNextDifferential();
        EXPECT_EQ(car->currentDifferentialState, s.state);
        EXPECT_EQ(diffs[0].type, s.first) << s.state;
        EXPECT_EQ(diffs[1].type, s.second) << s.state;
        EXPECT_EQ(diffs[2].type, s.third) << s.state;
        EXPECT_EQ(diffs[3].type, s.fourth) << s.state;
        if (s.state == 3) {
            EXPECT_FLOAT_EQ(diffs[2].torqueSplit, 0.5f);
        }
    }
    // States 0..2 do not reset the all-locked stiffness.
    for (const Differential& d : diffs) EXPECT_FLOAT_EQ(d.stiffness, 0.7f);

    // One differential: states 1 and 2 lock or free only that one.
    diffs = {Diff("Rear", "L", "R")};
    // The full cycle above ended in state 0, so these two presses give states 1 and 2. State 1
    // locks the single differential even though it is named Rear: with one entry the position
    // counts, not the name.
    car->SwitchToNextDifferential();
    EXPECT_EQ(diffs[0].type, T::Locked);
    car->SwitchToNextDifferential();
    EXPECT_EQ(diffs[0].type, T::LimitedSlip);
}

TEST(CarViewDifferentials, TheLockButtonLightsTheDifferentialsItChanged) {
    CarFixture f;
    CarView* car = f.MakeCar();
    car->carController->Differentials() = {Diff("Front", "L", "R"), Diff("Rear", "L", "R")};
    // The effects sit on objects of their own and reach the car only through the two highlight
    // configs.
    auto* front = engine::GameObject::Create("FrontAxle")->AddComponent<game::HighlightEffect>();
    auto* rear = engine::GameObject::Create("RearAxle")->AddComponent<game::HighlightEffect>();
    car->frontDiffHighlightConfig.effect = front;
    car->rearDiffHighlightConfig.effect = rear;
    car->SwitchToNextDifferential(); // front
    EXPECT_EQ(car->CurrentHighlight(), front);
    EXPECT_TRUE(front->IsHighlighted());
    car->SwitchToNextDifferential(); // rear: the front fades out at once
    EXPECT_EQ(car->CurrentHighlight(), rear);
    // Only one highlight is active at a time: the second press takes over from the first without
    // waiting for its time to run out.
    EXPECT_FALSE(front->IsHighlighted());
    EXPECT_TRUE(rear->IsHighlighted());
    // After appear + stay + disappear it is off and forgotten.
    f.harness.StepSeconds(2.0);
    EXPECT_FALSE(rear->IsHighlighted());
    EXPECT_EQ(car->CurrentHighlight(), nullptr);
}

// A saved record wins over the configured share, and both are held between empty and full. With a
// tank of 80 litres, a saved 30 stays 30, 120 becomes 80 and -5 becomes 0. Without a record, a
// share of 0.4 gives 32 and a share of 1.5 is cut to a full 80.
TEST(CarViewFuel, TheTankStartsFromTheSavedRecordOrTheConfiguration) {
    struct Case {
        bool record;
        float saved, percent;
        float expected;
    };
    const Case cases[] = {{true, 30.0f, 1.0f, 30.0f}, {true, 120.0f, 1.0f, 80.0f}, {true, -5.0f, 1.0f, 0.0f},
                          {false, 0.0f, 0.4f, 32.0f}, {false, 0.0f, 1.5f, 80.0f}};
    for (const Case& c : cases) {
        CarFixture f;
        game::CarConfig config;
        config.CarID = game::ECarID::LadaNiva;
        config.fuelTankCapacityLiters = 80.0f;
        config.startingFuelPercent = c.percent;
        f.world->gameConfig->cars.push_back(config);
        // Done before MakeCar, because the tank is filled during Init.
        if (c.record) f.Record(game::ECarID::LadaNiva).fuelAmount = c.saved;
        CarView* car = f.MakeCar();
        EXPECT_FLOAT_EQ(car->fuelModule->capacity, 80.0f);
        EXPECT_FLOAT_EQ(car->fuelModule->amount, c.expected) << c.saved << " " << c.percent;
        // The current car's fuel is mirrored into the world state.
        f.harness.Step();
        EXPECT_FLOAT_EQ(f.world->maxFuelAmount, 80.0f);
        EXPECT_NEAR(f.world->currentFuelAmount, c.expected, 0.01f);
    }
    // A running test drive lifts a low tank to its minimum share, in the record too.
    CarFixture f;
    // This fixture has no config for the car, so the expected minimum is written as a quarter of
    // whatever capacity the fuel module has, not as a fixed number of litres.
    game::VehicleData& vd = f.Record(game::ECarID::LadaNiva);
    vd.fuelAmount = 5.0f;
    vd.isTrialByAd = true;
    vd.trialExpiryTime = GameWorld::GetTrialClockNow() + 100.0;
    CarView* car = f.MakeCar();
    EXPECT_FLOAT_EQ(car->fuelModule->amount, 0.25f * car->fuelModule->capacity);
    // The raised amount goes back into the record as well, so a later save does not bring the low
    // value back.
    EXPECT_FLOAT_EQ(vd.fuelAmount, car->fuelModule->amount);
}

// Follows one car through every change between parked, winched and driven. Neutral is applied only
// while a winch holds the car and nobody sits in it; the values it replaces are kept and put back
// as soon as either condition ends.
TEST(CarViewWinch, AnUnattendedWinchedCarRollsInNeutralAndGetsItsInputsBack) {
    CarFixture f;
    CarView* puller = f.MakeCar(game::ECarID::GAZ66, false);
    auto winch = std::make_unique<TestWinch>();
    // The plain pointer is kept because ownership moves to the puller on the next line. It stays
    // valid as long as the puller keeps this winch.
    TestWinch* rope = winch.get();
    puller->_winchController = std::move(winch);
    CarView* car = f.MakeCar(game::ECarID::LadaNiva, true);
    VehicleController& v = *car->carController;
    // These values differ from what neutral sets, zero or false, so a restored value can be told
    // from one that neutral left behind.
    v.input.SetThrottle(0.4f);
    v.input.SetHandbrake(1.0f);
    v.input.automaticInput = true;
    v.brakes.brakeWhileIdle = true;
    v.brakes.brakeOffThrottleIntensity = 0.3f;

    f.harness.Step();
    EXPECT_FALSE(v.IsEnabled()); // nobody drives it, no winch: no vehicle physics

    rope->involved = car;
    f.harness.Step();
    EXPECT_TRUE(v.IsEnabled());
    EXPECT_TRUE(car->IsOutsideNeutralApplied());
    EXPECT_FALSE(v.input.automaticInput);
    EXPECT_EQ(v.input.Throttle(), 0.0f);
    EXPECT_EQ(v.input.Handbrake(), 0.0f);
    EXPECT_FALSE(v.brakes.brakeWhileIdle);
    EXPECT_EQ(v.brakes.brakeOffThrottleIntensity, 0.0f);

    // The player gets in: the saved inputs and brake settings come back.
    car->isPlayerInside = true;
    f.harness.Step();
    EXPECT_FALSE(car->IsOutsideNeutralApplied());
    // The throttle returns to its saved 0.4 and not to zero, so entering the car continues with
    // the inputs it had before the winch took hold.
    EXPECT_FLOAT_EQ(v.input.Throttle(), 0.4f);
    EXPECT_TRUE(v.brakes.brakeWhileIdle);
    EXPECT_FLOAT_EQ(v.brakes.brakeOffThrottleIntensity, 0.3f);

    // Out again, winch released: values back, physics off.
    car->isPlayerInside = false;
    f.harness.Step();
    // Neutral is applied a second time here, so the values must be saved afresh at each entry for
    // the release below to restore them.
    EXPECT_TRUE(car->IsOutsideNeutralApplied());
    rope->involved = nullptr;
    f.harness.Step();
    EXPECT_FALSE(car->IsOutsideNeutralApplied());
    EXPECT_TRUE(v.input.automaticInput);
    EXPECT_FALSE(v.IsEnabled());
}

// The request is one flag in the world that the car taking it clears. If a parked car took it
// first, the driven car would never see it.
TEST(CarViewTowing, OnlyTheCarBeingDrivenTakesATowingRequest) {
    CarFixture f;
    // The parked car is made first, so its fixed step runs first.
    CarView* parked = f.MakeCar(game::ECarID::GAZ66, false);
    CarView* driven = f.MakeCar(game::ECarID::LadaNiva, true);
    driven->isPlayerInside = true;
    bool parkedTook = false, drivenTook = false;
    parked->carController->SetEnabled(false);
    f.world->PlayerInputs.tryTowing = true;
    // The fixed steps are called by hand, with the parked car first, to get the order in which a
    // wrong taker would do harm.
    parked->FixedUpdate();
    parkedTook = parked->carController->input.trailerAttachDetach;
    EXPECT_TRUE(f.world->PlayerInputs.tryTowing);
    driven->FixedUpdate();
    drivenTook = driven->carController->input.trailerAttachDetach;
    EXPECT_FALSE(parkedTook);
    EXPECT_TRUE(drivenTook);
    // The flag is cleared once taken, so one press gives one request.
    EXPECT_FALSE(f.world->PlayerInputs.tryTowing);
}

TEST(CarViewInit, ASecondInitKeepsOneEngineStartListener) {
    CarFixture f;
    CarView* car = f.MakeCar();
    car->isPlayerInside = true;
    // MakeCar has already called Init once. Repeating it must replace the engine listener or leave
    // it alone, not add another.
    car->Init(true);
    EXPECT_EQ(car->EngineStartListenerCount(), 1);
    EXPECT_EQ(car->carController->Engine().onStart.Count(), 1u);
    car->carController->Engine().Start();
    f.harness.StepSeconds(1.5);
    ASSERT_TRUE(car->carController->Engine().IsRunning());
    // Two listeners would give two pulses for one engine start, so this checks the effect and not
    // only the counters.
    EXPECT_EQ(car->HapticPulseCount(), 1);
}

// Disposing the car set-up records the pose of each car while all of them still exist. The one
// save that follows then holds everything, and the destruction of the cars has nothing left to
// write.
TEST(CarViewSave, CarsGoingWithTheWorldAreAllCapturedAndSavedOnce) {
    CarFixture f;
    // Outdoors matters: a car destroyed while the world is in the garage state is not recorded.
    f.world->currentGameState = game::eGameState::Outdoors;
    f.Record(game::ECarID::LadaNiva);
    f.Record(game::ECarID::GAZ66);
    f.Record(game::ECarID::Kirovec);
    CarView* a = f.MakeCar(game::ECarID::LadaNiva, true);
    CarView* b = f.MakeCar(game::ECarID::GAZ66, false);
    CarView* c = f.MakeCar(game::ECarID::Kirovec, false);
    a->GetTransform().SetPosition({1, 2, 3});
    b->GetTransform().SetPosition({10, 2, 3});
    c->GetTransform().SetPosition({20, 2, 3});
    f.harness.Step();

    // The world's car set-up is disposed first, then the host saves, then the cars go.
    game::CarController setup(nullptr);
    setup.gameWorld = f.world;
    // This must come before the save. The other way round, the file would hold the records as they
    // were before the cars' poses were taken.
    setup.Dispose();
    game::SaveSystem::Save(*f.world->currentGameData);
    // Taken right after the save. Any later write would change it, which is how the last check
    // notices an extra save.
    const auto written = std::filesystem::last_write_time(f.harness.DataDir() / game::SaveSystem::FileName);
    for (CarView* car : {a, b, c}) engine::Object::Destroy(&car->GetGameObject());
    // Lets the destruction take place, along with anything the cars do on their way out.
    f.harness.Step();

    for (game::ECarID id : {game::ECarID::LadaNiva, game::ECarID::GAZ66, game::ECarID::Kirovec}) {
        const game::VehicleData* vd = GameWorld::GetVehicleDataFromID(static_cast<int32_t>(id));
        ASSERT_NE(vd, nullptr);
        EXPECT_TRUE(vd->isOutside) << game::ToString(id);
    }
    // Ids 1 and 2 are GAZ66 and Kirovec, placed at x = 10 and x = 20 above.
    EXPECT_FLOAT_EQ(GameWorld::GetVehicleDataFromID(1)->lastPosition.x, 10.0f);
    EXPECT_FLOAT_EQ(GameWorld::GetVehicleDataFromID(2)->lastPosition.x, 20.0f);
    // Every car is on disk, and the cars' own destruction saved nothing more.
    const std::string text = f.SavedText();
    EXPECT_NE(text.find("10.0"), std::string::npos);
    EXPECT_NE(text.find("20.0"), std::string::npos);
    EXPECT_EQ(std::filesystem::last_write_time(f.harness.DataDir() / game::SaveSystem::FileName), written);
}

// Here no car set-up is disposed first, so each car has to record itself when it is destroyed.
// Saves that follow each other closely are held back, but the data must still reach the disk once
// the wait is over.
TEST(CarViewSave, LoneCarsDestroyedTogetherReachTheDiskOnceTheDebounceIsOver) {
    CarFixture f;
    f.world->currentGameState = game::eGameState::Outdoors;
    f.Record(game::ECarID::LadaNiva);
    f.Record(game::ECarID::GAZ66);
    CarView* a = f.MakeCar(game::ECarID::LadaNiva, true);
    CarView* b = f.MakeCar(game::ECarID::GAZ66, false);
    a->GetTransform().SetPosition({1, 2, 3});
    // The 17 serves as a marker: finding 17.0 in the file shows that the second car's pose was
    // written.
    b->GetTransform().SetPosition({17, 2, 3});
    f.harness.Step();
    engine::Object::Destroy(&a->GetGameObject());
    engine::Object::Destroy(&b->GetGameObject());
    f.harness.Step();
    // The first saved at once; the second waits out the debounce in memory...
    EXPECT_EQ(CarView::PendingDestroyedSaveCount(), 1);
    EXPECT_EQ(f.SavedText().find("17.0"), std::string::npos);
    // The record in memory is already up to date while the write is pending, so only the disk lags
    // behind.
    EXPECT_TRUE(GameWorld::GetVehicleDataFromID(1)->isOutside);
    // ...and goes to disk when it is over.
    f.harness.StepSeconds(0.6);
    EXPECT_EQ(CarView::PendingDestroyedSaveCount(), 0);
    EXPECT_NE(f.SavedText().find("17.0"), std::string::npos);
}

TEST(CarViewSave, ACarDestroyedOutsideTheWorldWritesNothing) {
    CarFixture f;
    f.world->currentGameState = game::eGameState::Garage;
    game::VehicleData& vd = f.Record(game::ECarID::LadaNiva);
    CarView* car = f.MakeCar();
    car->GetTransform().SetPosition({5, 5, 5});
    engine::Object::Destroy(&car->GetGameObject());
    f.harness.Step();
    EXPECT_FALSE(vd.isOutside);
    // The file check relies on nothing else in this test saving; the record is added in memory
    // only.
    EXPECT_FALSE(std::filesystem::exists(f.harness.DataDir() / game::SaveSystem::FileName));
}

TEST(CarViewPaint, TheSavedColourPaintsTheSlotsWithAlphaOne) {
    CarFixture f;
    // The saved alpha is 0, so the 1 checked below must come from the painting and not from the
    // record.
    f.Record(game::ECarID::LadaNiva).currentCarColor = engine::Color(0.2f, 0.4f, 0.6f, 0.0f);
    CarView* car = f.MakeCar();
    auto* renderer = engine::GameObject::Create("Body")->AddComponent<engine::MeshRenderer>();
    // Two separate materials, so that painting slot 1 cannot show up in slot 0 through a shared
    // object.
    renderer->SetSharedMaterials({std::make_shared<engine::Material>("Lit"), std::make_shared<engine::Material>("Lit")});
    car->colorMeshes = {{renderer, 1}, {renderer, 5}}; // the second slot is beyond the list: skipped
    car->SyncCarColor();
    const engine::Color painted = renderer->GetMaterial(1)->MainColor();
    EXPECT_FLOAT_EQ(painted.b, 0.6f);
    EXPECT_FLOAT_EQ(painted.a, 1.0f);
    // The entry for slot 5 must not make the material list grow.
    EXPECT_EQ(renderer->MaterialCount(), 2);
    EXPECT_NE(renderer->GetMaterial(0)->MainColor().b, 0.6f);
}

TEST(CarViewPaint, GrabColorMeshesFindsThePaintSlotsUnderTheCar) {
    LogCaptureAll log;
    CarFixture f;
    CarView* car = f.MakeCar();
    // Both materials are made with the same name, so the search can tell paint from glass only by
    // which material object a slot holds.
    auto paint = std::make_shared<engine::Material>("Lit");
    auto glass = std::make_shared<engine::Material>("Lit");
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->GetTransform().SetParent(&car->GetTransform(), false);
    body->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({paint, glass, paint});
    engine::GameObject* door = engine::GameObject::Create("Door");
    door->GetTransform().SetParent(&car->GetTransform(), false);
    door->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({glass, paint});
    // An inactive part still has to be found, or the door would keep its old colour when the car
    // is painted.
    door->SetActive(false);
    car->GrabColorMeshes();
    // Without a paint material there is nothing to compare the slots with, so the call warns and
    // leaves the list empty.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Color material is not assigned."), 1u);
    EXPECT_TRUE(car->colorMeshes.empty());
    car->colorMaterial = engine::AssetRef<engine::Material>("materials/CarPaint", paint);
    car->GrabColorMeshes();
    // The body holds paint in slots 0 and 2 and the door in slot 1, which makes three entries in
    // that order. One renderer can therefore appear more than once.
    ASSERT_EQ(car->colorMeshes.size(), 3u);
    EXPECT_EQ(car->colorMeshes[1].materialIndex, 2);
    EXPECT_EQ(car->colorMeshes[2].materialIndex, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Collected 3 color mesh entries."), 1u);
}
