/*
 * Finds a car's icon by scanning the table from the front.
 */
#include "game/data/framework/UnlockableCarsDB.h"

namespace game {

bool UnlockableCarsDB::TryGetIcon(int32_t carId, engine::AssetRef<engine::Sprite>& icon) const {
    for (const CarSpritePair& pair : cars) {
        if (pair.carID == carId) {
            icon = pair.icon;
            return true;
        }
    }
    // Clears any icon the caller's variable held before.
    icon = {};
    return false;
}

} // namespace game
