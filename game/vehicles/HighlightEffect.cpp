/*
 * Moves a highlight level towards on or off each frame and tints the materials of the renderers at
 * and below this object by it. Update and OnDisable both set the level and then go through Apply,
 * which does the material work.
 */
#include "game/vehicles/HighlightEffect.h"

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace game {

void HighlightEffect::Update() {
    const float dt = engine::Time::UnscaledDeltaTime();
    const float target = highlighted ? 1.0f : 0.0f;
    const float time = highlighted ? fadeInTime : fadeOutTime;
    // A fade time of zero or less jumps to the target; otherwise a 0.2 s fade at 0.02 s frames
    // moves the level by 0.1 a frame.
    if (time <= 0.0f)
        level = target;
    else
        level = level < target ? std::min(target, level + dt / time) : std::max(target, level - dt / time);
    Apply();
}

void HighlightEffect::OnDisable() {
    level = 0.0f;
    Apply();
}

void HighlightEffect::Apply() {
    const float blend = engine::Mathf::Clamp01(level * (maxBlend + innerGlow));
    if (blend == applied) return;
    applied = blend;
    if (!collected) {
        if (blend <= 0.0f) return;
        collected = true;
        for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
            Tinted entry{renderer, {}};
            for (engine::Material* material : renderer->GetMaterials())
                entry.base.push_back(material ? material->MainColor() : engine::Color());
            tinted.push_back(std::move(entry));
        }
    }
    // Blending starts from the colours stored at the first visible tint, so repeated writes don't
    // build up and a blend of zero restores them.
    for (Tinted& entry : tinted) {
        if (!entry.renderer) continue;
        std::vector<engine::Material*> materials = entry.renderer->GetMaterials();
        for (size_t i = 0; i < materials.size() && i < entry.base.size(); ++i)
            if (materials[i]) materials[i]->SetMainColor(engine::Color::Lerp(entry.base[i], glowColor, blend));
    }
}

} // namespace game
