/*
 * Keeps a target dirtiness in each decal and lets the visible fade follow it. The setters store
 * the target at once, while UpdateDecals moves the projector's fade factor there step by step.
 * Colours skip the fade and go straight to the projector's material through MudController's
 * helpers.
 */
#include "game/mud/DecalsController.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "game/mud/MudController.h"

#include <cmath>

namespace game {

DecalsController::DecalsController(std::vector<engine::Ref<DecalView>> decals) : _decals(std::move(decals)) {
    for (const engine::Ref<DecalView>& ref : _decals) {
        DecalView* decal = ref.Get();
        if (!decal) continue;
        decal->dirtiness = 0.0f;
        if (engine::DecalProjector* projector = decal->projectionRenderer.Get()) projector->fadeFactor = 0.0f;
        _lastAppliedDirtiness[decal] = 0.0f;
    }
}

// Gives null both for an index out of range and for a decal that is gone, so callers need one
// check. Empty slots stay in the list and keep the other indexes steady.
DecalView* DecalsController::At(int index) const {
    if (index < 0 || index >= static_cast<int>(_decals.size())) return nullptr;
    return _decals[static_cast<size_t>(index)].Get();
}

bool DecalsController::HasDecal(int index) const { return At(index) != nullptr; }

float DecalsController::Dirtiness(int index) const {
    const DecalView* decal = At(index);
    return decal ? decal->dirtiness : 0.0f;
}

void DecalsController::SetDirtiness(int index, float value) {
    if (DecalView* decal = At(index)) decal->dirtiness = value;
}

engine::Color DecalsController::ProjectorColor(int index) const {
    const DecalView* decal = At(index);
    if (!decal || !decal->projectionRenderer) return engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    return MudController::GetMaterialColorSafe(decal->projectionRenderer->GetProjectorMaterial());
}

void DecalsController::SetProjectorColor(int index, engine::Color color) {
    DecalView* decal = At(index);
    if (!decal || !decal->projectionRenderer) return;
    MudController::SetMaterialColorSafe(decal->projectionRenderer->GetProjectorMaterial(), color);
}

void DecalsController::UpdateDecals(float elapsedSeconds) {
    // With 0.05 s a step is 3.5 * 0.05 = 0.175, so a fade from 0 to 1 takes six calls. A negative
    // time counts as no time.
    const float step = DirtinessBlendSpeed * std::max(elapsedSeconds, 0.0f);
    for (const engine::Ref<DecalView>& ref : _decals) {
        DecalView* decal = ref.Get();
        if (!decal) continue;
        engine::DecalProjector* projector = decal->projectionRenderer.Get();
        if (!projector) continue;
        // The limited value is written back, so dirt added beyond 1 does not pile up and delay
        // later cleaning.
        decal->dirtiness = engine::Mathf::Clamp01(decal->dirtiness);
        if (!decal->GetGameObject().ActiveSelf()) decal->GetGameObject().SetActive(true);
        const float value = engine::Mathf::MoveTowards(projector->fadeFactor, decal->dirtiness, step);
        auto last = _lastAppliedDirtiness.find(decal);
        if (last == _lastAppliedDirtiness.end() || std::abs(last->second - value) > DirtinessEpsilon) {
            projector->fadeFactor = value;
            _lastAppliedDirtiness[decal] = value;
        }
    }
}

} // namespace game
