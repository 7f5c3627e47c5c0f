/*
 * Ties one car id to its icon and exposes both to a field visitor; ids aren't checked for
 * uniqueness.
 */
#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/ui/Sprite.h"
#include <cstdint>

namespace game {

struct CarSpritePair {
    int32_t carID = 0;
    engine::AssetRef<engine::Sprite> icon;

    template <class V>
    void Fields(V& v) {
        v.Field("carID", carID);
        v.Field("icon", icon);
    }
};

} // namespace game
