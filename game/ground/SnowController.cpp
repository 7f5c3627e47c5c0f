/*
 * Creates a snow plane's trail texture, fills it white with a compute kernel and hands it to the
 * plane's material, then runs the main kernel over it at a fixed interval. Both kernels go through
 * RunKernel, which binds the same parameters for each. SnowPathDrawer reads the texture from the
 * public field and draws into it between refills.
 */
#include "game/ground/SnowController.h"

#include "engine/object/GameObject.h"
#include "engine/object/StoreSystems.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Wait.h"

#include <algorithm>

namespace game {

engine::ComputeDevice* SnowController::Device(const engine::Object& owner) {
    engine::RenderSystem* render = engine::SystemOf<engine::RenderSystem>(owner);
    return render ? render->Backend().Compute() : nullptr;
}

void SnowController::RunKernel(const std::string& kernel) {
    engine::ComputeShader* shader = snowComputeShader.Get();
    if (!shader || !snowRT) return;
    const int k = shader->FindKernel(kernel);
    // A negative index means the shader has no kernel of that name; nothing is dispatched then.
    if (k < 0) return;
    shader->SetTexture(k, snowImageProperty, snowRT);
    shader->SetFloat(colorValueProperty, colorValueToAdd);
    shader->SetInt(resolutionProperty, resolution);
    // These kernels get no spot. Setting zeros replaces what SnowPathDrawer may have left in the
    // shader if both use the same one.
    shader->SetInt(positionXProperty, 0);
    shader->SetInt(positionYProperty, 0);
    shader->SetFloat(spotSizeProperty, 0.0f);
    // One group per 8 texels of a side, so 512 by 512 gives 64 by 64 groups; a side below 8 still
    // gets one.
    shader->Dispatch(k, std::max(snowRT->Width() / 8, 1), std::max(snowRT->Height() / 8, 1), 1, Device(*this));
}

void SnowController::Awake() {
    // A resolution of zero or less gives a texture of one texel.
    const int side = std::max(resolution, 1);
    snowRT = std::make_shared<engine::RenderTexture>(side, side, 24, engine::TextureFormat::R8);
    snowRT->name = GetGameObject().GetName() + " trail";
    snowRT->Create();
    // Needs the texture created, and runs before the material gets it, so the plane starts out
    // white.
    RunKernel(fillWhiteKernel);
    if (auto* renderer = GetComponent<engine::MeshRenderer>())
        if (engine::Material* material = renderer->GetMaterial()) material->SetTexture("_PathTexture", snowRT);
    StartCoroutine(Refill());
    // The plane's own mesh (not the shared asset) gets the authored bounds.
    if (auto* filter = GetComponent<engine::MeshFilter>(); filter && filter->GetMesh()) {
        auto own = std::make_shared<engine::Mesh>(*filter->GetMesh());
        engine::Bounds b = own->GetBounds();
        // Only the extents change; the centre stays that of the mesh.
        b.extents = {2.0f, 0.0f, 2.0f};
        own->SetBounds(b);
        filter->SetMesh(own);
    }
}

engine::Routine SnowController::Refill() {
    for (;;) {
        // Waiting comes first, so the first layer follows 0.1 s after Awake.
        co_await engine::Wait::Seconds(0.1f);
        AddSnowLayer();
    }
}

void SnowController::AddSnowLayer() { RunKernel(csMainKernel); }

} // namespace game
