/*
 * Every lookup goes through CacheToDict, so callers of GetTranslated need no set-up call, and an
 * id that is missing or has no lists gives an empty vector.
 */
#include "game/services/AudioLocalizationsDB.h"

#include "game/services/CacheOnce.h"

namespace game {

AudioLocalizationsDB::Map& AudioLocalizationsDB::CacheToDict() {
    return CacheOnce("AudioLocalizationsDB", localizedClips, data, done);
}

std::vector<engine::AssetRef<engine::AudioClip>> AudioLocalizationsDB::GetTranslated(const std::string& id) {
    Map& map = CacheToDict();
    auto it = map.find(id);
    if (it == map.end() || it->second.empty()) return {};
    return it->second.front().clips;
}

} // namespace game
