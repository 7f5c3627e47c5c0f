/*
 * Carries one car's tuning between the live car, the panel's JSON text and back again.
 * DebugVehicleTuning fills it in BuildFromCar, turns it into text and back through Fields, and
 * writes it to a car in ApplyToCar. The record checks nothing itself: FromJson refuses numbers
 * that are not finite, and ApplyToCar clamps values as it writes them. The defaults therefore
 * matter twice, for members that an import leaves out and for parts that the source car does not
 * have.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace game {

// One car's tuning as the developer tuning panel shows, exports and imports
// it. The JSON form is this record's field list, in this order; a member
// missing from imported JSON keeps the default below.
struct DebugVehicleSettingsData {
    // Engine and gearbox.
    float engineMaxPower = 120.0f; // kW
    // Applied between 100 and half of revLimiterRPM, so with the defaults the range is 100 to
    // 2350.
    float engineIdleRPM = 900.0f;
    // Raised to at least 1.2 times the applied idle speed, which is 1080 for the default 900.
    float revLimiterRPM = 4700.0f;
    float finalDriveRatio = 3.5f;
    // Reverse gears are negative, neutral is 0 and forward gears are positive. Empty, as by
    // default, means that ApplyToCar leaves the car's gears as they are.
    std::vector<float> gearRatios;
    // Capped at 99 percent of the applied limiter, 4653 with the default 4700, so the default
    // passes unchanged.
    float upshiftRPM = 4500.0f;
    // Held between 1.1 times idle and 0.9 times the applied upshift speed, which is 990 to 4050
    // with the defaults.
    float downshiftRPM = 2500.0f;
    float transmissionInertia = 0.05f;
    float inclineEffectCoeff = 1.0f;
    // Steering and brakes.
    float maxSteerAngle = 25.0f;
    // Degrees per second, applied as at least 10.
    float steerRateLimitDegPerSec = 180.0f;
    float brakeMaxTorque = 7000.0f;
    // A share from 0 to 1; values outside are clamped when applied.
    float brakeOffThrottleIntensity = 0.0f;
    float brakeActuationTime = 0.1f;
    // Mass and fuel.
    float vehicleMass = 1500.0f;
    // Applied as at least 1, and the fuel amount is then clamped to it.
    float fuelCapacity = 60.0f;
    // Negative: an import keeps the car's amount.
    float fuelAmount = -1.0f;
    float fuelConsumptionMultiplier = 1.0f;
    // Wheels.
    float wheelSpringForce = 30000.0f;
    float wheelSpringLength = 0.3f;
    // One number for both directions: BuildFromCar reads the compression rate, and ApplyToCar
    // writes it to compression and rebound alike.
    float wheelDamperRate = 3000.0f;
    float wheelLoadRating = 3000.0f;
    float wheelLateralGrip = 1.2f;
    float wheelLongitudinalGrip = 1.2f;
    float wheelRollingResistance = 0.01f;
    float wheelMass = 30.0f;
    // In the units given below. Zero or less switches the limiter off, because ApplyToCar derives
    // its enabled flag from this value.
    float speedLimit = 0.0f;
    // 0 metres per second, 1 km/h, 2 mph.
    int32_t speedLimitUnits = 1;
    // Mud model.
    float mudSlipBuildRate = 1.6f;
    // The mud members are named mud plus the suffix from OFFROAD_DEBUG_MUD_VALUES. The macros in
    // DebugVehicleTuning build these names, so a renamed member or suffix stops the build.
    float mudHighSpeedSlipBuildScale = 10.0f;
    float mudSlipRecoverRate = 0.8f;
    float mudMaxSlipGrip = 0.25f;
    float mudLateralGripWhenStuck = 1.8f;
    float mudLateralGripWhenSpinning = 0.35f;
    float mudOGSteeringSpeed = 25.0f;
    float mudSteeringSpeedInMud = 12.5f;
    // Applied within 0.02 to 0.5.
    float mudMinTorqueMultiplier = 0.08f;
    float mudDepthTorqueReductionFactor = 1.2f;
    float mudDragCoefficient = 6.0f;
    float mudHighSpeedDragScaleSpeed = 8.0f;
    float mudEntryImpulseMultiplier = 0.35f;
    float mudMaxSpeedForEntryImpulse = 10.0f;
    float mudLateralVelocityKillCoefficient = 80.0f;
    float mudLowSpeedClimbAssistSpeed = 1.5f;
    float mudLowSpeedClimbAssistTorqueScale = 0.5f;
    float mudLowSpeedClimbAssistDragScale = 0.35f;
    // Seconds between checks, applied as at least 0.001, as is the interval below.
    float mudSnowFoldingCheckFrequency = 0.2f;
    float mudSnowFoldingMinInterval = 0.05f;
    float mudSnowFoldingSpeedForMinInterval = 10.0f;
    float mudDirtinessSpeed = 0.05f;
    float mudMinDistanceForDirt = 0.1f;
    float mudMinForwardSpeedForSplash = 5.0f;
    float mudMinCompressionDeltaForSplash = 0.06f;
    float mudMinNormalizedDepthForSplash = 0.2f;
    float mudMaxSteerAngleForSplash = 35.0f;
    float mudSplashCooldown = 0.5f;

    // Besides the JSON conversion, the finite-number check in FromJson walks this list. That
    // visitor takes float, a vector of float and int32_t, so a member of a new type needs another
    // overload there. A member not listed here is neither exported, imported nor checked.
    template <class V>
    void Fields(V& v) {
        v.Field("engineMaxPower", engineMaxPower);
        v.Field("engineIdleRPM", engineIdleRPM);
        v.Field("revLimiterRPM", revLimiterRPM);
        v.Field("finalDriveRatio", finalDriveRatio);
        v.Field("gearRatios", gearRatios);
        v.Field("upshiftRPM", upshiftRPM);
        v.Field("downshiftRPM", downshiftRPM);
        v.Field("transmissionInertia", transmissionInertia);
        v.Field("inclineEffectCoeff", inclineEffectCoeff);
        v.Field("maxSteerAngle", maxSteerAngle);
        v.Field("steerRateLimitDegPerSec", steerRateLimitDegPerSec);
        v.Field("brakeMaxTorque", brakeMaxTorque);
        v.Field("brakeOffThrottleIntensity", brakeOffThrottleIntensity);
        v.Field("brakeActuationTime", brakeActuationTime);
        v.Field("vehicleMass", vehicleMass);
        v.Field("fuelCapacity", fuelCapacity);
        v.Field("fuelAmount", fuelAmount);
        v.Field("fuelConsumptionMultiplier", fuelConsumptionMultiplier);
        v.Field("wheelSpringForce", wheelSpringForce);
        v.Field("wheelSpringLength", wheelSpringLength);
        v.Field("wheelDamperRate", wheelDamperRate);
        v.Field("wheelLoadRating", wheelLoadRating);
        v.Field("wheelLateralGrip", wheelLateralGrip);
        v.Field("wheelLongitudinalGrip", wheelLongitudinalGrip);
        v.Field("wheelRollingResistance", wheelRollingResistance);
        v.Field("wheelMass", wheelMass);
        v.Field("speedLimit", speedLimit);
        v.Field("speedLimitUnits", speedLimitUnits);
        v.Field("mudSlipBuildRate", mudSlipBuildRate);
        v.Field("mudHighSpeedSlipBuildScale", mudHighSpeedSlipBuildScale);
        v.Field("mudSlipRecoverRate", mudSlipRecoverRate);
        v.Field("mudMaxSlipGrip", mudMaxSlipGrip);
        v.Field("mudLateralGripWhenStuck", mudLateralGripWhenStuck);
        v.Field("mudLateralGripWhenSpinning", mudLateralGripWhenSpinning);
        v.Field("mudOGSteeringSpeed", mudOGSteeringSpeed);
        v.Field("mudSteeringSpeedInMud", mudSteeringSpeedInMud);
        v.Field("mudMinTorqueMultiplier", mudMinTorqueMultiplier);
        v.Field("mudDepthTorqueReductionFactor", mudDepthTorqueReductionFactor);
        v.Field("mudDragCoefficient", mudDragCoefficient);
        v.Field("mudHighSpeedDragScaleSpeed", mudHighSpeedDragScaleSpeed);
        v.Field("mudEntryImpulseMultiplier", mudEntryImpulseMultiplier);
        v.Field("mudMaxSpeedForEntryImpulse", mudMaxSpeedForEntryImpulse);
        v.Field("mudLateralVelocityKillCoefficient", mudLateralVelocityKillCoefficient);
        v.Field("mudLowSpeedClimbAssistSpeed", mudLowSpeedClimbAssistSpeed);
        v.Field("mudLowSpeedClimbAssistTorqueScale", mudLowSpeedClimbAssistTorqueScale);
        v.Field("mudLowSpeedClimbAssistDragScale", mudLowSpeedClimbAssistDragScale);
        v.Field("mudSnowFoldingCheckFrequency", mudSnowFoldingCheckFrequency);
        v.Field("mudSnowFoldingMinInterval", mudSnowFoldingMinInterval);
        v.Field("mudSnowFoldingSpeedForMinInterval", mudSnowFoldingSpeedForMinInterval);
        v.Field("mudDirtinessSpeed", mudDirtinessSpeed);
        v.Field("mudMinDistanceForDirt", mudMinDistanceForDirt);
        v.Field("mudMinForwardSpeedForSplash", mudMinForwardSpeedForSplash);
        v.Field("mudMinCompressionDeltaForSplash", mudMinCompressionDeltaForSplash);
        v.Field("mudMinNormalizedDepthForSplash", mudMinNormalizedDepthForSplash);
        v.Field("mudMaxSteerAngleForSplash", mudMaxSteerAngleForSplash);
        v.Field("mudSplashCooldown", mudSplashCooldown);
    }
};

} // namespace game
