#pragma once

#include "engine/object/Ref.h"
#include "game/ground/GroundPaint.h"

namespace game {

// What the mud model knows of one wheel between physics steps.
struct WheelState {
    bool isInMud = false;
    bool wasInMud = false;
    float slip = 0.0f;
    engine::Ref<GroundPaint> currentPaint;
    // Probe distance minus the wheel radius, 0..maxEffectiveDepth, metres.
    float sinkDepth = 0.0f;
    float normalizedDepth = 0.0f;
    float depthFactor = 0.0f;
    // sinkDepth at the last splash check.
    float prevSinkDepth = 0.0f;
    float splashCooldownTimer = 0.0f;
    // The motor torque magnitude exceeded the driven threshold in the last step.
    bool isDriven = false;
    // The wheel's friction as authored, restored when it leaves mud.
    float initialLongitudinalGrip = 0.0f;
    float initialLongitudinalStiffness = 0.0f;
    float initialLateralGrip = 0.0f;
    float initialLateralStiffness = 0.0f;
};

} // namespace game
