/*
 * Holds the fixed list of orders and translates the keys they name into zone ids. An order refers
 * to its source and destination by key, and two lookups resolve these against the zone list, one
 * among the zones where orders are taken and one among those where they are turned in. Several
 * zones can share a key, and both lookups then settle on the last one listed, so the order of the
 * zone list affects the result. A key that matches nothing yields an empty string.
 */
#include "tools/worldgen/OrderPlan.h"

#include "tools/worldgen/ZonePlan.h"

namespace worldgen {

namespace {

using C = OrderPlan::Cargo;

// Builds an order with the closing flag set and whatever objectives the caller lists.
OrderPlan::Order Delivery(std::string id, int reward, std::string from, std::string to,
                          std::vector<OrderPlan::Objective> objectives) {
    // Values are matched by position, and the source and destination are both strings, so swapping
    // them would still compile.
    return {std::move(id), reward, std::move(from), std::move(to), std::move(objectives), true};
}

// Differs from a delivery in two ways: the wreck is the single objective, and the closing flag is
// false.
OrderPlan::Order Rescue(std::string id, int reward, std::string from, std::string to, std::string wreck) {
    return {std::move(id), reward, std::move(from), std::move(to), {{std::move(wreck), C::Wreck}}, false};
}

} // namespace

// The list is built on the first call and shared afterwards. Order ids and cargo ids are each used
// once across the whole list, with numbering that continues between orders: farm_crate_1 belongs
// to the milk order, farm_crate_2 to the tools order. Sources use the plain location id, except
// the main base, which uses its pz_ key; destinations carry the dz_ prefix.
const std::vector<OrderPlan::Order>& OrderPlan::Orders() {
    // Rewards follow the experience table (100, 150, 220, 300, 400, ...): an
    // order of a region brings roughly a third to a whole level at the levels
    // that region is played at, so each region holds an hour or less of play
    // and the table's twenty levels take a few hours.
    static const std::vector<Order> orders = {
        // Start area, levels 0 and 1.
        Delivery("order_base_spare_wheels", 100, "pz_loc_main_base", "dz_loc_main_base", {{"base_tyre_1", C::Tyre}}),
        Delivery("order_base_fuel_cans", 150, "pz_loc_main_base", "dz_loc_main_base",
                 {{"base_barrel_1", C::Barrel}, {"base_barrel_2", C::Barrel}}),
        Delivery("order_farm_seed", 70, "pz_loc_main_base", "dz_loc_farm", {{"farm_sack_1", C::Sack}, {"farm_sack_2", C::Sack}}),
        Delivery("order_farm_milk", 80, "loc_farm", "dz_loc_main_base", {{"farm_crate_1", C::Crate}}),
        Rescue("order_bog_rescue", 120, "pz_loc_main_base", "dz_loc_main_base", "bog_wreck_1"),
        Delivery("order_farm_tools", 90, "loc_farm", "dz_loc_mud_spot", {{"farm_crate_2", C::Crate}}),
        // Valley, levels 2 and 3.
        Delivery("order_village_supplies", 180, "pz_loc_main_base", "dz_loc_village",
                 {{"village_crate_1", C::Crate}, {"village_crate_2", C::Crate}}),
        Delivery("order_village_produce", 160, "loc_village", "dz_loc_main_base", {{"village_sack_1", C::Sack}}),
        Delivery("order_sawmill_parts", 220, "loc_village", "dz_loc_sawmill", {{"sawmill_crate_1", C::Crate}}),
        Delivery("order_sawmill_planks", 240, "loc_sawmill", "dz_loc_main_base", {{"sawmill_logs_1", C::Logs}}),
        Rescue("order_sawmill_tractor", 260, "loc_sawmill", "dz_loc_village", "sawmill_wreck_1"),
        Delivery("order_farm_fence", 200, "loc_farm", "dz_loc_village", {{"farm_logs_1", C::Logs}}),
        // River, levels 4 to 6.
        Delivery("order_ford_food", 320, "pz_loc_main_base", "dz_loc_ford_camp",
                 {{"ford_crate_1", C::Crate}, {"ford_sack_1", C::Sack}}),
        Delivery("order_ford_fuel", 380, "loc_village", "dz_loc_ford_camp", {{"ford_barrel_1", C::Barrel}}),
        Delivery("order_ford_logs", 420, "loc_ford_camp", "dz_loc_sawmill", {{"ford_logs_1", C::Logs}}),
        Rescue("order_ford_stuck_truck", 480, "loc_ford_camp", "dz_loc_village", "ford_wreck_1"),
        Delivery("order_ford_return", 450, "loc_ford_camp", "dz_loc_main_base", {{"ford_crate_2", C::Crate}}),
        // Hills, levels 7 to 9.
        Delivery("order_mountain_gear", 700, "loc_ford_camp", "dz_loc_mountain_edge",
                 {{"mountain_crate_1", C::Crate}, {"mountain_barrel_1", C::Barrel}}),
        Delivery("order_mountain_tyres", 820, "pz_loc_main_base", "dz_loc_mountain_edge", {{"mountain_tyre_1", C::Tyre}}),
        Rescue("order_mountain_rescue", 950, "loc_mountain_camp", "dz_loc_ford_camp", "mountain_wreck_1"),
        Delivery("order_mountain_timber", 1000, "loc_mountain_camp", "dz_loc_sawmill", {{"mountain_logs_1", C::Logs}}),
        // Peaks, level 10 and up: each order is about a level.
        Delivery("order_quarry_explosives", 1500, "loc_mountain_camp", "dz_loc_quarry", {{"quarry_crate_1", C::Crate}}),
        Delivery("order_quarry_stone", 2000, "loc_quarry", "dz_loc_mountain_edge",
                 {{"quarry_crate_2", C::Crate}, {"quarry_crate_3", C::Crate}}),
        Delivery("order_quarry_diesel", 2600, "pz_loc_main_base", "dz_loc_quarry",
                 {{"quarry_barrel_1", C::Barrel}, {"quarry_barrel_2", C::Barrel}}),
        Rescue("order_quarry_dumper", 3200, "loc_quarry", "dz_loc_main_base", "quarry_wreck_1"),
        Delivery("order_quarry_samples", 4000, "loc_quarry", "dz_loc_village", {{"quarry_sack_1", C::Sack}}),
        Delivery("order_quarry_winter_kit", 5500, "loc_quarry", "dz_loc_ford_camp",
                 {{"quarry_tyre_1", C::Tyre}, {"quarry_crate_4", C::Crate}}),
    };
    // The reference stays valid for the rest of the program, so callers need no copy.
    return orders;
}

std::string OrderPlan::SourceZoneOf(const std::string& sourceKey) {
    // The orders controller keeps the last zone in scene order under an alias key.
    std::string found;
    // There is no early exit on a match, because a later zone has to replace an earlier one.
    for (const ZonePlan::Zone& zone : ZonePlan::Zones()) {
        if (zone.kind != ZonePlan::Kind::TakeOrder) continue;
        // The rfind from position 0 is a prefix test, so any id that begins with Base_Zone counts
        // as part of the base.
        const bool base = zone.id == "loc_main_base" || zone.id.rfind("Base_Zone", 0) == 0;
        // A zone answers to its own id, and base zones also answer to the shared key. With
        // loc_main_base followed by a Base_Zone entry, pz_loc_main_base gives the latter, while
        // loc_main_base still gives the former.
        if (zone.id == sourceKey || (base && sourceKey == "pz_loc_main_base")) found = zone.id;
    }
    return found;
}

std::string OrderPlan::DestinationZoneOf(const std::string& destinationKey) {
    // Two keys are shared by two ids each, so the lookup from key to zone is not one to one: zones
    // 1 and 6 stand for the main base, zones 4 and 5 for the mountain edge.
    static const std::pair<const char*, const char*> aliases[] = {
        {"Delivery_Zone1", "dz_loc_main_base"},     {"Delivery_Zone2", "dz_loc_mud_spot"},
        {"Delivery_Zone3", "dz_loc_sawmill"},       {"Delivery_Zone4", "dz_loc_mountain_edge"},
        {"Delivery_Zone5", "dz_loc_mountain_edge"}, {"Delivery_Zone6", "dz_loc_main_base"},
    };
    std::string found;
    for (const ZonePlan::Zone& zone : ZonePlan::Zones()) {
        if (zone.kind != ZonePlan::Kind::TurnIn) continue;
        // A zone absent from the alias table keeps its own id as its key.
        std::string key = zone.id;
        for (const auto& [id, alias] : aliases)
            if (zone.id == id) key = alias;
        // Either the raw id or the alias matches. If Delivery_Zone4 and then Delivery_Zone5 are
        // listed, dz_loc_mountain_edge ends as Delivery_Zone5, while asking for Delivery_Zone4
        // still returns that zone.
        if (zone.id == destinationKey || key == destinationKey) found = zone.id;
    }
    return found;
}

const char* OrderPlan::CargoName(Cargo cargo) {
    // Without a default case, a compiler that warns about unhandled enumerators can point out a
    // cargo added later.
    switch (cargo) {
    case C::Crate: return "Crate";
    case C::Barrel: return "Barrel";
    case C::Tyre: return "Tyre";
    case C::Logs: return "Logs";
    case C::Sack: return "Sack";
    case C::Wreck: return "Wreck";
    }
    // Reached only by a value outside the cases above, which is then named as a crate.
    return "Crate";
}

} // namespace worldgen
