#include "tools/worldgen/ZonePlan.h"

namespace worldgen {

using K = ZonePlan::Kind;

const std::vector<ZonePlan::Region>& ZonePlan::Regions() {
    // The world is entered from the base in the north (the last rows) and
    // opens southward, row band by row band, over the river into the hills.
    static const std::vector<Region> regions = {
        {"", "Start", 0, 7, 8},
        {"Region_Valley", "Valley", 2, 5, 6},
        {"Region_River", "River", 4, 3, 4},
        {"Region_Hills", "Hills", 7, 1, 2},
        {"Region_Peaks", "Peaks", 10, 0, 0},
    };
    return regions;
}

const std::vector<ZonePlan::Zone>& ZonePlan::Zones() {
    // Beside the tracks of the world plan. The base's take-order zones answer
    // to the one source key of the base; the turn-in zones named
    // "Delivery_Zone<n>" answer to their destination keys.
    static const std::vector<Zone> zones = {
        // The base (region 0): the car starts at (240, 1340) facing the gate.
        {"Base_Zone1", K::TakeOrder, 240.0f, 1334.0f, 8.0f, 0, "base, in front of the car pads"},
        {"Base_Zone2", K::TakeOrder, 268.0f, 1352.0f, 6.0f, 0, "base, east pads"},
        {"Base_Zone3", K::TakeOrder, 212.0f, 1352.0f, 6.0f, 0, "base, west pads"},
        {"Base_Zone4", K::TakeOrder, 240.0f, 1368.0f, 6.0f, 0, "base, garage front"},
        {"Delivery_Zone1", K::TurnIn, 240.0f, 1298.0f, 7.0f, 0, "base, loading yard outside the gate"},
        {"Fuel_Base", K::RepairCar, 212.0f, 1330.0f, 6.0f, 0, "base fuel station"},
        {"Wash_Base", K::CleanCar, 206.0f, 1372.0f, 6.0f, 0, "base wash bay"},
        {"NewCar_Base", K::SpawnNewCar, 268.0f, 1332.0f, 5.0f, 0, "base, new cars come here"},
        // The farm in the field east of the base.
        {"loc_farm", K::TakeOrder, 470.0f, 1196.0f, 7.0f, 0, "farm yard"},
        {"dz_loc_farm", K::TurnIn, 452.0f, 1170.0f, 7.0f, 0, "farm barn"},
        // The bog west of the base.
        {"Delivery_Zone2", K::TurnIn, 124.0f, 1290.0f, 8.0f, 0, "mud spot at the bog's edge"},
        // The valley (region 1): the village on the west branch, the logging site in the east forest.
        {"Region_Valley", K::Unlockable, 222.0f, 1126.0f, 8.0f, 1, "valley gate on the main road"},
        {"loc_village", K::TakeOrder, 116.0f, 1004.0f, 7.0f, 1, "village square"},
        {"dz_loc_village", K::TurnIn, 92.0f, 962.0f, 7.0f, 1, "village store"},
        {"Fuel_Village", K::RepairCar, 124.0f, 972.0f, 6.0f, 1, "village fuel pump"},
        {"Wash_Village", K::CleanCar, 84.0f, 1010.0f, 6.0f, 1, "village wash"},
        {"loc_sawmill", K::TakeOrder, 540.0f, 862.0f, 7.0f, 1, "logging site office"},
        {"Delivery_Zone3", K::TurnIn, 556.0f, 848.0f, 8.0f, 1, "logging site, sawmill yard"},
        // The river (region 2): the camp beyond the ford.
        {"Region_River", K::Unlockable, 262.0f, 806.0f, 8.0f, 2, "river gate before the ford"},
        {"loc_ford_camp", K::TakeOrder, 270.0f, 660.0f, 7.0f, 2, "camp south of the ford"},
        {"dz_loc_ford_camp", K::TurnIn, 256.0f, 684.0f, 7.0f, 2, "camp store south of the ford"},
        {"Fuel_Ford", K::RepairCar, 282.0f, 640.0f, 6.0f, 2, "camp fuel tank"},
        // The hills (region 3): the mountain edge.
        {"Region_Hills", K::Unlockable, 368.0f, 490.0f, 8.0f, 3, "hills gate on the climb"},
        {"Delivery_Zone4", K::TurnIn, 398.0f, 436.0f, 8.0f, 3, "mountain edge, upper camp"},
        {"loc_mountain_camp", K::TakeOrder, 390.0f, 350.0f, 7.0f, 3, "mountain camp"},
        {"Delivery_Zone5", K::TurnIn, 322.0f, 258.0f, 8.0f, 3, "mountain edge, lookout"},
        {"Wash_Hills", K::CleanCar, 380.0f, 362.0f, 6.0f, 3, "mountain camp wash"},
        // The peaks (region 4): the quarry at the top of the east climb.
        {"Region_Peaks", K::Unlockable, 552.0f, 206.0f, 8.0f, 4, "peaks gate on the east climb"},
        {"loc_quarry", K::TakeOrder, 588.0f, 150.0f, 8.0f, 4, "quarry office"},
        {"dz_loc_quarry", K::TurnIn, 570.0f, 138.0f, 8.0f, 4, "quarry loading bay"},
        {"Fuel_Quarry", K::RepairCar, 604.0f, 140.0f, 6.0f, 4, "quarry fuel tank"},
    };
    return zones;
}

int ZonePlan::RegionOfChunk(const WorldSettings& settings, int chunkIndex) {
    const int row = chunkIndex / settings.chunksPerRow;
    const auto& regions = Regions();
    for (size_t i = 0; i < regions.size(); ++i)
        if (row >= regions[i].firstRow && row <= regions[i].lastRow) return static_cast<int>(i);
    return 0;
}

const ZonePlan::Zone* ZonePlan::Find(const std::string& id) {
    for (const Zone& zone : Zones())
        if (zone.id == id) return &zone;
    return nullptr;
}

const char* ZonePlan::KindName(Kind kind) {
    switch (kind) {
    case K::TakeOrder: return "TakeOrderZoneView";
    case K::TurnIn: return "TurnInOrderZoneView";
    case K::Unlockable: return "UnlockableZoneView";
    case K::CleanCar: return "CleanCarZoneView";
    case K::RepairCar: return "RepairCarZoneView";
    case K::SpawnNewCar: return "SpawnNewCarZoneView";
    }
    return "InteractionZone";
}

} // namespace worldgen
