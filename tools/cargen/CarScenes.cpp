#include "CarScenes.h"

#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace cargen {

using json = nlohmann::ordered_json;

namespace {

// Figures of the real kind of each car. Ratios and tyres as published for
// the type; mass with a driver and a little load.
const std::vector<CarTuning>& Tunings() {
    static const std::vector<CarTuning> list = {
        // Small three-door 4x4: 1.7 l petrol, 58 kW at 5200 rpm, 127 Nm at
        // 4000; 5 speeds 3.67/2.10/1.36/1.00/0.82, R 3.53; axles 3.9 with the
        // transfer case's high range 1.2 (low 2.135); 175/80 R16 (r 0.343 m).
        {"LadaNiva", 1300.0f, 0.53f, 0.55f,
         {{0, 75}, {1000, 98}, {2000, 114}, {3000, 122}, {4000, 127}, {5000, 121}, {5600, 106}, {6000, 92}},
         850.0f, 5800.0f, 4800.0f, 2300.0f, 0.15f, 35.0f,
         {-3.53f, 3.67f, 2.10f, 1.36f, 1.00f, 0.82f}, 3.9f * 1.2f, 2.135f / 1.2f,
         0.20f, 18.0f, 18.0f, 32.0f, 0.0f, 0.8f, 30.0f, 1500.0f, 1.2f, 0.8f, 0.88f, 0.015f, true,
         "published top speed 137-142 km/h", false, 0.04f},
        // Cab-over 4x4 army truck: 4.25 l V8 petrol, 85 kW at 3200 rpm
        // (governed), 284 Nm at 2000-2500; 4 speeds 6.55/3.09/1.71/1.00,
        // R 7.77; final drive 6.83, transfer low 1.982; 12.00-18 tyres (r 0.55 m).
        {"GAZ66", 5000.0f, 0.50f, 1.0f,
         {{0, 160}, {800, 232}, {1600, 274}, {2200, 284}, {2600, 276}, {3100, 256}},
         600.0f, 3100.0f, 2800.0f, 1300.0f, 0.6f, 90.0f,
         {-7.77f, 6.55f, 3.09f, 1.71f, 1.00f}, 6.83f, 1.982f,
         0.25f, 90.0f, 90.0f, 30.0f, 0.0f, 0.8f, 30.0f, 9000.0f, 1.2f, 0.8f, 3.0f, 0.02f, true,
         "published top speed 90-95 km/h", false, 0.028f},
        // Large articulated 4x4 tractor, four equal wheels: 14.9 l V8 turbo
        // diesel, 158 kW at 1700 rpm, 1100 Nm at 1200-1300; the range
        // gearbox reduced to six speeds; 28.1 R26 tyres (r 0.975 m). Steered
        // by its wheels: front +1, rear -1 about the frame joint.
        {"Kirovec", 13000.0f, 0.58f, 1.3f,
         {{0, 600}, {800, 900}, {1250, 1100}, {1500, 1040}, {1700, 890}, {1900, 800}},
         600.0f, 1900.0f, 1750.0f, 1100.0f, 2.5f, 250.0f,
         {-4.0f, 6.0f, 3.9f, 2.6f, 1.8f, 1.3f, 0.95f}, 17.4f, 2.0f,
         0.15f, 350.0f, 350.0f, 20.0f, -1.0f, 0.5f, 10.0f, 24000.0f, 1.0f, 1.0f, 4.8f, 0.03f, true,
         "published top speed 34-44 km/h", true, 0.016f},
        // Small tractor, small front and big rear wheels, rear drive: 4.75 l
        // diesel, 58.8 kW at 2200 rpm, 298 Nm at 1400-1500; the range gearbox
        // reduced to six speeds; 15.5 R38 rear (r 0.725 m), 7.5-20 front.
        // Brakes on the rear wheels, as the real one has.
        {"MTZ80", 3300.0f, 0.38f, 0.8f,
         {{0, 200}, {800, 262}, {1450, 298}, {1800, 286}, {2200, 255}, {2350, 225}},
         700.0f, 2300.0f, 2150.0f, 1300.0f, 0.9f, 110.0f,
         {-4.2f, 5.0f, 3.3f, 2.3f, 1.65f, 1.25f, 1.0f}, 18.6f, 1.7f,
         0.12f, 40.0f, 150.0f, 35.0f, 0.0f, 0.4f, 8.0f, 6500.0f, 0.15f, 1.0f, 2.2f, 0.03f, false,
         "published top speed 33-34 km/h", false, 0.024f},
        // Large 4x4 SUV: 4.2 l six petrol, 125 kW at 4000 rpm, 320 Nm at
        // 3200; 5 speeds 3.580/2.077/1.360/1.000/0.811, R 3.636; final drive
        // 4.111, transfer low 2.020; 265/70 R16 (r 0.39 m).
        {"NissanPatrolY60", 2300.0f, 0.52f, 0.7f,
         {{0, 185}, {1000, 252}, {2000, 298}, {3200, 320}, {4000, 298}, {4600, 268}, {4800, 255}},
         700.0f, 4800.0f, 4000.0f, 1900.0f, 0.25f, 55.0f,
         {-3.636f, 3.580f, 2.077f, 1.360f, 1.000f, 0.811f}, 4.111f, 2.020f,
         0.25f, 30.0f, 30.0f, 33.0f, 0.0f, 0.8f, 30.0f, 2600.0f, 1.2f, 0.8f, 1.35f, 0.017f, true,
         "published top speed 150-160 km/h", false, 0.036f},
    };
    return list;
}

json Xyz(Vector3 v) {
    auto r = [](float x) { return std::round(static_cast<double>(x) * 1000.0) / 1000.0; };
    return {{"x", r(v.x)}, {"y", r(v.y)}, {"z", r(v.z)}};
}

double Round(double value, double step = 0.001) { return std::round(value / step) * step; }

// Ids in the scene, handed out in order.
struct Ids {
    int next = 1;
    int Take() { return next++; }
};

constexpr const char* PaintMaterial = "materials/CarPaint";
constexpr const char* PartMaterial = "materials/CarPart";

json MeshObject(Ids& ids, const std::string& name, const std::string& mesh, Vector3 position, size_t materialCount,
                int& rendererId) {
    json materials = json::array();
    materials.push_back(PaintMaterial);
    for (size_t i = 1; i < materialCount; ++i) materials.push_back(PartMaterial);
    const int objectId = ids.Take();
    const int filterId = ids.Take();
    rendererId = ids.Take();
    return {{"name", name},
            {"id", objectId},
            {"position", Xyz(position)},
            {"components",
             json::array({{{"type", "MeshFilter"}, {"id", filterId}, {"fields", {{"mesh", mesh}}}},
                          {{"type", "MeshRenderer"}, {"id", rendererId}, {"fields", {{"materials", materials}}}}})}};
}

json Point(Ids& ids, const std::string& name, Vector3 position) {
    return {{"name", name}, {"id", ids.Take()}, {"position", Xyz(position)}};
}

// The hook and the rope of a winch point, both hidden until the winch shows
// them: a small box hook that hangs on the far point, and the rope's chain
// with its tube. Two sub-steps of sixteen distance passes keep a taut rope
// straight to the eye at a sixth of the class's default passes.
json WinchPointChildren(Ids& ids) {
    const int hookId = ids.Take(), hookFilter = ids.Take(), hookRenderer = ids.Take(), hookCollider = ids.Take(),
              hookBody = ids.Take(), hookPickable = ids.Take();
    json hook = {{"name", "Hook"},
                 {"id", hookId},
                 {"active", false},
                 {"scale", Xyz({0.12f, 0.12f, 0.16f})},
                 {"components",
                  json::array({{{"type", "MeshFilter"}, {"id", hookFilter}, {"fields", {{"mesh", "primitives/Box"}}}},
                               {{"type", "MeshRenderer"}, {"id", hookRenderer}, {"fields", {{"materials", {PartMaterial}}}}},
                               {{"type", "BoxCollider"}, {"id", hookCollider}},
                               {{"type", "Rigidbody"},
                                {"id", hookBody},
                                {"fields", {{"mass", 2.0}, {"isKinematic", true}, {"useGravity", false}}}},
                               {{"type", "PickableObject"},
                                {"id", hookPickable},
                                {"fields", {{"sizeInHands", Xyz({0.12f, 0.12f, 0.16f})}, {"Collider", hookCollider}}}}})}};
    const int ropeId = ids.Take(), ropeFilter = ids.Take(), ropeRenderer = ids.Take(), verlet = ids.Take(),
              tube = ids.Take();
    json rope = {{"name", "Rope"},
                 {"id", ropeId},
                 {"active", false},
                 {"components",
                  json::array({{{"type", "MeshFilter"}, {"id", ropeFilter}},
                               {{"type", "MeshRenderer"}, {"id", ropeRenderer}, {"fields", {{"materials", {"materials/Rope"}}}}},
                               {{"type", "VerletRope"},
                                {"id", verlet},
                                {"fields",
                                 {{"m_NumberOfNodes", 20},
                                  {"m_ConstraintIterationCount", 16},
                                  {"m_RopeRadius", 0.03},
                                  {"m_SubSteps", 2},
                                  {"m_RopeRenderer", tube}}}},
                               {{"type", "RopeRenderer"}, {"id", tube}, {"fields", {{"m_RopeSegmentSides", 8}}}}})}};
    return json::array({std::move(hook), std::move(rope)});
}

} // namespace

const CarTuning& TuningOf(const std::string& id) {
    for (const CarTuning& t : Tunings())
        if (t.id == id) return t;
    throw std::invalid_argument("no tuning for car " + id);
}

std::string CarSceneJson(const CarModel& car, const CarTuning& t) {
    Ids ids;
    const int rootId = ids.Take();
    const int bodyId = ids.Take();
    const int colliderId = ids.Take();
    const int controllerId = ids.Take();
    const int viewId = ids.Take();
    const int hitchId = ids.Take();

    // The chassis box: the bounds of the body meshes, its floor kept above the
    // wheels' travel so that the tyres, not the box, meet the ground.
    Vector3 lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
    float smallestRadius = 1e9f, frontZ = -1e9f, rearZ = 1e9f;
    for (const CarWheel& w : car.wheels) {
        smallestRadius = std::min(smallestRadius, w.radius);
        frontZ = std::max(frontZ, w.position.z);
        rearZ = std::min(rearZ, w.position.z);
    }
    for (const CarPart& part : car.parts) {
        if (part.materials.empty() || part.materials[0] == "tyre") continue;
        const engine::Bounds& b = part.mesh->GetBounds();
        const Vector3 mn = b.center - b.extents + part.pivot, mx = b.center + b.extents + part.pivot;
        lo = {std::min(lo.x, mn.x), std::min(lo.y, mn.y), std::min(lo.z, mn.z)};
        hi = {std::max(hi.x, mx.x), std::max(hi.y, mx.y), std::max(hi.z, mx.z)};
    }
    lo.y = std::max(lo.y, 0.6f * smallestRadius + 0.5f * t.travel);
    const Vector3 boxCenter = (lo + hi) * 0.5f, boxSize = hi - lo;

    // Centre of mass over the axles by the weight share, at its height.
    const float wheelbase = frontZ - rearZ;
    const float comZ = rearZ + t.frontShare * wheelbase;
    const Vector3 centerOfMass(0.0f, t.centerHeight, comZ);

    json objects = json::array();
    json children = json::array();
    json colorMeshes = json::array();
    json doors = json::array();

    // Body meshes (doors and hood at their hinges). The engine's highlight
    // sits on the hood, or on the body where there is none.
    int engineEffectId = 0;
    int bodyObjectIndex = -1;
    for (const CarPart& part : car.parts) {
        if (part.materials.empty() || part.materials[0] == "tyre") continue;
        int rendererId = 0;
        json object = MeshObject(ids, part.name, "cars/" + car.id + "/" + part.name, part.pivot, part.materials.size(), rendererId);
        colorMeshes.push_back({{"renderer", rendererId}, {"materialIndex", 0}});
        if (part.name == "hood") {
            engineEffectId = ids.Take();
            object["components"].push_back({{"type", "HighlightEffect"}, {"id", engineEffectId}});
        }
        if (!part.hingeAxis.empty()) {
            // Doors swing out about their front hinge (the left ones one way,
            // the right ones the other); the hood lifts about its rear edge.
            Vector3 opened;
            if (part.hingeAxis == "x")
                opened = {-50.0f, 0.0f, 0.0f};
            else
                opened = {0.0f, part.pivot.x < 0.0f ? 70.0f : -70.0f, 0.0f};
            const int openableId = ids.Take();
            doors.push_back(openableId);
            object["components"].push_back(
                {{"type", "CarPartOpenable"}, {"id", openableId}, {"fields", {{"OpenedAngle", Xyz(opened)}, {"carView", viewId}}}});
        }
        if (part.name == "body" || part.name == "front") bodyObjectIndex = static_cast<int>(children.size());
        children.push_back(std::move(object));
    }
    if (!engineEffectId && bodyObjectIndex >= 0) {
        engineEffectId = ids.Take();
        children[static_cast<size_t>(bodyObjectIndex)]["components"].push_back({{"type", "HighlightEffect"}, {"id", engineEffectId}});
    }

    // Wheels under their axle, which carries the axle differential's highlight.
    const float g = 9.81f;
    json wheels = json::array();
    int frontAxleId = ids.Take(), frontEffectId = ids.Take(), rearAxleId = ids.Take(), rearEffectId = ids.Take();
    json frontAxle = {{"name", "FrontAxle"}, {"id", frontAxleId},
                      {"components", json::array({{{"type", "HighlightEffect"}, {"id", frontEffectId}}})},
                      {"children", json::array()}};
    json rearAxle = {{"name", "RearAxle"}, {"id", rearAxleId},
                     {"components", json::array({{{"type", "HighlightEffect"}, {"id", rearEffectId}}})},
                     {"children", json::array()}};
    for (size_t i = 0; i < car.wheels.size(); ++i) {
        const CarWheel& w = car.wheels[i];
        const bool front = w.position.z > 0.5f * (frontZ + rearZ);
        int rendererId = 0;
        json visual = MeshObject(ids, "Wheel_" + w.name, "cars/" + car.id + "/" + w.mesh, w.position, 2, rendererId);
        // Tyre and rim are not painted.
        visual["components"][1]["fields"]["materials"] = json::array({PartMaterial, PartMaterial});
        const int visualId = visual["id"];
        (front ? frontAxle : rearAxle)["children"].push_back(std::move(visual));

        const float share = front ? t.frontShare : 1.0f - t.frontShare;
        const float load = t.mass * g * share * 0.5f;
        const float sprung = load / g;
        const float springRate = load / (0.5f * t.travel);
        const float critical = 2.0f * std::sqrt(springRate * sprung);
        json wheel = {
            {"name", w.name},
            // The mesh shows the wheel at rest, half its travel up from full droop.
            {"position", Xyz(w.position - Vector3(0.0f, 0.5f * t.travel, 0.0f))},
            {"radius", Round(w.radius)},
            {"width", Round(std::max(0.18f, 0.3f * w.radius))},
            {"mass", front ? t.wheelMassFront : t.wheelMassRear},
            {"springRate", Round(springRate, 1.0)},
            {"damperBump", Round(0.3f * critical, 1.0)},
            {"damperRebound", Round(0.4f * critical, 1.0)},
            {"travel", t.travel},
            {"steerMultiplier", front ? 1.0f : t.rearSteer},
            {"handbrake", !front || t.handbrakeAllWheels},
            {"brakeMultiplier", front ? t.frontBrakeShare : t.rearBrakeShare},
            {"rollingResistance", t.rolling},
            {"loadRating", Round(load, 1.0)},
            {"visual", visualId}};
        wheels.push_back(std::move(wheel));
    }
    children.push_back(std::move(frontAxle));
    children.push_back(std::move(rearAxle));

    // Drive tree: axle differentials and, on a 4x4, the centre one feeding them.
    auto axle = [](const char* name, int left, int right) {
        return json{{"name", name},
                    {"type", 0},
                    {"stiffness", 0.5},
                    {"torqueSplit", 0.5},
                    {"outputA", {{"name", "Left"}, {"wheels", json::array({left})}}},
                    {"outputB", {{"name", "Right"}, {"wheels", json::array({right})}}}};
    };
    json differentials = json::array();
    std::string root;
    if (t.frontDrive) {
        differentials.push_back(axle("Front", 0, 1));
        differentials.push_back(axle("Rear", 2, 3));
        differentials.push_back({{"name", "Center"},
                                 {"type", 0},
                                 {"stiffness", 0.5},
                                 {"torqueSplit", 0.5},
                                 {"outputA", {{"name", "FrontAxle"}, {"differential", "Front"}}},
                                 {"outputB", {{"name", "RearAxle"}, {"differential", "Rear"}}}});
        root = "Center";
    } else {
        differentials.push_back(axle("Rear", 2, 3));
        root = "Rear";
    }

    json curve = json::array();
    for (const TorquePoint& p : t.torque) curve.push_back({{"time", p.rpm}, {"value", p.newtonMetres}});

    json controller = {
        {"powertrain",
         {{"engine",
           {{"torqueCurve", curve},
            {"idleRpm", t.idleRpm},
            {"limiterRpm", t.limiterRpm},
            {"inertia", t.engineInertia},
            {"engineBrakeTorque", t.engineBrake},
            {"startTime", 0.8}}},
          {"clutch", {{"automatic", true}, {"engagementRpm", Round(t.idleRpm + 0.3f * (t.limiterRpm - t.idleRpm), 1.0)}}},
          {"transmission",
           {{"shiftType", 0},
            {"finalDriveRatio", Round(t.finalDrive)},
            {"upshiftRpm", t.upshiftRpm},
            {"downshiftRpm", t.downshiftRpm},
            {"shiftTime", 0.25},
            {"gears", t.gears}}},
          {"differentials", differentials},
          {"rootDifferential", root}}},
        {"brakes",
         {{"maxTorque", t.brakeTorque},
          {"handbrakeTorque", Round(t.brakeTorque * 1.1f, 1.0)},
          {"brakeWhileIdle", true},
          {"brakeOffThrottleIntensity", 0.0},
          {"actuationTime", 0.1}}},
        {"steering",
         {{"maxSteerAngle", t.maxSteer},
          {"maxSteeringSpeed", 90.0},
          {"ackermann", 1.0},
          {"highSpeedFactor", t.highSpeedFactor},
          {"speedReductionSpeed", t.speedReductionSpeed}}},
        {"fuel", {{"capacity", 80.0}, {"amount", 80.0}}},
        {"input", {{"automaticInput", false}, {"swapInputInReverse", true}}},
        {"wheels", wheels},
        {"dragCoefficient", t.drag},
        {"trailerHitch", hitchId}};

    // The engine's voice.
    const int soundObject = ids.Take(), loopId = ids.Take(), oneShotId = ids.Take(), soundId = ids.Take();
    children.push_back(
        {{"name", "EngineSound"},
         {"id", soundObject},
         {"position", Xyz({0.0f, t.centerHeight, frontZ})},
         {"components",
          json::array({{{"type", "AudioSource"},
                        {"id", loopId},
                        {"fields", {{"clip", "engine_idle_loop"}, {"loop", true}, {"spatialBlend", 1.0}, {"playOnAwake", false}}}},
                       {{"type", "AudioSource"}, {"id", oneShotId}, {"fields", {{"spatialBlend", 1.0}, {"playOnAwake", false}}}},
                       {{"type", "VehicleSound"},
                        {"id", soundId},
                        {"fields",
                         {{"vehicle", controllerId},
                          {"loopSource", loopId},
                          {"oneShotSource", oneShotId},
                          {"startClip", "engine_start"}}}}})}});

    // Points the seats, the winch and the cameras use. A seat carries the
    // in-cabin camera at eye height; the winch point is the car's attachment
    // point for a rope.
    json seats = json::array();
    json craneViews = json::array();
    std::vector<CarPoint> cargoSlots;
    int driverSeat = -1;
    for (const CarPoint& p : car.points) {
        json point = Point(ids, p.name, p.position);
        if (p.name.rfind("seat_", 0) == 0) {
            const int cameraId = ids.Take();
            point["children"] = json::array({{{"name", "CameraPoint"}, {"id", cameraId}, {"position", Xyz({0.0f, 0.62f, 0.05f})}}});
            json seat = {{"seat", point["id"]}, {"cameraPoint", cameraId}};
            if (p.name == "seat_driver") {
                driverSeat = static_cast<int>(seats.size());
            }
            seats.push_back(std::move(seat));
        } else if (p.name.rfind("cargo_slot_", 0) == 0) {
            cargoSlots.push_back(p);
            continue;
        } else if (p.name == "winch") {
            const int craneId = ids.Take();
            point["children"] = WinchPointChildren(ids);
            point["components"] = json::array({{{"type", "CarCraneView"},
                                                {"id", craneId},
                                                {"fields",
                                                 {{"crane", point["children"][0]["id"]},
                                                  {"rope", point["children"][1]["id"]}}}}});
            craneViews.push_back(craneId);
        }
        children.push_back(std::move(point));
    }
    // The driver's seat first: its camera point is the in-cabin view.
    if (driverSeat > 0) std::swap(seats[0], seats[static_cast<size_t>(driverSeat)]);

    // The cargo bed: its slots under one object with a trigger over the bed
    // (up over the top of the car's box, where a thrown object lands).
    int trunkViewId = 0;
    if (!cargoSlots.empty()) {
        Vector3 slo(1e9f, 1e9f, 1e9f), shi(-1e9f, -1e9f, -1e9f);
        for (const CarPoint& p : cargoSlots) {
            slo = {std::min(slo.x, p.position.x), std::min(slo.y, p.position.y), std::min(slo.z, p.position.z)};
            shi = {std::max(shi.x, p.position.x), std::max(shi.y, p.position.y), std::max(shi.z, p.position.z)};
        }
        const Vector3 bedCenter((slo.x + shi.x) * 0.5f, slo.y, (slo.z + shi.z) * 0.5f);
        const Vector3 bedSize(shi.x - slo.x + 1.2f, 1.6f, shi.z - slo.z + 1.4f);
        const int bedObject = ids.Take(), bedTrigger = ids.Take();
        trunkViewId = ids.Take();
        json slots = json::array(), slotIds = json::array();
        for (const CarPoint& p : cargoSlots) {
            json slot = Point(ids, p.name, p.position - bedCenter);
            slotIds.push_back(slot["id"]);
            slots.push_back(std::move(slot));
        }
        children.push_back({{"name", "CargoBed"},
                            {"id", bedObject},
                            {"position", Xyz(bedCenter)},
                            {"components",
                             json::array({{{"type", "BoxCollider"},
                                           {"id", bedTrigger},
                                           {"fields", {{"isTrigger", true}, {"center", Xyz({0.0f, 0.5f * bedSize.y, 0.0f})}, {"size", Xyz(bedSize)}}}},
                                          {{"type", "CarTrunkView"}, {"id", trunkViewId}, {"fields", {{"cargoPositions", slotIds}}}}})},
                            {"children", slots}});
    }

    // The enter trigger around the driver's door (a trigger: it stops nothing).
    Vector3 doorPoint(lo.x, 0.5f * (lo.y + hi.y), 0.5f * (frontZ + rearZ));
    for (const CarPart& part : car.parts)
        if (part.name == "door_driver") doorPoint = part.pivot + Vector3(0.0f, 0.0f, -0.5f);
    const int triggerObject = ids.Take(), triggerCollider = ids.Take(), triggerTag = ids.Take();
    children.push_back({{"name", "EnterTrigger"},
                        {"id", triggerObject},
                        {"position", Xyz(doorPoint)},
                        {"components",
                         json::array({{{"type", "BoxCollider"},
                                       {"id", triggerCollider},
                                       {"fields", {{"isTrigger", true}, {"size", Xyz({2.0f, 2.0f, 2.0f})}}}},
                                      {{"type", "TagEnterVehicleTrigger"}, {"id", triggerTag}, {"fields", {{"carView", viewId}}}}})}});

    // Dirt decals on the body's faces (each a projector facing into the car),
    // dirtied by the wheels near them.
    json decals = json::array();
    {
        struct DecalPlace {
            int type; // EDecalType
            Vector3 position, euler, size;
        };
        const float midY = lo.y + 0.3f * (hi.y - lo.y), sideH = 0.45f * (hi.y - lo.y);
        const float front = hi.z, rear = lo.z, length = hi.z - lo.z, width = hi.x - lo.x;
        const float wingF = frontZ, wingR = rearZ, doorF = 0.5f * (frontZ + rearZ) + 0.2f * wheelbase,
                    doorR = 0.5f * (frontZ + rearZ) - 0.2f * wheelbase;
        const float gap = 0.02f;
        std::vector<DecalPlace> places = {
            {2, {lo.x - gap, lo.y + 0.12f * (hi.y - lo.y), 0.5f * (front + rear)}, {0.0f, 90.0f, 0.0f}, {0.9f * length, 0.3f, 0.3f}},
            {3, {hi.x + gap, lo.y + 0.12f * (hi.y - lo.y), 0.5f * (front + rear)}, {0.0f, -90.0f, 0.0f}, {0.9f * length, 0.3f, 0.3f}},
            {4, {lo.x - gap, midY, wingF}, {0.0f, 90.0f, 0.0f}, {0.35f * length, sideH, 0.3f}},
            {5, {hi.x + gap, midY, wingF}, {0.0f, -90.0f, 0.0f}, {0.35f * length, sideH, 0.3f}},
            {6, {lo.x - gap, midY, wingR}, {0.0f, 90.0f, 0.0f}, {0.35f * length, sideH, 0.3f}},
            {7, {hi.x + gap, midY, wingR}, {0.0f, -90.0f, 0.0f}, {0.35f * length, sideH, 0.3f}},
            {8, {lo.x - gap, midY, doorF}, {0.0f, 90.0f, 0.0f}, {0.3f * length, sideH, 0.3f}},
            {9, {hi.x + gap, midY, doorF}, {0.0f, -90.0f, 0.0f}, {0.3f * length, sideH, 0.3f}},
            {10, {lo.x - gap, midY, doorR}, {0.0f, 90.0f, 0.0f}, {0.3f * length, sideH, 0.3f}},
            {11, {hi.x + gap, midY, doorR}, {0.0f, -90.0f, 0.0f}, {0.3f * length, sideH, 0.3f}},
            {12, {0.0f, midY, front + gap}, {0.0f, 180.0f, 0.0f}, {0.9f * width, sideH, 0.3f}},
            {13, {0.0f, midY, rear - gap}, {0.0f, 0.0f, 0.0f}, {0.9f * width, sideH, 0.3f}},
        };
        // The hood's decal lies on the hood where the car has one; the cars
        // have no boot lid for a trunk decal.
        for (const CarPart& part : car.parts) {
            if (part.name != "hood") continue;
            const engine::Bounds& b = part.mesh->GetBounds();
            const Vector3 top = b.center + part.pivot + Vector3(0.0f, b.extents.y + gap, 0.0f);
            places.insert(places.begin(), {0, top, {90.0f, 0.0f, 0.0f}, {1.6f * b.extents.x, 1.6f * b.extents.z, 0.3f}});
        }
        for (const DecalPlace& place : places) {
            const int object = ids.Take(), projector = ids.Take(), decal = ids.Take();
            children.push_back({{"name", "DirtDecal_" + std::to_string(place.type)},
                                {"id", object},
                                {"position", Xyz(place.position)},
                                {"euler", Xyz(place.euler)},
                                {"components",
                                 json::array({{{"type", "DecalProjector"},
                                               {"id", projector},
                                               {"fields", {{"materials", json::array({"materials/DirtDecal"})},
                                                           {"size", Xyz(place.size)},
                                                           {"fadeFactor", 0.0}}}},
                                              {{"type", "DecalView"},
                                               {"id", decal},
                                               {"fields", {{"projectionRenderer", projector}, {"type", place.type}}}}})}});
            decals.push_back(decal);
        }
    }

    // Dirt thrown behind each wheel while it spins in mud, and one splash
    // at the front: the mud model's emitters by wheel index, the splash at 4.
    json dirtParticles = json::array();
    auto emitter = [&](const std::string& name, Vector3 position, bool splash) {
        const int object = ids.Take(), system = ids.Take(), renderer = ids.Take();
        json main = {{"duration", splash ? 0.35 : 1.0},
                     {"loop", !splash},
                     {"playOnAwake", false},
                     {"startLifetime", splash ? 0.9 : 0.7},
                     {"startSpeed", splash ? 4.5 : 3.0},
                     {"startSize", Round(splash ? 0.22f * smallestRadius + 0.1f : 0.15f * smallestRadius + 0.06f)},
                     {"startColor", {{"r", 0.35}, {"g", 0.27}, {"b", 0.19}, {"a", 1.0}}},
                     {"gravityModifier", 1.0},
                     {"maxParticles", splash ? 80 : 60},
                     {"simulationSpace", 1}};
        children.push_back(
            {{"name", name},
             {"id", object},
             {"position", Xyz(position)},
             // +Z of the emitter: back and up for the wheels, up and out for the splash.
             {"euler", Xyz(splash ? Vector3{-70.0f, 0.0f, 0.0f} : Vector3{-35.0f, 180.0f, 0.0f})},
             {"components",
              json::array({{{"type", "ParticleSystem"},
                            {"id", system},
                            {"fields",
                             {{"main", main},
                              {"emission", {{"enabled", true}, {"rateOverTime", splash ? 160.0 : 40.0}}},
                              {"shape", {{"angle", splash ? 45.0 : 20.0}, {"radius", Round(0.5f * smallestRadius)}}}}}},
                           {{"type", "ParticleSystemRenderer"},
                            {"id", renderer},
                            {"fields", {{"materials", json::array({"materials/Particle"})}}}}})}});
        return system;
    };
    for (const CarWheel& w : car.wheels)
        dirtParticles.push_back(emitter("Dirt_" + w.name, w.position - Vector3(0.0f, 0.6f * w.radius, w.radius), false));
    while (dirtParticles.size() < 4) dirtParticles.push_back(0);
    const int splashSystem = emitter("Splash", Vector3(0.0f, 0.2f * smallestRadius, frontZ + smallestRadius), true);
    dirtParticles.push_back(splashSystem);
    dirtParticles.push_back(splashSystem);

    // The mud model's tuning: bigger and heavier tyres on more driven wheels
    // sink more slowly; every car bogs down as it sinks, and low range and
    // locks keep it going further.
    json mudSettings = {{"sinkPerMeter", t.mudSinkPerMeter},
                        {"hardLockStartSink01", 0.2},
                        {"extraDragMultiplierAtMaxSink", 50.0},
                        {"longitudinalGripAtMaxSink", 0.5},
                        {"minDistanceForDirt", Round(2.0f * smallestRadius + 0.9f, 0.01)},
                        {"DirtParticles", dirtParticles}};

    auto highlight = [](int effect, float stay) {
        return json{{"effect", effect}, {"appear", 0.2}, {"stay", stay}, {"disappear", 0.3}};
    };
    json view = {{"carController", controllerId},
                 {"colorMaterial", PaintMaterial},
                 {"colorMeshes", colorMeshes},
                 {"doors", doors},
                 {"enterVehicleTrigger", triggerTag},
                 {"craneViews", craneViews},
                 {"seats", seats},
                 {"engineSound", soundId},
                 {"mudLayer", 1u << 10},
                 {"decals", decals},
                 {"mudSettings", mudSettings},
                 {"engineHighlightConfig", highlight(engineEffectId, 1.5f)},
                 {"frontDiffHighlightConfig", highlight(frontEffectId, 1.0f)},
                 {"rearDiffHighlightConfig", highlight(rearEffectId, 1.0f)},
                 {"lowRangeFactor", Round(t.lowRange)}};

    if (trunkViewId) view["trunkView"] = trunkViewId;
    view["trailerHitchModule"] = hitchId;

    // A tow ball a little behind the rear of the body at axle height: a car
    // to tow is coupled by backing up to it, so the range is a car's length
    // of slack, drawn in gently.
    json hitch = {{"hitchPoint", Xyz({0.0f, smallestRadius + 0.1f, lo.z - 0.3f})},
                  {"attachRange", 2.5},
                  {"maxCorrectionSpeed", 1.5}};

    json rootObject = {
        {"name", car.id},
        {"id", rootId},
        {"components",
         json::array({{{"type", "Rigidbody"},
                       {"id", bodyId},
                       {"fields",
                        {{"mass", t.mass},
                         {"angularDrag", 0.05},
                         {"interpolation", 1},
                         {"collisionDetectionMode", 1},
                         {"centerOfMass", Xyz(centerOfMass)}}}},
                      {{"type", "BoxCollider"}, {"id", colliderId}, {"fields", {{"center", Xyz(boxCenter)}, {"size", Xyz(boxSize)}}}},
                      {{"type", "VehicleController"}, {"id", controllerId}, {"fields", controller}},
                      {{"type", "CarView"}, {"id", viewId}, {"fields", view}},
                      {{"type", "TrailerHitch"}, {"id", hitchId}, {"fields", hitch}}})},
        {"children", children}};
    objects.push_back(std::move(rootObject));
    return json{{"objects", objects}}.dump(1) + "\n";
}

} // namespace cargen
