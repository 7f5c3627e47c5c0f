// The guided first drive: shipped switched off (nothing of it runs or shows),
// and with its switch on, its stages in order with the camera guides, the
// spotlight with focus dimming, the look lock and the input lock, to its end.
// The HUD is the world scene's generated HUD tree; the follow camera is a rig
// as the world scene authors it.
#include "engine/asset/Assets.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/vehicle/VehicleController.h"
#include "game/cameras/FrostkarrCameraRotation.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/cameras/ThirdPersonCameraRig.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/PlayerConfig.h"
#include "game/data/TPSCameraSettings.h"
#include "game/hud/UIController.h"
#include "game/services/RLM.h"
#include "game/tutorial/TutorialScenario.h"
#include "game/ui/CompleteCurrentOrderPopupComponents.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/FPSModeUIComponents.h"
#include "game/ui/MyButton.h"
#include "game/ui/TakeOrderPanelUIComponents.h"
#include "game/vehicles/CarView.h"
#include "support/EngineHarness.h"
#include "tools/worldgen/HudScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

using namespace engine;
using game::TutorialEnterSpotlightStage;
using game::TutorialScenario;
using game::TutorialScenarioStage;
using game::UIController;

namespace {

class HudDriver : public Component {
public:
    UIController* hud = nullptr;
    void Update() override {
        if (hud) hud->Execute();
    }
};

struct TutorialFixture {
    test::EngineHarness harness;
    game::GameWorld* world = nullptr;
    game::DashboardUIComponents* ui = nullptr;
    game::GameManager* host = nullptr;
    game::FrostkarrCameraRotation* rotation = nullptr;
    game::CarView* initial = nullptr;
    game::CarView* rescue = nullptr;
    std::unique_ptr<UIController> hud;

    explicit TutorialFixture(bool switchedOn) {
        game::RegisterGameTypes();
        game::RLM::Init(game::ELanguage::English);
        world = game::GameWorld::GetOrMake();
        // A plain configuration: no world to stream around the cars.
        world->gameConfig = std::make_shared<game::GameConfig>();
        world->gameConfig->tpsCameraSettings = std::make_shared<game::TPSCameraSettings>();
        world->playerConfig = std::make_shared<game::PlayerConfig>();
        world->playerConfig->ExperienceLevelTable = {100, 200, 300};
        world->currentGameData = std::make_shared<game::GameData>(world->gameConfig.get());
        world->currentGameData->TutorialPassed = true; // as the start-up leaves it
        world->gameConfig->tpsCameraSettings->playStartupCinematic = false;
        // The host's wait for a streamed start area never runs out here.
        world->gameConfig->InitialChunkTimeout = 1e6f;

        worldgen::HudScene::Ids ids;
        nlohmann::ordered_json canvas = {{"name", "HUD canvas"},
                                         {"id", 1},
                                         {"components", {{{"type", "Canvas"}}}},
                                         {"children", worldgen::HudScene::Build(100, 0, ids)}};
        harness.DefineSceneJson("Hud", nlohmann::ordered_json{{"objects", {canvas}}}.dump());
        harness.LoadScene("Hud");
        BuildWorld();
        ui = Object::FindObjectOfType<game::DashboardUIComponents>(true);

        hud = std::make_unique<UIController>(ui, Object::FindObjectOfType<game::FPSModeUIComponents>(true),
                                             Object::FindObjectOfType<game::TakeOrderPanelUIComponents>(true));
        hud->Tutorial().enabled = switchedOn;
        hud->Initialize();
        GameObject::Create("HUD driver")->AddComponent<HudDriver>()->hud = hud.get();
    }
    ~TutorialFixture() {
        if (hud) hud->Dispose();
    }

    game::CarView* MakeCar(const char* name, Vector3 position) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->AddComponent<Rigidbody>()->SetUseGravity(false);
        auto* vehicle = object->AddComponent<vehicle::VehicleController>();
        vehicle->GetTransmission().SetGears({-3.5f, 3.6f, 2.1f, 1.0f});
        auto* car = object->AddComponent<game::CarView>();
        car->carController = vehicle;
        world->allCarViews.push_back(car);
        return car;
    }

    void BuildWorld() {
        GameObject* rigObject = GameObject::Create("Follow camera rig");
        auto* rig = rigObject->AddComponent<game::ThirdPersonCameraRig>();
        GameObject* yaw = GameObject::Create("Yaw");
        yaw->GetTransform().SetParent(&rigObject->GetTransform(), false);
        rotation = yaw->AddComponent<game::FrostkarrCameraRotation>();
        GameObject* pivot = GameObject::Create("Pivot");
        pivot->GetTransform().SetParent(&yaw->GetTransform(), false);
        rotation->pivot = &pivot->GetTransform();
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->GetTransform().SetParent(&pivot->GetTransform(), false);
        cameraObject->GetTransform().SetLocalPosition({0, 2, -9});
        auto* view = rigObject->AddComponent<game::FrostkarrCameraView>();
        view->cam_rig = rig;
        view->cam_rotation = rotation;
        view->camera = cameraObject->AddComponent<Camera>();
        host = GameObject::Create("GameManager")->AddComponent<game::GameManager>();
        host->frostkarrCameraView = view;

        initial = MakeCar("Stuck car", {0, 0, 0});
        rescue = MakeCar("Rescue car", {12, 0, 4});
        initial->isPlayerInside = true;
        world->currentCarView = initial;
        rig->target = &initial->GetTransform();
        rotation->vehicle = &initial->GetTransform();
        world->IsInitialCarSpawnComplete = true;
    }

    TutorialScenario& T() { return hud->Tutorial(); }
    bool StepUntil(const std::function<bool()>& done, int frames = 600) { return harness.StepUntil(done, frames); }
    bool ReachStage(TutorialScenarioStage stage, int frames = 600) {
        return StepUntil([&] { return T().Stage() == stage; }, frames);
    }
    std::string PopupHeader() const {
        const auto* popup = ui->completeCurrentOrderPopupComponents.Get();
        return popup && popup->headerText ? popup->headerText->Text() : std::string();
    }
    // Waits for the scenario's popup, then closes it with its button.
    void ClosePopup() {
        ASSERT_TRUE(StepUntil([&] { return T().WaitingPopupClose() && hud->IsNoTrunkStylePopupOpen(); }))
            << "no popup in " << game::TutorialScenarioStageName(T().Stage());
        harness.Step(10); // the opening animation
        Click(ui->completeCurrentOrderPopupComponents->btn_Close.Get());
        ASSERT_TRUE(StepUntil([&] { return !T().WaitingPopupClose(); }, 60));
    }
    void Click(const Component* c) {
        const Rect r = c->GetComponent<RectTransform>()->ScreenRect();
        Input::State().SetMousePosition({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        Input::State().SetMouseButton(0, true);
        harness.Step();
        Input::State().SetMouseButton(0, false);
        harness.Step();
    }
    void StartEngine() {
        hud->ToggleEngine();
        ASSERT_TRUE(StepUntil([&] { return UIController::IsCarEngineRunning(world->currentCarView.Get()); }, 300));
    }
    Transform* Of(const Ref<game::MyButton>& button) { return &button->GetTransform(); }
};

TEST(TutorialScenario, AsShippedNothingOfItRunsOrShows) {
    TutorialFixture f(false);
    ASSERT_TRUE(f.ui && f.rotation && f.host && f.ui->btn_Throttle);
    f.harness.Step(120);
    TutorialScenario& t = f.T();
    EXPECT_FALSE(t.IsTutorialActive());
    EXPECT_FALSE(t.ProcessTutorialScenarioFlow());
    EXPECT_EQ(t.Stage(), TutorialScenarioStage::None);
    EXPECT_EQ(t.SpotlightStage(), TutorialEnterSpotlightStage::None);
    EXPECT_FALSE(t.ShouldBlockMapForTutorial());
    EXPECT_FALSE(t.ShouldSuppressObjectiveOverlayIconsForTutorial());
    EXPECT_TRUE(t.ShouldAutoStartOnFootWinchOverlay());
    EXPECT_TRUE(t.IsTutorialVehicleEnterAllowedForCurrentStage());
    EXPECT_FALSE(t.ShouldEnableTutorialPullRopePingPong());
    // No overlay was ever made, no focus, no lock; the camera is the player's.
    for (Canvas* canvas : Object::FindObjectsOfType<Canvas>(true))
        EXPECT_NE(canvas->GetGameObject().GetName(), "TutorialFocusSpotlightCanvas");
    EXPECT_FALSE(t.SpotlightImage());
    EXPECT_FALSE(t.FocusApplied());
    EXPECT_FALSE(t.CameraLookLockApplied());
    EXPECT_TRUE(f.rotation->IsEnabled());
    // The hooks other HUD parts call leave the scenario where it was.
    f.hud->StartRopePulling();
    t.OnExitedVehicle();
    t.OnFootRopeAttachmentAction();
    t.HandleTutorialRopeAttached();
    t.HandleTutorialScenarioPopupClosed();
    t.RestoreTutorialUiFocusDimming(true);
    t.ReleaseTutorialCameraLookLock();
    EXPECT_TRUE(t.PullTouched());
    EXPECT_EQ(t.SpotlightStage(), TutorialEnterSpotlightStage::None);
    EXPECT_FALSE(t.InputLocked());
    EXPECT_FALSE(t.SpotlightImage());
    EXPECT_TRUE(f.ui->btn_Throttle->Interactable());
    // Disposing with no spotlight ever made changes nothing.
    f.hud->Dispose();
    f.hud.reset();
}

TEST(TutorialScenario, SwitchedOnItRunsEveryStageInOrderToItsEnd) {
    TutorialFixture f(true);
    TutorialScenario& t = f.T();
    ASSERT_TRUE(t.IsTutorialActive());

    // The intro: a cinematic look at the stuck car with the HUD faded, the
    // screen dimmed around the car and the player's look and input locked.
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::IntroCinematic, 5));
    ASSERT_TRUE(f.StepUntil([&] { return t.CameraGuidePlaying(); }, 5));
    f.harness.Step(20);
    EXPECT_TRUE(t.InputLocked());
    EXPECT_TRUE(t.SpotlightVisible());
    EXPECT_TRUE(t.CameraLookLockApplied());
    EXPECT_FALSE(f.rotation->IsEnabled());
    EXPECT_LT(t.GuideUiAlpha(), 1.0f);
    f.world->RecieveDragInput(200, 0);
    f.harness.Step();
    EXPECT_EQ(f.world->CameraInput(), Vector2(0, 0)) << "a drag does not turn the camera during a guide";

    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::IntroPopup));
    EXPECT_FALSE(t.InputLocked());
    EXPECT_FLOAT_EQ(t.GuideUiAlpha(), 1.0f);
    f.ClosePopup();
    EXPECT_EQ(t.StagesSeen().back(), TutorialScenarioStage::SpotlightStartEngine);

    // The spotlight closes in on the engine button; every other button is dimmed.
    ASSERT_TRUE(f.StepUntil([&] { return t.FocusApplied(); }, 60));
    f.harness.Step(20);
    EXPECT_EQ(t.CurrentFocusRoot(), f.Of(f.ui->btn_toggleEngine));
    EXPECT_TRUE(f.ui->btn_toggleEngine->Interactable());
    EXPECT_FALSE(f.ui->btn_Throttle->Interactable());
    const Rect engineRect = f.ui->btn_toggleEngine->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(t.SpotlightCenterUv().x * engine::Screen::Width(), engineRect.x + engineRect.width / 2, 2.0f);
    EXPECT_LT(t.SpotlightRadiusUv(), 0.4f);
    EXPECT_NEAR(t.SpotlightMaterial()->GetFloat("_DimAlpha"), 0.86f, 0.01f);
    EXPECT_FALSE(f.rotation->IsEnabled()) << "the look is locked while the spotlight shows";
    f.StartEngine();

    // Driving into the mud: the gas button's turn, then stuck.
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::WaitUntilStuck));
    ASSERT_TRUE(f.StepUntil([&] { return t.CurrentFocusRoot() == f.Of(f.ui->btn_Throttle); }, 60));
    EXPECT_FALSE(f.ui->btn_toggleEngine->Interactable());
    f.hud->SetThrottle(1.0f);
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::StuckPopup1, 200));
    EXPECT_TRUE(f.ui->btn_toggleEngine->Interactable()) << "the buttons get their state back";
    f.ClosePopup();
    EXPECT_EQ(f.PopupHeader(), "Getting unstuck");
    f.ClosePopup();
    f.hud->SetThrottle(0.0f);

    // Out of the car, the own winch end, then a turn to the rescue car.
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::SpotlightExitVehicleAfterStuck));
    ASSERT_TRUE(f.StepUntil([&] { return t.CurrentFocusRoot() == f.Of(f.ui->btn_exitVehicle); }, 60));
    f.initial->isPlayerInside = false;
    t.OnExitedVehicle();
    f.ClosePopup();
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::WaitOwnCarWinchAttached));
    t.HandleTutorialRopeAttached();
    f.ClosePopup();
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::AnimateFocusSecondCarAndSpotlight));
    const float yawBefore = f.rotation->GetTransform().EulerAngles().y;
    ASSERT_TRUE(f.StepUntil([&] { return t.InputLocked(); }, 5));
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::WaitSecondCarAttach));
    EXPECT_FALSE(t.InputLocked());
    EXPECT_GT(std::fabs(TutorialScenario::NormalizeAngle180(f.rotation->GetTransform().EulerAngles().y - yawBefore)), 10.0f)
        << "the camera turned toward the rescue car";
    t.HandleTutorialRopeAttached();
    f.ClosePopup();

    // Into the rescue car, its engine, a turn back to the stuck car, the pull.
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::WaitEnterRescueCar));
    f.world->currentCarView = f.rescue;
    f.rescue->isPlayerInside = true;
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::SpotlightStartEngineRescueCar));
    ASSERT_TRUE(f.StepUntil([&] { return t.CurrentFocusRoot() == f.Of(f.ui->btn_toggleEngine); }, 60));
    f.StartEngine();
    f.ClosePopup();
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::SpotlightPullWinch));
    ASSERT_TRUE(f.StepUntil([&] { return t.SpotlightStage() == TutorialEnterSpotlightStage::PullRopeButtonAfterReenter; }, 5));
    EXPECT_TRUE(t.ShouldEnableTutorialPullRopePingPong());
    ASSERT_TRUE(f.StepUntil([&] { return t.CurrentFocusRoot() == f.Of(f.ui->btn_ShortenRope); }, 60));
    f.hud->StartRopePulling();
    f.hud->StopRopePulling();
    EXPECT_EQ(t.SpotlightStage(), TutorialEnterSpotlightStage::WaitForOnFootDetachStep);
    EXPECT_FALSE(t.FocusApplied());
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::WaitOriginalCarPulledOut));
    f.initial->GetTransform().SetPosition({0, 0, 4});
    f.ClosePopup();

    // On foot to detach, back to the first car, its engine, the final look.
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::SpotlightExitVehicleForDetach));
    EXPECT_EQ(t.SpotlightStage(), TutorialEnterSpotlightStage::ExitVehicleForDetachOnFoot);
    f.rescue->isPlayerInside = false;
    f.ClosePopup();
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::ReturnToOriginalPopupAndSpotlight, 120));
    f.ClosePopup();
    EXPECT_EQ(f.PopupHeader(), "Finish the rescue");
    f.world->currentCarView = f.initial;
    f.initial->isPlayerInside = true;
    f.ClosePopup();
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::WaitFiveSecondsAfterOriginalEngine));
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::Completed, 200));
    ASSERT_TRUE(f.StepUntil([&] { return !t.IsTutorialActive(); }, 300));

    // Every stage once, in order; the HUD and the camera are the player's again.
    std::vector<TutorialScenarioStage> expected;
    for (int s = 0; s <= static_cast<int>(TutorialScenarioStage::Completed); ++s)
        expected.push_back(static_cast<TutorialScenarioStage>(s));
    EXPECT_EQ(t.StagesSeen(), expected);
    EXPECT_TRUE(t.AllSpotlightsDone());
    EXPECT_EQ(t.SpotlightStage(), TutorialEnterSpotlightStage::Completed);
    EXPECT_FALSE(t.SpotlightVisible());
    EXPECT_FALSE(t.FocusApplied());
    EXPECT_FALSE(t.InputLocked());
    EXPECT_FALSE(t.CameraLookLockApplied());
    EXPECT_TRUE(f.rotation->IsEnabled());
    EXPECT_TRUE(f.ui->btn_Throttle->Interactable());
    EXPECT_TRUE(f.world->currentGameData->TutorialPassed);
}

} // namespace
