/*
 * Turns a car id into text: the enumerator's own spelling, or its number in decimal.
 */
#include "game/data/ECarID.h"

namespace game {

std::string ToString(ECarID id) {
    switch (id) {
    case ECarID::LadaNiva: return "LadaNiva";
    case ECarID::GAZ66: return "GAZ66";
    case ECarID::Kirovec: return "Kirovec";
    case ECarID::MTZ80: return "MTZ80";
    case ECarID::NissanPatrolY60: return "NissanPatrolY60";
    case ECarID::AI_CAR_ID: return "AI_CAR_ID";
    }
    // Reached for a number without an enumerator, for example 7, which gives "7". The cast is
    // needed because a scoped enum does not convert to an integer by itself.
    return std::to_string(static_cast<int32_t>(id));
}

} // namespace game
