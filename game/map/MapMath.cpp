/*
 * Holds the map's arithmetic apart from the scene: positions between world and map, fog states,
 * zoom and pan, the reveal plan and the rescue of a fallen car. Callers pass in plain values, and
 * callbacks where something must be looked up, then apply the results themselves. RegionTable
 * stores indexes, so its queries need the same zone vector that Build was given. PinchTracker and
 * FallThroughRescue remember earlier calls and must be kept, or have their state restored, between
 * them.
 */
#include "game/map/MapMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/math/Mathf.h"
#include "game/data/GameConfig.h"

namespace game::map {

using engine::Vector2;
using engine::Vector3;

// Maps the world's x and z onto a content area whose origin is its centre. With content 1000 wide
// and a world 2000 wide starting at -1000, x = 500 gives 1500 * 0.5 - 500 = 250. The world size
// must not be zero, which ResolveWorldRect sees to for finite input.
Vector2 MapFrame::WorldToMap(Vector3 p) const {
    float sx = contentWidth / worldSize.x;
    float sy = contentHeight / worldSize.y;
    return {(p.x - worldOrigin.x) * sx - contentWidth * 0.5f, (p.z - worldOrigin.y) * sy - contentHeight * 0.5f};
}

// Reverses WorldToMap for x and z. Height is lost on the map, so y comes back as 0 and the caller
// has to find the ground.
Vector3 MapFrame::MapToWorld(Vector2 m) const {
    float x = (m.x + contentWidth * 0.5f) * worldSize.x / contentWidth;
    float y = (m.y + contentHeight * 0.5f) * worldSize.y / contentHeight;
    return {x + worldOrigin.x, 0.0f, y + worldOrigin.y};
}

void MapFrame::ClampToMap(Vector2& m) const {
    m.x = engine::Mathf::Clamp(m.x, -contentWidth * 0.5f, contentWidth * 0.5f);
    m.y = engine::Mathf::Clamp(m.y, -contentHeight * 0.5f, contentHeight * 0.5f);
}

Vector2 MapFrame::AnchoredPosition(Vector3 p, Vector2 iconOffset) const {
    // The offset is added before clamping, so an icon near the edge cannot be pushed off the map
    // by it.
    Vector2 m = WorldToMap(p) + iconOffset;
    ClampToMap(m);
    return m;
}

void ResolveWorldRect(const GameConfig* config, const std::vector<Vector3>& points, Vector2& origin,
                      Vector2& size) {
    // A configured size wins only when both sides exceed 0.01; otherwise the rectangle is derived
    // from the points, or is 1000 by 1000 at the origin when there are none.
    if (config && config->MapWorldSize.x > 0.01f && config->MapWorldSize.y > 0.01f) {
        origin = config->MapWorldOrigin;
        size = config->MapWorldSize;
        return;
    }
    if (points.empty()) {
        origin = {0.0f, 0.0f};
        size = {1000.0f, 1000.0f};
        return;
    }
    float minX = std::numeric_limits<float>::max(), minZ = minX;
    float maxX = -minX, maxZ = -minX;
    for (const Vector3& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    // A margin of 10 goes on each side, hence 20 on the size. Points from x = 0 to 100 give an
    // origin of -10 and a width of 120, and a single point still gets a width of 20.
    origin = {minX - 10.0f, minZ - 10.0f};
    size = {std::max(1.0f, maxX - minX + 20.0f), std::max(1.0f, maxZ - minZ + 20.0f)};
}

// Each call covers half of the remaining way: from 0 towards 100 it gives 50, then 75.
Vector2 BlendIconPosition(Vector2 current, Vector2 target) { return Vector2::Lerp(current, target, 0.5f); }

// Returns radians. Facing +z gives 0 and facing +x gives minus a quarter turn, as a right turn in
// the world is clockwise on the map while positive angles run counterclockwise.
float PlayerIconRotation(Vector3 forward) { return -std::atan2(forward.x, forward.z); }

// A triangle wave with period 2: 0, 0.5, 1, 1.5 and 2 give 0, 0.5, 1, 0.5 and 0. std::fmod keeps
// the sign of its input, so -0.5 is first lifted to 1.5 and gives 0.5.
float PingPong01(float x) {
    float m = std::fmod(x, 2.0f);
    if (m < 0.0f) m += 2.0f;
    return 1.0f - std::fabs(engine::Mathf::Clamp(m, 0.0f, 2.0f) - 1.0f);
}

void RegionTable::Build(const std::vector<RegionZone>& zones) {
    zonesByRegion.clear();
    for (size_t i = 0; i < zones.size(); ++i) {
        size_t r = static_cast<size_t>(std::max(0, zones[i].region));
        // The table grows to the highest region seen, and numbers that no zone uses keep empty
        // lists. Queries must therefore expect an empty list as well as a region past the end.
        if (zonesByRegion.size() <= r) zonesByRegion.resize(r + 1);
        zonesByRegion[r].push_back(i);
    }
}

// One unlocked zone opens the whole region. A region that is unknown or has no zones counts as
// locked.
bool RegionTable::IsRegionUnlocked(const std::vector<RegionZone>& zones, int32_t region) const {
    if (region < 0 || static_cast<size_t>(region) >= zonesByRegion.size()) return false;
    for (size_t i : zonesByRegion[region])
        if (zones[i].isUnlocked) return true;
    return false;
}

// The lowest level among the region's zones counts, since the first zone to open clears the fog. A
// result of 0 means there are no zones, which FogOf relies on to keep such a region from being
// eligible.
int32_t RegionTable::RequiredLevel(const std::vector<RegionZone>& zones, int32_t region) const {
    if (region < 0 || static_cast<size_t>(region) >= zonesByRegion.size() || zonesByRegion[region].empty())
        return 0;
    int32_t level = std::numeric_limits<int32_t>::max();
    for (size_t i : zonesByRegion[region]) level = std::min(level, zones[i].requiredLevel);
    return level;
}

RegionFogState RegionTable::FogOf(const std::vector<RegionZone>& zones, int32_t region, int32_t playerLevel) const {
    RegionFogState s;
    int32_t level = RequiredLevel(zones, region);
    bool hasZones = region >= 0 && static_cast<size_t>(region) < zonesByRegion.size() &&
                    !zonesByRegion[region].empty();
    // Region 0 is never fogged. For a locked region with zones of level 4 and 7, a player at level
    // 5 gets fogged and eligible set and a label level of 4.
    s.fogged = region != 0 && !IsRegionUnlocked(zones, region);
    s.eligible = s.fogged && level > 0 && playerLevel >= level;
    s.labelLevel = (region != 0 && hasZones && level >= 1 && level <= 2147483646) ? level : 0;
    return s;
}

float WheelZoom(float current, float axis, float zoomSpeed, float zoomMin, float zoomMax) {
    if (std::fabs(axis) <= 0.0001f) return current;
    // Only the sign of the wheel matters, not how far it turned. Steps are proportional, so one in
    // and one out do not quite cancel: at a speed of 0.1, zoom 1 becomes 1.1 and then 0.99.
    float z = axis > 0.0f ? current * (1.0f + zoomSpeed) : current * (1.0f - zoomSpeed);
    return engine::Mathf::Clamp(z, zoomMin, zoomMax);
}

void ZoomAroundScreenPoint(ContentPlacement& content, Vector2 screenPoint, float newScale) {
    if (std::fabs(newScale - content.scale) < 0.0001f) return;
    // The content point is read at the old scale and the centre is then moved by the drift of that
    // point, so it ends under the same screen point.
    Vector2 local = content.ScreenToContent(screenPoint);
    content.scale = newScale;
    content.centre += screenPoint - content.ContentToScreen(local);
}

void ClampPan(ContentPlacement& content, Vector2 contentSize, Vector2 viewportCentre, Vector2 viewportSize) {
    auto axis = [](float& centre, float size, float viewCentre, float viewSize) {
        // Slack is how far the centre may stray before an edge of the content enters the view.
        // Content 2000 wide in a view of 1000 may move 500 either way; content smaller than the
        // view has no slack and is centred.
        float slack = (size - viewSize) * 0.5f;
        if (slack <= 0.0f) {
            centre = viewCentre;
            return;
        }
        centre = engine::Mathf::Clamp(centre, viewCentre - slack, viewCentre + slack);
    };
    axis(content.centre.x, contentSize.x * content.scale, viewportCentre.x, viewportSize.x);
    axis(content.centre.y, contentSize.y * content.scale, viewportCentre.y, viewportSize.y);
}

float MinPinchFingerMovePx(float dpi) {
    // The negated comparison also catches NaN. Without a usable density the threshold is taken as
    // pixels; at 320 dpi it doubles.
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) return PinchTracker::MinPinchFingerMoveDp;
    return PinchTracker::MinPinchFingerMoveDp * dpi / 160.0f;
}

// Returns a new zoom only when the fingers really pinched. The distance is stored on every path,
// so ignored movement does not build up and jump later.
std::optional<float> PinchTracker::Step(const TouchPoint& t0, const TouchPoint& t1, float current, float zoomMin,
                                        float zoomMax, float dpi, float dt) {
    float d = Vector2::Distance(t0.position, t1.position);
    // With the fingers this close, the ratio of distances would be unsteady. The short distance
    // stored here also makes the next wider step start over with a new baseline.
    if (d < MinPinchDistancePx) {
        lastDistance = d;
        return std::nullopt;
    }
    // The two touches may swap places between frames, so the pair is accepted in either order.
    bool samePair = (t0.fingerId == fingerId0 && t1.fingerId == fingerId1) ||
                    (t0.fingerId == fingerId1 && t1.fingerId == fingerId0);
    // A new or changed pair only sets the baseline, because the old distance belongs to other
    // fingers and would make the zoom jump.
    if (!isPinching || !samePair || lastDistance < MinPinchDistancePx) {
        lastDistance = d;
        isPinching = true;
        fingerId0 = t0.fingerId;
        fingerId1 = t1.fingerId;
        return std::nullopt;
    }
    if (std::fabs(d - lastDistance) < MinPinchDeltaPx) {
        lastDistance = d;
        return std::nullopt;
    }
    float density = (dpi > 0.0f && std::isfinite(dpi)) ? dpi : 160.0f;
    float minMove = MinPinchFingerMoveDp * density / 160.0f;
    // The faster finger decides, so a pinch with one finger held still works. Squares are compared
    // to avoid the roots.
    if (std::max(t0.delta.SqrMagnitude(), t1.delta.SqrMagnitude()) < minMove * minMove) {
        lastDistance = d;
        return std::nullopt;
    }
    // The zoom follows the ratio of distances: at zoom 1, fingers going from 200 to 220 pixels
    // apart aim at 1.1.
    float target = engine::Mathf::Clamp(current * d / std::max(MinPinchDistancePx, lastDistance), zoomMin, zoomMax);
    // The share b depends on the elapsed time, so the smoothing behaves much the same at different
    // frame rates. With b = 0.5 the zoom goes from 1 to 1.05 on the way to 1.1; with dt = 0 it
    // does not move and nothing is returned.
    float b = engine::Mathf::Clamp01(1.0f - std::exp(-PinchZoomSmoothing * dt));
    float next = engine::Mathf::Clamp(current + (target - current) * b, zoomMin, zoomMax);
    lastDistance = d;
    fingerId0 = t0.fingerId;
    fingerId1 = t1.fingerId;
    if (std::fabs(next - current) > 0.0001f) return next;
    return std::nullopt;
}

// After this the next Step with the fingers far enough apart only records a baseline.
void PinchTracker::Release() {
    lastDistance = 0.0f;
    fingerId0 = fingerId1 = -1;
    isPinching = false;
}

// Works out the reveal without touching the scene. Zones are returned as indexes into the input,
// and with no usable zone the plan comes back early with the target zoom equal to the start zoom.
RevealPlan PlanReveal(const std::vector<RegionZone>& zones, const GameConfig& config,
                      const std::function<std::optional<Vector2>(int32_t)>& fogCentre,
                      const std::function<Vector2(const RegionZone&)>& iconPosition) {
    RevealPlan plan;
    auto clampZoom = [&](float z) { return engine::Mathf::Clamp(z, config.MapZoomMin, config.MapZoomMax); };
    plan.startZoom = clampZoom(config.MapUnlockRevealStartZoom);
    plan.targetZoom = plan.startZoom;
    std::unordered_set<std::string> seenIds;
    std::unordered_set<int32_t> seenRegions;
    for (size_t i = 0; i < zones.size(); ++i) {
        // A repeated id is dropped before its region is looked at. Ids a, b, a in regions 1, 1, 2
        // give zones 0 and 1 and region 1 alone.
        if (zones[i].zoneId.empty() || !seenIds.insert(zones[i].zoneId).second) continue;
        plan.zones.push_back(i);
        if (seenRegions.insert(zones[i].region).second) plan.regions.push_back(zones[i].region);
    }
    if (plan.zones.empty()) return plan;
    for (int32_t r : plan.regions) {
        // The fog's centre is preferred; if the callback has none, the first kept zone of the
        // region provides the point.
        if (auto c = fogCentre(r)) {
            plan.focusPoints.push_back(*c);
            continue;
        }
        for (size_t i : plan.zones)
            if (zones[i].region == r) {
                plan.focusPoints.push_back(iconPosition(zones[i]));
                break;
            }
    }
    if (plan.focusPoints.empty())
        for (size_t i : plan.zones) plan.focusPoints.push_back(iconPosition(zones[i]));
    Vector2 sum{0.0f, 0.0f};
    for (Vector2 p : plan.focusPoints) sum += p;
    plan.focus = sum / static_cast<float>(std::max<size_t>(1, plan.focusPoints.size()));
    plan.targetZoom = plan.focusPoints.size() == 1 ? clampZoom(config.MapUnlockRevealTargetZoom)
                                                   : clampZoom(config.MapZoomMin);
    return plan;
}

namespace {
// Compares squared distances on the ground and ignores height, so a car far below the terrain
// still finds the zone above it. On a tie the earlier zone wins, and -1 means that none was
// accepted.
template <class Pred>
int32_t Nearest(const std::vector<RegionZone>& zones, Vector3 p, Pred accept) {
    int32_t best = -1;
    float bestD = std::numeric_limits<float>::max();
    for (size_t i = 0; i < zones.size(); ++i) {
        if (!accept(zones[i])) continue;
        float dx = zones[i].position.x - p.x, dz = zones[i].position.z - p.z;
        float d = dx * dx + dz * dz;
        if (d < bestD) {
            bestD = d;
            best = static_cast<int32_t>(i);
        }
    }
    return best;
}
} // namespace

int32_t NearestUnlockedZone(const std::vector<RegionZone>& zones, Vector3 p) {
    return Nearest(zones, p, [](const RegionZone& z) { return z.isUnlocked; });
}

int32_t NearestZone(const std::vector<RegionZone>& zones, Vector3 p) {
    return Nearest(zones, p, [](const RegionZone&) { return true; });
}

// Decides whether a car has dropped below the world and where to put it; the caller does the
// moving. The clock passed as now must be the same one on every call, as the cooldown is measured
// against it.
RescueResult FallThroughRescue::Check(const GameConfig* config, Vector3 carPosition,
                                      const std::vector<RegionZone>& takeOrderZones, float now,
                                      const std::function<std::optional<float>(float, float)>& groundHeight) {
    RescueResult r;
    if (!config || !config->FallThroughProtectionEnabled) return r;
    if (carPosition.y >= config->FallThroughProtectionMinY) return r;
    if (now - lastRescueTime < config->FallThroughProtectionCooldownSeconds) return r;
    // The car is sent to an unlocked zone only. Without one the cooldown is not started, so the
    // next call searches again.
    int32_t zi = NearestUnlockedZone(takeOrderZones, carPosition);
    if (zi < 0) return r;
    const Vector3 zone = takeOrderZones[zi].position;
    std::optional<float> ground = groundHeight ? groundHeight(zone.x, zone.z) : std::nullopt;
    // Without ground the car stays where it is and the next try waits out the
    // cooldown: an absolute height would put it under the terrain to fall again.
    lastRescueTime = now;
    if (!ground) {
        r.outcome = RescueResult::Outcome::NoGround;
        return r;
    }
    r.outcome = RescueResult::Outcome::Moved;
    // The landing lies above the ground by the configured offset. With ground at 12 and an offset
    // of 2 a car at -50 lands at 14, so the returned shift is 64 upwards.
    r.landing = {zone.x, *ground + config->FallThroughProtectionHeightOffset, zone.z};
    r.offset = r.landing - carPosition;
    return r;
}

// A finger is less exact than a mouse, so touch gets the wider limits throughout. For s = 1080 the
// last value is 259.2 for touch and 151.2 for the mouse, and its floor of 80 takes over when s is
// small.
TapLimits MapTeleportTapLimits(bool touch, float s) {
    if (touch) return {0.55f, 0.09f * s, 1.2f, std::max(80.0f, 0.24f * s)};
    return {0.4f, 0.05f * s, 0.85f, std::max(80.0f, 0.14f * s)};
}

} // namespace game::map
