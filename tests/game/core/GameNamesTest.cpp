/*
 * Runs the game's two registration calls and reads the results back through the engine's own
 * lookups, so a layer constant or ground type that drifts from its registered entry shows up here.
 * Each registration has to come before the lookups that depend on it.
 */
#include "engine/physics/LayerNames.h"
#include "engine/render/TerrainSurfaces.h"
#include "game/core/GameLayers.h"
#include "game/core/GroundTypes.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace game;

// The game's own names reach the engine's neutral tables.
TEST(GameNames, LayersAndGroundSurfacesAreTheGames) {
    GameLayers::NameLayers();
    EXPECT_EQ(engine::LayerNames::NameToLayer("Water"), GameLayers::Water);
    EXPECT_EQ(engine::LayerNames::NameToLayer("Ground"), GameLayers::Ground);
    EXPECT_EQ(engine::LayerNames::NameToLayer("Anchor"), GameLayers::Anchor);
    EXPECT_EQ(engine::LayerNames::NameToLayer("Mud"), GameLayers::Mud);

    GroundTypes::RegisterTerrainSurfaces();
    auto surface = [](GroundType t) { return engine::TerrainSurfaces::Get(static_cast<uint8_t>(t)); };
    EXPECT_EQ(surface(GroundType::Grass).weights, engine::Color(1, 0, 0, 0));
    EXPECT_EQ(surface(GroundType::Rock).weights, engine::Color(0, 0, 1, 0));
    EXPECT_EQ(surface(GroundType::Snow).weights, engine::Color(0, 0, 0, 1));
    // Mud is the road's layer turned wet, sand is lighter soil.
    EXPECT_EQ(surface(GroundType::Mud).wet, 1.0f);
    EXPECT_EQ(surface(GroundType::DirtRoad).wet, 0.0f);
    EXPECT_GT(surface(GroundType::Sand).brightness, surface(GroundType::DirtRoad).brightness);
    EXPECT_EQ(GroundTypes::Name(GroundType::DirtRoad), "DirtRoad");
    // The count cast to the enum serves as a value that names no ground type; the lookup must
    // answer it with an empty string.
    EXPECT_EQ(GroundTypes::Name(static_cast<GroundType>(GroundTypeCount)), "");
}
