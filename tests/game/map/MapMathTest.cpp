/*
 * Checks the map's arithmetic on plain values, with no scene or harness: frame mapping, fog, zoom
 * and pan, pinches, reveal plans, the fall-through rescue and tap limits. Each test fills small
 * structs, calls the functions and compares the results with fixed numbers. Most calls depend on
 * their arguments alone. The pinch tracker and the rescue remember earlier calls, so the order of
 * steps in their tests matters, as does the time passed to the rescue.
 */
#include <gtest/gtest.h>

#include "game/data/GameConfig.h"
#include "game/map/MapMath.h"

using namespace game;
using namespace game::map;
using engine::Vector2;
using engine::Vector3;

TEST(MapFrame, CornersAndCentreMapBothWays) {
    MapFrame f;
    // World x and z become map x and y, with the map's zero at the content's centre. Here 400 by
    // 200 world units fill 2000 by 1000, so one unit is 5 on the map: x 300 is 400 from the
    // origin, 400 * 5 - 1000 = 1000.
    f.worldOrigin = {-100.0f, 50.0f};
    f.worldSize = {400.0f, 200.0f};
    f.contentWidth = 2000.0f;
    f.contentHeight = 1000.0f;
    struct Case { Vector3 world; Vector2 map; } cases[] = {
        {{-100, 7, 50}, {-1000, -500}}, {{300, 0, 50}, {1000, -500}}, {{-100, 0, 250}, {-1000, 500}},
        {{300, 0, 250}, {1000, 500}},   {{100, 0, 150}, {0, 0}},
    };
    for (const Case& c : cases) {
        Vector2 m = f.WorldToMap(c.world);
        EXPECT_NEAR(m.x, c.map.x, 1e-3f);
        EXPECT_NEAR(m.y, c.map.y, 1e-3f);
        Vector3 back = f.MapToWorld(m);
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.z, c.world.z, 1e-3f);
        EXPECT_EQ(back.y, 0.0f); // the map knows no height
    }
    // Outside the rectangle the icon sits on the content's edge.
    Vector2 icon = f.AnchoredPosition({1000, 0, -1000}, {0, 15});
    // Unclamped, the point would lie at 4500, -5750. The 15 passed with it does not lift the icon
    // off the edge: y is -500, not -485.
    EXPECT_EQ(icon.x, 1000.0f);
    EXPECT_EQ(icon.y, -500.0f);
}

TEST(MapFrame, WorldRectangleFallbacks) {
    GameConfig config;
    Vector2 o, s;
    // With no configured size and no zones the rectangle is 1000 square from zero.
    ResolveWorldRect(&config, {}, o, s);
    EXPECT_EQ(o, Vector2(0, 0));
    EXPECT_EQ(s, Vector2(1000, 1000));
    // A single zone has no extent of its own, so 10 is added on each side: 40 - 10 = 30, 60 - 10 =
    // 50, size 20. A zero size would leave nothing to divide by when mapping.
    ResolveWorldRect(&config, {{40, 0, 60}}, o, s);
    EXPECT_EQ(o, Vector2(30, 50));
    EXPECT_EQ(s, Vector2(20, 20));
    // Both sides must pass the limit; a good width does not save a bad height.
    config.MapWorldSize = {500.0f, 0.01f}; // 0.01 is not above 0.01
    ResolveWorldRect(&config, {{40, 0, 60}}, o, s);
    EXPECT_EQ(s, Vector2(20, 20));
    config.MapWorldSize = {1536.0f, 1536.0f};
    config.MapWorldOrigin = {-768.0f, -768.0f};
    ResolveWorldRect(&config, {{40, 0, 60}}, o, s);
    EXPECT_EQ(o, Vector2(-768, -768));
    EXPECT_EQ(s, Vector2(1536, 1536));
}

TEST(MapFrame, IconsGlideHalfWayAndTheArrowTurnsClockwise) {
    // Each call covers half of what is left: 0 to 50 to 75, and 0 to 20 to 30.
    Vector2 p = BlendIconPosition(BlendIconPosition({0, 0}, {100, 40}), {100, 40});
    EXPECT_NEAR(p.x, 75.0f, 1e-4f);
    EXPECT_NEAR(p.y, 30.0f, 1e-4f);
    EXPECT_NEAR(PlayerIconRotation({0, 0, 1}), 0.0f, 1e-6f);
    // The angle is in radians and a clockwise turn is negative, so facing +x from +z gives minus a
    // quarter turn.
    EXPECT_NEAR(PlayerIconRotation({1, 0, 0}), -1.5707963f, 1e-5f);
}

namespace {
std::vector<RegionZone> Zones() {
    // Region 0 needs level 4 but is never fogged; region 2 needs 5 and 3; region 1 has no zones.
    return {{"base", 0, 4, false, {0, 0, 0}}, {"r2a", 2, 5, false, {200, 0, 0}}, {"r2b", 2, 3, false, {220, 0, 0}}};
}
} // namespace

TEST(MapRegions, FogAndLabelsByLevel) {
    auto zones = Zones();
    RegionTable t;
    // The table is built once, but FogOf is handed the zones again, so the unlock made further
    // down shows without a rebuild.
    t.Build(zones);
    // A region's label is the lowest level among its zones, min(5, 3) = 3 for region 2. Reaching
    // it makes the region eligible but does not lift the fog; only an unlocked zone does. Region 1
    // has no zones and stays fogged even at level 9.
    struct Case { int32_t region, level; bool fogged, eligible; int32_t label; } cases[] = {
        {0, 1, false, false, 0}, {1, 9, true, false, 0}, {2, 2, true, false, 3}, {2, 3, true, true, 3},
    };
    for (const Case& c : cases) {
        RegionFogState s = t.FogOf(zones, c.region, c.level);
        EXPECT_EQ(s.fogged, c.fogged) << c.region << " at " << c.level;
        EXPECT_EQ(s.eligible, c.eligible) << c.region << " at " << c.level;
        EXPECT_EQ(s.labelLevel, c.label) << c.region;
    }
    zones[1].isUnlocked = true; // either zone clears the region
    EXPECT_FALSE(t.FogOf(zones, 2, 0).fogged);
}

TEST(MapZoom, WheelStepsWithinTheLimits) {
    // Only the wheel's direction counts, not its size: 0.5 gives a whole step, 1.8 * 1.1 = 1.98,
    // and -3 gives one step back, 1.8 * 0.9 = 1.62. A movement as tiny as 0.00005 is ignored.
    EXPECT_NEAR(WheelZoom(1.8f, 0.5f, 0.1f, 1, 25), 1.98f, 1e-5f);
    EXPECT_NEAR(WheelZoom(1.8f, -3.0f, 0.1f, 1, 25), 1.62f, 1e-5f);
    EXPECT_EQ(WheelZoom(25.0f, 1.0f, 0.1f, 1, 25), 25.0f);
    EXPECT_EQ(WheelZoom(1.05f, -1.0f, 0.1f, 1, 25), 1.0f);
    EXPECT_EQ(WheelZoom(2.0f, 0.00005f, 0.1f, 1, 25), 2.0f);
}

TEST(MapZoom, ThePointUnderThePointerStaysPut) {
    ContentPlacement c{{640, 360}, 1.8f};
    for (Vector2 q : {Vector2{100, 50}, Vector2{640, 360}, Vector2{1200, 700}}) {
        ContentPlacement z = c;
        // The content point must be read before the zoom changes the placement; afterwards it has
        // to map back to the same pixel.
        Vector2 under = z.ScreenToContent(q);
        ZoomAroundScreenPoint(z, q, 5.0f);
        Vector2 after = z.ContentToScreen(under);
        EXPECT_NEAR(after.x, q.x, 1e-3f);
        EXPECT_NEAR(after.y, q.y, 1e-3f);
        EXPECT_EQ(z.scale, 5.0f);
    }
    // At the limit nothing moves.
    ContentPlacement top{{10, 20}, 25.0f};
    ZoomAroundScreenPoint(top, {0, 0}, WheelZoom(25.0f, 1.0f, 0.1f, 1, 25));
    EXPECT_EQ(top.centre, Vector2(10, 20));
}

TEST(MapZoom, PanClampsAtTheEdges) {
    ContentPlacement c{{5000, -3000}, 2.0f};
    // Scaled content is 2000 square in a 1280 by 720 viewport, so the centre may stray (2000 -
    // 1280) / 2 = 360 sideways and (2000 - 720) / 2 = 640 up or down. Content smaller than the
    // viewport, 500 square below, is centred instead.
    ClampPan(c, {1000, 1000}, {640, 360}, {1280, 720});
    EXPECT_EQ(c.centre, Vector2(640 + 360, 360 - 640)); // the content's corner meets the viewport's
    ContentPlacement small{{0, 0}, 0.5f};
    ClampPan(small, {1000, 1000}, {640, 360}, {1280, 720});
    EXPECT_EQ(small.centre, Vector2(640, 360));
}

TEST(MapZoom, PinchThresholds) {
    PinchTracker p;
    TouchPoint a{1, {100, 100}, {5, 0}}, b{2, {106, 100}, {5, 0}};
    EXPECT_FALSE(p.Step(a, b, 2.0f, 1, 25, 160, 0.05f)); // 6 px apart never zooms
    b.position = {200, 100};
    EXPECT_FALSE(p.Step(a, b, 2.0f, 1, 25, 160, 0.05f)); // a new pinch starts without a step
    b.position = {201, 100};
    EXPECT_FALSE(p.Step(a, b, 2.0f, 1, 25, 160, 0.05f)); // under 1.2 px of spread
    // Because the reference moves even when no zoom is given, the next spread is measured from
    // 101, not 100.
    EXPECT_EQ(p.lastDistance, 101.0f);                   // and the reference follows
    b.position = {300, 100};
    auto z = p.Step(a, b, 2.0f, 1, 25, 160, 0.05f);
    ASSERT_TRUE(z);
    EXPECT_GT(*z, 2.0f);
    // The raw ratio 200 / 101 would take the zoom to about 3.96; the step has to stay short of
    // that.
    EXPECT_LT(*z, 2.0f * 200.0f / 101.0f);
    TouchPoint c{3, {400, 100}, {5, 0}}; // another finger: a new pinch, no step
    EXPECT_FALSE(p.Step(a, c, *z, 1, 25, 160, 0.05f));
    EXPECT_EQ(MinPinchFingerMovePx(0.0f), 0.75f);
    EXPECT_EQ(MinPinchFingerMovePx(320.0f), 1.5f);
}

TEST(MapReveal, RegionsFocusAndZoom) {
    GameConfig config;
    auto noFog = [](int32_t) -> std::optional<Vector2> { return std::nullopt; };
    auto fog = [](int32_t r) -> std::optional<Vector2> { return Vector2{100.0f * r, 10.0f}; };
    auto icon = [](const RegionZone& z) { return Vector2{z.position.x, z.position.z}; };
    std::vector<RegionZone> two{{"a", 2, 3, false, {1, 0, 1}}, {"b", 2, 3, false, {2, 0, 2}},
                                {"c", 4, 6, false, {3, 0, 3}}, {"a", 2, 3, false, {1, 0, 1}}};
    RevealPlan p = PlanReveal(two, config, fog, icon);
    EXPECT_EQ(p.zones.size(), 3u); // the repeated zone once
    EXPECT_EQ(p.regions, (std::vector<int32_t>{2, 4}));
    // The focus averages the fog centres per region, not per zone: (200 + 400) / 2 = 300, although
    // region 2 has two zones.
    EXPECT_EQ(p.focus, Vector2(300, 10));
    EXPECT_EQ(p.startZoom, 1.0f); // 0.7 clamped
    EXPECT_EQ(p.targetZoom, 1.0f);
    RevealPlan one = PlanReveal({{"x", 7, 2, false, {40, 0, 60}}}, config, noFog, icon);
    // Without a fog centre the focus falls back to the zone's icon position.
    EXPECT_EQ(one.focus, Vector2(40, 60));
    EXPECT_EQ(one.targetZoom, 1.8f);
    // A zone with an empty id is dropped, so its region is not revealed.
    RevealPlan none = PlanReveal({{"", 3, 1, false, {}}}, config, fog, icon);
    EXPECT_TRUE(none.regions.empty());
    EXPECT_EQ(none.startZoom, 1.0f);
}

TEST(MapRescue, CooldownSwitchAndNoGround) {
    GameConfig config;
    std::vector<RegionZone> zones{{"locked", 0, 0, false, {0, 0, 0}},
                                  {"far", 0, 0, true, {500, 0, 500}},
                                  {"near", 0, 0, true, {100, 0, 100}}};
    auto ground = [](float, float) -> std::optional<float> { return 12.0f; };
    FallThroughRescue r;
    EXPECT_EQ(r.Check(&config, {90, -49, 90}, zones, 10.0f, ground).outcome, RescueResult::Outcome::None);
    // The check at the same time just before returned None and started no cooldown, so this one
    // can act.
    RescueResult moved = r.Check(&config, {90, -51, 95}, zones, 10.0f, ground);
    ASSERT_EQ(moved.outcome, RescueResult::Outcome::Moved);
    // The landing is 0.5 above the ground found, 12 + 0.5. The offset is landing minus car: 100 -
    // 90, 12.5 + 51, 100 - 95.
    EXPECT_EQ(moved.landing, Vector3(100, 12.5f, 100));
    EXPECT_EQ(moved.offset, Vector3(10, 63.5f, 5));
    EXPECT_EQ(r.Check(&config, {0, -60, 0}, zones, 11.9f, ground).outcome, RescueResult::Outcome::None);
    // The cooldown is 2 seconds and its end counts: 11.9 is too early after 10, 12.0 is enough.
    EXPECT_EQ(r.Check(&config, {0, -60, 0}, zones, 12.0f, ground).outcome, RescueResult::Outcome::Moved);

    // No ground found: the car is left alone and the next try waits for the cooldown.
    FallThroughRescue n;
    auto sky = [](float, float) -> std::optional<float> { return std::nullopt; };
    EXPECT_EQ(n.Check(&config, {0, -60, 0}, zones, 5.0f, sky).outcome, RescueResult::Outcome::NoGround);
    EXPECT_EQ(n.Check(&config, {0, -60, 0}, zones, 6.0f, ground).outcome, RescueResult::Outcome::None);
    EXPECT_EQ(n.Check(&config, {0, -60, 0}, zones, 7.0f, ground).outcome, RescueResult::Outcome::Moved);

    config.FallThroughProtectionEnabled = false;
    FallThroughRescue off;
    EXPECT_EQ(off.Check(&config, {0, -600, 0}, zones, 100.0f, ground).outcome, RescueResult::Outcome::None);
    zones[1].isUnlocked = zones[2].isUnlocked = false;
    config.FallThroughProtectionEnabled = true;
    // With no open zone there is nowhere to go, and the answer is None, not NoGround.
    EXPECT_EQ(off.Check(&config, {0, -600, 0}, zones, 100.0f, ground).outcome, RescueResult::Outcome::None);
    // NearestZone returns an index and ignores the lock: all zones are locked by now and it still
    // finds the third.
    EXPECT_EQ(NearestZone(zones, {90, 0, 90}), 2);
}

TEST(MapTeleport, TapLimits) {
    TapLimits touch = MapTeleportTapLimits(true, 1000.0f);
    EXPECT_FLOAT_EQ(touch.maxTapDistancePx, 240.0f);
    EXPECT_FLOAT_EQ(touch.singleTapMaxDuration, 0.55f);
    TapLimits desk = MapTeleportTapLimits(false, 400.0f);
    EXPECT_FLOAT_EQ(desk.maxTapDistancePx, 80.0f);
    EXPECT_FLOAT_EQ(desk.maxTapMovementPx, 20.0f);
    EXPECT_FLOAT_EQ(desk.doubleTapMaxTime, 0.85f);
}
