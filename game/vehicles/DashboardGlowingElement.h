#pragma once

#include "engine/object/Ref.h"
#include "engine/render/MeshRenderer.h"

#include <cstdint>

namespace game {

// A dashboard light that could blink one material slot of a renderer; kept
// as authored data, nothing drives it.
struct DashboardGlowingElement {
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    int32_t materialIndex = 0;
    float blinkInterval = 0.5f;
    float blinkTimer = 0.0f;
    bool blinkState = false;

    template <class V>
    void Fields(V& v) {
        v.Field("MeshRenderer", MeshRenderer);
        v.Field("materialIndex", materialIndex);
        v.Field("blinkInterval", blinkInterval);
        v.Field("blinkTimer", blinkTimer);
        v.Field("blinkState", blinkState);
    }
};

} // namespace game
