/*
 * Finds the baked route for a pair of zone ids through a hash map from a joined key to an index
 * into entries. The map is derived state: the first query builds it, and the const methods may do
 * so because it is mutable. FindEntry does the searching, and TryGetEntry and TryGetPoints only
 * reshape its result. Code that edits entries calls InvalidateLookup before the next query.
 */
#include "game/navigation/NavigationZoneRoutePointCache.h"

#include "game/orders/OrdersDataModel.h"

namespace game {

std::string NavigationZoneRoutePointCache::BuildKey(std::string_view sourceId, std::string_view destinationId) {
    std::string key;
    key.reserve(sourceId.size() + destinationId.size() + 1);
    key.append(sourceId);
    key.push_back('|');
    key.append(destinationId);
    return key;
}

void NavigationZoneRoutePointCache::InvalidateLookup() {
    lookup.clear();
    lookupBuilt = false;
}

void NavigationZoneRoutePointCache::BuildLookup() const {
    lookup.clear();
    // A later entry with the same key replaces an earlier one.
    for (size_t i = 0; i < entries.size(); ++i)
        lookup[BuildKey(entries[i].sourceZoneId, entries[i].destinationZoneId)] = i;
    lookupBuilt = true;
}

const RoutePointsEntry* NavigationZoneRoutePointCache::FindEntry(std::string_view sourceId,
                                                                 std::string_view destinationId) const {
    if (entries.empty()) return nullptr;
    // The size test catches a list that shrank below the map. An edit that keeps the count, such
    // as a changed zone id, passes it, which is why InvalidateLookup exists.
    if (!lookupBuilt || lookup.size() > entries.size()) BuildLookup();
    auto found = lookup.find(BuildKey(sourceId, destinationId));
    if (found == lookup.end())
        found = lookup.find(BuildKey(OrdersDataModel::ResolveOrderConfigSourceKey(sourceId),
                                     OrdersDataModel::ResolveOrderConfigDestKey(destinationId)));
    if (found == lookup.end() || found->second >= entries.size()) return nullptr;
    // The pointer leads into entries, so it holds only until that vector is changed or reloaded.
    return &entries[found->second];
}

bool NavigationZoneRoutePointCache::TryGetEntry(std::string_view sourceId, std::string_view destinationId,
                                                const RoutePointsEntry*& entry) const {
    entry = FindEntry(sourceId, destinationId);
    return entry != nullptr;
}

bool NavigationZoneRoutePointCache::TryGetPoints(std::string_view sourceId, std::string_view destinationId,
                                                 std::vector<engine::Vector3>* output) const {
    if (!output) return false;
    output->clear();
    const RoutePointsEntry* entry = FindEntry(sourceId, destinationId);
    if (!entry || entry->points.empty()) return false;
    output->insert(output->end(), entry->points.begin(), entry->points.end());
    return true;
}

} // namespace game
