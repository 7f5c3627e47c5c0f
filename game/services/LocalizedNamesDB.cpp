/*
 * Turns the authored names into a map through the shared CacheOnce.
 */
#include "game/services/LocalizedNamesDB.h"

#include "game/services/CacheOnce.h"

namespace game {

LocalizedNamesDB::Map& LocalizedNamesDB::CacheToDict() {
    return CacheOnce("LocalizedNamesDB", localizations, data, done);
}

} // namespace game
