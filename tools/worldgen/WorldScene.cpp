#include "tools/worldgen/WorldScene.h"

#include "tools/worldgen/HudScene.h"
#include "tools/worldgen/JsonNumbers.h"
#include "tools/worldgen/LayoutJson.h"
#include "tools/worldgen/PropMeshes.h"
#include "tools/worldgen/ZonePlan.h"
#include "game/core/GameLayers.h"

#include <map>

namespace worldgen {

using json = nlohmann::ordered_json;

namespace {

// Ids are fixed: the host refers to the others by them.
enum Id {
    HostObject = 1, Host,
    StreamerObject, Streamer,
    CameraObject, CameraComponent, View, Listener,
    EffectObject, Effect, EffectRenderer,
    SunObject, Sun,
    CarsObject, Cars, SpawnPointObject,
    RigObject, Rig, YawObject, Rotation, PivotObject, OffsetObject, Offset, Collision,
    CabinObject, CabinCamera, CabinView,
    CanvasObject, DragAreaObject,
    EnvironmentObject, Environment,
    RouteLineObject, RouteLine, RouteLineRenderer, NavigationGraphObject,
    PlayerObject, PlayerMover, PlayerWalker, PlayerDrone, PlayerComponent, PlayerTag, PlayerCameraRoot, PlayerCameraObject,
    PlayerCamera, PlayerHoldPoint,
    FirstFreeId,
    // The zones and gates take the ids from here on.
    ZonesFirstId = 1000,
    HudFirstId = 10000,
};

// The navigation graph's node objects and components: NodeIds + 2 i and NodeIds + 2 i + 1.
constexpr int NodeIds = 50000;

// The route line to the current destination: hidden until an order is active.
json RouteLineJson() {
    return {{"name", "Route line"},
            {"id", RouteLineObject},
            {"components",
             json::array({{{"type", "LineRenderer"},
                           {"id", RouteLineRenderer},
                           {"enabled", false},
                           {"fields", {{"materials", json::array({"materials/RouteLine"})}, {"alignment", 1}}}},
                          {{"type", "NavigationSplineController"},
                           {"id", RouteLine},
                           {"fields",
                            {{"lineRenderer", RouteLineRenderer},
                             {"routePointCache", "navigation/RoutePointCache"}}}}})}};
}

// The waypoints along the tracks, from which the route cache is baked.
json NavigationGraphJson(const WorldLayout& layout) {
    json nodes = json::array();
    for (size_t i = 0; i < layout.navigationNodes.size(); ++i) {
        const NavigationNode& node = layout.navigationNodes[i];
        const int id = NodeIds + 2 * static_cast<int>(i);
        json neighbors = json::array();
        for (int n : node.neighbors) neighbors.push_back(NodeIds + 2 * n + 1);
        nodes.push_back({{"name", "Node_" + std::to_string(i)},
                         {"id", id},
                         {"position", Xyz(node.position)},
                         {"components",
                          json::array({{{"type", "NavigationPointMapNode"},
                                        {"id", id + 1},
                                        {"fields", {{"nodeId", static_cast<int>(i)}, {"neighbors", std::move(neighbors)}}}}})}});
    }
    return {{"name", "Navigation graph"}, {"id", NavigationGraphObject}, {"children", std::move(nodes)}};
}

// The zones of ZonePlan under one "Zones" root: each zone's component with
// its id and radius, the take-order zones with a spawn point beside them,
// the region gates with the zones of their region and a barrier across the
// track that goes when the region opens.
json BuildZones(const WorldLayout& layout) {
    int next = ZonesFirstId;
    std::map<std::string, int> componentIds;
    for (const PlacedZone& z : layout.zones) componentIds[z.id] = (next += 4);
    std::map<int, std::string> gates;
    for (const PlacedZone& z : layout.zones)
        if (z.kind == "UnlockableZoneView") gates[z.region] = z.id;
    next += 8;
    const int zonesRoot = ++next;
    json children = json::array();
    json barriers = json::array();
    for (const PlacedZone& z : layout.zones) {
        const int component = componentIds[z.id];
        json fields = {{"ZoneId", z.id}, {"zoneRadius", Metres(z.radius)}};
        json grandChildren = json::array();
        const int region = z.region;
        const ZonePlan::Region& plan = ZonePlan::Regions()[static_cast<size_t>(region)];
        if (z.kind == "TakeOrderZoneView") {
            // A car to tow is set down beside the zone, clear of the car taking
            // the order, facing south as the world opens, so a car backs up to
            // its tow eye and leads it out.
            const int point = ++next;
            grandChildren.push_back({{"name", "ObjectiveSpawnPoint"},
                                     {"id", point},
                                     {"position", Xyz({8.0f, 0.0f, 0.0f})},
                                     {"euler", Xyz({0.0f, 180.0f, 0.0f})}});
            fields["ObjectiveSpawnPointIds"] = json::array({point});
            fields["RequiredLevel"] = plan.requiredLevel;
        } else if (z.kind == "TurnInOrderZoneView") {
            fields["RequiredLevel"] = plan.requiredLevel;
        } else if (z.kind == "UnlockableZoneView") {
            json take = json::array(), turnIn = json::array();
            for (const PlacedZone& other : layout.zones) {
                if (other.region != region) continue;
                if (other.kind == "TakeOrderZoneView") take.push_back(componentIds[other.id]);
                if (other.kind == "TurnInOrderZoneView") turnIn.push_back(componentIds[other.id]);
            }
            const int barrier = ++next;
            const PropModel* model = PropMeshes::Find("Barrier");
            barriers.push_back(
                {{"name", "Barrier_" + z.id},
                 {"id", barrier},
                 {"position", Xyz(z.position)},
                 {"components",
                  json::array({{{"type", "BoxCollider"},
                                {"id", ++next},
                                {"fields", {{"center", Xyz({0.0f, 0.6f, 0.0f})}, {"size", Xyz({8.8f, 1.2f, 0.4f})}}}}})},
                 {"children",
                  json::array({{{"name", "Mesh"},
                                {"id", ++next},
                                {"components",
                                 json::array({{{"type", "MeshFilter"},
                                               {"id", ++next},
                                               {"fields", {{"mesh", PropMeshes::MeshName("Barrier", 0)}}}},
                                              {{"type", "MeshRenderer"},
                                               {"id", ++next},
                                               {"fields", {{"materials", model->materials}}}}})}}})}});
            fields["region"] = region;
            fields["IsUnlocked"] = false;
            fields["UnlockableObjects"] = json::array({barrier});
            fields["TakeOrderZones"] = take;
            fields["TurnInOrderZones"] = turnIn;
            fields["RequiredLevel"] = plan.requiredLevel;
        } else if (z.kind == "CleanCarZoneView" || z.kind == "RepairCarZoneView") {
            if (auto gate = gates.find(region); gate != gates.end()) fields["ParentUnlockableZone"] = componentIds[gate->second];
        }
        json zone = {{"name", z.id},
                     {"id", component - 1},
                     {"position", Xyz(z.position)},
                     {"components", json::array({{{"type", z.kind}, {"id", component}, {"fields", std::move(fields)}}})}};
        if (!grandChildren.empty()) zone["children"] = std::move(grandChildren);
        children.push_back(std::move(zone));
    }
    json zones = {{"name", "Zones"}, {"id", zonesRoot}, {"children", std::move(children)}};
    json out = json::array({std::move(zones)});
    for (auto& b : barriers) out.push_back(std::move(b));
    return out;
}

// The player's figure drawn on its own layer, which the player's own camera
// does not draw (the eyes sit inside the head).
constexpr int PlayerBodyLayer = 3;

// One box or sphere of the figure: mesh, scale and colour.
json FigurePart(int& next, const std::string& name, const char* mesh, engine::Vector3 position, engine::Vector3 scale,
                const char* material) {
    return {{"name", name},
            {"id", next++},
            {"layer", PlayerBodyLayer},
            {"position", Xyz(position)},
            {"scale", Xyz(scale)},
            {"components",
             json::array({{{"type", "MeshFilter"}, {"id", next++}, {"fields", {{"mesh", mesh}}}},
                          {{"type", "MeshRenderer"}, {"id", next++}, {"fields", {{"materials", json::array({material})}}}}})}};
}

// The person on foot: the root at the middle of a 1.8 m capsule; hidden by
// its controller as the world starts, shown beside the car when the player gets out.
json Player() {
    int next = FirstFreeId;
    const char* box = "primitives/Box";
    const char* sphere = "primitives/Sphere";
    json figure = json::array();
    for (float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? "Left" : "Right";
        figure.push_back(FigurePart(next, s + "Leg", box, {side * 0.1f, -0.46f, 0}, {0.16f, 0.8f, 0.18f}, "materials/PlayerTrousers"));
        figure.push_back(FigurePart(next, s + "Boot", box, {side * 0.1f, -0.84f, 0.04f}, {0.18f, 0.12f, 0.28f}, "materials/PlayerBoots"));
        figure.push_back(FigurePart(next, s + "Arm", box, {side * 0.29f, 0.25f, 0}, {0.12f, 0.58f, 0.14f}, "materials/PlayerJacket"));
        figure.push_back(FigurePart(next, s + "Hand", sphere, {side * 0.29f, -0.08f, 0}, {0.11f, 0.11f, 0.11f}, "materials/PlayerSkin"));
    }
    figure.push_back(FigurePart(next, "Torso", box, {0, 0.26f, 0}, {0.44f, 0.64f, 0.26f}, "materials/PlayerJacket"));
    figure.push_back(FigurePart(next, "Neck", box, {0, 0.61f, 0}, {0.1f, 0.08f, 0.1f}, "materials/PlayerSkin"));
    figure.push_back(FigurePart(next, "Head", sphere, {0, 0.74f, 0}, {0.23f, 0.26f, 0.23f}, "materials/PlayerSkin"));
    figure.push_back(FigurePart(next, "Cap", sphere, {0, 0.81f, -0.01f}, {0.25f, 0.14f, 0.25f}, "materials/PlayerJacket"));
    figure.push_back(FigurePart(next, "Visor", box, {0, 0.8f, 0.13f}, {0.2f, 0.02f, 0.1f}, "materials/PlayerJacket"));
    json body = {{"name", "Figure"}, {"id", next++}, {"layer", PlayerBodyLayer}, {"children", std::move(figure)}};

    // What the player holds sits low and to the right in front of the eyes.
    json holdPoint = {{"name", "HoldPoint"}, {"id", PlayerHoldPoint}, {"position", Xyz({0.25f, -0.3f, 0.75f})}};
    json camera = {{"name", "Player camera"},
                   {"id", PlayerCameraObject},
                   {"components",
                    json::array({{{"type", "Camera"},
                                  {"id", PlayerCamera},
                                  {"fields",
                                   {{"fieldOfView", 40.0}, {"nearClipPlane", 0.05}, {"farClipPlane", 220.0}, {"clearFlags", 3},
                                    {"depth", 1.0}, {"postProcessing", true},
                                    {"cullingMask", 0xFFFFFFFFu & ~(1u << PlayerBodyLayer)}}}}})},
                   {"children", json::array({std::move(holdPoint)})}};
    json cameraRoot = {{"name", "CameraRoot"},
                       {"id", PlayerCameraRoot},
                       {"position", Xyz({0, 0.7f, 0})},
                       {"children", json::array({std::move(camera)})}};
    // It walks on the ground, the trees and rocks, the mud and whatever stands about.
    const uint32_t walkLayers = (1u << game::GameLayers::Default) | (1u << game::GameLayers::Ground) |
                                (1u << game::GameLayers::Anchor) | (1u << game::GameLayers::Mud);
    return {{"name", "Player"},
            {"id", PlayerObject},
            {"components",
             json::array({{{"type", "CharacterController"},
                           {"id", PlayerMover},
                           {"fields",
                            {{"radius", 0.3}, {"height", 1.8}, {"center", Xyz({})}, {"slopeLimit", 50.0}, {"stepOffset", 0.35},
                             {"skinWidth", 0.02}, {"collisionMask", walkLayers}}}},
                          {{"type", "FPSMover"}, {"id", PlayerWalker}, {"fields", {{"characterController", PlayerMover}, {"rotationTarget", PlayerCameraRoot}}}},
                          {{"type", "DroneMover"}, {"id", PlayerDrone}, {"fields", {{"rotationTarget", PlayerCameraRoot}}}},
                          {{"type", "PlayerController"},
                           {"id", PlayerComponent},
                           {"fields",
                            {{"fpsMover", PlayerWalker}, {"droneMover", PlayerDrone}, {"cam", PlayerCamera},
                             {"cameraRoot", PlayerCameraRoot}, {"holdPoint", PlayerHoldPoint}}}},
                          {{"type", "TagPlayer"}, {"id", PlayerTag}}})},
            {"children", json::array({std::move(body), std::move(cameraRoot)})}};
}

} // namespace

json WorldScene::Build(const WorldLayout& layout) {
    const engine::Vector3 base = layout.startBase.center;
    // The HUD's objects take ids from here up, clear of the fixed ones.
    HudScene::Ids hud;
    json hudObjects = HudScene::Build(HudFirstId, DragAreaObject, hud);

    json host = {{"name", "GameManager"},
                 {"id", HostObject},
                 {"components",
                  json::array({{{"type", "GameManager"},
                                {"id", Host},
                                {"fields",
                                 {{"frostkarrCameraView", View},
                                  {"firstPersonCameraView", CabinView},
                                  {"chunkStreamingSystem", Streamer},
                                  {"mainLight", Sun},
                                  {"graphicsQualityParticleSystem", Effect},
                                  {"carSpawner", Cars},
                                  {"navigationSplineController", RouteLine},
                                  {"ordersConfig", "config/OrdersConfig"},

                                  {"dashboardUIComponents", hud.dashboard},
                                  {"fpsModeUIComponents", hud.fpsMode},
                                  {"takeOrderPanelUIComponents", hud.takeOrderPanel}}}}})}};
    json streamer = {{"name", "ChunkStreamingSystem"},
                     {"id", StreamerObject},
                     {"components",
                      json::array({{{"type", "ChunkStreamingSystem"}, {"id", Streamer}, {"fields", LayoutJson::StreamerLists(layout, Xyz)}}})}};
    // Dust and pollen drifting in the sunlit air around the camera: small
    // pale specks that rise slowly, fade in and out, and fade away right in
    // front of the lens; the host parents it to whichever camera is current.
    json effect = {{"name", "Ambient particles"},
                   {"id", EffectObject},
                   {"components",
                    json::array({{{"type", "ParticleSystem"},
                                  {"id", Effect},
                                  {"fields",
                                   {{"main", {{"startLifetime", 7.0}, {"startSpeed", 0.35}, {"startSize", 0.035},
                                              {"startColor", {{"r", 1.0}, {"g", 0.96}, {"b", 0.86}, {"a", 0.55}}},
                                              {"gravityModifier", -0.004},
                                              {"maxParticles", 300}, {"simulationSpace", 1}}},
                                    {"emission", {{"rateOverTime", 36.0}}},
                                    {"shape", {{"angle", 85.0}, {"radius", 9.0}}}}}},
                                 {{"type", "ParticleSystemRenderer"},
                                  {"id", EffectRenderer},
                                  {"fields", {{"materials", json::array({"materials/Particle"})}}}}})}};
    // The follow camera's rig, a chain of objects: root (follows the car),
    // yaw, pitch pivot, offset (side, height, back distance), camera. Until
    // a car takes it over it rests over the start base, looking down on it
    // from high above, where the start-up flight begins.
    json camera = {{"name", "Follow camera"},
                   {"id", CameraObject},
                   {"tag", "MainCamera"},
                   {"components",
                    // The sky behind the world, the finishing passes over it; nothing
                    // is drawn past the haze's end.
                    json::array({{{"type", "Camera"},
                                  {"id", CameraComponent},
                                  {"fields", {{"farClipPlane", 220.0}, {"clearFlags", 3}, {"postProcessing", true}}}},
                                 {{"type", "ThirdPersonCameraCollision"}, {"id", Collision}, {"fields", {{"pivot", PivotObject}}}},
                                 {{"type", "AudioListener"}, {"id", Listener}}})},
                   {"children", json::array({std::move(effect)})}};
    json offset = {{"name", "Offset"},
                   {"id", OffsetObject},
                   {"position", {{"x", 0}, {"y", RestHeight}, {"z", -RestDistance}}},
                   {"components", json::array({{{"type", "FrostkarrCameraOffset"}, {"id", Offset}}})},
                   {"children", json::array({std::move(camera)})}};
    json pivot = {{"name", "Pivot"},
                  {"id", PivotObject},
                  {"euler", {{"x", RestPitch}, {"y", 0}, {"z", 0}}},
                  {"children", json::array({std::move(offset)})}};
    json yaw = {{"name", "Yaw"},
                {"id", YawObject},
                {"components",
                 json::array({{{"type", "FrostkarrCameraRotation"}, {"id", Rotation}, {"fields", {{"pivot", PivotObject}}}}})},
                {"children", json::array({std::move(pivot)})}};
    json rig = {{"name", "Follow camera rig"},
                {"id", RigObject},
                {"position", Xyz(base)},
                {"components",
                 json::array({{{"type", "ThirdPersonCameraRig"}, {"id", Rig}},
                              {{"type", "FrostkarrCameraView"},
                               {"id", View},
                               {"fields",
                                {{"cam_rig", Rig}, {"cam_rotation", Rotation}, {"camOffsets", Offset}, {"camera", CameraComponent}}}}})},
                {"children", json::array({std::move(yaw)})}};
    // The in-cabin view: off until the player switches to it; the current car gives it its seat point.
    json cabin = {{"name", "First person camera"},
                  {"id", CabinObject},
                  {"active", false},
                  {"components",
                   json::array({{{"type", "Camera"},
                                 {"id", CabinCamera},
                                 {"fields",
                                  {{"nearClipPlane", 0.05}, {"farClipPlane", 220.0}, {"clearFlags", 3}, {"postProcessing", true}}}},
                                {{"type", "FirstPersonCameraView"}, {"id", CabinView}, {"fields", {{"camera", CabinCamera}}}}})}};
    // A plain screen-space canvas under everything else, for the camera's drag area
    // (drag to look, tap the world); the HUD's controls go above it.
    json dragArea = {{"name", "Camera drag area"},
                     {"id", DragAreaObject},
                     {"components",
                      json::array({{{"type", "RectTransform"},
                                    {"fields", {{"anchorMin", {{"x", 0}, {"y", 0}}}, {"anchorMax", {{"x", 1}, {"y", 1}}}}}},
                                   {{"type", "Image"}, {"fields", {{"color", {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 0}}}}}},
                                   {{"type", "MobileUIDrag"}}})}};
    json canvas = HudScene::Canvas(CanvasObject, json::array({std::move(dragArea)}));
    for (json& object : hudObjects) canvas["children"].push_back(std::move(object));
    json sun = {{"name", "Directional Light"},
                {"id", SunObject},
                // A warm afternoon sun, low enough for long shadows.
                {"euler", {{"x", 40}, {"y", -30}, {"z", 0}}},
                {"components",
                 json::array({{{"type", "Light"},
                               {"id", Sun},
                               {"fields", {{"color", {{"r", 1.0}, {"g", 0.95}, {"b", 0.86}, {"a", 1.0}}}, {"intensity", 1.1}}}}})}};
    // Soft daylight and a haze that swallows the ground before the loaded
    // chunks end; its colour is the sky's at the horizon.
    json environment = {{"name", "Environment"},
                        {"id", EnvironmentObject},
                        {"components",
                         json::array({{{"type", "RenderSettings"},
                                       {"id", Environment},
                                       {"fields",
                                        {{"ambientLight", {{"r", 0.46}, {"g", 0.5}, {"b", 0.56}, {"a", 1.0}}},
                                         {"fog", true},
                                         {"fogMode", 0},
                                         {"fogColor", {{"r", 0.72}, {"g", 0.79}, {"b", 0.86}, {"a", 1.0}}},
                                         {"fogStartDistance", 20.0},
                                         {"fogEndDistance", 200.0},
                                         {"skyColor", {{"r", 0.27}, {"g", 0.47}, {"b", 0.8}, {"a", 1.0}}}}}}})}};
    // The player's car comes to the middle pad of the start base, facing the gate.
    const CarPad pad = layout.startBase.carPads.empty()
                           ? CarPad{base, 180.0f, {5.0f, 9.0f}}
                           : layout.startBase.carPads[layout.startBase.carPads.size() / 2];
    json spawnPoint = {{"name", "PlayerSpawnPoint"},
                       {"id", SpawnPointObject},
                       {"position", Xyz(pad.position + engine::Vector3(0.0f, SpawnLift, 0.0f))},
                       {"euler", {{"x", 0}, {"y", pad.yaw}, {"z", 0}}}};
    json cars = {{"name", "CarSpawner"},
                 {"id", CarsObject},
                 {"components", json::array({{{"type", "CarSpawner"}, {"id", Cars}, {"fields", {{"playerSpawnPoint", SpawnPointObject}}}}})},
                 {"children", json::array({std::move(spawnPoint)})}};
    json objects = json::array({std::move(host), std::move(streamer), std::move(rig), std::move(cabin), std::move(sun),
                                std::move(environment), std::move(cars), std::move(canvas), RouteLineJson(),
                                NavigationGraphJson(layout)});
    for (auto& zone : BuildZones(layout)) objects.push_back(std::move(zone));
    objects.push_back(Player());
    return {{"objects", std::move(objects)}};
}

} // namespace worldgen
