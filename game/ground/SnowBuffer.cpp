/*
 * Borrows a pooled ground map for one surface and returns it, keeping the renderer's material and
 * the GroundPaint beside it in step. Enabling only registers with the pool controller; the map
 * arrives when EnsureHasRenderTextureFromPool is called. Disabling and destroying both release it.
 * The IsActive checks make a repeated borrow or release do nothing, so these calls may overlap.
 */
#include "game/ground/SnowBuffer.h"

#include "engine/object/GameObject.h"
#include "game/ground/GroundPaint.h"
#include "game/ground/GroundPaintPoolController.h"
#include "game/ground/GroundPaintRenderTexturePool.h"
#include "game/ground/MudDrawScheduler.h"
#include "game/ground/MudLog.h"

namespace game {

void SnowBuffer::Awake() {
    _rend = GetComponent<engine::Renderer>();
    // Has to be read before the first borrow, which replaces the renderer's material; read later,
    // the authored one could not be put back on release.
    if (_rend) _sharedMaterialRef = _rend->SharedMaterial();
}

void SnowBuffer::OnEnable() {
    if (GroundPaintPoolController* pool = GroundPaintPoolController::Instance)
        pool->Register(this);
    else
        MudLog::LogWarning("[SNOWBUFFER] OnEnable but GroundPaintPoolController.Instance is null for '" +
                           GetGameObject().GetName() + "'.");
}

void SnowBuffer::OnDisable() {
    // Goes straight to the texture pool, so the map is returned even when no controller is left.
    ReleaseRenderTextureFromPool();
    if (GroundPaintPoolController* pool = GroundPaintPoolController::Instance) pool->Unregister(this);
}

void SnowBuffer::OnDestroy() {
    ReleaseRenderTextureFromPool();
    // A buffer destroyed while enabled leaves the pool's list too.
    if (GroundPaintPoolController* pool = GroundPaintPoolController::Instance) pool->Forget(this);
}

// Holding a map is not enough: its texture must be created too.
bool SnowBuffer::IsActive() const { return _snowMap && _snowMap->GetTexture()->IsCreated(); }

int SnowBuffer::Resolution() const { return IsActive() ? GroundPaintRenderTexturePool::Resolution() : 0; }

void SnowBuffer::EnsureHasRenderTextureFromPool() {
    if (IsActive()) return;
    const std::string& name = GetGameObject().GetName();
    // An empty pool leaves the surface as it was, with its authored material and no map, so a
    // later call can try again.
    if (GroundPaintRenderTexturePool::AvailableCount() <= 0) {
        MudLog::LogWarning("[SNOWBUFFER] EnsureHasRenderTextureFromPool() no RT available. '" + name +
                           "', IsActive=" + (IsActive() ? "True" : "False"));
        return;
    }
    std::shared_ptr<engine::GroundMap> map = GroundPaintRenderTexturePool::Get();
    if (!map) {
        MudLog::LogWarning("[SNOWBUFFER] EnsureHasRenderTextureFromPool() Get() returned null for '" + name + "'.");
        return;
    }
    _snowMap = map;
    // Cleared before the surface shows it, so tracks start from white whatever the map held
    // before.
    GroundPaintRenderTexturePool::ClearToWhite(map);
    if (_rend) {
        // One material of the surface's own, made once: a copy per borrow
        // would pile up for as long as the surface lives.
        if (!_instanceMaterial)
            _instanceMaterial = _sharedMaterialRef ? std::make_shared<engine::Material>(*_sharedMaterialRef)
                                                   : std::make_shared<engine::Material>("Ground");
        static const engine::ShaderPropertyId groundMap = engine::ShaderPropertyId::Of("_GroundMap");
        // Set on each borrow, since the pool may hand out a different map than last time.
        _instanceMaterial->SetTexture(groundMap, map->GetTexture());
        _rend->SetSharedMaterial(_instanceMaterial);
    }
    // A GroundPaint is optional; one on the same object gets the map here and loses it on release.
    if (auto* paint = GetComponent<GroundPaint>()) {
        paint->buffer = this;
        paint->rendText = map;
    }
}

void SnowBuffer::ReleaseRenderTextureFromPool() {
    if (!IsActive()) return;
    if (auto* paint = GetComponent<GroundPaint>()) {
        paint->buffer = nullptr;
        paint->rendText = nullptr;
    }
    if (_rend) {
        static const engine::ShaderPropertyId groundMap = engine::ShaderPropertyId::Of("_GroundMap");
        // The material outlives the borrow and would otherwise go on referring to a map that may
        // by then belong to another surface.
        if (_instanceMaterial) _instanceMaterial->SetTexture(groundMap, nullptr);
        _rend->SetSharedMaterial(_sharedMaterialRef);
    }
    // Stamps still queued for this surface must not land on the next borrower's map.
    MudDrawScheduler::DropQueuedFor(_snowMap);
    // Comes after paint, material and queue have let go of the map, because from here on the pool
    // may lend it out again.
    GroundPaintRenderTexturePool::Return(_snowMap);
    _snowMap = nullptr;
}

void SnowBuffer::TickFade(float now) {
    if (!IsActive() || !fadeSnow || now < _fadeTimer) return;
    // Counted from this step, not from a fixed schedule: with fillTime 1, a step at 5.3 blocks
    // ticks until 6.3, and missed steps are not made up.
    _fadeTimer = now + fillTime;
    _snowMap->Fade(FadeAmount);
}

} // namespace game
