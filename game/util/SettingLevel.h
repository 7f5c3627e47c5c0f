#pragma once

#include "engine/object/Component.h"

#include <cstdint>

namespace game {

// Puts its object on the lowest layer of a mask at start.
class SettingLevel : public engine::Component {
public:
    uint32_t layerMask = 0;
    // Authored, not used.
    float delay = 0.25f;

    // The object's layer becomes the lowest layer set in layerMask.
    void SetLayerMask();

    void Start() override { SetLayerMask(); }

    template <class V>
    void Fields(V& v) {
        v.Field("layerMask", layerMask);
        v.Field("delay", delay);
    }
};

} // namespace game
