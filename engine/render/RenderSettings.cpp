/*
 * Enabled components register themselves in RenderWorld, and Current picks one set of environment
 * settings from that list.
 */
#include "engine/render/RenderSettings.h"

#include "engine/object/GameObject.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

void RenderSettings::OnEnable() { RenderWorld::Add(this); }

void RenderSettings::OnDisable() { RenderWorld::Remove(this); }

// The reference points into a component or at global, so a caller that changes the values works on
// a copy, as OnRender does.
const EnvironmentSettings& RenderSettings::Current(const EnvironmentSettings& global) {
    const auto& all = RenderWorld::Settings();
    if (all.empty()) return global;
    Scene active = SceneManager::GetActiveScene();
    for (RenderSettings* s : all)
        if (s->GetGameObject().GetScene() == active) return s->settings;
    return all.front()->settings;
}

} // namespace engine
