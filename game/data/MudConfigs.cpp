/*
 * Picks a surface's settings by scanning the list in order.
 */
#include "game/data/MudConfigs.h"

namespace game {

const MudConfig* MudConfigs::GetConfigByType(EMudSurface type) const {
    // The result points into mudConfigs, so changing that vector can leave it dangling.
    for (const MudConfig& config : mudConfigs)
        if (config.type == type) return &config;
    return mudConfigs.empty() ? nullptr : &mudConfigs.front();
}

} // namespace game
