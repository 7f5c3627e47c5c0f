/*
 * Translates ids of zones placed in the world into configuration keys, with separate tables for
 * sources and destinations.
 */
#include "game/navigation/ZoneKeyAliases.h"

namespace game {

std::string_view ZoneKeyAliases::SourceKey(std::string_view zoneId) {
    if (zoneId == "loc_main_base" || zoneId == "Base_Zone1" || zoneId == "Base_Zone2" || zoneId == "Base_Zone3" ||
        zoneId == "Base_Zone4")
        return "pz_loc_main_base";
    // An id without an alias comes back as a view of the caller's own text, so that text must
    // outlive the result.
    return zoneId;
}

std::string_view ZoneKeyAliases::DestinationKey(std::string_view zoneId) {
    if (zoneId == "Delivery_Zone1" || zoneId == "Delivery_Zone6") return "dz_loc_main_base";
    if (zoneId == "Delivery_Zone2") return "dz_loc_mud_spot";
    if (zoneId == "Delivery_Zone3") return "dz_loc_sawmill";
    if (zoneId == "Delivery_Zone4" || zoneId == "Delivery_Zone5") return "dz_loc_mountain_edge";
    return zoneId;
}

} // namespace game
