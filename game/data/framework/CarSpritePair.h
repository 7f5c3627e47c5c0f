#pragma once

#include <cstdint>
#include <string>

namespace game {

struct CarSpritePair {
    int32_t carID = 0;
    // Sprite name.
    std::string icon;

    template <class V>
    void Fields(V& v) {
        v.Field("carID", carID);
        v.Field("icon", icon);
    }
};

} // namespace game
