/*
 * Holds one car's mud tuning as plain values with defaults, together with the emitters that throw
 * the dirt. Nothing here checks a range or the order between paired thresholds, so whoever fills
 * the values must keep them consistent. Names ending in 01 refer to sink as a 0..1 share of
 * maxSinkValue, while the per-metre rates are in raw sink.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace game {

// One car's tuning of the mud model: slip, grip, torque, drag, sink, the
// track interval, dirt and splashes. Authored per car; these are the defaults.
struct MudSettings {
    // By default slip builds at twice the rate it recovers, 1.6 against slipRecoverRate's 0.8, so
    // before other factors a wheel needs longer to regain grip than to lose it.
    float slipBuildRate = 1.6f;
    float highSpeedSlipBuildScale = 10.0f;
    float slipRecoverRate = 0.8f;
    float slipSpeedDiffContribution = 0.08f;
    float straightLineMaxSlip = 0.45f;
    float straightLineSteerInputThreshold = 0.12f;
    float maxSlipGrip = 0.25f;
    float lateralGripWhenStuck = 1.8f;
    float lateralGripWhenSpinning = 0.35f;
    float OG_SteeringSpeed = 25.0f;
    float SteeringSpeedInMud = 12.5f;
    float minTorqueMultiplier = 0.08f;
    float depthTorqueReductionFactor = 1.2f;
    float firstGearSlipBuildMultiplier = 0.58f;
    float firstGearDepthTorquePenaltyScale = 0.52f;
    float firstGearSlipTorqueRelief = 0.55f;
    float mudDragCoefficient = 6.0f;
    float highSpeedDragScaleSpeed = 8.0f;
    float entryImpulseMultiplier = 0.35f;
    float maxSpeedForEntryImpulse = 10.0f;
    float lateralVelocityKillCoefficient = 80.0f;
    float lowSpeedClimbAssistSpeed = 1.5f;
    float lowSpeedClimbAssistTorqueScale = 0.5f;
    float lowSpeedClimbAssistDragScale = 0.35f;
    // Upper end of the raw sink. At sinkPerMeter 0.04, with no assist, a car reaches 1.0 after 25
    // m; raising this to 2.0 doubles that distance and moves the 01 thresholds with it.
    float maxSinkValue = 1.0f;
    float sinkPerMeter = 0.04f;
    // From full sink, 0.03 per metre takes about 33 m of pulling to clear; the car-to-car rate of
    // 0.08 takes 12.5 m.
    float unsinkPerMeterEnvironmentPull = 0.03f;
    float unsinkPerMeterCarToCarPull = 0.08f;
    float minSpeedForSinkUpdate = 0.2f;
    // Reached after 16.25 m at the default sink rate, and immobilizeAtSink01 after 23.75 m. Keep
    // this the lower of the two so the lock has room to grow.
    float hardLockStartSink01 = 0.65f;
    float steeringMinFactorAtMaxSink = 0.2f;
    // At full sink the sideways grip is 30 times this, 2.4 against 0.08, so the car is held in its
    // rut while it can hardly pull forward.
    float longitudinalGripAtMaxSink = 0.08f;
    float lateralGripAtMaxSink = 2.4f;
    float extraDragMultiplierAtMaxSink = 2.0f;
    float extraLateralKillMultiplierAtMaxSink = 3.0f;
    float yawDampingAtMaxSink = 14.0f;
    float antiSpinSpeedThreshold = 2.5f;
    float minTorqueMultiplierAtMaxSink = 0.03f;
    float immobilizeAtSink01 = 0.95f;
    // Almost no traction, while freeSpinMinTorqueMultiplier keeps the torque factor at 0.75 or
    // more: the wheels go on turning with little push on the car.
    float freeSpinLongitudinalGrip = 0.012f;
    float freeSpinMinTorqueMultiplier = 0.75f;
    float straightLineYawDampingInMud = 9.0f;
    float straightLineYawAssistMinSpeed = 1.5f;
    // Seconds between track presses at low speed, falling to snowFoldingMinInterval at speed 10,
    // where 0.05 s means 0.5 m between presses. Keep it no smaller than that minimum.
    float snowFoldingCheckFrequency = 0.2f;
    float snowFoldingMinInterval = 0.05f;
    float snowFoldingSpeedForMinInterval = 10.0f;
    float decalColorBlendSpeed = 4.0f;
    float dirtinessSpeed = 0.05f;
    float minDistanceForDirt = 0.1f;
    // Per-wheel dirt emitters by wheel index (below count - 2); index 4 is the splash.
    std::vector<engine::Ref<engine::ParticleSystem>> DirtParticles;
    float minForwardSpeedForSplash = 5.0f;
    // Measured against the growth of sinkDepth since the last splash check, in metres: 0.10 to
    // 0.17 is 0.07 and passes, 0.10 to 0.15 does not.
    float minCompressionDeltaForSplash = 0.06f;
    float minNormalizedDepthForSplash = 0.2f;
    float maxSteerAngleForSplash = 35.0f;
    // Counted per wheel in WheelState, so one wheel's wait does not hold back another.
    float splashCooldown = 0.5f;

    // A new member must be added here as well, or visitors never see it and it keeps its default.
    // Members are handed over as writable values, so this cannot run on a const MudSettings.
    // Renaming a member leaves its string as it was.
    template <class V>
    void Fields(V& v) {
        v.Field("slipBuildRate", slipBuildRate);
        v.Field("highSpeedSlipBuildScale", highSpeedSlipBuildScale);
        v.Field("slipRecoverRate", slipRecoverRate);
        v.Field("slipSpeedDiffContribution", slipSpeedDiffContribution);
        v.Field("straightLineMaxSlip", straightLineMaxSlip);
        v.Field("straightLineSteerInputThreshold", straightLineSteerInputThreshold);
        v.Field("maxSlipGrip", maxSlipGrip);
        v.Field("lateralGripWhenStuck", lateralGripWhenStuck);
        v.Field("lateralGripWhenSpinning", lateralGripWhenSpinning);
        v.Field("OG_SteeringSpeed", OG_SteeringSpeed);
        v.Field("SteeringSpeedInMud", SteeringSpeedInMud);
        v.Field("minTorqueMultiplier", minTorqueMultiplier);
        v.Field("depthTorqueReductionFactor", depthTorqueReductionFactor);
        v.Field("firstGearSlipBuildMultiplier", firstGearSlipBuildMultiplier);
        v.Field("firstGearDepthTorquePenaltyScale", firstGearDepthTorquePenaltyScale);
        v.Field("firstGearSlipTorqueRelief", firstGearSlipTorqueRelief);
        v.Field("mudDragCoefficient", mudDragCoefficient);
        v.Field("highSpeedDragScaleSpeed", highSpeedDragScaleSpeed);
        v.Field("entryImpulseMultiplier", entryImpulseMultiplier);
        v.Field("maxSpeedForEntryImpulse", maxSpeedForEntryImpulse);
        v.Field("lateralVelocityKillCoefficient", lateralVelocityKillCoefficient);
        v.Field("lowSpeedClimbAssistSpeed", lowSpeedClimbAssistSpeed);
        v.Field("lowSpeedClimbAssistTorqueScale", lowSpeedClimbAssistTorqueScale);
        v.Field("lowSpeedClimbAssistDragScale", lowSpeedClimbAssistDragScale);
        v.Field("maxSinkValue", maxSinkValue);
        v.Field("sinkPerMeter", sinkPerMeter);
        v.Field("unsinkPerMeterEnvironmentPull", unsinkPerMeterEnvironmentPull);
        v.Field("unsinkPerMeterCarToCarPull", unsinkPerMeterCarToCarPull);
        v.Field("minSpeedForSinkUpdate", minSpeedForSinkUpdate);
        v.Field("hardLockStartSink01", hardLockStartSink01);
        v.Field("steeringMinFactorAtMaxSink", steeringMinFactorAtMaxSink);
        v.Field("longitudinalGripAtMaxSink", longitudinalGripAtMaxSink);
        v.Field("lateralGripAtMaxSink", lateralGripAtMaxSink);
        v.Field("extraDragMultiplierAtMaxSink", extraDragMultiplierAtMaxSink);
        v.Field("extraLateralKillMultiplierAtMaxSink", extraLateralKillMultiplierAtMaxSink);
        v.Field("yawDampingAtMaxSink", yawDampingAtMaxSink);
        v.Field("antiSpinSpeedThreshold", antiSpinSpeedThreshold);
        v.Field("minTorqueMultiplierAtMaxSink", minTorqueMultiplierAtMaxSink);
        v.Field("immobilizeAtSink01", immobilizeAtSink01);
        v.Field("freeSpinLongitudinalGrip", freeSpinLongitudinalGrip);
        v.Field("freeSpinMinTorqueMultiplier", freeSpinMinTorqueMultiplier);
        v.Field("straightLineYawDampingInMud", straightLineYawDampingInMud);
        v.Field("straightLineYawAssistMinSpeed", straightLineYawAssistMinSpeed);
        v.Field("snowFoldingCheckFrequency", snowFoldingCheckFrequency);
        v.Field("snowFoldingMinInterval", snowFoldingMinInterval);
        v.Field("snowFoldingSpeedForMinInterval", snowFoldingSpeedForMinInterval);
        v.Field("decalColorBlendSpeed", decalColorBlendSpeed);
        v.Field("dirtinessSpeed", dirtinessSpeed);
        v.Field("minDistanceForDirt", minDistanceForDirt);
        v.Field("DirtParticles", DirtParticles);
        v.Field("minForwardSpeedForSplash", minForwardSpeedForSplash);
        v.Field("minCompressionDeltaForSplash", minCompressionDeltaForSplash);
        v.Field("minNormalizedDepthForSplash", minNormalizedDepthForSplash);
        v.Field("maxSteerAngleForSplash", maxSteerAngleForSplash);
        v.Field("splashCooldown", splashCooldown);
    }
};

} // namespace game
