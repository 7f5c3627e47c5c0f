/*
 * Decides once, in Start, whether a car's snow layer object is active.
 */
#include "game/vehicles/CarSnowCover.h"

#include "game/data/SettingsTable.h"

#include <string>

namespace game {

void CarSnowCover::Start() {
    if (snowCover) snowCover->SetActive(SettingsTable::GetInt(std::string(SettingKey), 0) == 1);
}

} // namespace game
