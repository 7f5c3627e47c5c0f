#pragma once

#include "engine/render/RgbaImage.h"

#include <string>
#include <vector>

namespace uigen {

// One sprite of the HUD's atlas: its name and its rectangle in the atlas
// (pixels, from the bottom left), and the nine-slice border when it has one.
struct AtlasSprite {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int border = 0;
};

// The HUD's controls painted into one atlas, so the whole HUD draws in few
// batches: pedals, steering wheel, joystick, gearbox selector, drive and
// differential state icons, engine, rope, camera, map, pause and the rest.
struct HudAtlas {
    engine::RgbaImage image;
    std::vector<AtlasSprite> sprites;
};

HudAtlas PaintHudAtlas();

// The sprite sheet record ("ui/hud.json") for the atlas texture "textures/hud".
std::string SpriteSheetJson(const HudAtlas& atlas);

} // namespace uigen
