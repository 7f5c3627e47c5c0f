/*
 * Tells the engine's terrain how to draw each ground type, by storing layer weights and a
 * brightness under the type's number.
 */
#include "game/core/GroundTypes.h"

#include "engine/render/TerrainSurfaces.h"

namespace game {

void GroundTypes::RegisterTerrainSurfaces() {
    using engine::Color;
    // Passes two values and leaves the third at its default; Mud needs that third value, so it
    // calls Set directly. The weight channels do not follow the enum order: Rock (4) uses the
    // third, Snow (3) the fourth.
    auto set = [](GroundType type, Color weights, float brightness) {
        engine::TerrainSurfaces::Set(static_cast<uint8_t>(type), {weights, brightness});
    };
    set(GroundType::Grass, Color(1, 0, 0, 0), 1.0f);
    set(GroundType::DirtRoad, Color(0, 1, 0, 0), 1.0f);
    // Mud: the track layer turned wholly into the wet one.
    engine::TerrainSurfaces::Set(static_cast<uint8_t>(GroundType::Mud), {Color(0, 1, 0, 0), 1.0f, 1.0f});
    set(GroundType::Sand, Color(0, 1, 0, 0), 1.45f);
    set(GroundType::Rock, Color(0, 0, 1, 0), 1.0f);
    set(GroundType::Snow, Color(0, 0, 0, 1), 1.0f);
}

} // namespace game
