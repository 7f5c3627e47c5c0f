#pragma once

#include "engine/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace worldgen {

// Lengths in the generated JSON files, to the centimetre: short, stable text.
inline double Metres(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

// Angles in the generated JSON files, in degrees to a tenth.
inline double Degrees(float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; }

// A point or size as the scene files write it: {"x", "y", "z"} in metres.
inline nlohmann::ordered_json Xyz(engine::Vector3 v) {
    return {{"x", Metres(v.x)}, {"y", Metres(v.y)}, {"z", Metres(v.z)}};
}

} // namespace worldgen
