/*
 * Holds the tuning panel's scene references and the macro lists that generate most of them. Each
 * list is expanded once to declare members and again in Fields to hand them to a visitor under
 * matching names, so a new entry gets both together. The mud list also carries a MudSettings field
 * and its limits, which DebugVehicleTuning expands to build, show, clamp and write those values.
 * The car and surface lists have no such link: showing and applying their inputs is written out by
 * hand. A new mud entry also needs a member and a Fields line in DebugVehicleSettingsData.
 */
#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/ui/MyButton.h"

#include <array>

// The tuning panel's car values: X(input suffix). The record member is the
// suffix with a small initial.
#define OFFROAD_DEBUG_CAR_INPUTS(X)                                                                              \
    X(EngineMaxPower) X(EngineIdleRPM) X(RevLimiterRPM) X(FinalDriveRatio) X(GearRatios) X(UpshiftRPM)            \
    X(DownshiftRPM) X(TransmissionInertia) X(InclineEffectCoeff) X(MaxSteerAngle) X(SteerRateLimitDegPerSec)      \
    X(BrakeMaxTorque) X(BrakeOffThrottleIntensity) X(BrakeActuationTime) X(VehicleMass) X(FuelCapacity)           \
    X(FuelConsumptionMultiplier) X(WheelSpringForce) X(WheelSpringLength) X(WheelDamperRate) X(WheelLoadRating)   \
    X(WheelLateralGrip) X(WheelLongitudinalGrip) X(WheelRollingResistance) X(WheelMass)

// The surface under the car (not part of the JSON).
#define OFFROAD_DEBUG_SURFACE_INPUTS(X)                                                                          \
    X(MudMaxEffectiveDepth) X(MudMaxMotorTorqueReduction) X(MudSplashBaseSize) X(MudMaterialColorR)               \
    X(MudMaterialColorG) X(MudMaterialColorB)

// The car's mud settings: X(suffix, MudSettings field, lowest, highest). The
// input is input_Mud<suffix>, the record member mud<suffix>.
#define OFFROAD_DEBUG_MUD_VALUES(X)                                                                              \
    X(SlipBuildRate, slipBuildRate, 0.0f, kNoLimit)                                                               \
    X(HighSpeedSlipBuildScale, highSpeedSlipBuildScale, 0.0f, kNoLimit)                                           \
    X(SlipRecoverRate, slipRecoverRate, 0.0f, kNoLimit)                                                           \
    X(MaxSlipGrip, maxSlipGrip, 0.0f, kNoLimit)                                                                   \
    X(LateralGripWhenStuck, lateralGripWhenStuck, 0.0f, kNoLimit)                                                 \
    X(LateralGripWhenSpinning, lateralGripWhenSpinning, 0.0f, kNoLimit)                                           \
    X(OGSteeringSpeed, OG_SteeringSpeed, 0.0f, kNoLimit)                                                          \
    X(SteeringSpeedInMud, SteeringSpeedInMud, 0.0f, kNoLimit)                                                     \
    X(MinTorqueMultiplier, minTorqueMultiplier, 0.02f, 0.5f)                                                      \
    X(DepthTorqueReductionFactor, depthTorqueReductionFactor, 0.0f, kNoLimit)                                     \
    X(DragCoefficient, mudDragCoefficient, 0.0f, kNoLimit)                                                        \
    X(HighSpeedDragScaleSpeed, highSpeedDragScaleSpeed, 0.0f, kNoLimit)                                           \
    X(EntryImpulseMultiplier, entryImpulseMultiplier, 0.0f, kNoLimit)                                             \
    X(MaxSpeedForEntryImpulse, maxSpeedForEntryImpulse, 0.0f, kNoLimit)                                           \
    X(LateralVelocityKillCoefficient, lateralVelocityKillCoefficient, 0.0f, kNoLimit)                             \
    X(LowSpeedClimbAssistSpeed, lowSpeedClimbAssistSpeed, 0.0f, kNoLimit)                                         \
    X(LowSpeedClimbAssistTorqueScale, lowSpeedClimbAssistTorqueScale, 0.1f, 1.0f)                                 \
    X(LowSpeedClimbAssistDragScale, lowSpeedClimbAssistDragScale, 0.1f, 1.0f)                                     \
    X(SnowFoldingCheckFrequency, snowFoldingCheckFrequency, 0.001f, kNoLimit)                                     \
    X(SnowFoldingMinInterval, snowFoldingMinInterval, 0.001f, kNoLimit)                                           \
    X(SnowFoldingSpeedForMinInterval, snowFoldingSpeedForMinInterval, 0.0f, kNoLimit)                             \
    X(DirtinessSpeed, dirtinessSpeed, 0.0f, kNoLimit)                                                             \
    X(MinDistanceForDirt, minDistanceForDirt, 0.0f, kNoLimit)                                                     \
    X(MinForwardSpeedForSplash, minForwardSpeedForSplash, 0.0f, kNoLimit)                                         \
    X(MinCompressionDeltaForSplash, minCompressionDeltaForSplash, 0.0f, kNoLimit)                                 \
    X(MinNormalizedDepthForSplash, minNormalizedDepthForSplash, 0.0f, 1.0f)                                       \
    X(MaxSteerAngleForSplash, maxSteerAngleForSplash, 0.0f, kNoLimit)                                             \
    X(SplashCooldown, splashCooldown, 0.0f, kNoLimit)

// Description labels besides the mud settings' own (txt_Mud<suffix>Desc).
#define OFFROAD_DEBUG_DESCRIPTIONS(X)                                                                            \
    X(EngineMaxPower) X(EngineIdleRPM) X(RevLimiterRPM) X(FinalDriveRatio) X(GearRatios) X(UpshiftRPM)            \
    X(DownshiftRPM) X(TransmissionInertia) X(InclineEffectCoeff) X(MaxSteerAngle) X(SteerRateLimit)               \
    X(BrakeMaxTorque) X(BrakeOffThrottle) X(BrakeActuationTime) X(VehicleMass) X(FuelCapacity)                    \
    X(FuelConsumptionMultiplier) X(WheelSpringForce) X(WheelSpringLength) X(WheelDamperRate) X(WheelLoadRating)   \
    X(WheelLateralGrip) X(WheelLongitudinalGrip) X(WheelRollingResistance) X(WheelMass) X(MudMaxEffectiveDepth)   \
    X(MudMaxMotorTorqueReduction) X(MudSplashBaseSize) X(MudMaterialColor)

namespace game {

// The scene holder of the developer tuning panel: five pages of value inputs
// with their descriptions, the panel's buttons and the JSON fields. Any
// element may be missing.
class DebugVehiclePanelComponents : public engine::Component {
public:
    // This is both the size of the array from Pages() and the loop bound in ShowPage. A new page
    // needs this count raised and an entry added in Pages(); with only the count raised, the last
    // slot would be null and that index would show nothing.
    static constexpr int PageCount = 5;

    engine::Ref<engine::GameObject> root;
    // These five stand in the order that Pages() returns them, so this one has index 0 and
    // page_Mud has index 4. The index comes from the list in Pages(), not from the declaration
    // order, and the two should be kept alike.
    engine::Ref<engine::GameObject> page_EngineTransmission;
    engine::Ref<engine::GameObject> page_SteeringBrakes;
    engine::Ref<engine::GameObject> page_MassFuel;
    engine::Ref<engine::GameObject> page_Wheels;
    engine::Ref<engine::GameObject> page_Mud;
    // The page buttons follow the same order as the pages, one button for each page.
    engine::Ref<MyButton> btn_PageEngineTransmission;
    engine::Ref<MyButton> btn_PageSteeringBrakes;
    engine::Ref<MyButton> btn_PageMassFuel;
    engine::Ref<MyButton> btn_PageWheels;
    engine::Ref<MyButton> btn_PageMud;
    engine::Ref<MyButton> btn_Apply;
    engine::Ref<MyButton> btn_Close;
    engine::Ref<MyButton> btn_ResetPosition;
    engine::Ref<MyButton> btn_LevelUpDebug;
    engine::Ref<MyButton> btn_LevelUpDebug20;
    engine::Ref<MyButton> btn_ExportJson;
    engine::Ref<MyButton> btn_ImportJson;
    engine::Ref<engine::InputField> input_ExportJson;
    engine::Ref<engine::InputField> input_ImportJson;
    engine::Ref<engine::Label> txt_JsonStatus;
    // Populate writes one of two texts here, depending on whether the car has a current ground
    // surface. It tells the user whether the surface inputs hold values or were cleared.
    engine::Ref<engine::Label> txt_MudStatus;

// Pastes the list's suffix onto a prefix, so the entry EngineMaxPower declares
// input_EngineMaxPower. The semicolon is part of the macro because the lists put nothing between
// their entries.
#define OFFROAD_DECLARE_INPUT(Name) engine::Ref<engine::InputField> input_##Name;
// The field and the limits are accepted but not used, since an entry always passes four arguments.
// As they vanish in the expansion, the name kNoLimit need not exist where this header is included;
// it must be defined only where an expansion uses the limits, as in DebugVehicleTuning.cpp.
#define OFFROAD_DECLARE_MUD_INPUT(Name, field, lo, hi) engine::Ref<engine::InputField> input_Mud##Name;
// Adds text on both sides of the suffix: GearRatios becomes txt_GearRatiosDesc. These suffixes
// come from the description list, which differs from the input lists in a few names.
#define OFFROAD_DECLARE_DESC(Name) engine::Ref<engine::Label> txt_##Name##Desc;
#define OFFROAD_DECLARE_MUD_DESC(Name, field, lo, hi) engine::Ref<engine::Label> txt_Mud##Name##Desc;
    // The five expansions declare 59 inputs (25 car, 6 surface, 28 mud) and 57 description labels
    // (29 and 28). The labels are two fewer because the three surface scale inputs share
    // txt_MudMaterialColorDesc. A suffix repeated within the inputs or within the labels would
    // declare the same member twice and fail to compile.
    OFFROAD_DEBUG_CAR_INPUTS(OFFROAD_DECLARE_INPUT)
    OFFROAD_DEBUG_SURFACE_INPUTS(OFFROAD_DECLARE_INPUT)
    OFFROAD_DEBUG_MUD_VALUES(OFFROAD_DECLARE_MUD_INPUT)
    OFFROAD_DEBUG_DESCRIPTIONS(OFFROAD_DECLARE_DESC)
    OFFROAD_DEBUG_MUD_VALUES(OFFROAD_DECLARE_MUD_DESC)
#undef OFFROAD_DECLARE_INPUT
#undef OFFROAD_DECLARE_MUD_INPUT
#undef OFFROAD_DECLARE_DESC
#undef OFFROAD_DECLARE_MUD_DESC

    template <class V>
    void Fields(V& v) {
        // For the members written out by hand, the name string is separate from the member.
        // Renaming a member does not rename its string, so a visitor that matches by name goes on
        // seeing the old one until the string is changed as well.
        v.Field("root", root);
        v.Field("page_EngineTransmission", page_EngineTransmission);
        v.Field("page_SteeringBrakes", page_SteeringBrakes);
        v.Field("page_MassFuel", page_MassFuel);
        v.Field("page_Wheels", page_Wheels);
        v.Field("page_Mud", page_Mud);
        v.Field("btn_PageEngineTransmission", btn_PageEngineTransmission);
        v.Field("btn_PageSteeringBrakes", btn_PageSteeringBrakes);
        v.Field("btn_PageMassFuel", btn_PageMassFuel);
        v.Field("btn_PageWheels", btn_PageWheels);
        v.Field("btn_PageMud", btn_PageMud);
        v.Field("btn_Apply", btn_Apply);
        v.Field("btn_Close", btn_Close);
        v.Field("btn_ResetPosition", btn_ResetPosition);
        v.Field("btn_LevelUpDebug", btn_LevelUpDebug);
        v.Field("btn_LevelUpDebug20", btn_LevelUpDebug20);
        v.Field("btn_ExportJson", btn_ExportJson);
        v.Field("btn_ImportJson", btn_ImportJson);
        v.Field("input_ExportJson", input_ExportJson);
        v.Field("input_ImportJson", input_ImportJson);
        v.Field("txt_JsonStatus", txt_JsonStatus);
        v.Field("txt_MudStatus", txt_MudStatus);
// Here the suffix is used twice, as text and as part of the member's name, so the two cannot drift
// apart. The adjacent literals join into one string: UpshiftRPM is visited as "input_UpshiftRPM".
#define OFFROAD_FIELD_INPUT(Name) v.Field("input_" #Name, input_##Name);
// The entry MaxSlipGrip is visited as "input_MudMaxSlipGrip". The name comes from the suffix, not
// from the MudSettings field, which can differ, as with OGSteeringSpeed and OG_SteeringSpeed.
#define OFFROAD_FIELD_MUD_INPUT(Name, field, lo, hi) v.Field("input_Mud" #Name, input_Mud##Name);
#define OFFROAD_FIELD_DESC(Name) v.Field("txt_" #Name "Desc", txt_##Name##Desc);
#define OFFROAD_FIELD_MUD_DESC(Name, field, lo, hi) v.Field("txt_Mud" #Name "Desc", txt_Mud##Name##Desc);
        // These expansions have to name the same lists as the declarations above. A list left out
        // here would still give members that compile, but the visitor would never reach them.
        OFFROAD_DEBUG_CAR_INPUTS(OFFROAD_FIELD_INPUT)
        OFFROAD_DEBUG_SURFACE_INPUTS(OFFROAD_FIELD_INPUT)
        OFFROAD_DEBUG_MUD_VALUES(OFFROAD_FIELD_MUD_INPUT)
        OFFROAD_DEBUG_DESCRIPTIONS(OFFROAD_FIELD_DESC)
        OFFROAD_DEBUG_MUD_VALUES(OFFROAD_FIELD_MUD_DESC)
#undef OFFROAD_FIELD_INPUT
#undef OFFROAD_FIELD_MUD_INPUT
#undef OFFROAD_FIELD_DESC
#undef OFFROAD_FIELD_MUD_DESC
    }

    // The five pages in index order (0 engine and transmission, 1 steering
    // and brakes, 2 mass and fuel, 3 wheels, 4 mud); empty where missing.
    std::array<engine::GameObject*, PageCount> Pages() const;
    // Activates exactly the page of the index and deactivates the others;
    // any other index hides all five.
    void ShowPage(int pageIndex);
};

} // namespace game
