// The driving HUD built from the world scene's generated HUD tree: pedals,
// steering, readouts, gearbox, engine hold, popups, the hide-all gesture
// and the holder's fade-in, driven through the event system as a player's
// mouse or finger would.
#include "engine/asset/Assets.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SteeringWheel.h"
#include "engine/vehicle/VehicleController.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/PlayerConfig.h"
#include "game/hud/UIController.h"
#include "game/orders/OrdersDataModel.h"
#include "game/services/RLM.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/FPSModeUIComponents.h"
#include "game/ui/TakeOrderPanelUIComponents.h"
#include "game/vehicles/CarView.h"
#include "support/HudScene.h"
#include "support/EngineHarness.h"
#include "tools/worldgen/HudScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

using namespace engine;
using game::UIController;

namespace {

using testsupport::HudDriver;

struct HudFixture {
    test::EngineHarness harness;
    game::GameWorld* world = nullptr;
    game::DashboardUIComponents* ui = nullptr;
    game::FPSModeUIComponents* foot = nullptr;
    game::CarView* car = nullptr;
    vehicle::VehicleController* vehicle = nullptr;
    std::unique_ptr<UIController> hud;

    HudFixture() {
        game::RegisterGameTypes();
        game::RLM::Init(game::ELanguage::English);
        world = game::GameWorld::GetOrMake();
        world->gameConfig = Assets::Load<game::GameConfig>("config/GameConfig");
        world->playerConfig = std::make_shared<game::PlayerConfig>();
        world->playerConfig->ExperienceLevelTable = {100, 200, 300, 400, 500};
        world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
        world->IsInitialCarSpawnComplete = true;

        testsupport::LoadHudScene(harness);
        ui = Object::FindObjectOfType<game::DashboardUIComponents>(true);
        foot = Object::FindObjectOfType<game::FPSModeUIComponents>(true);

        GameObject* body = GameObject::Create("Car");
        body->AddComponent<Rigidbody>()->SetUseGravity(false);
        vehicle = body->AddComponent<vehicle::VehicleController>();
        vehicle->GetTransmission().SetGears({-3.5f, 3.6f, 2.1f, 1.4f, 1.0f, 0.8f});
        car = body->AddComponent<game::CarView>();
        car->carController = vehicle;
        car->isPlayerInside = true;
        world->currentCarView = car;

        hud = std::make_unique<UIController>(ui, foot, Object::FindObjectOfType<game::TakeOrderPanelUIComponents>(true));
        hud->Initialize();
        GameObject::Create("HUD driver")->AddComponent<HudDriver>()->hud = hud.get();
        Frames(25); // the HUD fades in
    }
    ~HudFixture() {
        if (hud) hud->Dispose();
    }

    void Frames(int n) {
        harness.Step(n);
    }
    static Vector2 Centre(const Component* c) {
        const Rect r = c->GetComponent<RectTransform>()->ScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    void MouseDown(Vector2 at) {
        Input::State().SetMousePosition(at);
        Input::State().SetMouseButton(0, true);
        Frames(1);
    }
    void MouseUp() {
        Input::State().SetMouseButton(0, false);
        Frames(1);
    }
    void Click(const Component* c) {
        MouseDown(Centre(c));
        MouseUp();
    }
};

} // namespace

// Each pedal is held while the mouse button is held on it, as a finger would.
TEST(HudDriving, APedalHeldByTheMouseHoldsItsInput) {
    HudFixture f;
    ASSERT_TRUE(f.ui->FadeInPlayed());
    struct Case {
        game::MyButton* pedal;
        float (vehicle::InputHandler::*read)() const;
    } cases[] = {{f.ui->btn_Throttle.Get(), &vehicle::InputHandler::Throttle},
                 {f.ui->btn_Brake.Get(), &vehicle::InputHandler::Brakes},
                 {f.ui->btn_Handbrake.Get(), &vehicle::InputHandler::Handbrake}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pedal->GetGameObject().GetName());
        f.MouseDown(HudFixture::Centre(c.pedal));
        f.Frames(5);
        EXPECT_EQ((f.vehicle->input.*c.read)(), 1.0f);
        f.MouseUp();
        EXPECT_EQ((f.vehicle->input.*c.read)(), 0.0f);
    }
}

// Dragging the wheel from its top to the right steers right; let go, it comes back.
TEST(HudDriving, TheWheelTurnedByAFingerSteersAndReturns) {
    HudFixture f;
    SteeringWheel* wheel = f.ui->steeringWheel.Get();
    const Rect r = wheel->GetComponent<RectTransform>()->ScreenRect();
    const Vector2 centre = HudFixture::Centre(wheel);
    Input::State().BeginTouch(3, centre + Vector2(0, r.height * 0.4f));
    f.Frames(1);
    for (int i = 1; i <= 10; ++i) {
        const float a = 1.5708f - 0.1f * i; // a quarter turn clockwise in steps
        Input::State().MoveTouch(3, centre + Vector2(std::cos(a), std::sin(a)) * (r.height * 0.4f));
        f.Frames(1);
    }
    EXPECT_GT(f.vehicle->input.Steering(), 0.2f);
    Input::State().EndTouch(3);
    f.Frames(30);
    EXPECT_EQ(f.vehicle->input.Steering(), 0.0f);
}

// Arrow steering: one arrow steers fully, both together leave the wheel's value,
// which is 0 while the wheel is hidden.
TEST(HudDriving, ArrowsSteerAndBothTogetherGiveTheHiddenWheelsZero) {
    HudFixture f;
    f.hud->SetUseArrowSteering(true);
    f.Frames(1);
    EXPECT_FALSE(f.ui->steeringWheel->GetGameObject().ActiveSelf());
    ASSERT_TRUE(f.ui->btn_SteerLeft->GetGameObject().ActiveInHierarchy());
    Input::State().BeginTouch(1, HudFixture::Centre(f.ui->btn_SteerLeft.Get()));
    f.Frames(2);
    EXPECT_EQ(f.vehicle->input.Steering(), -1.0f);
    Input::State().BeginTouch(2, HudFixture::Centre(f.ui->btn_SteerRight.Get()));
    f.Frames(2);
    EXPECT_EQ(f.vehicle->input.Steering(), 0.0f);
    Input::State().EndTouch(1);
    f.Frames(2);
    EXPECT_EQ(f.vehicle->input.Steering(), 1.0f);
    Input::State().EndTouch(2);
    f.Frames(2);
    EXPECT_EQ(f.vehicle->input.Steering(), 0.0f);
}

// An expired test drive holds the car every frame, but the on-foot joystick is
// read first, so a player beside that car can still walk.
TEST(HudDriving, AnExpiredTrialHoldsTheCarButTheJoystickStillWalks) {
    HudFixture f;
    game::VehicleData* record = game::GameWorld::GetVehicleDataFromID(static_cast<int32_t>(f.car->id));
    ASSERT_NE(record, nullptr);
    record->isTrialByAd = true;
    record->trialExpiryTime = 1.0;
    ASSERT_TRUE(f.world->IsCurrentCarTrialExpired());
    f.foot->GetGameObject().SetActive(true);
    f.vehicle->input.SetThrottle(1.0f);
    const Rect stick = f.foot->joystick->GetComponent<RectTransform>()->ScreenRect();
    Input::State().BeginTouch(4, HudFixture::Centre(f.foot->joystick.Get()));
    f.Frames(1);
    Input::State().MoveTouch(4, HudFixture::Centre(f.foot->joystick.Get()) + Vector2(0, stick.height * 0.5f));
    f.Frames(2);
    EXPECT_GT(f.world->PlayerInputs.moveDirection.y, 0.9f);
    EXPECT_EQ(f.vehicle->input.Throttle(), 0.0f);
    EXPECT_EQ(f.vehicle->input.Brakes(), 1.0f);
    EXPECT_EQ(f.vehicle->input.Handbrake(), 1.0f);
    EXPECT_TRUE(f.ui->trialExpiredPopupComponents->root->ActiveSelf());
}

TEST(HudDriving, ReadoutsRoundHalvesToEvenAndShowReversingAsPositive) {
    EXPECT_EQ(UIController::ReadoutInt(27.5f), 28);
    EXPECT_EQ(UIController::ReadoutInt(26.5f), 26);
    EXPECT_EQ(UIController::ReadoutInt(26.49f), 26);
    HudFixture f;
    EXPECT_EQ(f.ui->txt_Speed->Text(), "0"); // a first reading of 0 leaves the authored text
    f.car->GetComponent<Rigidbody>()->SetVelocity({0, 0, -10.0f});
    f.harness.Step();
    ASSERT_LT(f.vehicle->ForwardSpeed(), -1.0f);
    EXPECT_EQ(f.ui->txt_Speed->Text(), std::to_string(UIController::ReadoutInt(std::fabs(f.vehicle->Speed()) * 3.6f)));
    EXPECT_GT(std::stoi(f.ui->txt_Speed->Text()), 0);
}

// The high-gear button toggles high and low; manual starts at gear 1 after
// the modes that leave 0 or -1 and at 2 after high, and stays within the gears.
TEST(HudGearbox, ModesGearsAndTheMarker) {
    HudFixture f;
    game::GearboxPanelComponents& g = *f.ui->gearboxPanelComponents;
    EXPECT_EQ(f.world->currentGearboxMode, 0);
    EXPECT_EQ(g.txt_CurrentGearbox->Text(), "D");
    const std::pair<int, std::string> highs[] = {{4, "H"}, {5, "LOW"}, {4, "H"}};
    for (const auto& [mode, text] : highs) {
        f.hud->SetGearboxModeFromButton(4);
        EXPECT_EQ(f.world->currentGearboxMode, mode);
        EXPECT_EQ(g.txt_CurrentGearbox->Text(), text);
        EXPECT_EQ(g.go_CurrentGearbox->AnchoredPosition(), g.btn_highGear->GetComponent<RectTransform>()->AnchoredPosition());
    }
    f.Click(g.btn_manual.Get()); // after high
    EXPECT_EQ(f.world->currentGear, 2);
    EXPECT_TRUE(g.btn_GearUp->GetGameObject().ActiveSelf());
    for (int i = 0; i < 6; ++i) f.Click(g.btn_GearUp.Get());
    EXPECT_EQ(f.world->currentGear, 5); // six entries: at most 5
    EXPECT_EQ(g.txt_CurrentGearbox->Text(), "M 5");
    for (int i = 0; i < 6; ++i) f.Click(g.btn_GearDown.Get());
    EXPECT_EQ(f.world->currentGear, 1);
    f.Click(g.btn_netural.Get());
    EXPECT_FALSE(g.btn_GearUp->GetGameObject().ActiveSelf());
    f.hud->ManualGearUp(); // nothing outside manual
    EXPECT_EQ(f.world->currentGear, 0);
    f.hud->SetGearboxModeFromButton(3);
    EXPECT_EQ(f.world->currentGear, 1);
}

// The engine starts only when the ring has filled; an early release leaves it
// off and empties the ring; a paused game never fills it.
TEST(HudEngine, HoldingTheButtonStartsTheEngineReleasingEarlyDoesNot) {
    HudFixture f;
    f.car->carConfig.emplace();
    f.car->carConfig->ignitionHoldDuration = 0.0f; // 0.1 s at least
    EXPECT_FLOAT_EQ(UIController::GetIgnitionHoldDuration(f.car, true), 0.1f);
    Image* ring = f.hud->GetEngineHoldFillImage();
    ASSERT_NE(ring, nullptr);

    f.car->carConfig->ignitionHoldDuration = 1.0f;
    f.MouseDown(HudFixture::Centre(f.ui->btn_toggleEngine.Get()));
    f.Frames(10);
    EXPECT_GT(ring->FillAmount(), 0.2f);
    f.MouseUp();
    f.Frames(10);
    EXPECT_FALSE(f.car->isEngineRunning);
    EXPECT_EQ(ring->FillAmount(), 0.0f);

    Time::SetTimeScale(0.0f);
    f.MouseDown(HudFixture::Centre(f.ui->btn_toggleEngine.Get()));
    f.Frames(45);
    EXPECT_FALSE(f.car->isEngineRunning);
    f.MouseUp();
    Time::SetTimeScale(1.0f);

    f.MouseDown(HudFixture::Centre(f.ui->btn_toggleEngine.Get()));
    f.Frames(35);
    EXPECT_TRUE(f.car->isEngineRunning);
    EXPECT_TRUE(f.hud->EngineHoldCompleted());
    f.MouseUp();
}

TEST(HudPopups, AMessagePopupOpenedAgainDuringItsCloseStaysOpen) {
    HudFixture f;
    f.hud->ShowCompleteCurrentOrderPopup();
    f.Frames(10);
    ASSERT_TRUE(f.hud->IsNoTrunkStylePopupOpen());
    f.Click(f.ui->completeCurrentOrderPopupComponents->btn_Close.Get());
    f.hud->ShowNoTrunkOrderPopup(); // while the close still fades
    f.Frames(30);
    EXPECT_TRUE(f.hud->IsNoTrunkStylePopupOpen());
    EXPECT_EQ(f.ui->completeCurrentOrderPopupComponents->root->GetComponent<ElementGroup>()->Alpha(), 1.0f);
    EXPECT_EQ(f.ui->completeCurrentOrderPopupComponents->messageText->Text(), "You need a trunk to take this order.");
}

TEST(HudPopups, TheConfirmPopupRunsItsActionsOnlyOnTheButtons) {
    HudFixture f;
    int yes = 0;
    f.hud->ShowConfirmPopup("Cancel?", [&] { ++yes; }, nullptr);
    GameObject& root = *f.ui->trialSwitchConfirmComponents->root;
    EXPECT_TRUE(root.ActiveSelf());
    f.Click(f.ui->trialSwitchConfirmComponents->btn_Cancel.Get());
    f.Frames(15); // closes in 0.25 s
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(yes, 0);
    f.hud->ShowConfirmPopup("Cancel?", [&] { ++yes; }, nullptr);
    f.Click(f.ui->trialSwitchConfirmComponents->btn_Confirm.Get());
    EXPECT_EQ(yes, 1);

    // Without the popup nothing is confirmed, so nothing runs.
    f.ui->trialSwitchConfirmComponents = nullptr;
    LogCapture log;
    f.hud->ShowConfirmPopup("Cancel?", [&] { ++yes; }, nullptr);
    f.hud->OnConfirmPopupYesClicked();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "confirm popup is missing"), 1u);
}

// The trial-expired popup counts as shown until its close has finished, and a
// level-up waits for an order-complete notice to slide out.
TEST(HudPopups, TrialPopupShownFlagAndTheQueuedLevelUp) {
    HudFixture f;
    f.hud->OnTrialExpiredClose(false);
    EXPECT_FALSE(f.hud->TrialExpiredPopupShown());

    f.hud->ShowOrderCompletePopup("order_logs", 150, "", 2);
    EXPECT_EQ(f.ui->popupComponents->txt_Subtext->Text(), "300 (x2)");
    EXPECT_EQ(UIController::OrderCompleteSubline(150, 1), "150");
    f.Frames(60);
    f.hud->ShowLevelUpPopup(3);
    f.hud->ShowLevelUpPopup(4);
    EXPECT_EQ(f.hud->QueuedLevelUp(), 4);
    f.Frames(150);
    EXPECT_FALSE(f.hud->QueuedLevelUp().has_value());
    EXPECT_FALSE(f.hud->OrderCompletePopupPlaying());
    EXPECT_EQ(f.ui->popupComponents->txt_Subtext->Text(), "Level 4");
}

// The order notices read the order's own events; an order without a turn-in
// zone shows an empty destination line.
TEST(HudPopups, OrderNoticesFollowTheDataModelsEvents) {
    HudFixture f;
    auto model = std::make_shared<game::OrdersDataModel>();
    f.world->dataModelOrders = model;
    UIController hud(f.ui, f.foot, nullptr);
    hud.Initialize();
    auto order = std::make_shared<game::Order>();
    order->OrderId = "order_logs";
    order->RewardAmount = 150;
    model->OnOrderPickedUp.Invoke(order);
    EXPECT_EQ(f.ui->popupComponents->txt_Main->Text(), "New order started");
    EXPECT_EQ(f.ui->popupComponents->txt_SubtextLong->Text(), "");
    model->OnNewOrderGenerated.Invoke(order);
    EXPECT_EQ(f.ui->popupComponents->txt_SubtextLong->Text(), "Reward: 150 $");
    hud.Dispose();
    model->OnOrderPickedUp.Invoke(order); // no longer listened to
    EXPECT_EQ(f.ui->popupComponents->txt_Main->Text(), "New order available");
}

// Two clicks in the bottom-left corner hide everything; one brings it back as
// it was at that hide, including a colour changed since an earlier hide.
TEST(HudHideAll, DoubleTapHidesOneTapRestoresFromAFreshRecord) {
    HudFixture f;
    Image* throttle = f.ui->btn_Throttle->GetComponent<Image>();
    const Vector2 corner(20, 20);
    auto tapCorner = [&] {
        f.MouseDown(corner);
        f.MouseUp();
    };
    tapCorner();
    f.Frames(3);
    tapCorner();
    ASSERT_TRUE(f.hud->IsUiHidden());
    EXPECT_EQ(throttle->Alpha(), 0.0f);
    EXPECT_TRUE(f.ui->img_UiHiddenRestoreCrossIcon->GetGameObject().ActiveSelf());
    tapCorner();
    EXPECT_FALSE(f.hud->IsUiHidden());
    EXPECT_EQ(throttle->Alpha(), 1.0f);

    throttle->SetColor(Color(0.2f, 0.9f, 0.2f, 1.0f));
    f.Frames(20);
    tapCorner();
    f.Frames(3);
    tapCorner();
    ASSERT_TRUE(f.hud->IsUiHidden());
    tapCorner();
    EXPECT_EQ(throttle->GetColor(), Color(0.2f, 0.9f, 0.2f, 1.0f));

    // A click elsewhere between the two corner clicks breaks the pair.
    tapCorner();
    f.Click(f.ui->btn_ChangeCamera.Get());
    tapCorner();
    EXPECT_FALSE(f.hud->IsUiHidden());
}

// After the fade-in every group is back at its alpha and has its own
// interactable switch again: a group authored not interactable stays so.
TEST(HudHolders, TheFadeInRestoresEachGroupsRecordedSwitches) {
    test::EngineHarness harness;
    game::RegisterGameTypes();
    game::GameWorld* world = game::GameWorld::GetOrMake();
    world->IsInitialCarSpawnComplete = false;
    GameObject* root = GameObject::Create("HUD");
    root->SetActive(false);
    auto* groupA = root->AddComponent<ElementGroup>();
    groupA->SetAlpha(0.8f);
    GameObject* child = GameObject::Create("Panel");
    child->GetTransform().SetParent(&root->GetTransform());
    auto* groupB = child->AddComponent<ElementGroup>();
    groupB->SetInteractable(false);
    auto* holder = root->AddComponent<game::DashboardUIComponents>();
    root->SetActive(true);
    harness.Step(5);
    EXPECT_EQ(groupA->Alpha(), 0.0f);
    EXPECT_TRUE(holder->FadeInInProgress());
    world->IsInitialCarSpawnComplete = true;
    harness.Step(40);
    EXPECT_TRUE(holder->FadeInPlayed());
    EXPECT_FLOAT_EQ(groupA->Alpha(), 0.8f);
    EXPECT_TRUE(groupA->Interactable());
    EXPECT_FALSE(groupB->Interactable());
    EXPECT_TRUE(groupB->BlocksRaycasts());
}

TEST(HudFrame, LevelReadoutBeyondTheTable) {
    HudFixture f;
    f.world->currentGameData->CurrentPlayerLevel = 7;
    f.world->currentGameData->CurrentPlayerExperience = 40;
    f.Frames(2);
    EXPECT_EQ(f.ui->txt_PlayerCurrentLevel->Text(), "Level: 5");
    EXPECT_EQ(f.ui->txt_PlayerExperienceNeeded->Text(), "\u2014");
    EXPECT_EQ(f.ui->slider_PlayerExperience->MaxValue(), 500.0f);
    EXPECT_EQ(f.ui->txt_PlayerExperienceCurrent->Text(), "40");
}
