#pragma once

// The menu's sprite atlas: where each sprite sits in the texture the texture
// generator paints ("menu_atlas") and the sheet the menu generator writes
// ("ui/menu.json"), so both read one layout.
namespace tools::menuatlas {

constexpr int Size = 1024;

struct Cell {
    const char* name;
    // Texture pixels from the bottom left.
    int x, y, width, height;
    // Pixels kept unstretched when sliced (left, bottom, right, top); 0 for none.
    int border;
};

inline constexpr Cell Cells[] = {
    {"panel", 0, 0, 128, 128, 40},
    {"button", 128, 0, 128, 128, 44},
    {"circle", 256, 0, 128, 128, 0},
    {"ring", 384, 0, 128, 128, 0},
    {"glow", 512, 0, 128, 128, 0},
    {"shadow", 640, 0, 128, 128, 56},
    {"bar", 768, 0, 128, 32, 15},
    {"fade_right", 896, 0, 128, 128, 0},
    {"icon_left", 0, 128, 128, 128, 0},
    {"icon_right", 128, 128, 128, 128, 0},
    {"icon_back", 256, 128, 128, 128, 0},
    {"icon_lock", 384, 128, 128, 128, 0},
    {"icon_play", 512, 128, 128, 128, 0},
    {"icon_video", 640, 128, 128, 128, 0},
    {"icon_exit", 768, 128, 128, 128, 0},
    {"icon_channel", 896, 128, 128, 128, 0},
    {"type_offroad", 0, 256, 128, 128, 0},
    {"type_truck", 128, 256, 128, 128, 0},
    {"type_tractor", 256, 256, 128, 128, 0},
    {"type_machinery", 384, 256, 128, 128, 0},
    {"icon_paint", 512, 256, 128, 128, 0},
    {"icon_info", 640, 256, 128, 128, 0},
    {"icon_wrench", 768, 256, 128, 128, 0},
    {"icon_reset", 896, 256, 128, 128, 0},
    {"icon_star", 0, 384, 128, 128, 0},
    {"icon_garage", 128, 384, 128, 128, 0},
    {"icon_gear", 256, 384, 128, 128, 0},
    {"icon_globe", 384, 384, 128, 128, 0},
    {"icon_sound", 512, 384, 128, 128, 0},
    {"icon_music", 640, 384, 128, 128, 0},
    {"icon_vibration", 768, 384, 128, 128, 0},
    {"icon_close", 896, 384, 128, 128, 0},
    {"picker_hs", 0, 512, 256, 256, 0},
    {"picker_hv", 256, 512, 256, 256, 0},
    {"picker_handle", 512, 512, 64, 64, 0},
};

} // namespace tools::menuatlas
