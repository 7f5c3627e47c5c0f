#pragma once

#include "engine/log/Log.h"

#include <stdexcept>
#include <string>

namespace game {

// The caching of the localization records: the first time, the authored list
// becomes the map and the list is emptied. Content may repeat an id: that is
// logged, and the list stays for the authors to see.
template <class List, class Map>
Map& CacheOnce(const char* record, List& list, Map& map, bool& done) {
    if (done) return map;
    try {
        map = list.ConvertToDictionary();
    } catch (const std::invalid_argument& e) {
        engine::Log::Error(std::string(record) + ": " + e.what());
        return map;
    }
    list.Clear();
    done = true;
    return map;
}

} // namespace game
