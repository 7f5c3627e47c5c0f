#pragma once

#include "game/interaction/InteractionZone.h"

namespace game {

class TurnInOrderZoneView : public InteractionZone {
public:
    template <class V>
    void Fields(V& v) {
        InteractionZone::Fields(v);
    }
};

} // namespace game
