/*
 * Enabled lights are added to RenderWorld's list, disabled ones removed; the sun is that list's
 * front entry.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void Light::OnEnable() { RenderWorld::Add(this); }

void Light::OnDisable() { RenderWorld::Remove(this); }

Light* Light::Sun() {
    const auto& lights = RenderWorld::Lights();
    return lights.empty() ? nullptr : lights.front();
}

} // namespace engine
