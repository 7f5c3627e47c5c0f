#pragma once

namespace game {

// Switches of the ground paint code for diagnostics; all on from the start.
// PoolEnabled gates the pool's pass, FadeEnabled its fade tick,
// FoldingEnabled the stamping of surfaces and DrawEnabled the queuing of stamps.
class GroundPaintRuntimeSettings {
public:
    static bool PoolEnabled;
    static bool FoldingEnabled;
    static bool FadeEnabled;
    static bool DrawEnabled;
    static void Reset();
};

} // namespace game
