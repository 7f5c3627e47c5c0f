#pragma once

namespace game {

// The object layers the game's world uses (the engine numbers 0..31 and names
// only Default). Terrain is on Ground, trees and rocks a winch can anchor to
// on Anchor, deformable mud and snow on Mud, open water on Water.
struct GameLayers {
    static constexpr int Default = 0;
    static constexpr int Water = 4;
    static constexpr int Ground = 8;
    static constexpr int Anchor = 9;
    static constexpr int Mud = 10;

    // Gives the engine's layer table the names above: "Water", "Ground",
    // "Anchor", "Mud".
    static void NameLayers();
};

} // namespace game
