#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/math/Color.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

#include <cstdint>

namespace game {

// Settings of the route line to the current destination: how the baked points
// are curved, draped over the ground and drawn.
struct NavigationSplineConfig {
    bool enabled = true;
    // Nothing reads it: the route is examined every frame.
    float refreshInterval = 0.1f;
    // Height above the ground; at least 0.02 is used.
    float lineHeightOffset = 0.2f;
    // Steepest slope between consecutive samples, degrees; clamped to 1..89.
    float maxLineSlopeAngle = 35.0f;
    int32_t samplesPerSegment = 12;
    // Added to samplesPerSegment when positive.
    int32_t additionalSamplesPerSegment = 1;
    // 0 = Catmull-Rom, 1 = tangents of length 0.
    float curveTension = 0.0f;
    // Pull of each sample towards the straight chord, 0..1.
    float nodeFollowTightness = 0.65f;
    bool useSmoothStepInterpolation = true;
    // At least 32 is used.
    int32_t maxRenderedPoints = 1024;
    bool snapToGround = true;
    float groundRaycastStartHeight = 25.0f;
    float groundRaycastDistance = 120.0f;
    // Empty means every layer.
    uint32_t groundMask = engine::AllLayers;
    float lineWidthStart = 0.45f;
    float lineWidthEnd = 0.45f;
    engine::Color lineColor{0.11f, 0.86f, 1.0f, 1.0f};
    engine::AssetRef<engine::Material> lineMaterial;
    int32_t numCornerVertices = 6;
    int32_t numCapVertices = 2;
    engine::LineTextureMode textureMode = engine::LineTextureMode::Stretch;
    bool animateLine = true;
    // Texture units per second.
    float lineUvScrollSpeed = 1.2f;
    // Scroll and blend go on while the game is paused.
    bool useUnscaledTimeForLineAnimation = true;
    // 1/s; at least 0.01.
    float routeBlendSpeed = 8.0f;
    // One texture repeat per this many metres; at least 0.1.
    float worldMetersPerTextureTile = 12.0f;
    float arrowRollDegrees = 0.0f;
    // 90 lays the ribbon flat on the ground.
    float arrowPitchDegrees = 90.0f;
    // Nothing reads it.
    bool verboseLogs = false;

    template <class V>
    void Fields(V& v) {
        v.Field("enabled", enabled);
        v.Field("refreshInterval", refreshInterval);
        v.Field("lineHeightOffset", lineHeightOffset);
        v.Field("maxLineSlopeAngle", maxLineSlopeAngle);
        v.Field("samplesPerSegment", samplesPerSegment);
        v.Field("additionalSamplesPerSegment", additionalSamplesPerSegment);
        v.Field("curveTension", curveTension);
        v.Field("nodeFollowTightness", nodeFollowTightness);
        v.Field("useSmoothStepInterpolation", useSmoothStepInterpolation);
        v.Field("maxRenderedPoints", maxRenderedPoints);
        v.Field("snapToGround", snapToGround);
        v.Field("groundRaycastStartHeight", groundRaycastStartHeight);
        v.Field("groundRaycastDistance", groundRaycastDistance);
        v.Field("groundMask", groundMask);
        v.Field("lineWidthStart", lineWidthStart);
        v.Field("lineWidthEnd", lineWidthEnd);
        v.Field("lineColor", lineColor);
        v.Field("lineMaterial", lineMaterial);
        v.Field("numCornerVertices", numCornerVertices);
        v.Field("numCapVertices", numCapVertices);
        v.Field("textureMode", textureMode);
        v.Field("animateLine", animateLine);
        v.Field("lineUvScrollSpeed", lineUvScrollSpeed);
        v.Field("useUnscaledTimeForLineAnimation", useUnscaledTimeForLineAnimation);
        v.Field("routeBlendSpeed", routeBlendSpeed);
        v.Field("worldMetersPerTextureTile", worldMetersPerTextureTile);
        v.Field("arrowRollDegrees", arrowRollDegrees);
        v.Field("arrowPitchDegrees", arrowPitchDegrees);
        v.Field("verboseLogs", verboseLogs);
    }

    // Over every field the renderer or the curve depends on (not
    // refreshInterval nor verboseLogs), the material by identity.
    int32_t SettingsHash() const;
};

} // namespace game
