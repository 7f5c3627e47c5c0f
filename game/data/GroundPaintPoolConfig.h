#pragma once

#include <string>
#include <vector>

namespace game {

// The pool of ground paint textures.
struct GroundPaintPoolConfig {
    // Names of the pooled render textures.
    std::vector<std::string> poolRenderTextures;
    float renderDistance = 40.0f;
    // Also the update interval of the paint pool controller.
    float distanceCheckInterval = 0.4f;
    float catchUpIntervalSeconds = 3.0f;
    float fadeTickIntervalSeconds = 1.0f;
    bool fadeSnow = false;
    float fillTime = 1.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("poolRenderTextures", poolRenderTextures);
        v.Field("renderDistance", renderDistance);
        v.Field("distanceCheckInterval", distanceCheckInterval);
        v.Field("catchUpIntervalSeconds", catchUpIntervalSeconds);
        v.Field("fadeTickIntervalSeconds", fadeTickIntervalSeconds);
        v.Field("fadeSnow", fadeSnow);
        v.Field("fillTime", fillTime);
    }
};

} // namespace game
