#pragma once

#include "tools/worldgen/WorldGenerator.h"

#include "engine/render/RgbaImage.h"

#include <string>
#include <vector>

namespace mapgen {

// The world map's picture, painted from the generated terrain: relief
// shading and contour lines, ground types, water with its shore, forest
// canopy, farm fields, the tracks, the base and the villages' buildings.
// +X to the right, +Z up; pixelsPerMetre pixels for every metre of the world.
engine::RgbaImage PaintWorldMap(const worldgen::GeneratedWorld& world, float pixelsPerMetre);

// One sprite of a sheet: name and rectangle (pixels from the bottom left),
// the nine-slice border when it has one.
struct SheetSprite {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int border = 0;
};

std::string SpriteSheetJson(const std::string& texture, const std::vector<SheetSprite>& sprites);

// The map's own sprites: a fog cloud and a level plate per region band, the
// outline frame, and the icons (take-order, fuel, wash, car, cargo, flag, the
// player's arrow, the pin undercoat, the reveal arrow, the close button).
struct MapAtlas {
    engine::RgbaImage image;
    std::vector<SheetSprite> sprites;
};
MapAtlas PaintMapAtlas(const worldgen::WorldSettings& settings);

} // namespace mapgen
