#pragma once

#include "engine/input/Key.h"

#include <string_view>

namespace engine {

// Keys by name, for text that names them (scripted input): the Key names
// ("W", "Space", "LeftArrow", "LeftShift", "F5", "Alpha1"), in any case, and
// the digits "0" to "9" for the number row.
class KeyNames {
public:
    // Key::None for a name no key has.
    static Key FromName(std::string_view name);
};

} // namespace engine
