#pragma once

#include <map>
#include <string>

namespace game {

// One translation table: the texts of one group in one language. Keys are
// stored lower-case, since every lookup lower-cases the key first.
struct LocalizationPreset {
    std::string langName;
    std::map<std::string, std::string> translations;

    template <class V>
    void Fields(V& v) {
        v.Field("langName", langName);
        v.Field("translations", translations);
    }
};

} // namespace game
