#pragma once

#include "game/data/MudConfig.h"

#include <vector>

namespace game {

struct MudConfigs {
    std::vector<MudConfig> mudConfigs;

    // The first entry of that surface, else the first entry; none for an empty list.
    const MudConfig* GetConfigByType(EMudSurface type) const;

    template <class V>
    void Fields(V& v) {
        v.Field("mudConfigs", mudConfigs);
    }
};

} // namespace game
