#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "game/util/DictList.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// Clips of one localized voice line.
struct AudioList {
    std::vector<engine::AssetRef<engine::AudioClip>> clips;

    template <class V>
    void Fields(V& v) {
        v.Field("clips", clips);
    }
};

// Localized audio clips by id, authored as a keyed pair list. The game does
// not use it in play.
struct AudioLocalizationsDB {
    using Map = std::unordered_map<std::string, std::vector<AudioList>>;

    DictList<std::string, std::vector<AudioList>> localizedClips;
    Map data;
    bool done = false;

    // The first time, turns the list into the map and empties the list. A
    // repeated id is logged and leaves the list as it was, with an empty map.
    Map& CacheToDict();
    // The clips of the first list under the id, or none.
    std::vector<engine::AssetRef<engine::AudioClip>> GetTranslated(const std::string& id);

    template <class V>
    void Fields(V& v) {
        v.Field("localizedClips", localizedClips);
    }
};

} // namespace game
