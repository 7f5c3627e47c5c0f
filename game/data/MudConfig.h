#pragma once

#include "engine/math/Color.h"
#include "game/data/EMudSurface.h"

#include <string>

namespace game {

// The look of one kind of ground surface.
struct MudConfig {
    EMudSurface type = EMudSurface::Snow;
    engine::Color color;
    // Material name of the dirt decals.
    std::string decalMaterial;

    template <class V>
    void Fields(V& v) {
        v.Field("type", type);
        v.Field("color", color);
        v.Field("decalMaterial", decalMaterial);
    }
};

} // namespace game
