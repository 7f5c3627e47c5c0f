/*
 * Checks the hand-over between three plans: zones must lie in the region they name, regions must
 * have a gate, and orders must run between zones that exist. Zones are placed by turning their
 * position into a chunk and the chunk into a region. Orders are then resolved to zone ids and
 * looked up among those same zones.
 */
#include "tools/worldgen/OrderPlan.h"
#include "tools/worldgen/WorldGenerator.h"
#include "tools/worldgen/ZonePlan.h"

#include <gtest/gtest.h>

#include <set>

namespace worldgen {
namespace {

TEST(ZonePlan, ZonesLieInTheirRegionAndIdsAreUnique) {
    WorldSettings settings;
    std::set<std::string> ids;
    for (const ZonePlan::Zone& zone : ZonePlan::Zones()) {
        EXPECT_TRUE(ids.insert(zone.id).second) << zone.id;
        // The bounds are asserted first, because the chunk index below is worked out from this
        // position.
        ASSERT_GE(zone.x, 0.0f);
        ASSERT_LE(zone.x, settings.WorldWidth());
        ASSERT_GE(zone.z, 0.0f);
        ASSERT_LE(zone.z, settings.WorldLength());
        const int chunk = WorldGenerator::ChunkIndexAt(settings, zone.x, zone.z);
        // A gate stands on the open side of the border it guards.
        const int expected = zone.kind == ZonePlan::Kind::Unlockable ? zone.region - 1 : zone.region;
        // A gate to region 2 must therefore stand in region 1, where the player can reach it while
        // region 2 is still closed.
        EXPECT_EQ(ZonePlan::RegionOfChunk(settings, chunk), expected) << zone.id;
    }
    // Every region but the start has its gate, and the levels rise southward.
    const auto& regions = ZonePlan::Regions();
    // Starts at 1, since region 0 is open from the beginning and is only the base for comparing
    // levels.
    for (size_t i = 1; i < regions.size(); ++i) {
        const ZonePlan::Zone* gate = ZonePlan::Find(regions[i].zoneId);
        ASSERT_NE(gate, nullptr) << regions[i].name;
        EXPECT_EQ(gate->kind, ZonePlan::Kind::Unlockable);
        EXPECT_EQ(gate->region, static_cast<int>(i));
        // Strictly rising: two neighbouring regions with the same required level fail.
        EXPECT_GT(regions[i].requiredLevel, regions[i - 1].requiredLevel);
    }
    // Every chunk belongs to a region.
    std::set<int> covered;
    for (int c = 0; c < settings.ChunkCount(); ++c) covered.insert(ZonePlan::RegionOfChunk(settings, c));
    EXPECT_EQ(covered.size(), regions.size());
}

TEST(OrderPlan, EveryOrderRunsBetweenPlacedZonesWithUniqueObjectives) {
    // Both sets live across the whole loop, so an objective id may not be repeated in another
    // order either.
    std::set<std::string> orderIds, objectiveIds;
    int startAreaOrders = 0;
    for (const OrderPlan::Order& order : OrderPlan::Orders()) {
        EXPECT_TRUE(orderIds.insert(order.orderId).second) << order.orderId;
        const std::string source = OrderPlan::SourceZoneOf(order.source);
        const std::string destination = OrderPlan::DestinationZoneOf(order.destination);
        EXPECT_FALSE(source.empty()) << order.orderId;
        EXPECT_FALSE(destination.empty()) << order.orderId;
        EXPECT_GT(order.reward, 0);
        EXPECT_FALSE(order.objectives.empty()) << order.orderId;
        for (const auto& objective : order.objectives) EXPECT_TRUE(objectiveIds.insert(objective.id).second) << objective.id;
        // The EXPECT checks above do not stop the loop, so empty ids are screened out before
        // Find's result is used. An order counts only if both its ends lie in region 0.
        if (!source.empty() && !destination.empty() && ZonePlan::Find(source)->region == 0 &&
            ZonePlan::Find(destination)->region == 0)
            ++startAreaOrders;
    }
    // A new game has work before the first gate opens.
    EXPECT_GE(startAreaOrders, 3);
}

} // namespace
} // namespace worldgen
