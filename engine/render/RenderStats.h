#pragma once

#include <cstddef>

namespace engine {

// Counts of the last rendered frame.
struct RenderStats {
    int cameras = 0;
    // Renderers looked at, summed over cameras.
    int renderersConsidered = 0;
    // Draw items that passed culling, summed over cameras.
    int itemsDrawn = 0;
    size_t trianglesDrawn = 0;
    // Everything the backend issued, the 2D layers' draws included.
    int drawCalls = 0;
    // The 2D layers' share of drawCalls (the UI).
    int drawCalls2D = 0;
    // The sun's shadow maps' share of drawCalls.
    int shadowDrawCalls = 0;
};

} // namespace engine
