#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"

#include <cstdint>

namespace engine {

enum class LightType : uint8_t { Directional = 0 };

// A directional light shining along its object's +Z. The scene is lit by
// the first enabled one (ambient light and fog come from RenderSettings).
class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("type", type);
        v.Field("color", color);
        v.Field("intensity", intensity);
    }

    void OnEnable() override;
    void OnDisable() override;

    // The light that shines on the scene: the first enabled one, or null.
    static Light* Sun();
};

} // namespace engine
