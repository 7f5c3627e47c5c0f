#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/GroundMap.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/ground/IGroundPaintBuffer.h"

#include <memory>

namespace game {

// Holds a surface's ground map while the surface is near the camera and
// gives it back to the pool when it is not. While it holds one, the
// surface's renderer draws with the surface's own material, whose
// "_GroundMap" is the map; otherwise with the authored one.
class SnowBuffer : public engine::Component, public IGroundPaintBuffer {
public:
    // Whether this surface's tracks fill up again.
    bool fadeSnow = true;
    // Least game time between two fade steps of this surface, seconds.
    float fillTime = 1.0f;

    // One fade step lays white at this opacity over the map.
    static constexpr float FadeAmount = 0.05f;

    template <class V>
    void Fields(V& v) {
        v.Field("fadeSnow", fadeSnow);
        v.Field("fillTime", fillTime);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsActive() const override;
    int Resolution() const override;
    engine::Transform* transform() override { return &GetTransform(); }
    void EnsureHasRenderTextureFromPool() override;
    void ReleaseRenderTextureFromPool() override;
    void TickFade(float now) override;

    const std::shared_ptr<engine::GroundMap>& SnowMap() const { return _snowMap; }
    // The surface's own material (made on the first borrow, then reused).
    const std::shared_ptr<engine::Material>& InstanceMaterial() const { return _instanceMaterial; }

private:
    std::shared_ptr<engine::GroundMap> _snowMap;
    engine::Ref<engine::Renderer> _rend;
    std::shared_ptr<engine::Material> _sharedMaterialRef;
    std::shared_ptr<engine::Material> _instanceMaterial;
    float _fadeTimer = 0.0f;
};

} // namespace game
