/*
 * Turns a bit mask into a single layer number.
 */
#include "game/util/SettingLevel.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

#include <bit>
#include <string>

namespace game {

void SettingLevel::SetLayerMask() {
    if (layerMask == 0) {
        engine::Log::Error("Layer not found: " + std::to_string(layerMask));
        return;
    }
    // Mask 12 (binary 1100) gives layer 2; zero would give 32.
    GetGameObject().SetLayer(std::countr_zero(layerMask));
}

} // namespace game
