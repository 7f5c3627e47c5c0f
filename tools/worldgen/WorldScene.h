#pragma once

#include "tools/worldgen/WorldLayout.h"

#include <nlohmann/json.hpp>

namespace worldgen {

// The "GameWorld" scene: the controller host, the streamer with every
// chunk's scene names and centre, the follow camera's rig over the start
// base (with the ears and the quality-dependent ambient effect), the in-cabin
// view, the sun, the screen canvas of the camera's drag area, the route line
// and the navigation graph along the tracks.
class WorldScene {
public:
    static constexpr const char* Name = "GameWorld";
    static nlohmann::ordered_json Build(const WorldLayout& layout);

    // The rig's pose before a car takes it over: the offset's height and
    // back distance and the pivot's pitch, high above the start base.
    static constexpr float RestHeight = 1.6f;
    static constexpr float RestDistance = 24.0f;
    static constexpr float RestPitch = 45.0f;
    // A car is put down this far above its pad and settles onto its wheels.
    static constexpr float SpawnLift = 0.15f;
};

} // namespace worldgen
