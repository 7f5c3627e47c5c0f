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
#include "support/HudScene.h"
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

using testsupport::HudDriver;

// Builds the smallest world the scenario can run in: the generated HUD, a camera rig and two cars,
// with no ground or scenery. Members are destroyed in reverse order, so the controller goes before
// the harness whose objects it points to.
struct TutorialFixture {
    test::EngineHarness harness;
    game::GameWorld* world = nullptr;
    game::DashboardUIComponents* ui = nullptr;
    game::GameManager* host = nullptr;
    game::FrostkarrCameraRotation* rotation = nullptr;
    game::CarView* initial = nullptr;
    game::CarView* rescue = nullptr;
    std::unique_ptr<UIController> hud;

    // The order matters: the configuration and game data come first, then the HUD tree and the
    // world, and last the controller, which is given the components found in that tree.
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
        // Set before Initialize, so the controller starts up with the switch already in its final
        // position.
        hud->Tutorial().enabled = switchedOn;
        hud->Initialize();
        // The driver gets a plain pointer; the fixture keeps ownership of the controller.
        GameObject::Create("HUD driver")->AddComponent<HudDriver>()->hud = hud.get();
    }
    // A test may have disposed and reset the controller itself, which leaves the pointer null
    // here.
    ~TutorialFixture() {
        if (hud) hud->Dispose();
    }

    // Makes a car that stays where it is put: there is no ground under it, so gravity is off. It
    // is also entered in the world's list of cars, and the list is not cleared by this fixture.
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

    // The rig is a chain of transforms: the rig object, then Yaw, then Pivot, then the camera, 2
    // units above and 9 behind the pivot. The turning component sits on Yaw and is the one the
    // tests watch for the look lock.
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
        // Seen from the stuck car this one lies about 72 degrees off the z axis (12 across, 4
        // ahead), so the later camera turn toward it is large enough to measure.
        rescue = MakeCar("Rescue car", {12, 0, 4});
        initial->isPlayerInside = true;
        // The flag on the car and the world's current car are separate values, and tests that
        // change cars have to set both.
        world->currentCarView = initial;
        rig->target = &initial->GetTransform();
        rotation->vehicle = &initial->GetTransform();
        world->IsInitialCarSpawnComplete = true;
    }

    TutorialScenario& T() { return hud->Tutorial(); }
    bool StepUntil(const std::function<bool()>& done, int frames = 600) { return harness.StepUntil(done, frames); }
    // The stage is compared only between frames, so one that begins and ends within a single step
    // is missed here. StagesSeen keeps the full record for such cases.
    bool ReachStage(TutorialScenarioStage stage, int frames = 600) {
        return StepUntil([&] { return T().Stage() == stage; }, frames);
    }
    // Gives an empty string when there is no popup or no header, so a comparison fails plainly
    // instead of crashing.
    std::string PopupHeader() const {
        const auto* popup = ui->completeCurrentOrderPopupComponents.Get();
        return popup && popup->headerText ? popup->headerText->Text() : std::string();
    }
    // Waits for the scenario's popup, then closes it with its button.
    void ClosePopup() {
        // The scenario must be waiting and the popup must be open; either alone could be true a
        // little earlier than the other. A failed assertion leaves only this helper, and the
        // calling test runs on.
        ASSERT_TRUE(StepUntil([&] { return T().WaitingPopupClose() && hud->IsNoTrunkStylePopupOpen(); }))
            << "no popup in " << game::TutorialScenarioStageName(T().Stage());
        harness.Step(10); // the opening animation
        Click(ui->completeCurrentOrderPopupComponents->btn_Close.Get());
        // The click has done its work only when the scenario itself stops waiting, so callers can
        // go straight on to the next stage.
        ASSERT_TRUE(StepUntil([&] { return !T().WaitingPopupClose(); }, 60));
    }
    // Presses and releases at the middle of the element, in two separate frames, so that the UI
    // gets to see the button both down and up. The element needs a RectTransform, which is used
    // without a check.
    void Click(const Component* c) {
        const Rect r = c->GetComponent<RectTransform>()->ScreenRect();
        Input::State().SetMousePosition({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        Input::State().SetMouseButton(0, true);
        harness.Step();
        Input::State().SetMouseButton(0, false);
        harness.Step();
    }
    // Toggles through the controller, not by a click, and then waits for the engine of the world's
    // current car. The current car must be set first, and its engine must be off, since this is a
    // toggle.
    void StartEngine() {
        hud->ToggleEngine();
        ASSERT_TRUE(StepUntil([&] { return UIController::IsCarEngineRunning(world->currentCarView.Get()); }, 300));
    }
    Transform* Of(const Ref<game::MyButton>& button) { return &button->GetTransform(); }
};

// With the switch off, the scenario has to be invisible to the rest of the HUD: questions that
// would block something answer no, and those that allow something answer yes.
TEST(TutorialScenario, AsShippedNothingOfItRunsOrShows) {
    TutorialFixture f(false);
    ASSERT_TRUE(f.ui && f.rotation && f.host && f.ui->btn_Throttle);
    // 120 frames give a wrongly started flow time to show itself before the checks.
    f.harness.Step(120);
    TutorialScenario& t = f.T();
    EXPECT_FALSE(t.IsTutorialActive());
    EXPECT_FALSE(t.ProcessTutorialScenarioFlow());
    EXPECT_EQ(t.Stage(), TutorialScenarioStage::None);
    EXPECT_EQ(t.SpotlightStage(), TutorialEnterSpotlightStage::None);
    EXPECT_FALSE(t.ShouldBlockMapForTutorial());
    EXPECT_FALSE(t.ShouldSuppressObjectiveOverlayIconsForTutorial());
    // These two are permissions other parts rely on, so off means true here; a plain false for
    // everything would stop ordinary play on foot.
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
    // The calls are made out of any sensible order and with no spotlight, popup or rope present,
    // so each must cope with having nothing to act on.
    t.OnExitedVehicle();
    t.OnFootRopeAttachmentAction();
    t.HandleTutorialRopeAttached();
    t.HandleTutorialScenarioPopupClosed();
    t.RestoreTutorialUiFocusDimming(true);
    t.ReleaseTutorialCameraLookLock();
    // The pull is marked as touched even though the tutorial is off. What must not follow from it
    // is a move to another spotlight stage, which the next check covers.
    EXPECT_TRUE(t.PullTouched());
    EXPECT_EQ(t.SpotlightStage(), TutorialEnterSpotlightStage::None);
    EXPECT_FALSE(t.InputLocked());
    EXPECT_FALSE(t.SpotlightImage());
    EXPECT_TRUE(f.ui->btn_Throttle->Interactable());
    // Disposing with no spotlight ever made changes nothing.
    f.hud->Dispose();
    // Resetting the pointer keeps the fixture's destructor from calling Dispose a second time.
    f.hud.reset();
}

// The test plays the part of the player. Frames are stepped until a stage is reached, then the
// test supplies what that stage waits for: a closed popup, a running engine, a changed car flag or
// a hook call. The steps depend on each other, so a new stage needs its own step at its place
// here.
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
    // The drag is given while the guide is playing and one frame is stepped, so the zero below
    // shows it was dropped and not merely still waiting.
    f.world->RecieveDragInput(200, 0);
    f.harness.Step();
    EXPECT_EQ(f.world->CameraInput(), Vector2(0, 0)) << "a drag does not turn the camera during a guide";

    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::IntroPopup));
    EXPECT_FALSE(t.InputLocked());
    EXPECT_FLOAT_EQ(t.GuideUiAlpha(), 1.0f);
    f.ClosePopup();
    // Read from the record with no further step: closing the popup must already have entered the
    // next stage.
    EXPECT_EQ(t.StagesSeen().back(), TutorialScenarioStage::SpotlightStartEngine);

    // The spotlight closes in on the engine button; every other button is dimmed.
    ASSERT_TRUE(f.StepUntil([&] { return t.FocusApplied(); }, 60));
    f.harness.Step(20);
    EXPECT_EQ(t.CurrentFocusRoot(), f.Of(f.ui->btn_toggleEngine));
    EXPECT_TRUE(f.ui->btn_toggleEngine->Interactable());
    EXPECT_FALSE(f.ui->btn_Throttle->Interactable());
    const Rect engineRect = f.ui->btn_toggleEngine->GetComponent<RectTransform>()->ScreenRect();
    // The centre is a fraction of the screen, so it is scaled to pixels before the comparison:
    // 0.25 on a 1280 wide screen is pixel 320.
    EXPECT_NEAR(t.SpotlightCenterUv().x * engine::Screen::Width(), engineRect.x + engineRect.width / 2, 2.0f);
    EXPECT_LT(t.SpotlightRadiusUv(), 0.4f);
    // 0.86 is the full dimming, so the fade in has finished by now.
    EXPECT_NEAR(t.SpotlightMaterial()->GetFloat("_DimAlpha"), 0.86f, 0.01f);
    EXPECT_FALSE(f.rotation->IsEnabled()) << "the look is locked while the spotlight shows";
    f.StartEngine();

    // Driving into the mud: the gas button's turn, then stuck.
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::WaitUntilStuck));
    // The focus moves from the engine button to the gas button. The engine button, the one left
    // usable a moment ago, must now be dimmed like the others.
    ASSERT_TRUE(f.StepUntil([&] { return t.CurrentFocusRoot() == f.Of(f.ui->btn_Throttle); }, 60));
    EXPECT_FALSE(f.ui->btn_toggleEngine->Interactable());
    // The throttle is held until both popups are closed; reaching the stuck stage depends on it.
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
    // No exit button is pressed. The test clears the flag and calls the hook itself, with the flag
    // changed first so that the hook finds the player already outside.
    f.initial->isPlayerInside = false;
    t.OnExitedVehicle();
    f.ClosePopup();
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::WaitOwnCarWinchAttached));
    // No rope exists in this world; the hook call alone tells the scenario that the winch end is
    // attached.
    t.HandleTutorialRopeAttached();
    f.ClosePopup();
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::AnimateFocusSecondCarAndSpotlight));
    // Taken before the guide starts to turn the camera, as the base for the measurement below.
    const float yawBefore = f.rotation->GetTransform().EulerAngles().y;
    ASSERT_TRUE(f.StepUntil([&] { return t.InputLocked(); }, 5));
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::WaitSecondCarAttach));
    EXPECT_FALSE(t.InputLocked());
    // Euler angles wrap, so the difference is normalized: from 350 to 20 degrees the plain
    // difference is -330, which becomes 30. The sign is dropped because either direction counts.
    EXPECT_GT(std::fabs(TutorialScenario::NormalizeAngle180(f.rotation->GetTransform().EulerAngles().y - yawBefore)), 10.0f)
        << "the camera turned toward the rescue car";
    t.HandleTutorialRopeAttached();
    f.ClosePopup();

    // Into the rescue car, its engine, a turn back to the stuck car, the pull.
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::WaitEnterRescueCar));
    // Entering needs no hook call, unlike the first exit: the scenario notices the new current car
    // and its flag by itself.
    f.world->currentCarView = f.rescue;
    f.rescue->isPlayerInside = true;
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::SpotlightStartEngineRescueCar));
    ASSERT_TRUE(f.StepUntil([&] { return t.CurrentFocusRoot() == f.Of(f.ui->btn_toggleEngine); }, 60));
    // This is the rescue car's engine, because the current car was changed above.
    f.StartEngine();
    f.ClosePopup();
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::SpotlightPullWinch));
    ASSERT_TRUE(f.StepUntil([&] { return t.SpotlightStage() == TutorialEnterSpotlightStage::PullRopeButtonAfterReenter; }, 5));
    // The rope button's pulsing belongs to this spotlight stage; with the tutorial off the same
    // question gives false.
    EXPECT_TRUE(t.ShouldEnableTutorialPullRopePingPong());
    ASSERT_TRUE(f.StepUntil([&] { return t.CurrentFocusRoot() == f.Of(f.ui->btn_ShortenRope); }, 60));
    // Start and stop are called with no frame between them or before the checks, so the spotlight
    // stage and the focus must change within these calls and not at the next update.
    f.hud->StartRopePulling();
    f.hud->StopRopePulling();
    EXPECT_EQ(t.SpotlightStage(), TutorialEnterSpotlightStage::WaitForOnFootDetachStep);
    EXPECT_FALSE(t.FocusApplied());
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::WaitOriginalCarPulledOut));
    // Moving the stuck car 4 units by hand stands in for the pull, as no rope is simulated.
    f.initial->GetTransform().SetPosition({0, 0, 4});
    f.ClosePopup();

    // On foot to detach, back to the first car, its engine, the final look.
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::SpotlightExitVehicleForDetach));
    EXPECT_EQ(t.SpotlightStage(), TutorialEnterSpotlightStage::ExitVehicleForDetachOnFoot);
    // This time only the flag changes and OnExitedVehicle is not called, so the scenario has to
    // see the exit from the car's state.
    f.rescue->isPlayerInside = false;
    f.ClosePopup();
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::ReturnToOriginalPopupAndSpotlight, 120));
    f.ClosePopup();
    EXPECT_EQ(f.PopupHeader(), "Finish the rescue");
    // Back in the first car, again by setting both the current car and its flag. The engine is not
    // toggled here; it was started at the beginning of the test.
    f.world->currentCarView = f.initial;
    f.initial->isPlayerInside = true;
    f.ClosePopup();
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::WaitFiveSecondsAfterOriginalEngine));
    ASSERT_TRUE(f.ReachStage(TutorialScenarioStage::Completed, 200));
    // Reaching Completed is not yet the end: the scenario stays active for a while after it, so
    // this needs a wait of its own.
    ASSERT_TRUE(f.StepUntil([&] { return !t.IsTutorialActive(); }, 300));

    // Every stage once, in order; the HUD and the camera are the player's again.
    std::vector<TutorialScenarioStage> expected;
    // The list is made from the enum's values, counting up from 0, so it relies on them having no
    // gaps. Comparing whole lists catches a skipped, repeated or misplaced stage.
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
    // The flag was true from the fixture on, so this shows that a full run does not leave it
    // cleared.
    EXPECT_TRUE(f.world->currentGameData->TutorialPassed);
}

// A HUD element of the given size at the screen's middle, for the spotlight's target.
RectTransform* Element(Vector2 size) {
    GameObject* object = GameObject::Create("Element");
    auto* rect = object->AddComponent<RectTransform>();
    // Without a canvas the element stays a root object; with one it becomes a child, so its
    // rectangle is laid out on the screen.
    if (Canvas* canvas = Object::FindObjectOfType<Canvas>()) object->GetTransform().SetParent(&canvas->GetTransform(), false);
    // Both anchors are at one point, so the size delta set next is the element's whole size.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    return rect;
}

// The radius is half the element's longer side plus padding, as a fraction of the screen's shorter
// side, then kept within the limits. With a shorter side of 720 pixels, the 200 x 100 element
// gives 126 / 720 = 0.175, the tiny one 28 / 720 = 0.039, raised to 0.06.
TEST(TutorialSpotlight, TargetRadiusKeepsWithinItsLimits) {
    TutorialFixture f(false);
    TutorialScenario& t = f.T();
    struct Case {
        Vector2 size;
        float maxRadius;  // authored
        float expected;
    };
    const float shorter = static_cast<float>(std::min(engine::Screen::Width(), engine::Screen::Height()));
    const Case cases[] = {
        {{4, 4}, 0.38f, 0.06f},                                  // tiny: the minimum
        {{5000, 5000}, 0.38f, 0.38f},                            // larger than the screen: the maximum
        {{200, 100}, 0.38f, (100.0f + 26.0f) / shorter},         // half the longer side plus the padding
        {{5000, 5000}, 0.01f, 0.06f},                            // a maximum below the minimum acts as the minimum
    };
    for (const Case& c : cases) {
        // The maximum is changed on the live HUD component, so it must be read anew at each call
        // and not kept from start-up.
        f.ui->tutorialSpotlightMaxRadius = c.maxRadius;
        Vector2 centre;
        float radius = 0.0f;
        ASSERT_TRUE(t.TryComputeSpotlightTarget(Element(c.size)->GetTransform(), centre, radius));
        EXPECT_NEAR(radius, c.expected, 1e-4f) << c.size.x << " max " << c.maxRadius;
        EXPECT_NEAR(centre.x, 0.5f, 0.01f);
    }
}

// Follows one spotlight from nothing, through showing and fading, to hidden, with calls at each
// end that have nothing to do.
TEST(TutorialSpotlight, ShowsFadesAndHidesOnlyWhatIsThere) {
    TutorialFixture f(false);
    TutorialScenario& t = f.T();
    t.FadeOutTutorialSpotlight(0.2f); // nothing there yet
    EXPECT_FALSE(t.SpotlightImage());

    RectTransform* target = Element({120, 120});
    t.AnimateTutorialSpotlightTo(&target->GetTransform());
    ASSERT_TRUE(t.SpotlightVisible());
    // Checked before any frame is stepped, so this is the starting radius itself and not a value
    // on the way in.
    EXPECT_FLOAT_EQ(t.SpotlightRadiusUv(), TutorialScenario::TutorialSpotlightAppearStartRadius) << "closes in from wide";
    f.harness.StepSeconds(0.5);
    EXPECT_NEAR(t.SpotlightMaterial()->GetFloat("_DimAlpha"), 0.86f, 1e-3f);
    EXPECT_LT(t.SpotlightRadiusUv(), 0.2f);

    // Restoring focus that was never applied leaves the spotlight up.
    t.RestoreTutorialUiFocusDimming(true);
    EXPECT_TRUE(t.SpotlightVisible());

    // A fade shorter than 0.05 s still takes 0.05 s.
    t.FadeOutTutorialSpotlight(0.001f);
    // One frame is longer than the 0.001 s asked for, so without the lower limit the spotlight
    // would already be gone here. Two more frames complete the 0.05 s.
    f.harness.Step();
    EXPECT_TRUE(t.SpotlightVisible());
    f.harness.Step(2);
    EXPECT_FALSE(t.SpotlightVisible());
    // The last radius stays readable after hiding, which lets the next check show that a fade on a
    // hidden spotlight animates nothing.
    const float radius = t.SpotlightRadiusUv();
    t.FadeOutTutorialSpotlight(0.2f); // hidden: nothing
    f.harness.Step(10);
    EXPECT_FLOAT_EQ(t.SpotlightRadiusUv(), radius);
}

// Button states are saved when focus is first applied and given back on restore. Between the two,
// the focus may move to other buttons without the saved states being overwritten.
TEST(TutorialSpotlight, FocusDimsEveryOtherButtonAndGivesTheirStateBack) {
    TutorialFixture f(false);
    TutorialScenario& t = f.T();
    game::MyButton* engineButton = f.ui->btn_toggleEngine.Get();
    game::MyButton* brake = f.ui->btn_Brake.Get();
    game::MyButton* throttle = f.ui->btn_Throttle.Get();
    brake->SetInteractable(false); // off before the focus: stays off after it
    t.ApplyTutorialUiFocusDimming(&engineButton->GetTransform());
    EXPECT_TRUE(engineButton->Interactable());
    EXPECT_FALSE(throttle->Interactable());
    // A button made after the first gathering is never dimmed; one destroyed meanwhile is skipped.
    GameObject* late = GameObject::Create("Late button");
    // Placed inside the HUD tree, so it is the time of its making, not its place, that keeps it
    // from being dimmed.
    late->GetTransform().SetParent(&f.ui->GetTransform(), false);
    auto* lateButton = late->AddComponent<game::MyButton>();
    // Applied again with no restore between: the dimmed throttle comes back on as the new target,
    // and the engine button is dimmed in its place.
    t.ApplyTutorialUiFocusDimming(&throttle->GetTransform());
    EXPECT_TRUE(lateButton->Interactable());
    EXPECT_TRUE(throttle->Interactable());
    EXPECT_FALSE(engineButton->Interactable());
    Object::Destroy(&f.ui->btn_Handbrake->GetGameObject());
    // The step lets the destruction take effect, so the restore below meets a saved entry whose
    // button is gone.
    f.harness.Step();
    t.RestoreTutorialUiFocusDimming(true);
    EXPECT_TRUE(engineButton->Interactable());
    // Restoring gives back the saved state and does not simply switch every button on.
    EXPECT_FALSE(brake->Interactable());
    EXPECT_FALSE(t.FocusApplied());
    EXPECT_FALSE(t.SpotlightVisible());
}

// Both starting states are tried because a lock that always enabled the camera on release would
// pass with the first and fail with the second.
TEST(TutorialSpotlight, LookLockGivesBackOnlyWhatItTook) {
    for (const bool enabledAtLock : {true, false}) {
        TutorialFixture f(false);
        TutorialScenario& t = f.T();
        f.harness.Step();
        // Set after the step, so nothing run in that frame can change the starting state.
        f.rotation->SetEnabled(enabledAtLock);
        t.AnimateTutorialSpotlightTo(&Element({80, 80})->GetTransform());
        // Called by hand with no frame stepped, so the lock seen below comes from this call. It
        // takes hold because the spotlight is visible.
        t.UpdateTutorialCameraLookLock();
        EXPECT_TRUE(t.CameraLookLockApplied());
        EXPECT_FALSE(f.rotation->IsEnabled());
        t.HideTutorialSpotlight();
        // The spotlight is hidden first, and this second update then finds it gone and releases
        // the lock.
        t.UpdateTutorialCameraLookLock();
        EXPECT_FALSE(t.CameraLookLockApplied());
        EXPECT_EQ(f.rotation->IsEnabled(), enabledAtLock);
    }
}

// The first part is pure arithmetic on static functions; an engine is made only when a transform
// is needed.
TEST(TutorialGuides, AnglesAndAimTakeTheShorterWayAndTheFallbacks) {
    // The result is not wrapped: 170 plus the short way of 20 is 190, not -170, so callers must
    // accept angles beyond 180.
    EXPECT_FLOAT_EQ(TutorialScenario::LerpAngleShortest(170, -170, 1), 190);  // through 180, not back through 0
    EXPECT_FLOAT_EQ(TutorialScenario::LerpAngleShortest(0, 180, 0.5f), 90);   // exactly 180: the positive way
    EXPECT_FLOAT_EQ(TutorialScenario::LerpAngleShortest(10, -10, 2), -10);    // t kept within 0..1
    // Started at 1, so that the zeros expected below must have been written by the calls.
    float yaw = 1, pitch = 1;
    // At the aim point the camera aims from the fallback origin.
    TutorialScenario::ComputeTutorialOnFootLookYawPitchFullAim({0, 0, 0}, {0, 0, 0}, {0, 0, -5}, nullptr, yaw, pitch);
    // From (0, 0, -5) to the origin the view runs along +z, which is yaw 0; from (-5, 0, 0) it
    // runs along +x, which is yaw 90.
    EXPECT_NEAR(yaw, 0, 1e-4f);
    TutorialScenario::ComputeTutorialOnFootLookYawPitchFullAim({0, 0, 0}, {0, 0, 0}, {-5, 0, 0}, nullptr, yaw, pitch);
    EXPECT_NEAR(yaw, 90, 1e-3f);
    // All three at one point: on foot yaw 0 and pitch 0; the follow camera keeps its yaw.
    TutorialScenario::ComputeTutorialOnFootLookYawPitchFullAim({1, 1, 1}, {1, 1, 1}, {1, 1, 1}, nullptr, yaw, pitch);
    EXPECT_EQ(yaw, 0);
    EXPECT_EQ(pitch, 0);
    test::EngineHarness harness;
    GameObject* cam = GameObject::Create("Camera");
    // The camera stands at the aim point, and the fallback is the same point, so no direction can
    // be found and its own 40 degrees are the only yaw left to keep.
    cam->GetTransform().SetRotation(Quaternion::Euler(0, 40, 0));
    TutorialScenario::ComputeTutorialFrostkarrYawPitchFullAim(&cam->GetTransform(), {0, 0, 0}, {0, 0, 0}, -15, 35, yaw, pitch);
    EXPECT_NEAR(yaw, 40, 1e-3f);
    EXPECT_EQ(pitch, 0);
    // Pitch is positive downward and kept within the limits.
    TutorialScenario::ComputeTutorialFrostkarrYawPitchFullAim(&cam->GetTransform(), {0, -10, 1}, {}, -15, 35, yaw, pitch);
    // The point is 10 down and 1 ahead, about 84 degrees downward, so the upper limit of 35 is
    // what comes out.
    EXPECT_FLOAT_EQ(pitch, 35);
    // A point behind the camera gives no spotlight target; radii are kept within 0.04..0.7.
    auto* camera = cam->AddComponent<Camera>();
    // Turned back to face +z, so that z = -5 is behind the camera and z = 5 straight ahead.
    cam->GetTransform().SetRotation(Quaternion::Euler(0, 0, 0));
    Vector2 centre;
    float radius = 0;
    EXPECT_FALSE(TutorialScenario::TryComputeWorldSpotlightTarget(camera, {0, 0, -5}, 0.2f, centre, radius));
    EXPECT_TRUE(TutorialScenario::TryComputeWorldSpotlightTarget(camera, {0, 0, 5}, 0.9f, centre, radius));
    EXPECT_FLOAT_EQ(radius, 0.7f);
    EXPECT_NEAR(centre.x, 0.5f, 1e-3f);
}

} // namespace
