#pragma once

#include "game/data/framework/CarSpritePair.h"

#include <vector>

namespace game {

// A table of car icons by car id.
struct UnlockableCarsDB {
    std::vector<CarSpritePair> cars;

    // The icon of the first pair with that id; false (and no icon) for none.
    bool TryGetIcon(int32_t carId, engine::AssetRef<engine::Sprite>& icon) const;

    template <class V>
    void Fields(V& v) {
        v.Field("cars", cars);
    }
};

} // namespace game
