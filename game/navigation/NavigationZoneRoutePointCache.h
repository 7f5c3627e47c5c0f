#pragma once

#include "game/navigation/RoutePointsEntry.h"

#include "engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

// The baked routes of the route line, one entry per pair of source and
// destination zone id, generated at build time ("navigation/RoutePointCache").
class NavigationZoneRoutePointCache {
public:
    std::vector<RoutePointsEntry> entries;

    template <class V>
    void Fields(V& v) {
        // Loaded (or reloaded): the lookup is built again on the next query.
        lookup.clear();
        lookupBuilt = false;
        v.Field("entries", entries);
    }

    // source + "|" + destination.
    static std::string BuildKey(std::string_view sourceId, std::string_view destinationId);

    // The entry for the pair: the ids as given first, then their
    // configuration keys (the orders' alias tables). Null when none.
    const RoutePointsEntry* FindEntry(std::string_view sourceId, std::string_view destinationId) const;
    bool TryGetEntry(std::string_view sourceId, std::string_view destinationId, const RoutePointsEntry*& entry) const;
    // Clears the output, then appends the entry's points; false when there is
    // no output, no entry or no points.
    bool TryGetPoints(std::string_view sourceId, std::string_view destinationId,
                      std::vector<engine::Vector3>* output) const;

    // Drops the lookup (after entries were changed in code).
    void InvalidateLookup();

private:
    void BuildLookup() const;

    mutable std::unordered_map<std::string, size_t> lookup;
    mutable bool lookupBuilt = false;
};

} // namespace game
