// The HUD's car and service controls built from the world scene's generated
// HUD tree: the nearby-car rule, leaving and entering cars, the test drive,
// the gas station and wash holds, the region-unlock panel and its hint.
#include "engine/asset/Assets.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/LocalAdService.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementGroup.h"
#include "engine/vehicle/FuelModule.h"
#include "engine/vehicle/VehicleController.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/PlayerConfig.h"
#include "game/data/SaveSystem.h"
#include "game/hud/UIController.h"
#include "game/interaction/CarInteractionOverlayController.h"
#include "game/orders/Order.h"
#include "game/orders/OrdersDataModel.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/player/PlayerController.h"
#include "game/services/RLM.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/FPSModeUIComponents.h"
#include "game/ui/TakeOrderPanelUIComponents.h"
#include "game/vehicles/CarPartOpenable.h"
#include "game/vehicles/CarView.h"
#include "game/vehicles/TagEnterVehicleTrigger.h"
#include "support/HudScene.h"
#include "support/EngineHarness.h"
#include "tools/worldgen/HudScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace engine;
using game::UIController;

namespace {

using testsupport::HudDriver;

// Fixture for the tests below: a running HUD in the generated HUD scene, with one car at the
// origin that the player sits in. Members are destroyed in reverse order, so the controller goes
// before the tanks and the harness goes last. Keep hud below the things it points at when adding
// fields.
struct CarHud {
    test::EngineHarness harness;
    game::GameWorld* world = nullptr;
    game::DashboardUIComponents* ui = nullptr;
    game::FPSModeUIComponents* foot = nullptr;
    game::PlayerController* player = nullptr;
    // Owns the fuel modules, because a CarView takes a plain pointer. Each module sits in its own
    // allocation, so adding a second car can grow the vector without invalidating the first car's
    // tank.
    std::vector<std::unique_ptr<vehicle::FuelModule>> tanks;
    game::CarView* car = nullptr;
    std::unique_ptr<UIController> hud;

    CarHud() {
        game::RegisterGameTypes();
        game::RLM::Init(game::ELanguage::English);
        world = game::GameWorld::GetOrMake();
        world->gameConfig = Assets::Load<game::GameConfig>("config/GameConfig");
        // With these values a car is near from 2 up to but not including 8. Checking on each frame
        // lets a test move a car and see the answer after a step or two.
        world->gameConfig->minDistForCarInteractions = 8.0f;
        world->gameConfig->minDistForCarInteractionsMin = 2.0f;
        world->gameConfig->carInteractionCheckEveryNFrames = 1;
        world->playerConfig = std::make_shared<game::PlayerConfig>();
        // The tests read this table by level, counted from zero: level 3 gives 400 and level 5
        // gives 600. Changing an entry changes the expected maximum of the experience bar.
        world->playerConfig->ExperienceLevelTable = {100, 200, 300, 400, 500, 600};
        world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
        world->currentGameData->TutorialPassed = true;
        world->IsInitialCarSpawnComplete = true;

        testsupport::LoadHudScene(harness);
        ui = Object::FindObjectOfType<game::DashboardUIComponents>(true);
        foot = Object::FindObjectOfType<game::FPSModeUIComponents>(true);

        car = AddCar("Niva", {0, 0, 0}, game::ECarID::LadaNiva);
        // The inside flag and the current car are set by hand, without ToggleEnterVehicle, so the
        // effects of entering, such as hiding the enter trigger, have not happened yet when a test
        // starts.
        car->isPlayerInside = true;
        world->currentCarView = car;
        player = GameObject::Create("Player")->AddComponent<game::PlayerController>();
        world->Player = player;

        // The controller is built after the scene, the car and the player, since it is handed
        // components found in the scene and the world already names its current car.
        hud = std::make_unique<UIController>(ui, foot, Object::FindObjectOfType<game::TakeOrderPanelUIComponents>(true));
        hud->Initialize();
        // The driver component gets a plain pointer to the controller, while the fixture keeps
        // ownership.
        GameObject::Create("HUD driver")->AddComponent<HudDriver>()->hud = hud.get();
        // The HUD gets 25 frames with the player object still active; the player is switched off
        // after that, to match sitting in the car.
        harness.Step(25);
        player->GetGameObject().SetActive(false); // in the car
    }
    ~CarHud() {
        // Dispose runs in the destructor's body, before any member is destroyed, so the scene, the
        // harness and the tanks still exist while the controller lets go of them.
        if (hud) hud->Dispose();
    }

    // A car with a body, a tank, a door and an enter trigger under it.
    game::CarView* AddCar(const std::string& name, Vector3 at, game::ECarID id) {
        // Builds the car and enters it in the world's list, but does not make it the current car;
        // the caller does that. The door and the trigger start with the next frames, so a test
        // that needs them has to step first.
        GameObject* body = GameObject::Create(name);
        body->GetTransform().SetPosition(at);
        // Without gravity the car stays at the height where it was placed, which keeps the
        // distances in the tests exact.
        body->AddComponent<Rigidbody>()->SetUseGravity(false);
        auto* controller = body->AddComponent<vehicle::VehicleController>();
        controller->GetTransmission().SetGears({-3.5f, 3.6f, 2.1f, 1.4f, 1.0f, 0.8f});
        auto* view = body->AddComponent<game::CarView>();
        view->id = id;
        view->carController = controller;
        tanks.push_back(std::make_unique<vehicle::FuelModule>());
        // A third full, so the tests can tell an untouched tank (20) from a refuelled one (60).
        tanks.back()->capacity = 60.0f;
        tanks.back()->amount = 20.0f;
        view->fuelModule = tanks.back().get();
        GameObject* door = GameObject::Create("Door");
        door->GetTransform().SetParent(&body->GetTransform(), false);
        view->doors.push_back(door->AddComponent<game::CarPartOpenable>());
        GameObject* trigger = GameObject::Create("Enter trigger");
        trigger->GetTransform().SetParent(&body->GetTransform(), false);
        trigger->AddComponent<BoxCollider>()->SetTrigger(true);
        trigger->AddComponent<game::TagEnterVehicleTrigger>();
        world->allCarViews.push_back(view);
        return view;
    }
    // Uses the search result without a check, so it suits cars made by AddCar, which have a
    // trigger with a collider below them.
    Collider* TriggerOf(game::CarView* c) const { return c->GetComponentInChildren<game::TagEnterVehicleTrigger>(true)->GetComponent<Collider>(); }

    // Middle of the control in screen pixels, the point where the tests put the pointer. A control
    // at x = 40 that is 100 wide gives x = 90.
    static Vector2 Centre(const Component* c) {
        const Rect r = c->GetComponent<RectTransform>()->ScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    // Puts the pointer on the control and holds the button down for one frame. The button stays
    // down until Release, so stepping the harness in between makes a long hold.
    void Press(const Component* c) {
        Input::State().SetMousePosition(Centre(c));
        Input::State().SetMouseButton(0, true);
        harness.Step(1);
    }
    void Release() {
        Input::State().SetMouseButton(0, false);
        harness.Step(1);
    }
    // A tap takes two frames, one with the button down and one with it up. Checks right after it
    // therefore see what the tap did at once, not the end of a fade.
    void Click(const Component* c) {
        Press(c);
        Release();
    }
    // The notice about stopping before getting out appears in the popup for completing an order,
    // so that popup's text and root are what the tests read.
    std::string MessageText() const { return ui->completeCurrentOrderPopupComponents->messageText->Text(); }
    bool MessageOpen() const { return ui->completeCurrentOrderPopupComponents->root->ActiveSelf(); }
};

} // namespace

// A second car counts as near inside the ring between the minimum and the
// maximum distance; the minimum itself counts, the maximum does not.
TEST(HudCarInteraction, NearbyCarRuleAndTheCogs) {
    CarHud f;
    // The player's car stands at the origin and this one is moved along x, so its x coordinate is
    // the distance between the two.
    game::CarView* other = f.AddCar("Truck", {5, 0, 0}, game::ECarID::GAZ66);
    struct Case {
        float distance, minimum;
        bool near;
    } cases[] = {{5, 2, true}, {1.5f, 2, false}, {9, 2, false}, {8, 2, false}, {2, 2, true}, {0.1f, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // The minimum changes with the case while the maximum stays at 8. Distance 1.5 fails
        // against a minimum of 2, yet 0.1 passes against a minimum of 0, so closeness alone does
        // not rule a car out.
        f.world->gameConfig->minDistForCarInteractionsMin = c.minimum;
        other->GetTransform().SetPosition({c.distance, 0, 0});
        f.harness.Step(2);
        EXPECT_EQ(f.hud->HasNearbyInteractableCar(), c.near);
        EXPECT_EQ(f.ui->pnl_CarInteraction->btn_CarEnterOverlay->IsInteractable(), c.near);
        EXPECT_EQ(f.ui->interactButtonPingPong->IsEnabled(), c.near);
    }
    // The last case left the minimum at 0 and the car at 0.1. Both go back to plain values inside
    // the ring, so the cog is watched with a car near.
    f.world->gameConfig->minDistForCarInteractionsMin = 2;
    other->GetTransform().SetPosition({5, 0, 0});
    f.harness.Step(2);
    Transform* cog = f.ui->btn_interactWithCar->GetTransform().GetChild(0);
    // The cog is the button's first child. Its rotation is kept and compared after five frames,
    // which shows that it is turning and not merely tilted.
    const Quaternion before = cog->LocalRotation();
    f.harness.Step(5);
    EXPECT_GT(game::CarPartOpenable::AngleBetween(before, cog->LocalRotation()), 5.0f);

    // The panel opens with its action buttons; the interact button closes it again.
    f.Click(f.ui->btn_interactWithCar.Get());
    EXPECT_TRUE(f.ui->pnl_CarInteraction->GetGameObject().ActiveSelf());
    EXPECT_TRUE(f.ui->pnl_CarInteraction->pnl_Buttons->ActiveSelf());
    EXPECT_FALSE(f.ui->pnl_CarInteraction->pnl_FuelTransfer->ActiveSelf());
    EXPECT_EQ(f.ui->pnl_CarInteraction->btn_OpenFuelTransferWindow->GetComponentInChildren<Label>(true)->Text(), "Transfer Fuel");
    f.Click(f.ui->btn_interactWithCar.Get());
    // Closing is given two more frames before the panel is expected to be inactive.
    f.harness.Step(2);
    EXPECT_FALSE(f.ui->pnl_CarInteraction->GetGameObject().ActiveSelf());
}

// Leaving is refused while the car moves; standing, the player steps out,
// the first door opens through its own Open (the enter trigger shows), the
// rope selection for that car starts, and the car can be entered again.
TEST(HudCarInteraction, LeavingOpensTheDoorSoTheCarCanBeEnteredAgain) {
    CarHud f;
    f.harness.Step(2); // the door and the trigger start
    f.hud->ToggleEnterVehicle(f.car); // entering hides the enter trigger
    ASSERT_FALSE(f.car->enterVehicleTrigger->GetGameObject().ActiveSelf());
    Rigidbody* body = f.car->GetComponent<Rigidbody>();
    // The speed limit for getting out lies between 0.6, refused here, and 0.4, accepted below. The
    // call follows the velocity directly, with no frame in between in which physics could change
    // it.
    body->SetVelocity({0.6f, 0, 0});
    f.hud->ToggleExitVehicle(game::MovementType::FPS);
    EXPECT_TRUE(f.MessageOpen());
    EXPECT_EQ(f.MessageText(), "Stop the vehicle before exiting.");
    EXPECT_TRUE(f.car->isPlayerInside);

    body->SetVelocity({0.4f, 0, 0});
    f.hud->ToggleExitVehicle(game::MovementType::FPS);
    // Stops the car again so that it does not drift during the later frames; the player distances
    // of 11 and 9 below count on it standing at the origin.
    body->SetVelocity({0, 0, 0});
    EXPECT_FALSE(f.car->isPlayerInside);
    EXPECT_TRUE(f.player->GetGameObject().ActiveSelf());
    EXPECT_TRUE(f.car->doors.front()->isTryOpen);
    ASSERT_TRUE(f.car->enterVehicleTrigger);
    EXPECT_TRUE(f.car->enterVehicleTrigger->GetGameObject().ActiveSelf());
    EXPECT_EQ(f.hud->LastExitedCarForOnFootWinch(), f.car);
    EXPECT_FALSE(f.ui->carControlsPanel->ActiveSelf());
    EXPECT_TRUE(f.foot->GetGameObject().ActiveSelf());
    // The on-foot interact button gets a few frames to notice the car beside the player.
    f.harness.Step(3);
    EXPECT_TRUE(f.foot->btnInteract->IsInteractable());

    // Taps on the interaction controls are theirs, not the world's.
    EXPECT_TRUE(f.hud->IsTapOverInteractionUi(CarHud::Centre(f.ui->btn_interactWithCar.Get())));
    EXPECT_TRUE(f.hud->IsTapOverInteractionUi(CarHud::Centre(f.foot->btnInteract.Get())));
    EXPECT_FALSE(f.hud->IsTapOverInteractionUi({640, 360}));

    // A tap on the trigger from beyond the reach does nothing; within it, enters.
    f.world->gameConfig->tapEnterVehicleMaxDistance = 10.0f;
    // With a reach of 10, a player at 11 is refused and one at 9 gets in. The refused tap must
    // also leave the inside flag alone, which is checked before the player is moved closer.
    f.player->GetTransform().SetPosition({11, 0, 0});
    EXPECT_FALSE(f.hud->TryEnterVehicleFromRaycastHit(f.TriggerOf(f.car), true));
    EXPECT_FALSE(f.car->isPlayerInside);
    f.player->GetTransform().SetPosition({9, 0, 0});
    EXPECT_TRUE(f.hud->TryEnterVehicleFromRaycastHit(f.TriggerOf(f.car), true));
    EXPECT_TRUE(f.car->isPlayerInside);
    EXPECT_FALSE(f.player->GetGameObject().ActiveSelf());
    EXPECT_TRUE(f.car->doors.front()->isTryClose);
    EXPECT_FALSE(f.car->enterVehicleTrigger->GetGameObject().ActiveSelf());
    EXPECT_TRUE(f.ui->carControlsPanel->ActiveSelf());
    EXPECT_TRUE(f.ui->btn_exitVehicle->GetGameObject().ActiveSelf());
    // Getting in clears the car remembered for the rope, so a rope selection cannot refer to a car
    // the player is sitting in again.
    EXPECT_EQ(f.hud->LastExitedCarForOnFootWinch(), nullptr);
}

// Entering another car moves the player and the controls to it and leaves
// its pedals at rest.
TEST(HudCarInteraction, EnteringAnotherCarMakesItTheCurrentCar) {
    CarHud f;
    game::CarView* other = f.AddCar("Truck", {5, 0, 0}, game::ECarID::GAZ66);
    // Throttle and handbrake are pressed beforehand, so the zeros checked below come from entering
    // and not from the defaults of a new car.
    other->carController->input.SetThrottle(1.0f);
    other->carController->input.SetHandbrake(1.0f);
    f.hud->ToggleEnterVehicle(other);
    EXPECT_EQ(f.world->currentCarView.Get(), other);
    EXPECT_TRUE(other->isPlayerInside);
    EXPECT_FALSE(f.car->isPlayerInside);
    EXPECT_EQ(other->carController->input.Throttle(), 0.0f);
    EXPECT_EQ(other->carController->input.Handbrake(), 0.0f);
}

// With an order active, switching to a test-drive car asks first; yes fails
// the order and then enters, no keeps everything as it was. Without an
// order no question is asked.
TEST(HudTestDrive, SwitchingToATestDriveCarWithAnOrderAsksFirst) {
    CarHud f;
    auto model = std::make_shared<game::OrdersDataModel>();
    f.world->dataModelOrders = model;
    auto order = std::make_shared<game::Order>();
    order->OrderId = "order_logs";
    model->ActiveOrders.push_back(order);
    game::CarView* trial = f.AddCar("Trial", {5, 0, 0}, game::ECarID::Kirovec);
    // The trial flag belongs to the saved vehicle record, which is found by car id, and not to the
    // CarView in the scene. The record has to exist before it is written to.
    game::VehicleData* record = game::GameWorld::GetVehicleDataFromID(static_cast<int32_t>(game::ECarID::Kirovec));
    ASSERT_NE(record, nullptr);
    record->isTrialByAd = true;

    GameObject& confirm = *f.ui->trialSwitchConfirmComponents->root;
    f.hud->ToggleEnterVehicle(trial);
    EXPECT_TRUE(confirm.ActiveSelf());
    // Asking must not move the player: the old car stays current until the question is answered.
    EXPECT_EQ(f.world->currentCarView.Get(), f.car);
    f.Click(f.ui->trialSwitchConfirmComponents->btn_Cancel.Get());
    // The confirm window needs some frames to close, so its state is read after 15 of them.
    f.harness.Step(15);
    EXPECT_FALSE(confirm.ActiveSelf());
    // A refusal also forgets the car that was waiting, so a later answer cannot act on it.
    EXPECT_EQ(f.hud->PendingTrialSwitchCar(), nullptr);
    EXPECT_EQ(model->ActiveOrders.size(), 1u);

    f.hud->ToggleEnterVehicle(trial);
    f.Click(f.ui->trialSwitchConfirmComponents->btn_Confirm.Get());
    // The order is failed and taken off the list within the tap itself; the change of car is
    // checked after the window has had time to close.
    EXPECT_TRUE(model->ActiveOrders.empty());
    EXPECT_EQ(order->State, game::OrderState::Failed);
    f.harness.Step(15);
    EXPECT_FALSE(confirm.ActiveSelf());
    EXPECT_EQ(f.world->currentCarView.Get(), trial);

    // No order: straight in.
    f.hud->ToggleEnterVehicle(f.car);
    EXPECT_EQ(f.world->currentCarView.Get(), f.car);
    // The list of active orders is empty since the confirmed switch, so the same car that raised
    // the question before is now entered directly.
    f.hud->ToggleEnterVehicle(trial);
    EXPECT_FALSE(confirm.ActiveSelf());
    EXPECT_EQ(f.world->currentCarView.Get(), trial);
}

TEST(HudTestDrive, CountdownLinesInSavedOrder) {
    // Part seconds are dropped, not rounded: 125.5 becomes 125, which is 2 minutes and 5 seconds.
    // The function is static and needs no scene, so it is checked before the fixture is built.
    EXPECT_EQ(UIController::FormatTrialRemaining(9.4), "0:09");
    EXPECT_EQ(UIController::FormatTrialRemaining(600.0), "10:00");
    EXPECT_EQ(UIController::FormatTrialRemaining(125.5), "2:05");

    CarHud f;
    const double now = game::GameWorld::GetTrialClockNow();
    auto& vehicles = f.world->currentGameData->Vehicles;
    ASSERT_GE(vehicles.size(), 3u);
    vehicles[0].isTrialByAd = true;
    // The extra half second is a margin: after the two frames below about 600.4 remain, which
    // still shows as 10:00. With exactly 600 the line would already read 9:59.
    vehicles[0].trialExpiryTime = now + 600.5;
    vehicles[2].isTrialByAd = true;
    // This car runs out first but comes later in the saved list, so its line belongs at the
    // bottom. Sorting by remaining time would turn the two lines round.
    vehicles[2].trialExpiryTime = now + 9.4;
    f.harness.Step(2);
    const std::string text = f.ui->trialTimerComponents->txt_TrialTimers->Text();
    const size_t firstLine = text.find('\n');
    ASSERT_NE(firstLine, std::string::npos);
    EXPECT_TRUE(text.substr(0, firstLine).ends_with(": 10:00")) << text;
    EXPECT_TRUE(text.ends_with(": 0:09")) << text;
    EXPECT_TRUE(f.ui->trialTimerComponents->root->ActiveSelf());

    // The expiry times stay as they are; clearing the flags is enough to hide the timers.
    for (auto& v : vehicles) v.isTrialByAd = false;
    f.harness.Step(2);
    EXPECT_FALSE(f.ui->trialTimerComponents->root->ActiveSelf());
}

// After an advertisement that gave nothing the expired popup closes and comes
// back for good (no fade of the earlier close hides it); closing it with its
// button keeps it away until the player enters a car.
TEST(HudTestDrive, TheExpiredPopupComesBackAfterAFailedAdvertisement) {
    CarHud f;
    game::VehicleData* record = game::GameWorld::GetVehicleDataFromID(static_cast<int32_t>(f.car->id));
    ASSERT_NE(record, nullptr);
    record->isTrialByAd = true;
    // A point on the trial clock, not a duration. It has already passed, so the popup opens within
    // the next frames.
    record->trialExpiryTime = 0.5;
    GameObject& popup = *f.ui->trialExpiredPopupComponents->root;
    f.harness.Step(2);
    ASSERT_TRUE(popup.ActiveSelf());

    f.Click(f.ui->trialExpiredPopupComponents->btn_WatchAd.Get()); // no advertising manager here
    // Thirty frames leave time for a fade of the first closing to finish. If that fade still acted
    // on the reopened popup, it would be inactive or partly transparent here.
    f.harness.Step(30);
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_EQ(popup.GetComponent<ElementGroup>()->Alpha(), 1.0f);
    EXPECT_TRUE(f.hud->TrialExpiredPopupShown());
    EXPECT_EQ(f.car->carController->input.Brakes(), 1.0f);

    f.Click(f.ui->trialExpiredPopupComponents->btn_Close.Get());
    f.harness.Step(30);
    EXPECT_FALSE(popup.ActiveSelf());
    // After the popup is closed by its button the handbrake holds the car, so dismissing it does
    // not give the expired car back.
    EXPECT_EQ(f.car->carController->input.Handbrake(), 1.0f);
    // Entering the same car again is enough to bring the popup back, because the trial is still
    // expired.
    f.hud->ToggleEnterVehicle(f.car);
    f.harness.Step(2);
    EXPECT_TRUE(popup.ActiveSelf());
}

// Holding the gas-station button for the whole second refuels; letting go
// early refuels nothing and the fill runs back to empty.
TEST(HudServices, GasStationHold) {
    CarHud f;
    game::GasStationUIComponents& gas = *f.ui->gasStationComponents;
    f.hud->ToggleGasStationPanel();
    ASSERT_TRUE(gas.GetGameObject().ActiveSelf());
    f.harness.Step(1);
    f.Press(gas.btn_FuelUp.Get());
    // About 0.7 of the one-second hold, so the fill is past half while the tank is still
    // untouched.
    f.harness.StepSeconds(0.7);
    EXPECT_GT(gas.img_fuelSlider->FillAmount(), 0.5f);
    f.Release();
    // The fill drains faster than it rises: what took 0.7 s to build is gone within 0.2 s.
    f.harness.StepSeconds(0.2);
    EXPECT_EQ(gas.img_fuelSlider->FillAmount(), 0.0f);
    EXPECT_EQ(f.car->fuelModule->amount, 20.0f);

    f.Press(gas.btn_FuelUp.Get());
    // Passes the full second, so the tank goes to its capacity of 60. The fill is back at zero
    // although the button is still down, so the finished hold does not leave a full bar.
    f.harness.StepSeconds(1.1);
    EXPECT_EQ(f.car->fuelModule->amount, 60.0f);
    EXPECT_EQ(gas.img_fuelSlider->FillAmount(), 0.0f);
    f.Release();
    // Lowers the tank again so that an unwanted refuel would show. The new hold lasts a few frames
    // and must start from an empty bar, not from where the last one ended.
    f.car->fuelModule->amount = 10.0f;
    f.Press(gas.btn_FuelUp.Get());
    f.harness.Step(3);
    EXPECT_LT(gas.img_fuelSlider->FillAmount(), 0.2f);
    f.Release();
    EXPECT_EQ(f.car->fuelModule->amount, 10.0f);

    // A clean car has nothing to wash.
    f.hud->ToggleCleanPanel();
    EXPECT_TRUE(f.ui->cleanStationComponents->GetGameObject().ActiveSelf());
    // The panel itself still opens for a clean car; it is the button that is disabled.
    EXPECT_FALSE(f.ui->cleanStationComponents->btn_CleanFully->IsInteractable());
}

// An empty tank opens the popup; without an advertising manager its button
// refuels at once and closes it.
TEST(HudServices, EmptyTankPopup) {
    CarHud f;
    GameObject& popup = f.ui->popupNoFuelComponents->GetGameObject();
    EXPECT_FALSE(popup.ActiveSelf());
    f.car->fuelModule->amount = 0.0f;
    f.harness.Step(5);
    // Stops the test here if the popup is missing, since the tap below aims at a button inside it.
    ASSERT_TRUE(popup.ActiveSelf());
    f.Click(f.ui->popupNoFuelComponents->btn_watchAdForFuel.Get());
    EXPECT_EQ(f.car->fuelModule->amount, 60.0f);
    EXPECT_FALSE(popup.ActiveSelf());
}

// The unlock panel at level 3 for a region of level 5; after level-ups the
// experience bar's maximum is the entry of the new level; an unlock is saved.
TEST(HudServices, UnlockPanelLevelsTimeBarMaximumAndSave) {
    CarHud f;
    GameObject* zoneObject = GameObject::Create("Region gate");
    auto* zone = zoneObject->AddComponent<game::UnlockableZoneView>();
    zone->ZoneId = "zone_north";
    zone->RequiredLevel = 5;
    zone->region = 2;
    auto model = std::make_shared<game::OrdersDataModel>();
    // The panel takes its region from the zone in the orders model, so the zone has to be set
    // there before the panel is toggled.
    model->currentInteractionZone = zone;
    f.world->dataModelOrders = model;
    f.world->currentGameData->CurrentPlayerLevel = 3;
    f.world->currentGameData->CurrentPlayerExperience = 120;
    game::UnlockZonePanelComponents& panel = *f.ui->unlockZonePanelComponents;

    f.hud->ToggleUnlockZonePanel();
    EXPECT_EQ(panel.txt_LevelCurrent->Text(), "Your level: 3");
    EXPECT_EQ(panel.txt_LevelRequied->Text(), "Required level: 5");
    EXPECT_FALSE(panel.btn_UnlockZone->IsInteractable());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Level 3 reads entry 3 of the fixture's table, which is 400, and the bar stands at the 120
    // points set above.
    EXPECT_EQ(panel.slider_CurrentExperience->MaxValue(), 400.0f);
    EXPECT_EQ(panel.slider_CurrentExperience->Value(), 120.0f);
    f.hud->ToggleUnlockZonePanel();
    // Game time runs again as soon as closing starts; the panel itself needs the following frames
    // to disappear.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    f.harness.Step(15);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());

    f.world->currentGameData->CurrentPlayerLevel = 5;
    f.hud->ToggleUnlockZonePanel();
    // Level 5 reads entry 5, which is 600. The required level is also 5, so reaching it exactly is
    // enough to enable the button.
    EXPECT_EQ(panel.slider_CurrentExperience->MaxValue(), 600.0f);
    ASSERT_TRUE(panel.btn_UnlockZone->IsInteractable());
    // The panel has paused the game, yet its opening must go on during these frames so that the
    // button can be tapped.
    f.harness.Step(15);
    f.Click(panel.btn_UnlockZone.Get());
    EXPECT_TRUE(zone->IsUnlocked);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // Reads the save back into a separate object, so the check fails if the unlock reached the
    // running game's data but was never written out.
    const game::GameData saved = game::SaveSystem::Load(f.world->gameConfig.get());
    EXPECT_EQ(saved.UnlockedZoneIds, std::vector<std::string>{"zone_north"});
}

// Reaching a region's level shows the hint once; its button dismisses it
// (and opens the map, which without a map panel does nothing); it comes
// back only when availability ends and starts again.
TEST(HudServices, RegionHintFollowsAvailability) {
    CarHud f;
    GameObject* zoneObject = GameObject::Create("Region gate");
    auto* zone = zoneObject->AddComponent<game::UnlockableZoneView>();
    zone->ZoneId = "zone_north";
    zone->RequiredLevel = 2;
    zone->region = 2;
    // The hint watches the zones in the world's list, so this zone must be added to it; no
    // interaction zone is needed as for the unlock panel.
    f.world->unlockableZones.push_back(zone);
    GameObject& hint = *f.ui->unlockableZonePopup;
    f.world->currentGameData->CurrentPlayerLevel = 1;
    f.harness.Step(5);
    EXPECT_FALSE(hint.ActiveSelf());

    f.world->currentGameData->CurrentPlayerLevel = 2;
    f.harness.Step(5);
    ASSERT_TRUE(hint.ActiveSelf());
    // Capturing starts just before the tap, so an error logged by the attempt to open the missing
    // map would be counted.
    LogCapture log;
    f.Click(f.ui->btn_UnlockableZonePopupClose.Get());
    EXPECT_FALSE(hint.ActiveSelf());
    // The region is still available during these frames, so this shows that a dismissed hint is
    // not raised again by the next check.
    f.harness.Step(10);
    EXPECT_FALSE(hint.ActiveSelf());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // Dropping below the required level ends availability and forgets the dismissal; returning to
    // level 2 counts as a new start.
    f.world->currentGameData->CurrentPlayerLevel = 1;
    f.harness.Step(5);
    f.world->currentGameData->CurrentPlayerLevel = 2;
    f.harness.Step(5);
    EXPECT_TRUE(hint.ActiveSelf());
    // Unlocking ends availability as well, so the hint goes away without being tapped.
    zone->IsUnlocked = true;
    f.harness.Step(5);
    EXPECT_FALSE(hint.ActiveSelf());
}

// A watched advertisement gives the expired car another test drive of
// trialTimeSeconds (saved) and lets it go; on the empty-tank popup it fills
// the tank.
TEST(HudTestDrive, AWatchedAdvertisementExtendsTheTestDriveAndFillsTheTank) {
    CarHud f;
    LocalAdService& service = *LocalAdService::Current();
    // The local service plays a scripted viewer who watches the whole advertisement, which lasts
    // one second.
    service.Script().rewarded = AdViewerAction::Watch;
    service.Script().advertSeconds = 1.0f;
    // The advertising manager gets a config of its own, apart from the world's, so the key set
    // here does not touch the config that the HUD reads.
    auto adsConfig = std::make_shared<game::GameConfig>();
    adsConfig->appKey = "test-key";
    auto* ads = GameObject::Create("Ads")->AddComponent<game::AdsManager>();
    ads->config = AssetRef<game::GameConfig>("config/GameConfig", adsConfig);
    // The manager is initialised and given a few frames before use; the check on Instance makes
    // sure the HUD finds it and does not take the route without advertisements.
    ads->Init({});
    f.harness.Step(3);
    ASSERT_EQ(game::AdsManager::Instance.Get(), ads);

    f.world->gameConfig->trialTimeSeconds = 300.0f;
    game::VehicleData* record = game::GameWorld::GetVehicleDataFromID(static_cast<int32_t>(f.car->id));
    record->isTrialByAd = true;
    record->trialExpiryTime = 0.5;
    f.harness.Step(2);
    ASSERT_TRUE(f.hud->TrialExpiredPopupShown());
    f.Click(f.ui->trialExpiredPopupComponents->btn_WatchAd.Get());
    // Covers the one-second advertisement and leaves about 1.5 s for the reward and the closing
    // popup.
    f.harness.StepSeconds(2.5);
    EXPECT_FALSE(f.world->IsCurrentCarTrialExpired());
    // The new expiry counts from the moment of the reward, so a little less than 300 s remains by
    // now; the tolerance of 3 covers the frames run since.
    EXPECT_NEAR(record->trialExpiryTime - game::GameWorld::GetTrialClockNow(), 300.0, 3.0);
    EXPECT_FALSE(f.ui->trialExpiredPopupComponents->root->ActiveSelf());
    EXPECT_EQ(f.car->carController->input.Brakes(), 0.0f);
    const std::string countdown = f.ui->trialTimerComponents->txt_TrialTimers->Text();
    // With about 298.5 s left the line reads 4:58. The neighbouring second is accepted too,
    // because the exact frame of the reward is not fixed.
    EXPECT_TRUE(countdown.ends_with(": 4:59") || countdown.ends_with(": 4:58")) << countdown;
    const game::GameData saved = game::SaveSystem::Load(f.world->gameConfig.get());
    // Compares the running game's record with the one just loaded, to show that the extension was
    // saved as well as applied.
    EXPECT_NEAR(game::GameWorld::GetVehicleDataFromID(static_cast<int32_t>(f.car->id))->trialExpiryTime,
                [&] {
                    for (const auto& v : saved.Vehicles)
                        if (v.vehicleID == f.car->id) return v.trialExpiryTime;
                    // Returned when the save has no record of this car. It cannot match an expiry
                    // about 300 s in the future, so a missing record fails the comparison.
                    return 0.0;
                }(),
                1e-6);

    f.car->fuelModule->amount = 0.0f;
    f.harness.Step(5);
    ASSERT_TRUE(f.ui->popupNoFuelComponents->GetGameObject().ActiveSelf());
    f.Click(f.ui->popupNoFuelComponents->btn_watchAdForFuel.Get());
    // With a manager present the tap alone gives no fuel. The tank is filled after the
    // advertisement has been watched, unlike the immediate refuel when there is no manager.
    EXPECT_EQ(f.car->fuelModule->amount, 0.0f);
    f.harness.StepSeconds(2.5);
    EXPECT_EQ(f.car->fuelModule->amount, 60.0f);
    EXPECT_FALSE(f.ui->popupNoFuelComponents->GetGameObject().ActiveSelf());
}
