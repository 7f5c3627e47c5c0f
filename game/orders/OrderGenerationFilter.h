#pragma once

#include <cstdint>

namespace game {

// The availability rule of an order as a pure function.
class OrderGenerationFilter {
public:
    // Both zones open and the player level at least each required level.
    static bool IsOrderAvailableForPlayer(bool sourceUnlocked, int32_t sourceRequiredLevel, bool destinationUnlocked,
                                          int32_t destinationRequiredLevel, int32_t playerLevel) {
        return sourceUnlocked && destinationUnlocked && playerLevel >= sourceRequiredLevel &&
               playerLevel >= destinationRequiredLevel;
    }
};

} // namespace game
