#pragma once

#include "tools/worldgen/WorldLayout.h"

#include <nlohmann/json.hpp>

namespace worldgen {

// Things the player can pick up, carry and throw (crates, cans, logs), set
// down at the edge of the start base; they go into the start chunk's
// environment scene, so they come in with its ground.
class PickableProps {
public:
    // Root objects with ids from firstId up.
    static nlohmann::ordered_json Objects(const WorldLayout& layout, int firstId);
};

} // namespace worldgen
