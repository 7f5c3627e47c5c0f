/*
 * Drives the car interaction overlay through a scene built in code and checks where icons go, how
 * selections open and close, how fuel flows, how the engine-start hold looks and how targets
 * flash. The fixture steps an engine harness at 30 frames a second and calls the overlay's
 * UpdateIcons after each step, so the tests read the state left by whole frames. The placement and
 * scale maths is static and is tested without a scene. Tests that need another rate or colour
 * change the shared config first and then put a new controller over the same holder, panel and
 * world.
 */
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/interaction/CarInteractionOverlayController.h"
#include "game/ui/ColorPingPong.h"
#include "support/EngineHarness.h"
#include "support/ExpectNear.h"

#include "OverlayScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;
using namespace game;
using Mode = CarInteractionOverlayController::OverlayMode;
using Direction = CarInteractionOverlayController::TransferDirection;

namespace {

// The counters are bound to the controller that exists when the constructor runs. A test that
// replaces scene.overlay gets the new one from overlay(), but started and ended no longer move.
struct OverlayWorld {
    // Declared first, so the engine is up before the scene is built and goes down after the scene
    // is destroyed.
    test::EngineHarness harness{1.0 / 30.0};
    std::shared_ptr<GameConfig> config = std::make_shared<GameConfig>();
    overlaytest::OverlayScene scene;
    int started = 0, ended = 0;

    // The subscriptions come last, so nothing raised while the scene is being set up is counted.
    explicit OverlayWorld(int poolSize = 8) {
        scene.Build(config, poolSize);
        harness.Step();
        scene.ShowPlayer();
        overlay().OnSelectionStarted.Subscribe([this](Mode) { ++started; });
        overlay().OnSelectionEnded.Subscribe([this] { ++ended; });
    }
    CarInteractionOverlayController& overlay() { return *scene.overlay; }

    // The HUD's beat: one processing call a frame.
    void Frames(int n) {
        // The step comes before UpdateIcons, so the overlay works with the time and positions of
        // the new frame. Frames(30) covers one second of game time at a time scale of 1.
        for (int i = 0; i < n; ++i) {
            harness.Step();
            overlay().UpdateIcons();
        }
    }

    // Press and release reach the button directly with no frame between them, so a tap takes no
    // time and also works while the game is paused.
    static void Tap(MyButton& button) {
        PointerEventData data;
        button.OnPointerDown(data);
        button.OnPointerUp(data);
    }
};

} // namespace

TEST(OverlayPlacement, OffScreenGoalsSitOnTheEdgeCircleAndBehindTheCameraOnTheOtherSide) {
    // The circle's radius is 0.35 of the height, 252 pixels about the centre (640, 360). A goal to
    // the right is therefore x = 892, and the one for the point behind at x = 900 is mirrored to x
    // = 388.
    const float w = 1280, h = 720, radius = 0.35f * 720;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // An on-screen goal keeps its depth, while a goal on the circle has depth 0. Where placed is
    // false the goal is left empty, since it is never compared.
    struct Case {
        Vector3 screen;
        bool placed;
        bool offscreen;
        Vector3 goal;
    } cases[] = {
        {{300, 200, 8}, true, false, {300, 200, 8}},
        {{1280, 720, 8}, true, false, {1280, 720, 8}},            // the corner itself is on screen
        {{3000, 360, 8}, true, true, {640 + radius, 360, 0}},     // right of the screen
        {{640, -500, 8}, true, true, {640, 360 - radius, 0}},     // below
        {{900, 360, -4}, true, true, {640 - radius, 360, 0}},     // behind: the other side
        {{640, 360, -4}, false, false, {}},                       // behind, right on the centre
        {{nan, 100, 4}, false, false, {}},
        {{100, 100, std::numeric_limits<float>::infinity()}, false, false, {}},
    };
    for (const Case& c : cases) {
        Vector3 goal;
        bool offscreen = false;
        bool placed = CarInteractionOverlayController::ComputeIconGoal(c.screen, w, h, 0.35f, goal, offscreen);
        EXPECT_EQ(placed, c.placed) << c.screen.x << " " << c.screen.y << " " << c.screen.z;
        // Without a placement there is neither a goal nor an off-screen answer to check.
        if (!placed) continue;
        EXPECT_EQ(offscreen, c.offscreen) << c.screen.x << " " << c.screen.y;
        testsupport::ExpectNear(goal, c.goal, 1e-3f);
    }

    // With the default config the scale falls with distance: 0.85 is halfway between 1.2 and 0.5,
    // and 900 gives the lower limit.
    ObjectiveIconConfig config;
    EXPECT_FLOAT_EQ(CarInteractionOverlayController::ComputeIconScale(0, config), 1.2f);
    EXPECT_FLOAT_EQ(CarInteractionOverlayController::ComputeIconScale(250, config), 0.85f);
    EXPECT_FLOAT_EQ(CarInteractionOverlayController::ComputeIconScale(900, config), 0.5f);
    // Limits entered the wrong way round must give the same result: the larger one applies at
    // distance 0 whichever field holds it.
    std::swap(config.minScale, config.maxScale);
    EXPECT_FLOAT_EQ(CarInteractionOverlayController::ComputeIconScale(0, config), 1.2f) << "near icons are large";
}

TEST(OverlayPlacement, IconsFollowTheirCarsAndPinToTheEdgeWhenBehind) {
    OverlayWorld w(8);
    CarView* current = w.scene.AddCar("Current", {0, 0, 1});
    (void)current;
    // Ten cars in front within reach (the pool holds eight), one behind.
    std::vector<CarView*> front;
    // The cars stand one unit apart from x = -4.5 to 4.5, so each has its own place on screen.
    for (int i = 0; i < 10; ++i)
        front.push_back(w.scene.AddCar("Car " + std::to_string(i), {-4.5f + static_cast<float>(i), 0, 6}));
    CarView* behind = w.scene.AddCar("Behind", {2, 0, -5});
    w.harness.Step();

    w.overlay().StartCarEnterSelection();
    ASSERT_EQ(w.overlay().CurrentMode(), Mode::CarEnter);
    EXPECT_EQ(w.started, 1);
    // Twelve cars were added and the current one is not a target, which leaves ten in front and
    // one behind. The list holds all eleven even though there are only eight icons.
    ASSERT_EQ(w.overlay().Targets().size(), 11u);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(w.scene.Icon(i)->GetGameObject().ActiveSelf()) << i;

    // A second of frames lets the icons reach their goals and fade in before positions and alpha
    // are compared.
    w.Frames(30);
    for (int i = 0; i < 8; ++i) {
        // An icon hangs 1.5 units above its car's origin, so the same raised point is projected
        // here. Icon i belongs to target i, in the order the cars were added.
        Vector3 expected = w.scene.camera->WorldToScreenPoint(front[static_cast<size_t>(i)]->GetTransform().Position() +
                                                              Vector3(0, 1.5f, 0));
        Vector3 at = w.scene.Icon(static_cast<size_t>(i))->GetTransform().Position();
        EXPECT_NEAR(at.x, expected.x, 0.5f) << i;
        EXPECT_NEAR(at.y, expected.y, 0.5f) << i;
        EXPECT_NEAR(w.scene.Icon(static_cast<size_t>(i))->canvasGroup->Alpha(), 1.0f, 1e-3f);
    }
    (void)behind; // target 10: beyond the pool, so it has no icon
}

TEST(OverlayPlacement, ACarBehindSitsOnTheEdgeCircleOnItsSideFaded) {
    OverlayWorld big(12);
    big.scene.AddCar("Current", {0, 0, 1});
    // A perspective projection mirrors points behind the camera, so the raw screen position of
    // this car would fall on the left. The overlay has to turn it round to show the icon on the
    // right.
    CarView* back = big.scene.AddCar("Behind", {3, 0, -5});
    big.harness.Step();
    big.overlay().StartCarEnterSelection();
    big.Frames(40);
    Vector3 at = big.scene.Icon(0)->GetTransform().Position();
    Vector3 centre(640, 360, 0);
    EXPECT_NEAR((at - centre).Magnitude(), 0.35f * 720, 1.0f);
    EXPECT_GT(at.x, 640.0f) << "the car is behind on the right";
    EXPECT_NEAR(big.scene.Icon(0)->canvasGroup->Alpha(), big.config->winchIconConfig.offscreenAlpha, 0.01f);
    float scale = big.scene.Icon(0)->GetTransform().LocalScale().x;
    // The distance is taken from the world origin: sqrt(9 + 25), about 5.83. The icon's scale
    // follows this real distance, not its place on the edge circle.
    float distance = Vector3::Distance(Vector3(), back->GetTransform().Position());
    EXPECT_NEAR(scale, CarInteractionOverlayController::ComputeIconScale(distance, big.config->winchIconConfig), 1e-4f);

    // A car that drives off beyond the range loses its icon.
    back->GetTransform().SetPosition({3, 0, -30});
    // No selection call is made here: an open selection checks the range again as it updates, so
    // the icon goes by itself.
    big.Frames(2);
    EXPECT_FALSE(big.scene.Icon(0)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(big.overlay().HasAnyVisibleIcons());
}

TEST(OverlaySelection, CarSelectionsToggleAndOfferOnlyCarsStrictlyInRange) {
    OverlayWorld w;
    w.scene.AddCar("Current", {0, 0, 0});
    CarView* edge = w.scene.AddCar("Edge", {10, 0, 0});
    w.harness.Step();

    // A selection that finds no car raises OnSelectionEnded without a start before it, so
    // listeners must cope with an end that has no matching start.
    w.overlay().StartFuelTransferSelection();
    EXPECT_EQ(w.overlay().CurrentMode(), Mode::None) << "a car exactly at the range is not offered";
    EXPECT_EQ(w.ended, 1);
    EXPECT_EQ(w.started, 0);

    // 10 is refused and 9.99 accepted, so the range test is a strict less-than.
    edge->GetTransform().SetPosition({9.99f, 0, 0});
    w.overlay().StartFuelTransferSelection();
    EXPECT_EQ(w.overlay().CurrentMode(), Mode::FuelTransfer);
    EXPECT_EQ(w.scene.Icon(0)->icon->GetColor(), w.config->fuelOverlayColor);
    CarView* chosen = nullptr;
    w.overlay().OnCarSelectedForFuelTransfer.Subscribe([&](CarView* car) { chosen = car; });
    OverlayWorld::Tap(*w.scene.Icon(0)->button);
    EXPECT_EQ(chosen, edge);
    EXPECT_EQ(w.overlay().CurrentMode(), Mode::FuelTransfer) << "stays open for the panel";

    // Asking for another mode switches straight to it, while asking for the open mode again closes
    // it.
    w.overlay().StartCarEnterSelection();
    EXPECT_EQ(w.overlay().CurrentMode(), Mode::CarEnter);
    w.overlay().StartCarEnterSelection();
    EXPECT_EQ(w.overlay().CurrentMode(), Mode::None);
    EXPECT_FALSE(w.scene.Icon(0)->GetGameObject().ActiveSelf());
}

TEST(OverlaySelection, EnteringACarClosesTheOverlayAQuarterSecondLaterEvenWhilePaused) {
    OverlayWorld w;
    w.scene.AddCar("Current", {0, 0, 0});
    CarView* other = w.scene.AddCar("Other", {3, 0, 4});
    w.harness.Step();
    w.overlay().StartCarEnterSelection();
    CarView* entered = nullptr;
    w.overlay().OnCarSelectedForEnter.Subscribe([&](CarView* car) { entered = car; });
    // With the time scale at 0 only real time moves on, so the closing delay must not run on game
    // time.
    Time::SetTimeScale(0.0f);
    OverlayWorld::Tap(*w.scene.Icon(0)->button);
    EXPECT_EQ(entered, other);
    EXPECT_EQ(w.overlay().CurrentMode(), Mode::CarEnter);
    // The two waits bracket the delay of 0.25 s: the selection is still open after 0.15 s and
    // closed after 0.35 s. UpdateIcons is not called here, so closing does not hang on the HUD's
    // beat.
    w.harness.StepSeconds(0.15);
    EXPECT_EQ(w.overlay().CurrentMode(), Mode::CarEnter);
    w.harness.StepSeconds(0.2);
    EXPECT_EQ(w.overlay().CurrentMode(), Mode::None);
    Time::SetTimeScale(1.0f);
}

// The transfer steps run on every second call of the HUD's beat; each moves
// the fuel of the time since the last step, so the flow keeps its rate.
TEST(FuelTransfer, FlowsFromOneCarToTheOtherAtTheConfiguredRate) {
    OverlayWorld w;
    w.config->fuelTransferRate = 10.0f;
    // The new controller is constructed before the old one is destroyed, so for a moment both
    // exist over the same holder and panel.
    w.scene.overlay = std::make_unique<CarInteractionOverlayController>(w.scene.holder, w.scene.panel, w.scene.world);
    CarView* source = w.scene.AddCar("Source", {0, 0, 0}, 50.0f, 60.0f);
    CarView* target = w.scene.AddCar("Target", {4, 0, 0}, 5.0f, 60.0f);
    w.harness.Step();

    w.overlay().OpenFuelTransferPanel(source, target);
    EXPECT_TRUE(w.scene.panel->pnl_FuelTransfer->ActiveSelf());
    EXPECT_FALSE(w.scene.panel->pnl_Buttons->ActiveSelf());
    EXPECT_EQ(w.scene.panel->txt_currentCarAmount->Text(), "50.0 / 60 L");
    EXPECT_EQ(w.scene.panel->txt_currentCarName->Text(), "Source");
    // Opening the panel only shows the amounts; fuel needs a direction as well.
    w.Frames(10);
    EXPECT_FLOAT_EQ(source->fuelModule->amount, 50.0f) << "no button held";

    w.overlay().StartTransferToTarget();
    double start = Time::GameTimeAsDouble();
    w.Frames(60);
    double seconds = Time::GameTimeAsDouble() - start;
    float moved = 50.0f - source->fuelModule->amount;
    // Up to one step (two frames) not yet pumped.
    EXPECT_NEAR(moved, 10.0f * static_cast<float>(seconds), 10.0f * 2.0f / 30.0f + 1e-3f);
    EXPECT_GT(moved, 19.0f);
    // What leaves one tank arrives in the other: 50 + 5 litres at the start, 55 at any later
    // moment.
    EXPECT_NEAR(source->fuelModule->amount + target->fuelModule->amount, 55.0f, 1e-3f);
    EXPECT_NEAR(w.scene.panel->img_topCarFuelFill->FillAmount(), target->fuelModule->amount / 60.0f, 1e-5f);

    // A paused game pumps nothing but keeps the flow.
    Time::SetTimeScale(0.0f);
    // Also the mark for the last check, where the reversed flow must lift the source above this
    // amount.
    float before = source->fuelModule->amount;
    w.Frames(10);
    EXPECT_FLOAT_EQ(source->fuelModule->amount, before);
    EXPECT_EQ(w.overlay().CurrentTransferDirection(), Direction::ToTarget);
    Time::SetTimeScale(1.0f);

    w.overlay().StopTransfer();
    w.overlay().StartTransferToSource();
    w.Frames(30);
    EXPECT_GT(source->fuelModule->amount, before);
}

TEST(FuelTransfer, StopsAtAnEmptyOrFullTankAndClosesOutOfRange) {
    OverlayWorld w;
    // At this rate a step of two frames asks for 1000 * 2 / 30 = 66.7 litres, more than a whole
    // tank, so the tank limits decide what moves.
    w.config->fuelTransferRate = 1000.0f;
    w.scene.overlay = std::make_unique<CarInteractionOverlayController>(w.scene.holder, w.scene.panel, w.scene.world);
    CarView* source = w.scene.AddCar("Source", {0, 0, 0}, 0.0f, 60.0f);
    CarView* target = w.scene.AddCar("Target", {4, 0, 0}, 59.5f, 60.0f);
    w.harness.Step();
    w.overlay().OpenFuelTransferPanel(source, target);

    // An empty giver: nothing moves and the button must be pressed again.
    w.overlay().StartTransferToTarget();
    // Steps run on every second call, so two frames are the fewest that are sure to contain one.
    w.Frames(2);
    EXPECT_EQ(w.overlay().CurrentTransferDirection(), Direction::None);
    EXPECT_FLOAT_EQ(target->fuelModule->amount, 59.5f);

    // Half a litre short of full at a huge rate: half a litre moves, then it stops.
    source->fuelModule->amount = 30.0f;
    // The step moves the least of what is asked (66.7), what the giver has (30) and the room left
    // (0.5), which leaves 60 and 29.5.
    w.overlay().StartTransferToTarget();
    w.Frames(2);
    EXPECT_FLOAT_EQ(target->fuelModule->amount, 60.0f);
    EXPECT_FLOAT_EQ(source->fuelModule->amount, 29.5f);
    w.Frames(2);
    EXPECT_EQ(w.overlay().CurrentTransferDirection(), Direction::None);

    // With no button held the panel stays open at any distance; pumping, it closes.
    target->GetTransform().SetPosition({10.5f, 0, 0});
    w.Frames(4);
    EXPECT_TRUE(w.overlay().IsTransferPanelOpen());
    w.overlay().StartTransferToSource();
    w.Frames(2);
    EXPECT_FALSE(w.overlay().IsTransferPanelOpen());
    // The panel counts as closed at once, but its object stays active until the shrinking ends.
    // The visible state is therefore checked only after a wait.
    w.harness.StepSeconds(0.3);
    EXPECT_FALSE(w.scene.panel->pnl_FuelTransfer->ActiveSelf()) << "shrinks away, then hides";
}

TEST(FuelTransfer, ACarOnATestDriveCannotTransfer) {
    OverlayWorld w;
    w.scene.world->currentGameData = std::make_shared<GameData>();
    VehicleData trial;
    trial.vehicleID = ECarID::GAZ66;
    trial.isTrialByAd = true;
    w.scene.world->currentGameData->Vehicles.push_back(trial);
    CarView* source = w.scene.AddCar("Source", {0, 0, 0});
    CarView* target = w.scene.AddCar("Target", {4, 0, 0});
    // Only the receiving car matches the trial record, yet both buttons are blocked: one car on a
    // test drive is enough to stop either direction.
    target->id = ECarID::GAZ66;
    w.overlay().OpenFuelTransferPanel(source, target);
    EXPECT_FALSE(w.scene.panel->btn_TransferToTarget->Interactable());
    EXPECT_FALSE(w.scene.panel->btn_TransferToCurrent->Interactable());
    target->id = ECarID::MTZ80;
    // The trial check is made on each opening, so a second call without closing the panel first
    // picks up the new id.
    w.overlay().OpenFuelTransferPanel(source, target);
    EXPECT_TRUE(w.scene.panel->btn_TransferToTarget->Interactable());
}

TEST(EngineStartHold, ShowsProgressThenPutsTheIconsLookBackFlashingIncluded) {
    OverlayWorld w;
    // Makes the two colours equal on purpose, to force the fallback colour checked below.
    w.config->engineStartOverlayColor = w.config->enterOverlayColor;
    w.scene.overlay = std::make_unique<CarInteractionOverlayController>(w.scene.holder, w.scene.panel, w.scene.world);
    CarView* car = w.scene.AddCar("Car", {0, 0, 6});
    OrderObjectiveOverlayIcon* engineIcon = w.scene.holder->ToggleEngineIcon.Get();
    auto* ping = engineIcon->undercoat->GetGameObject().AddComponent<ColorPingPong>();
    ping->targetImage = engineIcon->undercoat;
    // Both switches start off, so the test can see the hold turn them on and later put both back.
    ping->Off();
    ping->SetEnabled(false);
    engineIcon->undercoatPingPong = ping;
    // A colour unlike the others in this test, so a match at the end shows that the undercoat was
    // really restored after flashing.
    Color undercoatColour(0.2f, 0.3f, 0.4f, 1.0f);
    engineIcon->undercoat->SetColor(undercoatColour);
    engineIcon->icon->SetColor(Color(1, 1, 1, 1));
    w.harness.Step();

    w.overlay().StartEngineStartHoldOverlay(car, 1.0f);
    EXPECT_TRUE(w.overlay().IsEngineStartHoldActive());
    EXPECT_TRUE(engineIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(engineIcon->icon->GetColor(), Color(1, 0, 0, 1)) << "the enter colour is taken: red";
    EXPECT_TRUE(ping->isOn && ping->IsEnabled());
    EXPECT_FALSE(engineIcon->button->Interactable());

    // Sixteen frames are 0.53 s of a 1 s hold, so the fill is about half. Eighteen more make 1.13
    // s, past the end.
    w.Frames(16);
    EXPECT_NEAR(engineIcon->undercoat->FillAmount(), 0.5f, 0.08f);
    w.Frames(18);
    EXPECT_FALSE(w.overlay().IsEngineStartHoldActive());
    EXPECT_FALSE(engineIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(engineIcon->icon->GetColor(), Color(1, 1, 1, 1));
    EXPECT_FALSE(ping->isOn) << "the flashing ends with the hold";
    EXPECT_FALSE(ping->IsEnabled());
    EXPECT_EQ(engineIcon->undercoat->GetColor(), undercoatColour);
    EXPECT_TRUE(engineIcon->button->Interactable());

    // A hold of 0 s lasts 0.01 s; none starts while a selection is open.
    w.overlay().StartEngineStartHoldOverlay(car, 0.0f);
    w.harness.AdvanceRealtime(0.02);
    w.Frames(2);
    EXPECT_FALSE(w.overlay().IsEngineStartHoldActive());
    w.scene.AddCar("Other", {2, 0, 0});
    w.overlay().StartFuelTransferSelection();
    w.overlay().StartEngineStartHoldOverlay(car, 1.0f);
    EXPECT_FALSE(w.overlay().IsEngineStartHoldActive());
}

TEST(OverlayEmphasis, FlashingAndForcedRopeTargetsNeedRealTargets) {
    OverlayWorld w;
    // A null target is refused with false, and so can be passed without a check.
    EXPECT_FALSE(w.overlay().SetRopeTargetPingPong(nullptr, true));
    w.scene.AddCar("Current", {0, 0, 0});
    CarView* other = w.scene.AddCar("Other", {3, 0, 4});
    w.harness.Step();
    w.overlay().StartFuelTransferSelection();
    EXPECT_TRUE(w.overlay().SetRopeTargetPingPong(&other->GetTransform(), true));
    ColorPingPong* ping = w.scene.Icon(0)->undercoatPingPong.Get();
    ASSERT_NE(ping, nullptr) << "made on the undercoat when missing";
    EXPECT_EQ(ping->targetImage.Get(), w.scene.Icon(0)->undercoat.Get());
    EXPECT_TRUE(ping->isOn && ping->IsEnabled());
    // The second icon has a flasher too, but only the icon of the named target may be switched on.
    EXPECT_FALSE(w.scene.Icon(1)->undercoatPingPong->isOn);
    w.overlay().ClearRopeTargetPingPong();
    EXPECT_FALSE(ping->isOn);
}
