#include "game/data/framework/UnlockableCarsDB.h"

namespace game {

bool UnlockableCarsDB::TryGetIcon(int32_t carId, std::string& icon) const {
    for (const CarSpritePair& pair : cars) {
        if (pair.carID == carId) {
            icon = pair.icon;
            return true;
        }
    }
    icon.clear();
    return false;
}

} // namespace game
