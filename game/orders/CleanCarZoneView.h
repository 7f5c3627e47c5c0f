/*
 * A separate component type that adds nothing to InteractionZone, whose fields it forwards.
 */
#pragma once

#include "game/interaction/InteractionZone.h"

namespace game {

class CleanCarZoneView : public InteractionZone {
public:
    template <class V>
    void Fields(V& v) {
        InteractionZone::Fields(v);
    }
};

} // namespace game
