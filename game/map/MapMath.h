#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

struct GameConfig;

// The world map's arithmetic, kept apart from the panel's objects so that the
// frame, fog, zoom, reveal, rescue and teleport rules can be checked alone.
namespace map {

// The world rectangle laid over the content rectangle: origin at the lower
// left corner, world +x to the right and +z upward; map points are measured
// from the content's centre in its unscaled units.
struct MapFrame {
    engine::Vector2 worldOrigin{0.0f, 0.0f};
    engine::Vector2 worldSize{1000.0f, 1000.0f};
    float contentWidth = 1.0f;
    float contentHeight = 1.0f;

    engine::Vector2 WorldToMap(engine::Vector3 p) const;
    engine::Vector3 MapToWorld(engine::Vector2 m) const;
    void ClampToMap(engine::Vector2& m) const;
    // The icon position of a world point: its map point plus the icon offset, clamped.
    engine::Vector2 AnchoredPosition(engine::Vector3 p, engine::Vector2 iconOffset) const;
};

// The authored rectangle when both sides exceed 0.01; else the bounds of the
// given points widened by 10 m a side (each side at least 1); else 1000 by
// 1000 from the origin.
void ResolveWorldRect(const GameConfig* config, const std::vector<engine::Vector3>& points,
                      engine::Vector2& origin, engine::Vector2& size);

// Icons move half way to their target per placement, so they glide.
engine::Vector2 BlendIconPosition(engine::Vector2 current, engine::Vector2 target);

// Radians about the screen axis that turn the heading arrow clockwise from world +z toward +x.
float PlayerIconRotation(engine::Vector3 forward);

// 1 - |((x mod 2) clamped to [0, 2]) - 1|: up from 0 to 1 and back over 2 units.
float PingPong01(float x);

// ---- regions and fog

struct RegionZone {
    std::string zoneId;
    int32_t region = 0;
    int32_t requiredLevel = 0;
    bool isUnlocked = false;
    engine::Vector3 position;
};

struct RegionFogState {
    bool fogged = false;
    bool eligible = false;
    // 0 for no label.
    int32_t labelLevel = 0;
};

struct RegionTable {
    // Zone indices by region (negative numbers count as 0), in list order.
    std::vector<std::vector<size_t>> zonesByRegion;

    void Build(const std::vector<RegionZone>& zones);
    bool IsRegionUnlocked(const std::vector<RegionZone>& zones, int32_t region) const;
    int32_t RequiredLevel(const std::vector<RegionZone>& zones, int32_t region) const;
    // Region 0 is the start region and never fogged; a region without zones is fogged.
    RegionFogState FogOf(const std::vector<RegionZone>& zones, int32_t region, int32_t playerLevel) const;
};

// ---- zoom

// One wheel notch: only the sign of the axis counts.
float WheelZoom(float current, float axis, float zoomSpeed, float zoomMin, float zoomMax);

// The content's place on the screen: its centre's screen position and its
// uniform scale; a content point m sits at centre + m * scale.
struct ContentPlacement {
    engine::Vector2 centre;
    float scale = 1.0f;
    engine::Vector2 ContentToScreen(engine::Vector2 m) const { return centre + m * scale; }
    engine::Vector2 ScreenToContent(engine::Vector2 s) const { return (s - centre) / scale; }
};

// Rescales about a screen point so that the content point under it stays put.
void ZoomAroundScreenPoint(ContentPlacement& content, engine::Vector2 screenPoint, float newScale);

// Keeps the viewport covered by the content where it can (the scroll view's
// clamped movement); a content smaller than the viewport is centred.
void ClampPan(ContentPlacement& content, engine::Vector2 contentSize, engine::Vector2 viewportCentre,
              engine::Vector2 viewportSize);

struct TouchPoint {
    int32_t fingerId = 0;
    engine::Vector2 position;
    engine::Vector2 delta;
};

// Two-finger pinch tracking with its thresholds; Step gives the new zoom or nothing.
struct PinchTracker {
    static constexpr float MinPinchDistancePx = 8.0f;
    static constexpr float MinPinchDeltaPx = 1.2f;
    static constexpr float MinPinchFingerMoveDp = 0.75f;
    static constexpr float PinchZoomSmoothing = 10.0f;

    bool isPinching = false;
    float lastDistance = 0.0f;
    int32_t fingerId0 = -1;
    int32_t fingerId1 = -1;

    std::optional<float> Step(const TouchPoint& t0, const TouchPoint& t1, float current, float zoomMin,
                              float zoomMax, float dpi, float unscaledDeltaTime);
    void Release();
};

float MinPinchFingerMovePx(float dpi);

// ---- region-unlock reveal

struct RevealPlan {
    std::vector<size_t> zones;    // indices into the given list, each id once
    std::vector<int32_t> regions; // first appearance order
    std::vector<engine::Vector2> focusPoints;
    engine::Vector2 focus;
    float startZoom = 1.0f;
    float targetZoom = 1.0f;
};

// fogCentre gives the content-local centre of a region's fog, when there is one;
// iconPosition the icon position of a zone.
RevealPlan PlanReveal(const std::vector<RegionZone>& zones, const GameConfig& config,
                      const std::function<std::optional<engine::Vector2>(int32_t)>& fogCentre,
                      const std::function<engine::Vector2(const RegionZone&)>& iconPosition);

// ---- fall-through rescue

struct RescueBody {
    engine::Vector3 position;
};

struct RescueResult {
    enum class Outcome { None, Moved, NoGround };
    Outcome outcome = Outcome::None;
    engine::Vector3 landing;
    // Added to the car and to every body with it: the landing point minus the car's position.
    engine::Vector3 offset;
};

struct FallThroughRescue {
    float lastRescueTime = -999.0f;

    // groundHeight: the height of the ground under an x, z searched from the
    // sky, nothing when the ray hits nothing. A rescue without ground leaves
    // the car and waits for the cooldown like a rescue.
    RescueResult Check(const GameConfig* config, engine::Vector3 carPosition,
                       const std::vector<RegionZone>& takeOrderZones, float now,
                       const std::function<std::optional<float>(float, float)>& groundHeight);
};

// Nearest unlocked zone in the ground plane; the first wins a tie; -1 for none.
int32_t NearestUnlockedZone(const std::vector<RegionZone>& zones, engine::Vector3 p);
// Nearest zone, locked or not.
int32_t NearestZone(const std::vector<RegionZone>& zones, engine::Vector3 p);

// ---- map teleport tap limits

struct TapLimits {
    float singleTapMaxDuration;
    float maxTapMovementPx;
    float doubleTapMaxTime;
    float maxTapDistancePx;
};
TapLimits MapTeleportTapLimits(bool touchDevice, float shorterScreenSidePx);

} // namespace map
} // namespace game
