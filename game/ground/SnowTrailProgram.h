#pragma once

#include "engine/render/ComputeShader.h"

namespace game {

// The compute program of the snow trail ("compute/SnowTrail"): "FillWhite"
// clears the trail image, "CSMain" fills it back up by colorValueToAdd,
// "DrawSpot" presses a round spot of spotSize pixels at (positionX,
// positionY). Each kernel is written for the GPU and for the CPU alike.
class SnowTrailProgram {
public:
    static constexpr const char* Name = "compute/SnowTrail";
    static engine::ComputeProgram Make();
    static void Register();
};

} // namespace game
