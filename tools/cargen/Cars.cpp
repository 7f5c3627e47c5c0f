/*
 * Builds five vehicles out of boxes, prisms, bars and cylinders, and describes each one as JSON.
 * MakeCar picks a function by id; that function draws into Shapes, with shared helpers for sides,
 * windows, lamps and doors, and passes them to a Builder, which gathers mesh parts, wheels and
 * named points in one CarModel. CarJson then turns a finished model into text without changing it.
 * In all models x is negative on the left, y is height above the ground and z grows towards the
 * nose. Wheels refer to their mesh by name alone, so those strings must agree.
 */
#include "Cars.h"

#include <algorithm>
#include <cstdio>

namespace cargen {

namespace {

// The order matches kSlotColors below: entry 0 is paint in both, entry 1 glass, and so on. Reorder
// or extend the two lists together, or parts get another slot's colour or material.
const std::vector<std::string> kBodyMaterials = {"paint", "glass", "trim", "chrome", "lights"};
const std::vector<std::string> kWheelMaterials = {"tyre", "rim"};

// Vertex colours per slot; the paint slot stays white so its material tints it.
const std::vector<Color> kSlotColors = {
    Color(1, 1, 1, 1), Color(0.25f, 0.35f, 0.42f, 1), Color(0.1f, 0.1f, 0.1f, 1),
    Color(0.75f, 0.75f, 0.78f, 1), Color(1.0f, 0.95f, 0.75f, 1)};

// Collects one car while its function runs. Parts, wheels and points are appended in call order,
// and CarJson writes them in that same order.
struct Builder {
    CarModel car;

    // The pivot goes both to Build and into the part, so mesh and JSON describe the same origin.
    // Callers here leave it at zero, which keeps fixed bodies in car coordinates.
    void Body(const std::string& name, const Shape& s, Vector3 pivot = {0, 0, 0}) {
        car.parts.push_back({name, s.Build(kSlotColors, pivot), pivot, kBodyMaterials, ""});
    }
    // The shape is drawn in place on the car, in car coordinates, and the hinge point is passed to
    // Build as its pivot. The axis is a plain letter, "x" for bonnets and "y" for doors; a
    // non-empty axis is what makes CarJson write hingeAxis.
    void Hinged(const std::string& name, const Shape& s, Vector3 hinge, const std::string& axis) {
        car.parts.push_back({name, s.Build(kSlotColors, hinge), hinge, kBodyMaterials, axis});
    }
    // Stored once with a zero pivot and shared by every wheel that names it; the places on the car
    // come from Axle. The name given here must be the one passed to Axle as mesh, since nothing
    // checks the match.
    void WheelMesh(const std::string& name, float r, float w, float rim, int lugs, bool tractor) {
        car.parts.push_back({name, MakeWheel(r, w, rim, lugs, tractor), {0, 0, 0}, kWheelMaterials, ""});
    }
    // Four wheels on two axles: left and right at +-track/2.
    void Axle(const std::string& prefix, const std::string& mesh, float z, float track, float r, bool steers,
              const std::string& half = {}) {
        // The wheel centre is put at height r, so the tyre just touches y = 0. With a track of
        // 1.42 the centres lie at x = -0.71 and 0.71.
        car.wheels.push_back({prefix + "_left", mesh, {-track * 0.5f, r, z}, r, steers, half});
        car.wheels.push_back({prefix + "_right", mesh, {track * 0.5f, r, z}, r, steers, half});
    }
    void Point(const std::string& name, Vector3 p) { car.points.push_back({name, p}); }
};

// A body side from z0 to z1 up to the belt line, cut away over each axle for
// its wheel: low between the arches, raised over them.
void LowerBody(Shape& s, float halfW, float z0, float z1, float yBottom, float yBelt,
               std::vector<float> axles, float archHalf, float archTop) {
    // The loop below walks from tail to nose and needs ascending z, while callers list the front
    // axle first. The vector is a by-value copy, so sorting leaves the caller's list alone.
    std::sort(axles.begin(), axles.end());
    float z = z0;
    // z marks how far the side is already filled. For LadaNiva (z0 -1.85, axles at -1.1 and 1.1,
    // archHalf 0.41) this gives a low box from -1.85 to -1.51, a raised one to -0.69, a low one to
    // 0.69 and a raised one to 1.51.
    for (float a : axles) {
        // Skipped when the arch starts at or before z, so no box gets a zero or negative length
        // when an arch touches the end of the body or the arch before it.
        if (a - archHalf > z) s.Box(Paint, {0, (yBottom + yBelt) * 0.5f, (z + a - archHalf) * 0.5f}, {halfW * 2, yBelt - yBottom, a - archHalf - z});
        // Over the wheel the paint starts at archTop instead of yBottom. The box spans the full
        // width, so the opening runs right through the body from side to side.
        s.Box(Paint, {0, (archTop + yBelt) * 0.5f, a}, {halfW * 2, yBelt - archTop, archHalf * 2});
        // black flares round the arch
        s.Box(Trim, {0, archTop + 0.03f, a}, {halfW * 2 + 0.06f, 0.07f, archHalf * 2 + 0.06f});
        s.Box(Trim, {0, (archTop + yBottom) * 0.5f + 0.04f, a - archHalf - 0.02f}, {halfW * 2 + 0.05f, archTop - yBottom, 0.05f});
        s.Box(Trim, {0, (archTop + yBottom) * 0.5f + 0.04f, a + archHalf + 0.02f}, {halfW * 2 + 0.05f, archTop - yBottom, 0.05f});
        z = a + archHalf;
    }
    // Closes the stretch ahead of the last arch, from 1.51 to 1.8 on LadaNiva. An arch that
    // reaches z1 leaves nothing to add.
    if (z1 > z) s.Box(Paint, {0, (yBottom + yBelt) * 0.5f, (z + z1) * 0.5f}, {halfW * 2, yBelt - yBottom, z1 - z});
}

// Windows from the belt line to the roof: glass inside, painted roof and pillars.
void Greenhouse(Shape& s, float halfW, float zRearBelt, float zRearRoof, float zFrontRoof, float zFrontBelt, float yBelt,
                float yRoof, int sidePillars) {
    // Prism profiles are given as {z, y} pairs and then stretched between two x values. Separate
    // belt and roof positions at each end give the windscreen and rear window their slope.
    s.Prism(Glass, {{zRearBelt, yBelt}, {zRearRoof, yRoof}, {zFrontRoof, yRoof}, {zFrontBelt, yBelt}}, -halfW, halfW);
    // The roof slab starts 0.02 below the glass top and overhangs it by 0.02 all round, so no edge
    // of the glass block shows past it.
    s.Prism(Paint, {{zRearRoof - 0.02f, yRoof - 0.02f}, {zRearRoof - 0.02f, yRoof + 0.05f}, {zFrontRoof + 0.02f, yRoof + 0.05f},
                    {zFrontRoof + 0.02f, yRoof - 0.02f}}, -halfW - 0.02f, halfW + 0.02f);
    for (float side : {-1.0f, 1.0f}) {
        float x = side * (halfW + 0.005f);
        s.Bar(Paint, {x, yBelt, zFrontBelt}, {x, yRoof, zFrontRoof}, 0.07f);
        s.Bar(Paint, {x, yBelt, zRearBelt}, {x, yRoof, zRearRoof}, 0.09f);
        for (int i = 1; i <= sidePillars; ++i) {
            // Spaces the pillars evenly between the front and rear posts. Two pillars give t = 1/3
            // and 2/3; on NissanPatrolY60 the first then stands at z 0.007 on the belt and -0.227
            // at the roof, so its lean blends from the windscreen's to the rear's. Zero pillars
            // skips the loop.
            float t = static_cast<float>(i) / static_cast<float>(sidePillars + 1);
            float zb = zFrontBelt + (zRearBelt - zFrontBelt) * t, zr = zFrontRoof + (zRearRoof - zFrontRoof) * t;
            s.Bar(Paint, {x, yBelt, zb}, {x, yRoof, zr}, 0.08f);
        }
    }
}

// Round headlamps with a black bezel facing forward at z.
void Headlamps(Shape& s, float x, float y, float z, float r) {
    for (float side : {-1.0f, 1.0f}) {
        // The bezel is a fifth wider than the lamp and its centre lies 0.025 further back, so it
        // shows as a dark ring around the lens.
        s.CylinderZ(Trim, {side * x, y, z}, r * 1.2f, 0.04f, 12);
        s.CylinderZ(Lights, {side * x, y, z + 0.025f}, r, 0.03f, 12);
    }
}

void TailLamps(Shape& s, float x, float y, float z, Vector3 size) {
    for (float side : {-1.0f, 1.0f}) s.Box(Lights, {side * x, y, z}, size);
}

// A door panel standing just proud of the side at x (negative for the left),
// hinged at its front edge; the window above is part of the door.
Shape Door(float x, float zFront, float zRear, float yBottom, float yBelt, float yTop, float zTopFront) {
    Shape s;
    // The sign of x alone decides which way is outward, so one function serves both sides. Panel,
    // handle and mirror go outward from x, the glass 0.03 inward. At x = -0.842 the panel spans
    // -0.872 to -0.842 and the glass -0.842 to -0.812; min and max keep the smaller x first for
    // Prism.
    float out = x < 0 ? -1.0f : 1.0f;
    float x0 = x, x1 = x + out * 0.03f;
    s.Prism(Paint, {{zRear, yBottom}, {zRear, yBelt}, {zFront, yBelt}, {zFront, yBottom}}, std::min(x0, x1), std::max(x0, x1));
    s.Box(Trim, {x1, yBelt - 0.12f, zRear + 0.12f}, {0.03f, 0.04f, 0.16f}); // handle
    float xg0 = x - out * 0.03f;
    s.Prism(Glass, {{zRear, yBelt}, {zRear, yTop}, {zTopFront, yTop}, {zFront, yBelt}}, std::min(xg0, x0), std::max(xg0, x0));
    s.Bar(Paint, {x, yTop, zRear}, {x, yTop, zTopFront}, 0.04f);
    s.Bar(Paint, {x, yBelt, zRear}, {x, yTop, zRear}, 0.05f);
    s.Box(Trim, {x1, yBelt + 0.1f, zFront - 0.08f}, {0.08f, 0.07f, 0.12f}); // mirror
    return s;
}

// Adds a left and a right door as separate hinged parts. The driver sits on the negative x side,
// so that door gets the driver's name. The hinge lies on the front edge at mid-height of the
// panel.
void AddDoors(Builder& b, float halfW, float zFront, float zRear, float yBottom, float yBelt, float yTop, float zTopFront) {
    for (float side : {-1.0f, 1.0f}) {
        float x = side * halfW;
        Shape d = Door(x, zFront, zRear, yBottom, yBelt, yTop, zTopFront);
        b.Hinged(side < 0 ? "door_driver" : "door_passenger", d, {x, (yBottom + yBelt) * 0.5f, zFront}, "y");
    }
}

CarModel LadaNiva() {
    Builder b;
    b.car.id = "LadaNiva";
    const float r = 0.34f, halfW = 0.84f, wb = 2.2f, track = 1.42f;
    const float zf = 1.85f, zr = -1.85f, belt = 0.98f, roof = 1.6f;
    Shape s;
    // The arch is half a wheel plus 0.07 long each way, which leaves that gap before and behind
    // the tyre. Its top at 0.74 clears the wheel's top at 0.68.
    LowerBody(s, halfW, zr, zf - 0.05f, 0.34f, belt, {wb * 0.5f, -wb * 0.5f}, r + 0.07f, 0.74f);
    // short bonnet sloping to the nose
    s.Prism(Paint, {{0.85f, belt - 0.05f}, {0.85f, belt}, {zf - 0.05f, belt - 0.06f}, {zf - 0.05f, belt - 0.1f}}, -halfW, halfW);
    Greenhouse(s, halfW - 0.06f, zr + 0.05f, zr + 0.15f, 0.3f, 0.85f, belt, roof, 0);
    s.Box(Trim, {0, 0.72f, zf}, {1.5f, 0.32f, 0.06f});       // grille panel
    s.Box(Chrome, {0, 0.48f, zf + 0.03f}, {1.66f, 0.14f, 0.12f}); // front bumper
    s.Box(Chrome, {0, 0.48f, zr - 0.03f}, {1.66f, 0.14f, 0.12f}); // rear bumper
    Headlamps(s, 0.58f, 0.74f, zf + 0.03f, 0.09f);
    TailLamps(s, 0.7f, 0.78f, zr - 0.01f, {0.16f, 0.14f, 0.04f});
    s.Box(Trim, {0, 0.3f, 0}, {1.2f, 0.14f, 3.2f}); // underbody
    b.Body("body", s);
    Shape hood;
    hood.Box(Paint, {0, belt + 0.01f, 1.35f}, {halfW * 2 - 0.1f, 0.03f, 0.95f});
    // The panel runs from z 0.875 to 1.825, so a hinge at 0.88 puts the turning line at its rear
    // edge, by the windscreen. Move both together if the bonnet changes length.
    b.Hinged("hood", hood, {0, belt + 0.01f, 0.88f}, "x");
    // The extra 0.002 keeps the door's inner face off the plane of the body side, where two
    // surfaces at the same depth would flicker.
    AddDoors(b, halfW + 0.002f, 0.85f, -0.35f, 0.38f, belt, roof - 0.04f, 0.32f);
    b.WheelMesh("wheel", r, 0.18f, 0.2f, 18, false);
    b.Axle("front", "wheel", wb * 0.5f, track, r, true);
    b.Axle("rear", "wheel", -wb * 0.5f, track, r, false);
    b.Point("winch", {0, 0.5f, zf + 0.1f});
    b.Point("tow", {0, 0.42f, zr - 0.12f});
    b.Point("seat_driver", {-0.38f, 0.75f, 0.0f});
    b.Point("seat_passenger", {0.38f, 0.75f, 0.0f});
    b.Point("camera", {0, 1.2f, 0});
    // The boot behind the rear seats holds two small items: the first car of
    // a new game can carry the base's first deliveries.
    b.Point("cargo_slot_0", {-0.38f, 0.8f, zr + 0.55f});
    b.Point("cargo_slot_1", {0.38f, 0.8f, zr + 0.55f});
    // Returning a member of a local copies the model rather than moving it, so CarModel has to
    // stay copyable.
    return b.car;
}

CarModel NissanPatrolY60() {
    Builder b;
    b.car.id = "NissanPatrolY60";
    const float r = 0.4f, halfW = 0.95f, wb = 2.97f, track = 1.58f;
    const float zf = 2.4f, zr = -2.3f, belt = 1.12f, roof = 1.8f;
    Shape s;
    LowerBody(s, halfW, zr, zf - 0.05f, 0.42f, belt, {wb * 0.5f, -wb * 0.5f}, r + 0.08f, 0.86f);
    s.Prism(Paint, {{1.15f, belt - 0.04f}, {1.15f, belt}, {zf - 0.05f, belt - 0.03f}, {zf - 0.05f, belt - 0.07f}}, -halfW, halfW);
    Greenhouse(s, halfW - 0.05f, zr + 0.02f, zr + 0.06f, 0.78f, 1.15f, belt, roof, 2);
    for (float side : {-1.0f, 1.0f}) { // roof rails
        float x = side * (halfW - 0.15f);
        s.Bar(Chrome, {x, roof + 0.12f, zr + 0.25f}, {x, roof + 0.12f, 0.7f}, 0.04f);
        // One post under each end of the rail and one between; the end positions repeat the rail's
        // own z values and must follow them.
        for (float z : {zr + 0.25f, -0.7f, 0.7f}) s.Bar(Trim, {x, roof + 0.04f, z}, {x, roof + 0.13f, z}, 0.05f);
    }
    s.Box(Trim, {0, 0.86f, zf}, {1.5f, 0.34f, 0.06f});
    for (int i = 0; i < 4; ++i) s.Box(Chrome, {0, 0.74f + 0.08f * static_cast<float>(i), zf + 0.03f}, {1.1f, 0.025f, 0.02f});
    s.Box(Trim, {0, 0.56f, zf + 0.05f}, {1.9f, 0.18f, 0.16f});
    s.Box(Trim, {0, 0.56f, zr - 0.05f}, {1.9f, 0.18f, 0.16f});
    for (float side : {-1.0f, 1.0f}) {
        s.Box(Lights, {side * 0.68f, 0.88f, zf + 0.03f}, {0.26f, 0.15f, 0.03f});
        // The length is the gap between the front and rear tyres less 0.1 at each end: 2.97 - 0.8
        // - 0.2 = 1.97.
        s.Box(Trim, {side * (halfW + 0.03f), 0.45f, 0}, {0.12f, 0.04f, wb - 2 * r - 0.2f}); // side step
    }
    TailLamps(s, 0.84f, 0.9f, zr - 0.01f, {0.16f, 0.3f, 0.04f});
    // spare wheel on the tailgate
    s.CylinderZ(Trim, {0.25f, 1.0f, zr - 0.14f}, r * 0.95f, 0.22f, 18);
    s.CylinderZ(Chrome, {0.25f, 1.0f, zr - 0.26f}, r * 0.5f, 0.03f, 12);
    s.Box(Trim, {0, 0.38f, 0}, {1.3f, 0.14f, 3.9f});
    b.Body("body", s);
    Shape hood;
    hood.Box(Paint, {0, belt + 0.01f, 1.75f}, {halfW * 2 - 0.1f, 0.03f, 1.1f});
    b.Hinged("hood", hood, {0, belt + 0.01f, 1.18f}, "x");
    AddDoors(b, halfW + 0.002f, 1.12f, 0.05f, 0.48f, belt, roof - 0.04f, 0.8f);
    b.WheelMesh("wheel", r, 0.26f, 0.24f, 20, false);
    b.Axle("front", "wheel", wb * 0.5f, track, r, true);
    b.Axle("rear", "wheel", -wb * 0.5f, track, r, false);
    b.Point("winch", {0, 0.58f, zf + 0.15f});
    // Set further back than on LadaNiva, because the spare wheel and its cap reach behind the
    // tailgate.
    b.Point("tow", {0, 0.5f, zr - 0.3f});
    b.Point("seat_driver", {-0.42f, 0.85f, 0.35f});
    b.Point("seat_passenger", {0.42f, 0.85f, 0.35f});
    b.Point("seat_rear_left", {-0.42f, 0.9f, -0.6f});
    b.Point("seat_rear_right", {0.42f, 0.9f, -0.6f});
    b.Point("camera", {0, 1.35f, 0});
    return b.car;
}

CarModel GAZ66() {
    Builder b;
    b.car.id = "GAZ66";
    const float r = 0.55f, wb = 3.3f, track = 1.8f, halfW = 1.15f;
    const float zf = 2.75f, zr = -3.05f;
    // Derived from the wheelbase, giving -1.85. Body parts placed by zfa and zra move with their
    // axle when either figure changes.
    const float zfa = 1.45f, zra = zfa - wb; // the cab sits over the front axle
    Shape s;
    // frame rails and bumpers
    for (float side : {-1.0f, 1.0f}) s.Box(Trim, {side * 0.45f, 0.95f, -0.1f}, {0.12f, 0.2f, 5.6f});
    s.Box(Trim, {0, 0.75f, zf - 0.05f}, {2.1f, 0.16f, 0.14f});
    // cab: flat-nosed box over the engine, big windscreen
    const float cabRear = 0.95f, cabBottom = 1.18f, cabBelt = 1.85f, cabRoof = 2.5f;
    // Centre and size both come from the cab's ends: z from 0.95 to 2.65 gives centre 1.8 and
    // length 1.7. LowerBody isn't needed here, as the cab's underside at 1.18 already clears the
    // wheel's top at 1.1.
    s.Box(Paint, {0, (cabBottom + cabBelt) * 0.5f, (cabRear + zf - 0.1f) * 0.5f}, {halfW * 2 - 0.1f, cabBelt - cabBottom, zf - 0.1f - cabRear});
    s.Prism(Glass, {{cabRear, cabBelt}, {cabRear, cabRoof - 0.05f}, {zf - 0.25f, cabRoof - 0.05f}, {zf - 0.12f, cabBelt}}, -halfW + 0.08f, halfW - 0.08f);
    s.Prism(Paint, {{cabRear - 0.02f, cabRoof - 0.06f}, {cabRear - 0.02f, cabRoof}, {zf - 0.27f, cabRoof}, {zf - 0.27f, cabRoof - 0.06f}}, -halfW + 0.06f, halfW - 0.06f);
    for (float side : {-1.0f, 1.0f}) {
        float x = side * (halfW - 0.07f);
        s.Bar(Paint, {x, cabBelt, zf - 0.12f}, {x, cabRoof, zf - 0.26f}, 0.08f);
        s.Bar(Paint, {x, cabBelt, cabRear}, {x, cabRoof, cabRear}, 0.1f);
        s.Bar(Paint, {0, cabBelt, zf - 0.12f}, {0, cabRoof, zf - 0.26f}, 0.06f); // split screen
        // front wings over the wheels
        s.Prism(Paint, {{zfa - r - 0.15f, cabBottom - 0.02f}, {zfa - r + 0.05f, cabBottom + 0.12f}, {zfa + r + 0.1f, cabBottom + 0.12f},
                        {zfa + r + 0.25f, cabBottom - 0.15f}, {zfa + r + 0.25f, cabBottom - 0.25f}},
                side < 0 ? -halfW : halfW - 0.3f, side < 0 ? -halfW + 0.3f : halfW);
        s.Box(Trim, {side * 0.9f, 1.0f, zf - 0.02f}, {0.2f, 0.12f, 0.05f});
    }
    // the rounded grille nose under the windscreen
    s.Prism(Paint, {{zf - 0.15f, 1.0f}, {zf - 0.15f, 1.65f}, {zf, 1.6f}, {zf + 0.06f, 1.45f}, {zf + 0.06f, 1.15f}, {zf, 1.02f}}, -0.55f, 0.55f);
    for (int i = 0; i < 6; ++i) s.Box(Trim, {-0.4f + 0.16f * static_cast<float>(i), 1.3f, zf + 0.07f}, {0.05f, 0.4f, 0.02f});
    Headlamps(s, 0.78f, 1.38f, zf - 0.08f, 0.1f);
    // cargo bed: floor, drop sides, tailgate, headboard
    const float bedFloor = 1.25f, bedTop = 1.85f, bedFront = 0.85f, bedRear = zr;
    s.Box(Paint, {0, bedFloor - 0.05f, (bedFront + bedRear) * 0.5f}, {halfW * 2, 0.1f, bedFront - bedRear});
    for (float side : {-1.0f, 1.0f}) {
        s.Box(Paint, {side * (halfW - 0.03f), (bedFloor + bedTop) * 0.5f, (bedFront + bedRear) * 0.5f}, {0.06f, bedTop - bedFloor, bedFront - bedRear});
        for (int i = 0; i < 3; ++i)
            s.Box(Trim, {side * (halfW + 0.005f), bedFloor + 0.15f + 0.15f * static_cast<float>(i), (bedFront + bedRear) * 0.5f},
                  {0.02f, 0.03f, bedFront - bedRear - 0.1f});
        s.Box(Trim, {side * 0.95f, 0.95f, zra}, {0.4f, 0.05f, 1.3f}); // rear mudguards
    }
    s.Box(Paint, {0, (bedFloor + bedTop) * 0.5f, bedRear + 0.03f}, {halfW * 2, bedTop - bedFloor, 0.06f});
    s.Box(Paint, {0, (bedFloor + bedTop + 0.2f) * 0.5f, bedFront - 0.03f}, {halfW * 2, bedTop + 0.2f - bedFloor, 0.06f});
    // canvas bows over the bed
    for (int i = 0; i < 4; ++i) {
        // Bows stand 0.3 in from each end of the bed and share the rest evenly: z = -2.75, -1.65,
        // -0.55 and 0.55. The divisor is the number of bows less one.
        float z = bedRear + 0.3f + (bedFront - bedRear - 0.6f) * static_cast<float>(i) / 3.0f;
        s.Bar(Trim, {-halfW + 0.03f, bedTop, z}, {-halfW + 0.03f, 2.45f, z}, 0.04f);
        s.Bar(Trim, {halfW - 0.03f, bedTop, z}, {halfW - 0.03f, 2.45f, z}, 0.04f);
        s.Bar(Trim, {-halfW + 0.03f, 2.45f, z}, {halfW - 0.03f, 2.45f, z}, 0.04f);
    }
    TailLamps(s, 0.95f, 0.95f, zr - 0.02f, {0.12f, 0.1f, 0.04f});
    s.CylinderX(Trim, {-0.85f, 1.05f, -0.3f}, 0.22f, 0.5f, 12); // fuel tank
    b.Body("body", s);
    for (float side : {-1.0f, 1.0f}) {
        Shape d;
        float x = side * (halfW - 0.04f), out = side * 0.03f;
        // The panel spans z 1.05 to 2.15, and the hinge below sits at zf - 0.6 = 2.15, its front
        // edge. The 0.7 in the length is that 0.6 plus the 0.1 left free at the rear of the cab.
        d.Box(Paint, {x + out * 0.5f, (cabBottom + cabBelt) * 0.5f, (cabRear + 0.1f + zf - 0.6f) * 0.5f}, {0.03f, cabBelt - cabBottom, zf - 0.7f - cabRear});
        d.Box(Glass, {x, (cabBelt + cabRoof - 0.08f) * 0.5f, (cabRear + 0.1f + zf - 0.6f) * 0.5f}, {0.02f, cabRoof - 0.1f - cabBelt, zf - 0.75f - cabRear});
        d.Box(Trim, {x + out, cabBelt + 0.15f, zf - 0.45f}, {0.06f, 0.22f, 0.05f}); // mirror arm
        b.Hinged(side < 0 ? "door_driver" : "door_passenger", d, {x, cabBottom + 0.3f, zf - 0.6f}, "y");
    }
    b.WheelMesh("wheel", r, 0.36f, 0.3f, 14, true);
    b.Axle("front", "wheel", zfa, track, r, true);
    b.Axle("rear", "wheel", zra, track, r, false);
    b.Point("winch", {0, 0.75f, zf + 0.1f});
    b.Point("tow", {0, 0.8f, zr - 0.1f});
    b.Point("seat_driver", {-0.5f, 1.45f, 1.6f});
    b.Point("seat_passenger", {0.5f, 1.45f, 1.6f});
    b.Point("camera", {0, 1.8f, 0});
    // Numbers run left then right, from the headboard back: slots 0 and 1 at z 0.2, 2 and 3 at
    // -1.1, 4 and 5 at -2.4. Each row takes 1.3, so three rows fill the 3.9 bed exactly, with
    // every slot in the middle of its row.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            b.Point("cargo_slot_" + std::to_string(row * 2 + col),
                    {col == 0 ? -0.55f : 0.55f, bedFloor, bedFront - 0.65f - 1.3f * static_cast<float>(row)});
    return b.car;
}

CarModel Kirovec() {
    Builder b;
    b.car.id = "Kirovec";
    const float r = 0.975f, track = 2.1f, halfW = 1.0f, zfa = 1.6f, zra = -1.6f;
    // The two halves are separate body parts, so each can turn about the joint point. Anything
    // drawn into one shape moves with that half, so keep fittings on the side they belong to.
    Shape front, rear;
    // front half: frame, engine hood and cab, fenders over the front wheels
    front.Box(Trim, {0, 1.1f, 1.85f}, {1.1f, 0.5f, 3.6f});
    front.Prism(Paint, {{1.3f, 1.35f}, {1.3f, 2.45f}, {3.3f, 2.4f}, {3.6f, 2.2f}, {3.6f, 1.35f}}, -0.7f, 0.7f);
    front.Box(Trim, {0, 1.8f, 3.62f}, {1.2f, 0.7f, 0.04f}); // grille
    for (int i = 0; i < 5; ++i) front.Box(Chrome, {0, 1.5f + 0.14f * static_cast<float>(i), 3.645f}, {1.1f, 0.03f, 0.02f});
    front.Box(Trim, {0, 0.95f, 3.68f}, {2.4f, 0.25f, 0.16f}); // bumper
    Headlamps(front, 0.45f, 2.3f, 3.48f, 0.09f);
    front.Box(Paint, {0, 1.55f, 0.65f}, {halfW * 2 - 0.2f, 0.3f, 1.3f}); // cab floor
    front.Prism(Glass, {{0.05f, 1.7f}, {0.05f, 3.55f}, {1.25f, 3.55f}, {1.38f, 1.7f}}, -0.95f, 0.95f);
    front.Box(Paint, {0, 3.62f, 0.7f}, {2.0f, 0.12f, 1.45f});
    front.Box(Paint, {0, 2.0f, 0.7f}, {1.96f, 0.6f, 1.36f});
    // Fenders reach 0.45 to each side of the wheel centre at x 1.05, while the tyre is 0.62 wide,
    // which leaves 0.14 of overhang on both edges.
    for (float side : {-1.0f, 1.0f}) {
        float x = side * 0.96f;
        for (float z : {0.05f, 1.3f}) front.Bar(Paint, {x, 1.7f, z}, {x, 3.58f, z}, 0.09f);
        front.Bar(Paint, {x, 1.7f, 0.7f}, {x, 3.58f, 0.7f}, 0.05f);
        front.Prism(Paint, {{zfa - r - 0.15f, 1.95f}, {zfa - r * 0.6f, 2.15f}, {zfa + r * 0.6f, 2.15f}, {zfa + r + 0.15f, 1.95f},
                            {zfa + r + 0.15f, 1.85f}, {zfa - r - 0.15f, 1.85f}},
                    side < 0 ? -track * 0.5f - 0.45f : track * 0.5f - 0.45f, side < 0 ? -track * 0.5f + 0.45f : track * 0.5f + 0.45f);
        front.Box(Trim, {side * 1.03f, 3.3f, 1.35f}, {0.06f, 0.25f, 0.12f});
    }
    front.CylinderY(Chrome, {0.5f, 2.4f, 2.9f}, 0.07f, 0.9f, 8); // exhaust
    front.CylinderY(Trim, {-0.5f, 2.4f, 2.7f}, 0.12f, 0.5f, 8);  // air intake
    // The frames end at z 0.05 and -0.1. This cylinder and its twin on the rear half, both of
    // radius 0.16, overlap around z = 0 and fill that gap.
    front.CylinderX(Chrome, {0, 1.0f, 0.08f}, 0.16f, 0.6f, 10);  // joint knuckle
    b.Body("front", front);
    // rear half: frame, engine and ballast block, fenders, hitch
    rear.Box(Trim, {0, 1.1f, -1.85f}, {1.1f, 0.5f, 3.5f});
    rear.CylinderX(Chrome, {0, 1.0f, -0.08f}, 0.16f, 0.6f, 10);
    rear.Prism(Paint, {{-0.35f, 1.35f}, {-0.35f, 2.5f}, {-3.1f, 2.5f}, {-3.35f, 2.25f}, {-3.35f, 1.35f}}, -0.8f, 0.8f);
    for (int i = 0; i < 6; ++i) rear.Box(Trim, {0.81f, 2.2f, -0.8f - 0.3f * static_cast<float>(i)}, {0.02f, 0.35f, 0.06f});
    for (int i = 0; i < 6; ++i) rear.Box(Trim, {-0.81f, 2.2f, -0.8f - 0.3f * static_cast<float>(i)}, {0.02f, 0.35f, 0.06f});
    rear.Box(Trim, {0, 0.95f, -3.55f}, {1.4f, 0.35f, 0.35f}); // hitch
    for (float side : {-1.0f, 1.0f})
        rear.Prism(Paint, {{zra - r - 0.15f, 1.95f}, {zra - r * 0.6f, 2.15f}, {zra + r * 0.6f, 2.15f}, {zra + r + 0.15f, 1.95f},
                           {zra + r + 0.15f, 1.85f}, {zra - r - 0.15f, 1.85f}},
                   side < 0 ? -track * 0.5f - 0.45f : track * 0.5f - 0.45f, side < 0 ? -track * 0.5f + 0.45f : track * 0.5f + 0.45f);
    TailLamps(rear, 0.7f, 2.0f, -3.36f, {0.15f, 0.12f, 0.04f});
    b.Body("rear", rear);
    Shape d;
    // Drawn at x -0.985, just outside the cab's own glass at -0.95 and its painted side at -0.98,
    // so the door covers them. The only door is on the left.
    d.Box(Glass, {-0.985f, 2.6f, 0.375f}, {0.02f, 1.8f, 0.6f});
    d.Box(Paint, {-0.985f, 2.0f, 0.375f}, {0.03f, 0.6f, 0.62f});
    d.Box(Trim, {-1.0f, 2.45f, 0.15f}, {0.04f, 0.04f, 0.1f});
    b.Hinged("door_driver", d, {-0.985f, 2.3f, 0.68f}, "y");
    b.WheelMesh("wheel", r, 0.62f, 0.48f, 16, true);
    // No wheel is marked as steering on either axle, as the frame itself bends. The last argument
    // ties each wheel to the body part of that name and must match the names given to Body.
    b.Axle("front", "wheel", zfa, track, r, false, "front");
    b.Axle("rear", "wheel", zra, track, r, false, "rear");
    b.Point("joint", {0, 1.0f, 0});
    b.Point("winch", {0, 1.0f, 3.78f});
    b.Point("tow", {0, 0.95f, -3.75f});
    b.Point("seat_driver", {-0.3f, 2.1f, 0.55f});
    b.Point("camera", {0, 2.6f, 0});
    return b.car;
}

CarModel MTZ80() {
    Builder b;
    b.car.id = "MTZ80";
    const float rf = 0.425f, rr = 0.725f, zfa = 1.37f, zra = -1.0f;
    Shape s;
    // narrow bonnet over the engine, grille in front
    s.Box(Trim, {0, 0.75f, 0.8f}, {0.55f, 0.45f, 2.6f});
    s.Prism(Paint, {{0.0f, 0.9f}, {0.0f, 1.55f}, {2.1f, 1.5f}, {2.25f, 1.4f}, {2.25f, 0.9f}}, -0.38f, 0.38f);
    s.Box(Trim, {0, 1.18f, 2.26f}, {0.62f, 0.5f, 0.03f});
    for (int i = 0; i < 5; ++i) s.Box(Chrome, {0, 0.98f + 0.1f * static_cast<float>(i), 2.28f}, {0.58f, 0.025f, 0.02f});
    Headlamps(s, 0.25f, 1.47f, 2.27f, 0.06f);
    s.CylinderY(Trim, {0.2f, 1.5f, 1.6f}, 0.05f, 0.85f, 8); // exhaust stack
    s.Box(Trim, {0, 0.55f, zfa}, {1.5f, 0.12f, 0.14f}); // front axle beam
    s.Box(Trim, {0, 0.55f, 2.2f}, {0.5f, 0.2f, 0.3f});  // front weights
    // cab over the rear axle: glass all round, posts and roof painted
    const float cabFront = 0.1f, cabRear = -1.35f, floorY = 1.35f, roofY = 2.75f, hw = 0.62f;
    s.Box(Paint, {0, floorY - 0.05f, (cabFront + cabRear) * 0.5f}, {hw * 2, 0.1f, cabFront - cabRear});
    s.Prism(Glass, {{cabRear, floorY + 0.05f}, {cabRear, roofY - 0.05f}, {cabFront - 0.05f, roofY - 0.05f}, {cabFront, floorY + 0.05f}}, -hw + 0.02f, hw - 0.02f);
    s.Box(Paint, {0, roofY, (cabFront + cabRear) * 0.5f - 0.05f}, {hw * 2 + 0.12f, 0.1f, cabFront - cabRear + 0.2f});
    for (float side : {-1.0f, 1.0f}) {
        float x = side * hw;
        for (float z : {cabFront, cabRear}) s.Bar(Paint, {x, floorY, z}, {x, roofY - 0.03f, z}, 0.06f);
        // big rear mudguards arching over the rear wheels
        const float x0 = side < 0 ? -0.98f : 0.6f, x1 = side < 0 ? -0.6f : 0.98f;
        s.Prism(Paint, {{zra - rr - 0.1f, rr + 0.15f}, {zra - rr * 0.75f, rr + rr * 0.7f}, {zra, rr * 2 + 0.1f},
                        {zra + rr * 0.75f, rr + rr * 0.7f}, {zra + rr + 0.1f, rr + 0.15f}, {zra + rr + 0.1f, rr + 0.1f},
                        {zra, rr * 2 + 0.04f}, {zra - rr - 0.1f, rr + 0.1f}},
                x0, x1);
        s.Box(Lights, {side * 0.85f, rr * 2 - 0.05f, zra - rr * 0.7f}, {0.08f, 0.06f, 0.04f});
        // small front mudguards turning with nothing: kept on the body
        s.Box(Paint, {side * 0.72f, rf * 2 + 0.07f, zfa}, {0.26f, 0.03f, rf * 1.4f});
    }
    s.Box(Trim, {0, 0.55f, -1.7f}, {0.9f, 0.15f, 0.25f}); // hitch
    s.Box(Paint, {0, 1.0f, -0.9f}, {0.8f, 0.6f, 1.1f});   // transmission
    b.Body("body", s);
    // Passing the same z for the front edge at belt and roof makes that edge upright, unlike the
    // doors that follow a sloping windscreen.
    Shape d = Door(-hw - 0.01f, cabFront - 0.05f, cabRear + 0.55f, floorY + 0.05f, floorY + 0.45f, roofY - 0.08f, cabFront - 0.05f);
    // The hinge is at the door's rear edge, z = -0.8, so this door opens from the front, the other
    // way round from those made by AddDoors.
    b.Hinged("door_driver", d, {-hw - 0.01f, floorY + 0.5f, cabRear + 0.55f}, "y");
    // Front and rear wheels differ in size, so each axle has its own mesh. The radius goes to both
    // WheelMesh and Axle, and the two must agree or the tyre floats or sinks.
    b.WheelMesh("wheel_front", rf, 0.2f, 0.25f, 14, true);
    b.WheelMesh("wheel_rear", rr, 0.36f, 0.42f, 18, true);
    b.Axle("front", "wheel_front", zfa, 1.45f, rf, true);
    b.Axle("rear", "wheel_rear", zra, 1.55f, rr, false);
    b.Point("winch", {0, 0.6f, 2.4f});
    b.Point("tow", {0, 0.55f, -1.85f});
    b.Point("seat_driver", {0, floorY + 0.25f, -0.75f});
    b.Point("camera", {0, 1.8f, 0});
    return b.car;
}

void Vec(std::string& out, Vector3 v) {
    char buffer[96];
    // Rounds to three decimals, a millimetre in these models. The decimal mark follows the C
    // locale, and JSON needs a point. snprintf cuts off an overlong result instead of writing past
    // the buffer.
    std::snprintf(buffer, sizeof buffer, "[%.3f, %.3f, %.3f]", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    out += buffer;
}

// Writes a JSON array of strings; an empty list gives []. Nothing is escaped here or in CarJson,
// so names and ids must not contain quotes, backslashes or control characters.
void Names(std::string& out, const std::vector<std::string>& names) {
    out += "[";
    for (size_t i = 0; i < names.size(); ++i) out += (i ? ", \"" : "\"") + names[i] + "\"";
    out += "]";
}

} // namespace

const std::vector<std::string>& CarIds() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A new car needs an entry here and a branch in MakeCar.
    static const std::vector<std::string> ids = {"LadaNiva", "GAZ66", "Kirovec", "MTZ80", "NissanPatrolY60"};
    return ids;
}

// Builds the model afresh on each call. Ids must match exactly, including case; an unknown id
// gives an empty model instead of an error, so the caller has to check for that.
CarModel MakeCar(const std::string& id) {
    if (id == "LadaNiva") return LadaNiva();
    if (id == "GAZ66") return GAZ66();
    if (id == "Kirovec") return Kirovec();
    if (id == "MTZ80") return MTZ80();
    if (id == "NissanPatrolY60") return NissanPatrolY60();
    return {};
}

// Assembles the text by hand, with parts and wheels as arrays and points as one object. Optional
// keys are left out when their string is empty, so a reader must treat hingeAxis and half as
// absent by default.
std::string CarJson(const CarModel& car) {
    std::string out = "{\n  \"car\": \"" + car.id + "\",\n  \"parts\": [\n";
    for (size_t i = 0; i < car.parts.size(); ++i) {
        const CarPart& p = car.parts[i];
        out += "    {\"name\": \"" + p.name + "\", \"mesh\": \"cars/" + car.id + "/" + p.name + "\", \"pivot\": ";
        Vec(out, p.pivot);
        if (!p.hingeAxis.empty()) out += ", \"hingeAxis\": \"" + p.hingeAxis + "\"";
        // The mesh is followed without a check, so each part must have one by now; the Builder
        // methods set it as they add the part.
        out += ", \"triangles\": " + std::to_string(p.mesh->TriangleCount()) + ", \"materials\": ";
        Names(out, p.materials);
        // JSON allows no comma after the last element, so it is written only while another part
        // follows. Wheels and points do the same.
        out += i + 1 < car.parts.size() ? "},\n" : "}\n";
    }
    out += "  ],\n  \"wheels\": [\n";
    for (size_t i = 0; i < car.wheels.size(); ++i) {
        const CarWheel& w = car.wheels[i];
        // This path has the same form as a part's mesh path, so a wheel finds its mesh through the
        // part of that name. All four LadaNiva wheels point to cars/LadaNiva/wheel.
        out += "    {\"name\": \"" + w.name + "\", \"mesh\": \"cars/" + car.id + "/" + w.mesh + "\", \"position\": ";
        Vec(out, w.position);
        char radius[32];
        std::snprintf(radius, sizeof radius, "%.3f", static_cast<double>(w.radius));
        out += std::string(", \"radius\": ") + radius + ", \"steers\": " + (w.steers ? "true" : "false");
        if (!w.half.empty()) out += ", \"half\": \"" + w.half + "\"";
        out += i + 1 < car.wheels.size() ? "},\n" : "}\n";
    }
    out += "  ],\n  \"points\": {\n";
    // Point names become object keys, so they must be unique within a car; many JSON readers keep
    // just one of two equal keys.
    for (size_t i = 0; i < car.points.size(); ++i) {
        out += "    \"" + car.points[i].name + "\": ";
        Vec(out, car.points[i].position);
        out += i + 1 < car.points.size() ? ",\n" : "\n";
    }
    out += "  }\n}\n";
    return out;
}

} // namespace cargen
