/*
 * Defines the vocabulary of the tutorial as three separately numbered enums: the flow's stage, the
 * spotlight's step and the control left usable. Each has None at zero, and a helper turns a
 * scenario stage into text.
 */
#pragma once

#include <cstdint>

namespace game {

// The guided first drive's stages, in the order the flow walks them.
enum class TutorialScenarioStage : int32_t {
    // Zero is None, so a value-initialised stage means no stage.
    None = 0,
    IntroCinematic = 1,
    IntroPopup = 2,
    SpotlightStartEngine = 3,
    WaitUntilStuck = 4,
    StuckPopup1 = 5,
    StuckPopup2 = 6,
    SpotlightExitVehicleAfterStuck = 7,
    ExitVehiclePopup = 8,
    WaitOwnCarWinchAttached = 9,
    OwnCarWinchAttachedPopup = 10,
    AnimateFocusSecondCarAndSpotlight = 11,
    WaitSecondCarAttach = 12,
    SecondCarAttachedPopup = 13,
    WaitEnterRescueCar = 14,
    SpotlightStartEngineRescueCar = 15,
    EngineStartedRescuePopup = 16,
    AnimateSpotlightOriginalCar = 17,
    SpotlightPullWinch = 18,
    WaitOriginalCarPulledOut = 19,
    PulledOutPopup = 20,
    SpotlightExitVehicleForDetach = 21,
    AnimateSpotlightDetachIcon = 22,
    WaitDetachPressed = 23,
    WaitRetractAndDelay = 24,
    ReturnToOriginalPopupAndSpotlight = 25,
    WaitEnterOriginalCar = 26,
    EnteredOriginalPopup = 27,
    WaitOriginalEngineStarted = 28,
    WaitFiveSecondsAfterOriginalEngine = 29,
    FocusTurnInOverlay = 30,
    // Holds the highest number; the values rise in flow order, so a new stage in the middle needs
    // the later ones renumbered if that order is to hold.
    Completed = 31,
};

// Which HUD element the spotlight points at.
enum class TutorialEnterSpotlightStage : int32_t {
    // Numbers here don't carry over to TutorialFocusTarget, even where names match: InteractButton
    // is 5 here and 6 there. Map between the two by name, not by cast.
    None = 0,
    EngineStartButton = 1,
    GasButtonInitial = 2,
    FrontAttachOverlayIcon = 3,
    RescueDoorWorldIcon = 4,
    InteractButton = 5,
    EnterCarButton = 6,
    EnterCarWorldIcon = 7,
    EngineStartButtonAfterSwitch = 8,
    ExitVehicleForWinchOnFoot = 9,
    InteractButtonForWinchOnFoot = 10,
    StartWinchOnFootButton = 11,
    WaitForOnFootAttachComplete = 12,
    PullRopeButtonAfterReenter = 13,
    ExitVehicleForDetachOnFoot = 14,
    WaitForOnFootDetachStep = 15,
    DetachOnFootOverlayIcon = 16,
    InteractButtonToReenterCar = 17,
    EnterCarButtonToReenterCar = 18,
    EnterCarWorldIconToReenterCar = 19,
    FinalOrderOverlayIcon = 20,
    Completed = 21,
};

// The HUD element whose buttons stay usable while the rest is dimmed.
enum class TutorialFocusTarget : int32_t {
    // Several spotlight steps can share one target, so this list is shorter than the steps above.
    None = 0,
    EngineStartButton = 1,
    GasButton = 2,
    FrontAttachOverlayIcon = 3,
    RescueDoorWorldIcon = 4,
    ExitVehicleButton = 5,
    InteractButton = 6,
    EnterCar = 7,
    EnterCarWorldIcon = 8,
    OrderOverlayIcon = 9,
    AttachWinch = 10,
    PullRope = 11,
    DetachWinch = 12,
};

const char* TutorialScenarioStageName(TutorialScenarioStage stage);

} // namespace game
