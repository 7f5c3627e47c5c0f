#pragma once

#include "game/data/ECarType.h"

#include <string>

namespace game {

// The garage's icon of one car category.
struct CarTypesConfig {
    ECarType type = ECarType::Offroad;
    // Sprite name.
    std::string icon;

    template <class V>
    void Fields(V& v) {
        v.Field("type", type);
        v.Field("icon", icon);
    }
};

} // namespace game
