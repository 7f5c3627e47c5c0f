#pragma once

#include "game/interaction/InteractionZone.h"

namespace game {

// A level-gated region gate; once unlocked it is never the current zone.
class UnlockableZoneView : public InteractionZone {
public:
    bool IsUnlocked = false;

    template <class V>
    void Fields(V& v) {
        InteractionZone::Fields(v);
        v.Field("IsUnlocked", IsUnlocked);
    }
};

} // namespace game
