#pragma once

#include "game/util/DictList.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// The translations of one name.
struct LocalizedData {
    std::vector<std::string> traslations;

    template <class V>
    void Fields(V& v) {
        v.Field("traslations", traslations);
    }
};

// Localized names by id, authored as a keyed pair list. The game does not
// use it in play.
struct LocalizedNamesDB {
    using Map = std::unordered_map<std::string, LocalizedData>;

    DictList<std::string, LocalizedData> localizations;
    Map data;
    bool done = false;

    // The first time, turns the list into the map and empties the list. A
    // repeated id is logged and leaves the list as it was, with an empty map.
    Map& CacheToDict();

    template <class V>
    void Fields(V& v) {
        v.Field("localizations", localizations);
    }
};

} // namespace game
