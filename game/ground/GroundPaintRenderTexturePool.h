#pragma once

#include "engine/render/GroundMap.h"

#include <memory>
#include <vector>

namespace game {

struct GroundPaintPoolConfig;

// The ground maps of the world: the render textures the pool configuration
// names (single-channel, square, one size), free or lent to a surface.
class GroundPaintRenderTexturePool {
public:
    using MapPtr = std::shared_ptr<engine::GroundMap>;

    // Takes the configuration's maps (loaded by name); warns and stays off
    // without any.
    static void Initialize(const GroundPaintPoolConfig* config);
    // A free map (the last one freed first), or none with a warning.
    static MapPtr Get();
    static void Return(const MapPtr& map);
    static void ClearToWhite(const MapPtr& map);
    // Forgets every map (they are content, kept by the asset store).
    static void Shutdown();

    static int Resolution() { return resolution; }
    static int AvailableCount() { return static_cast<int>(available.size()); }
    static int InUseCount() { return static_cast<int>(inUse.size()); }
    static bool IsInitialized() { return initialized; }
    // Free and lent maps, free first.
    static std::vector<MapPtr> AllMaps();

private:
    static std::vector<MapPtr> available;
    static std::vector<MapPtr> inUse;
    static int resolution;
    static bool initialized;
};

} // namespace game
