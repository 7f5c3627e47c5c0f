/*
 * Holds plain settings for breaking glass and passes them, one by one, to a visitor under fixed
 * string keys.
 */
#pragma once

#include <string>

namespace game {

struct GlassConfig {
    // Texture name.
    std::string brokenGlassTexture;
    float breakTextureVelocity = 0.0f;
    std::string soundId;

    template <class V>
    void Fields(V& v) {
        v.Field("brokenGlassTexture", brokenGlassTexture);
        v.Field("breakTextureVelocity", breakTextureVelocity);
        v.Field("soundId", soundId);
    }
};

} // namespace game
