#pragma once

#include "tools/worldgen/WorldSettings.h"

#include <string>
#include <vector>

namespace worldgen {

// Where the places of play are: the zones of the world scene (take-order,
// turn-in, region gates, wash, fuel, new car) and the regions of the chunks
// with the level each needs. One table read by the world scene, the orders
// content and the route tools, so their zone ids always agree.
class ZonePlan {
public:
    enum class Kind { TakeOrder, TurnIn, Unlockable, CleanCar, RepairCar, SpawnNewCar };

    struct Zone {
        std::string id;
        Kind kind = Kind::TakeOrder;
        // World XZ; the height comes from the terrain.
        float x = 0.0f;
        float z = 0.0f;
        float radius = 6.0f;
        // Index into Regions(); 0 is the start area, always open.
        int region = 0;
        // What the place is, for people reading the table.
        std::string place;
    };

    struct Region {
        // The id of its gate zone (UnlockableZoneView); empty for region 0.
        std::string zoneId;
        std::string name;
        int requiredLevel = 0;
        // Chunk rows (inclusive) the region covers.
        int firstRow = 0;
        int lastRow = 0;
    };

    static const std::vector<Zone>& Zones();
    // Index = the region number of the map's fog (0 never fogged).
    static const std::vector<Region>& Regions();
    // The region of a chunk.
    static int RegionOfChunk(const WorldSettings& settings, int chunkIndex);
    static const Zone* Find(const std::string& id);
    static const char* KindName(Kind kind);
};

} // namespace worldgen
