/*
 * Mirrors a stored 1-or-0 setting onto an object's active state, at start and on each flip.
 */
#include "game/util/EnableSwitchSettings.h"

#include "game/data/SettingsTable.h"

namespace game {

void EnableSwitchSettings::Start() {
    if (enable) enable->SetActive(SettingsTable::GetInt(key, 0) == 1);
}

void EnableSwitchSettings::Switch() {
    // Any stored value other than 1 counts as off, so a stored 5 flips to 1.
    const int32_t value = SettingsTable::GetInt(key, 0) == 1 ? 0 : 1;
    SettingsTable::SetInt(key, value, 0);
    if (enable) enable->SetActive(value == 1);
}

} // namespace game
