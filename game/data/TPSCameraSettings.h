/*
 * Holds the default tuning of the follow camera and passes each value to a visitor under its
 * member name. It has no logic of its own: nothing here clamps a value or checks one against
 * another, so related values must be kept consistent by whoever edits them. Fields visits the
 * members in the order they are declared.
 */
#pragma once

#include "engine/math/AnimationCurve.h"

#include <cstdint>

namespace game {

// Tuning of the follow camera. Angles in degrees, distances in metres.
struct TPSCameraSettings {
    int32_t updateEveryNthFrame = 1;
    float yawSensitivity = 0.15f;
    float pitchSensitivity = 0.1f;
    bool mouseLookEnabled = true;
    float mouseLookSensitivityMultiplier = 2.0f;
    // The default initialPitch of 20 lies inside this range, but startupCinematicStartPitch of 70
    // lies above it, so applying this limit to the cinematic's start would cut it to 45.
    float minPitch = -25.0f;
    float maxPitch = 45.0f;
    float rotationSmooth = 0.07f;
    float floatDamping = 6.0f;
    float autoAlignDelay = 0.6f;
    float autoAlignStrength = 2.5f;
    float minSpeedForAlign = 1.5f;
    bool enableBackwardAutoAlign = true;
    float minSpeedForBackwardAlign = 1.5f;
    float autoAlignBackwardStrength = 2.5f;
    float shakeDecay = 6.0f;
    float stillDragThreshold = 0.002f;
    float stillDragDamping = 8.0f;
    float followSmooth = 0.08f;
    float distance = 10.0f;
    // Zero has no layer bit set and so selects no layer until a mask is filled in.
    float collisionRadius = 0.1f;
    // Physics layer mask.
    uint32_t collisionMask = 0;
    // The default distance of 10 lies within 4..18; keep it inside when changing either end.
    float zoomDistanceMin = 4.0f;
    float zoomDistanceMax = 18.0f;
    float pinchZoomSensitivity = 0.015f;
    float baseHeight = 1.6f;
    float heightSmooth = 6.0f;
    // Negative, so a larger pitch gives a smaller product: a pitch of 20 gives 20 * -0.03 = -0.6.
    float heightPitchFactor = -0.03f;
    float maxSideOffset = 1.2f;
    float railSmooth = 6.0f;
    bool useInitialAngles = true;
    float initialYaw = 0.0f;
    float initialPitch = 20.0f;
    bool playStartupCinematic = true;
    bool startupCinematicLookAtNearestTakeOrderZone = false;
    float startupCinematicDuration = 2.2f;
    float startupCinematicYawOffset = -45.0f;
    float startupCinematicStartPitch = 70.0f;
    // An offset, not a distance: added to the default distance it gives 10 + 14 = 24, beyond
    // zoomDistanceMax.
    float startupCinematicStartDistanceOffset = 14.0f;
    float startupCinematicStartHeightOffset = 35.0f;
    float startupCinematicCurvature = 0.45f;
    // The curves have no values here and start as a default AnimationCurve until a visitor fills
    // them.
    engine::AnimationCurve startupCinematicMoveCurve;
    engine::AnimationCurve startupCinematicLookCurve;

    // The visitor gets a reference to each live member, so the same list can serve for reading and
    // for writing. A new member needs a line here as well, or visitors will not see it and it
    // keeps its default.
    template <class V>
    void Fields(V& v) {
        v.Field("updateEveryNthFrame", updateEveryNthFrame);
        v.Field("yawSensitivity", yawSensitivity);
        v.Field("pitchSensitivity", pitchSensitivity);
        v.Field("mouseLookEnabled", mouseLookEnabled);
        v.Field("mouseLookSensitivityMultiplier", mouseLookSensitivityMultiplier);
        v.Field("minPitch", minPitch);
        v.Field("maxPitch", maxPitch);
        v.Field("rotationSmooth", rotationSmooth);
        v.Field("floatDamping", floatDamping);
        v.Field("autoAlignDelay", autoAlignDelay);
        v.Field("autoAlignStrength", autoAlignStrength);
        v.Field("minSpeedForAlign", minSpeedForAlign);
        v.Field("enableBackwardAutoAlign", enableBackwardAutoAlign);
        v.Field("minSpeedForBackwardAlign", minSpeedForBackwardAlign);
        v.Field("autoAlignBackwardStrength", autoAlignBackwardStrength);
        v.Field("shakeDecay", shakeDecay);
        v.Field("stillDragThreshold", stillDragThreshold);
        v.Field("stillDragDamping", stillDragDamping);
        v.Field("followSmooth", followSmooth);
        v.Field("distance", distance);
        v.Field("collisionRadius", collisionRadius);
        v.Field("collisionMask", collisionMask);
        v.Field("zoomDistanceMin", zoomDistanceMin);
        v.Field("zoomDistanceMax", zoomDistanceMax);
        v.Field("pinchZoomSensitivity", pinchZoomSensitivity);
        v.Field("baseHeight", baseHeight);
        v.Field("heightSmooth", heightSmooth);
        v.Field("heightPitchFactor", heightPitchFactor);
        v.Field("maxSideOffset", maxSideOffset);
        v.Field("railSmooth", railSmooth);
        v.Field("useInitialAngles", useInitialAngles);
        v.Field("initialYaw", initialYaw);
        v.Field("initialPitch", initialPitch);
        v.Field("playStartupCinematic", playStartupCinematic);
        v.Field("startupCinematicLookAtNearestTakeOrderZone", startupCinematicLookAtNearestTakeOrderZone);
        v.Field("startupCinematicDuration", startupCinematicDuration);
        v.Field("startupCinematicYawOffset", startupCinematicYawOffset);
        v.Field("startupCinematicStartPitch", startupCinematicStartPitch);
        v.Field("startupCinematicStartDistanceOffset", startupCinematicStartDistanceOffset);
        v.Field("startupCinematicStartHeightOffset", startupCinematicStartHeightOffset);
        v.Field("startupCinematicCurvature", startupCinematicCurvature);
        v.Field("startupCinematicMoveCurve", startupCinematicMoveCurve);
        v.Field("startupCinematicLookCurve", startupCinematicLookCurve);
    }
};

} // namespace game
