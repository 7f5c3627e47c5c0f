#pragma once

#include "tools/worldgen/WorldLayout.h"

#include <nlohmann/json.hpp>

namespace worldgen {

// The "GameWorld" scene: the controller host, the streamer with every
// chunk's scene names and centre, the follow camera over the start base
// (with the ears and the quality-dependent ambient effect), and the sun.
class WorldScene {
public:
    static constexpr const char* Name = "GameWorld";
    static nlohmann::ordered_json Build(const WorldLayout& layout);

    // Where the camera looks at the start base from, relative to its centre.
    static constexpr float CameraHeight = 30.0f;
    static constexpr float CameraBack = 40.0f;
};

} // namespace worldgen
