#pragma once

#include <string_view>

namespace engine {

// The physics layers the game's world uses (GameObject layers 0..31; the
// others are free). Terrain is on Ground, trees and rocks a winch can anchor
// to on Anchor, deformable mud and snow on Mud, open water on Water.
struct LayerNames {
    static constexpr int Default = 0;
    static constexpr int Water = 4;
    static constexpr int Ground = 8;
    static constexpr int Anchor = 9;
    static constexpr int Mud = 10;

    // "Default", "Water", "Ground", "Anchor", "Mud"; -1 for any other name.
    static int NameToLayer(std::string_view name);
    // The name of a layer above, or "" for an unnamed one.
    static std::string_view LayerToName(int layer);
};

} // namespace engine
