#include "tools/worldgen/WorldScene.h"

#include "tools/worldgen/JsonNumbers.h"
#include "tools/worldgen/LayoutJson.h"

#include <cmath>
#include <numbers>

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
    CarsObject, Cars,
};

} // namespace

json WorldScene::Build(const WorldLayout& layout) {
    const engine::Vector3 base = layout.startBase.center;
    const double pitch = std::atan2(CameraHeight, CameraBack) * 180.0 / std::numbers::pi;

    json host = {{"name", "GameManager"},
                 {"id", HostObject},
                 {"components",
                  json::array({{{"type", "GameManager"},
                                {"id", Host},
                                {"fields",
                                 {{"frostkarrCameraView", View},
                                  {"chunkStreamingSystem", Streamer},
                                  {"mainLight", Sun},
                                  {"graphicsQualityParticleSystem", Effect}}}}})}};
    json streamer = {{"name", "ChunkStreamingSystem"},
                     {"id", StreamerObject},
                     {"components",
                      json::array({{{"type", "ChunkStreamingSystem"}, {"id", Streamer}, {"fields", LayoutJson::StreamerLists(layout, Xyz)}}})}};
    // Drifting specks around the camera; the host parents it to whichever camera is current.
    json effect = {{"name", "Ambient particles"},
                   {"id", EffectObject},
                   {"components",
                    json::array({{{"type", "ParticleSystem"},
                                  {"id", Effect},
                                  {"fields",
                                   {{"main", {{"startLifetime", 6.0}, {"startSpeed", 0.4}, {"startSize", 0.06},
                                              {"maxParticles", 300}, {"simulationSpace", 1}}},
                                    {"emission", {{"rateOverTime", 40.0}}},
                                    {"shape", {{"angle", 80.0}, {"radius", 12.0}}}}}},
                                 {{"type", "ParticleSystemRenderer"},
                                  {"id", EffectRenderer},
                                  {"fields", {{"materials", json::array({"materials/Particle"})}}}}})}};
    json camera = {{"name", "Follow camera"},
                   {"id", CameraObject},
                   {"tag", "MainCamera"},
                   {"position", Xyz(base + engine::Vector3(0.0f, CameraHeight, -CameraBack))},
                   {"euler", {{"x", std::round(pitch * 100.0) / 100.0}, {"y", 0}, {"z", 0}}},
                   {"components",
                    json::array({{{"type", "Camera"}, {"id", CameraComponent}, {"fields", {{"farClipPlane", 800.0}}}},
                                 {{"type", "FrostkarrCameraView"}, {"id", View}, {"fields", {{"camera", CameraComponent}}}},
                                 {{"type", "AudioListener"}, {"id", Listener}}})},
                   {"children", json::array({std::move(effect)})}};
    json sun = {{"name", "Directional Light"},
                {"id", SunObject},
                {"euler", {{"x", 50}, {"y", -30}, {"z", 0}}},
                {"components", json::array({{{"type", "Light"}, {"id", Sun}}})}};
    // No cars are set up yet: this tells the host the (empty) spawn is done.
    json cars = {{"name", "Cars"}, {"id", CarsObject}, {"components", json::array({{{"type", "CarSpawnStandIn"}, {"id", Cars}}})}};
    return {{"objects",
             json::array({std::move(host), std::move(streamer), std::move(camera), std::move(sun), std::move(cars)})}};
}

} // namespace worldgen
