#pragma once

#include "engine/object/Ref.h"
#include "game/interaction/InteractionZone.h"
#include "game/orders/UnlockableZoneView.h"

namespace game {

// A fuel station. A marker zone; the HUD offers its service while it is the current zone and
// the map hides its icon while the parent region is locked.
class RepairCarZoneView : public InteractionZone {
public:
    engine::Ref<UnlockableZoneView> ParentUnlockableZone;

    template <class V>
    void Fields(V& v) {
        InteractionZone::Fields(v);
        v.Field("ParentUnlockableZone", ParentUnlockableZone);
    }
};

} // namespace game
