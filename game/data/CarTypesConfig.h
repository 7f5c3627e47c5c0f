#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/ui/Sprite.h"
#include "game/data/ECarType.h"

namespace game {

// The garage's icon of one car category.
struct CarTypesConfig {
    ECarType type = ECarType::Offroad;
    engine::AssetRef<engine::Sprite> icon;

    template <class V>
    void Fields(V& v) {
        v.Field("type", type);
        v.Field("icon", icon);
    }
};

} // namespace game
