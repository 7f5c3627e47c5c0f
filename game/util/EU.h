/*
 * Holds compile-time values for tinting and laying out interface elements, with no functions and
 * no state that changes. The members are static constexpr, hence implicitly inline, so including
 * the header from several sources needs no separate definition. The colours share one alpha
 * constant, while each size is a number of its own, so changing one size moves no other.
 */
#pragma once

#include "engine/math/Color.h"

#include <cstdint>

namespace game {

// Interface constants: named colours (all at alpha ColorAlpha), button sizes,
// font sizes and spacings.
class EU {
public:
    // Must stay above the colours, because their initialisers read it while the class is still
    // being parsed. A change here alters every colour below at once; at 0.85 even White and Black
    // let 15 percent of the background through under ordinary alpha blending.
    static constexpr float ColorAlpha = 0.85f;

    static constexpr engine::Color White{1.0f, 1.0f, 1.0f, ColorAlpha};
    static constexpr engine::Color Black{0.0f, 0.0f, 0.0f, ColorAlpha};
    static constexpr engine::Color Red{1.0f, 0.0f, 0.0f, ColorAlpha};
    // Channels run from 0 to 1, so byte values are divided by 255: 240 becomes about 0.941 and 128
    // about 0.502. The f suffixes matter, since 240 / 255 in integers would give 0.
    static constexpr engine::Color LightCoral{240.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color Crimson{220.0f / 255.0f, 20.0f / 255.0f, 60.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color FireBrick{178.0f / 255.0f, 34.0f / 255.0f, 34.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color Pink{1.0f, 192.0f / 255.0f, 203.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color HotPink{1.0f, 105.0f / 255.0f, 180.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color DeepPink{1.0f, 20.0f / 255.0f, 147.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color DarkOrange{1.0f, 140.0f / 255.0f, 0.0f, ColorAlpha};
    static constexpr engine::Color Orange{1.0f, 165.0f / 255.0f, 0.0f, ColorAlpha};
    static constexpr engine::Color Gold{1.0f, 215.0f / 255.0f, 0.0f, ColorAlpha};
    static constexpr engine::Color LightYellow{1.0f, 1.0f, 224.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color Moccasin{1.0f, 228.0f / 255.0f, 181.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color PeachPuff{1.0f, 218.0f / 255.0f, 185.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color Lavender{230.0f / 255.0f, 230.0f / 255.0f, 250.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color Plum{221.0f / 255.0f, 160.0f / 255.0f, 221.0f / 255.0f, ColorAlpha};
    // Red and blue are equal at 238 (about 0.933) with green at 130 (about 0.510), which makes it
    // paler than Fuchsia, where green is 0.
    static constexpr engine::Color Violent{238.0f / 255.0f, 130.0f / 255.0f, 238.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color Fuchsia{1.0f, 0.0f, 1.0f, ColorAlpha};
    static constexpr engine::Color MediumOrchid{186.0f / 255.0f, 85.0f / 255.0f, 211.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color MediumPurple{147.0f / 255.0f, 112.0f / 255.0f, 219.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color RebeccaPurple{102.0f / 255.0f, 51.0f / 255.0f, 153.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color Purple{128.0f / 255.0f, 0.0f, 128.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color MediumSlateBlue{123.0f / 255.0f, 104.0f / 255.0f, 238.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color GreenYellow{173.0f / 255.0f, 1.0f, 47.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color Chartreuse{127.0f / 255.0f, 1.0f, 0.0f, ColorAlpha};
    static constexpr engine::Color Lime{0.0f, 1.0f, 0.0f, ColorAlpha};
    // Mirrors Chartreuse: full green in both, with the 127 placed in blue here and in red there.
    static constexpr engine::Color SpringGreen{0.0f, 1.0f, 127.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color ForestGreen{34.0f / 255.0f, 139.0f / 255.0f, 34.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color DarkGreen{0.0f, 100.0f / 255.0f, 0.0f, ColorAlpha};
    static constexpr engine::Color MediumAquamarine{102.0f / 255.0f, 205.0f / 255.0f, 170.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color LightSeaGreen{32.0f / 255.0f, 178.0f / 255.0f, 170.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color DarkCyan{0.0f, 139.0f / 255.0f, 139.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color Aqua{0.0f, 1.0f, 1.0f, ColorAlpha};
    static constexpr engine::Color PaleTurquoise{175.0f / 255.0f, 238.0f / 255.0f, 238.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color Turquoise{64.0f / 255.0f, 224.0f / 255.0f, 208.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color SteelBlue{70.0f / 255.0f, 130.0f / 255.0f, 180.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color DeepSkyBlue{0.0f, 191.0f / 255.0f, 1.0f, ColorAlpha};
    static constexpr engine::Color RoyalBlue{65.0f / 255.0f, 105.0f / 255.0f, 225.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color MediumBlue{0.0f, 0.0f, 205.0f / 255.0f, ColorAlpha};
    static constexpr engine::Color Navy{0.0f, 0.0f, 128.0f / 255.0f, ColorAlpha};

    // Widths grow by 30 from small to large (30, 60, 90, 120), but the last step to XL is 40. They
    // are floats, so halving or scaling them keeps fractions.
    static constexpr float btn_w_small = 30.0f;
    static constexpr float btn_w_middle = 60.0f;
    static constexpr float btn_w_big = 90.0f;
    static constexpr float btn_w_large = 120.0f;
    static constexpr float btn_w_XL = 160.0f;
    // Heights follow their own uneven scale and have no XL entry, so a btn_w_XL button has to take
    // one of these four. Small is 30 in both directions, which gives a square.
    static constexpr float btn_h_small = 30.0f;
    static constexpr float btn_h_middle = 36.0f;
    static constexpr float btn_h_big = 50.0f;
    static constexpr float btn_h_large = 80.0f;

    // Font sizes are whole numbers, so scaling one by a fraction needs a conversion to float
    // first: font_small / 4 is 2, not 2.5.
    static constexpr int32_t font_small = 10;
    static constexpr int32_t font_normal = 12;
    static constexpr int32_t font_big = 16;
    static constexpr int32_t font_large = 20;
    static constexpr int32_t font_huge = 24;

    // Spacings rise in even steps of 10, from 10 to 40.
    static constexpr int32_t space_small = 10;
    static constexpr int32_t space_middle = 20;
    static constexpr int32_t space_big = 30;
    static constexpr int32_t space_large = 40;

    // One number serves as both width and height. These are integers, unlike the btn_ sizes, so
    // square_btn_size_small / 4 gives 7 where btn_w_small / 4 gives 7.5.
    static constexpr int32_t square_btn_size_small = 30;
    static constexpr int32_t square_btn_size_mid = 40;
    static constexpr int32_t square_btn_size_big = 50;
    static constexpr int32_t square_btn_size_large = 60;
};

} // namespace game
