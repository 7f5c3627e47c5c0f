#pragma once

#include "engine/math/Color.h"
#include "game/interaction/InteractionZone.h"

namespace game {

// Where objectives are delivered. The HUD offers the unloading while this is
// the current zone; the zone itself only notices an objective coming in.
class TurnInOrderZoneView : public InteractionZone {
public:
    bool IsUnlocked = false;
    int32_t RequiredLevel = 0;

    template <class V>
    void Fields(V& v) {
        InteractionZone::Fields(v);
        v.Field("IsUnlocked", IsUnlocked);
        v.Field("RequiredLevel", RequiredLevel);
        v.Field("navigationPathColor", navigationPathColor);
    }

    engine::Color NavigationPathColor() const { return navigationPathColor; }
    void SetNavigationPathColor(engine::Color color) { navigationPathColor = color; }

    void Initialize() override;
    // The base check, then OnObjectiveEnteredZone on the rising edge of objectiveInside.
    void Tick() override;
    void OnObjectiveEnteredZone();
    void OnObjectiveExitedZone() {}

private:
    bool _prevObjectiveInside = false;
    engine::Color navigationPathColor{0.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace game
