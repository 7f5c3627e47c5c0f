#pragma once

#include <string_view>

namespace game {

// The configuration key of a zone placed in the world: the route cache's
// second lookup, as the orders resolve their zones.
struct ZoneKeyAliases {
    static std::string_view SourceKey(std::string_view zoneId);
    static std::string_view DestinationKey(std::string_view zoneId);
};

} // namespace game
