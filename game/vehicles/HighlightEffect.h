#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace game {

// Lights a car part (an engine bay, a differential): while highlighted the
// renderers on its object and below blend towards glowColor over fadeInTime,
// and back over fadeOutTime once it is switched off. innerGlow adds to the
// blend. Disabled, it shows nothing.
class HighlightEffect : public engine::Component {
public:
    engine::Color glowColor{1.0f, 0.85f, 0.3f, 1.0f};
    float innerGlow = 0.0f;
    float fadeInTime = 0.2f;
    float fadeOutTime = 0.2f;
    // The strongest blend, 0..1.
    float maxBlend = 0.6f;

    bool IsHighlighted() const { return highlighted; }
    void SetHighlighted(bool value) { highlighted = value; }
    // 0 (off) .. 1 (fully lit).
    float Level() const { return level; }

    void Update() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v.Field("glowColor", glowColor);
        v.Field("innerGlow", innerGlow);
        v.Field("fadeInTime", fadeInTime);
        v.Field("fadeOutTime", fadeOutTime);
        v.Field("maxBlend", maxBlend);
    }

private:
    void Apply();

    struct Tinted {
        engine::Ref<engine::Renderer> renderer;
        std::vector<engine::Color> base;
    };
    std::vector<Tinted> tinted;
    bool collected = false;
    bool highlighted = false;
    float level = 0.0f;
    float applied = -1.0f;
};

} // namespace game
