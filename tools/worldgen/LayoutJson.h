#pragma once

#include "tools/worldgen/WorldLayout.h"

#include <nlohmann/json.hpp>

#include <string>

namespace worldgen {

// The world layout as "world/layout.json": the grid, the streamer's lists,
// the start base and, per chunk, its files, scenes and placed things.
// Lengths are metres (to the centimetre), angles degrees, rotations Euler (x, y, z).
class LayoutJson {
public:
    static nlohmann::ordered_json ToJson(const WorldLayout& layout);
    // Indented down to the records of one placed thing, which stay on one line each.
    static std::string Dump(const nlohmann::ordered_json& json);
};

} // namespace worldgen
