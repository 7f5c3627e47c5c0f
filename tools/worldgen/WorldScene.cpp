#include "tools/worldgen/WorldScene.h"

#include "tools/worldgen/JsonNumbers.h"
#include "tools/worldgen/LayoutJson.h"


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

} // namespace

json WorldScene::Build(const WorldLayout& layout) {
    const engine::Vector3 base = layout.startBase.center;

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
                                  {"navigationSplineController", RouteLine}}}}})}};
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
    json canvas = {{"name", "HUD canvas"},
                   {"id", CanvasObject},
                   {"components",
                    json::array({{{"type", "Canvas"},
                                  {"fields",
                                   {{"sortingOrder", 0},
                                    {"scaleMode", 1},
                                    {"referenceResolution", {{"x", 1920}, {"y", 1080}}},
                                    {"matchWidthOrHeight", 0.5}}}}})},
                   {"children", json::array({std::move(dragArea)})}};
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
    return {{"objects",
             json::array({std::move(host), std::move(streamer), std::move(rig), std::move(cabin), std::move(sun),
                          std::move(environment), std::move(cars), std::move(canvas), RouteLineJson(),
                          NavigationGraphJson(layout)})}};
}

} // namespace worldgen
