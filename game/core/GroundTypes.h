#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The kind of ground at a terrain sample: the values of a ".ground" surface
// map, for texturing and surface lookups.
enum class GroundType : uint8_t { Grass = 0, DirtRoad = 1, Mud = 2, Snow = 3, Rock = 4, Sand = 5 };

constexpr int GroundTypeCount = 6;

struct GroundTypes {
    // "Grass", "DirtRoad", "Mud", "Snow", "Rock", "Sand"; "" for another value.
    // Inline: the world generator uses it without linking the game.
    static constexpr std::string_view Name(GroundType type) {
        switch (type) {
        case GroundType::Grass: return "Grass";
        case GroundType::DirtRoad: return "DirtRoad";
        case GroundType::Mud: return "Mud";
        case GroundType::Snow: return "Snow";
        case GroundType::Rock: return "Rock";
        case GroundType::Sand: return "Sand";
        }
        return "";
    }
    // How the terrain draws each type (the engine's TerrainSurfaces): grass,
    // soil, rock and snow layers, mud darker soil than a road, sand lighter.
    static void RegisterTerrainSurfaces();
};

} // namespace game
