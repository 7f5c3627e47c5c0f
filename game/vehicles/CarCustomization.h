/*
 * Holds references to two decoration objects and toggles them through null-checked setters, with
 * its state exposed to a field visitor.
 */
#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// Optional decorations of a car, switched on and off.
class CarCustomization : public engine::Component {
public:
    engine::Ref<engine::GameObject> flashinglight;
    bool isFlashinglight = false;
    engine::Ref<engine::GameObject> newYearsTree;
    bool isNewYearsTree = false;
    float delay = 0.1f;

    // Acts on the object directly and leaves isFlashinglight as it was. A car without this
    // decoration leaves the reference empty, and the call then does nothing.
    void SetFlashinglight(bool mode) {
        if (flashinglight) flashinglight->SetActive(mode);
    }
    void SetNewYearsTree(bool mode) {
        if (newYearsTree) newYearsTree->SetActive(mode);
    }

    template <class V>
    void Fields(V& v) {
        v.Field("flashinglight", flashinglight);
        v.Field("isFlashinglight", isFlashinglight);
        v.Field("newYearsTree", newYearsTree);
        v.Field("isNewYearsTree", isNewYearsTree);
        v.Field("delay", delay);
    }
};

} // namespace game
