#pragma once

#include <cstdint>
#include <string>

namespace game {

// Which car. The name of each value is also the name of that car's scene.
enum class ECarID : int32_t {
    LadaNiva = 0,
    GAZ66 = 1,
    Kirovec = 2,
    MTZ80 = 3,
    NissanPatrolY60 = 4,
    AI_CAR_ID = 1000,
};

// "LadaNiva", ...; the number itself for a value without a name.
std::string ToString(ECarID id);

} // namespace game
