/*
 * Presses a spot into the trail texture of nearby snow planes as its object moves. The planes are
 * found by tag on waking, and once more at the start if there were none. Each fixed step picks the
 * planes in reach, turns the object's position into a texel and dispatches the spot kernel. The
 * members snowController, snowRT and position are overwritten for each plane, so DrawSpot has to
 * follow directly after they are set.
 */
#include "game/ground/SnowPathDrawer.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>

namespace game {

void SnowPathDrawer::Awake() { FindPlanes(); }

void SnowPathDrawer::Start() {
    // Objects of a scene still being built are not found while it wakes: look again once it is in.
    if (snowControllerObjs.empty()) FindPlanes();
}

void SnowPathDrawer::FindPlanes() {
    // Emptied first, so a second search does not list a plane twice.
    snowControllerObjs.clear();
    for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("SnowGround")) snowControllerObjs.push_back(o);
}

// The texture spans one local scale to each side of the plane's centre, with both axes reversed.
// With 512 texels and scale 4, a drawer 2 units along x from the centre gives 256 - 128 = 128, and
// one at 4 units gives 0. Further out, the texel lies outside the texture.
engine::Vector2 SnowPathDrawer::GetPosition(const engine::Transform& plane, const engine::RenderTexture& trail,
                                            engine::Vector3 drawer) {
    const int w = trail.Width(), h = trail.Height();
    const engine::Vector3 c = plane.Position();
    const engine::Vector3 s = plane.LocalScale();
    // A scale near zero, of either sign, becomes 1e-6 to keep the division below finite.
    const float sx = std::abs(s.x) > 1e-6f ? s.x : 1e-6f, sz = std::abs(s.z) > 1e-6f ? s.z : 1e-6f;
    const int x = w / 2 - static_cast<int>(std::trunc((drawer.x - c.x) * w * 0.5f / sx));
    const int y = h / 2 - static_cast<int>(std::trunc((drawer.z - c.z) * h * 0.5f / sz));
    return {static_cast<float>(x), static_cast<float>(y)};
}

void SnowPathDrawer::FixedUpdate() {
    const engine::Vector3 here = GetTransform().Position();
    for (const engine::Ref<engine::GameObject>& ref : snowControllerObjs) {
        engine::GameObject* object = ref.Get();
        // The list is not refreshed here, so it may still name planes that are gone.
        if (!object) continue;
        // Measured in all three axes to the plane's centre, not to its edge: a spotSize of 10
        // reaches 50 units.
        if ((object->GetTransform().Position() - here).Magnitude() > spotSize * 5.0f) continue;
        snowController = object->GetComponent<SnowController>();
        // Null for a plane without a controller, which makes DrawSpot return instead of drawing
        // into the previous plane's texture.
        snowRT = snowController ? snowController->snowRT : nullptr;
        if (snowRT) position = GetPosition(object->GetTransform(), *snowRT, here);
        DrawSpot();
    }
}

void SnowPathDrawer::DrawSpot() {
    engine::ComputeShader* shader = snowComputeShader.Get();
    if (!snowRT || !shader) return;
    const int k = shader->FindKernel(drawSpotKernel);
    if (k < 0) return;
    // Read from the texture itself, so one drawer can serve planes of different resolutions.
    const int w = snowRT->Width();
    shader->SetTexture(k, snowImageProperty, snowRT);
    shader->SetFloat(colorValueProperty, 0.0f);
    shader->SetInt(resolutionProperty, w);
    shader->SetInt(positionXProperty, static_cast<int>(position.x));
    shader->SetInt(positionYProperty, static_cast<int>(position.y));
    shader->SetFloat(spotSizeProperty, spotSize);
    shader->Dispatch(k, std::max(w / 8, 1), std::max(snowRT->Height() / 8, 1), 1, SnowController::Device(*this));
}

} // namespace game
