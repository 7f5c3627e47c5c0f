#pragma once

#include <string>

namespace game {

class GameWorld;

// Where the route line leads: the first active order's take-order zone and
// its turn-in zone (the zone's id when it is set, else the order's key).
struct NavigationRouteTarget {
    // False when there is no active order.
    static bool Resolve(const GameWorld* world, std::string& sourceId, std::string& destinationId);
};

} // namespace game
