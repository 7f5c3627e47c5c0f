#pragma once

namespace game {

// Registers the ground paint components and the snow trail's compute program.
class GroundPaintTypes {
public:
    static void Register();
};

} // namespace game
