#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/GroundMap.h"
#include "engine/render/Texture2D.h"
#include "game/data/EMudSurface.h"
#include "game/ground/SnowBuffer.h"

#include <memory>

namespace engine {
class Collision;
class Renderer;
struct PhysicsHit;
} // namespace engine

namespace game {

// A deformable surface of mud or snow: its physical and visual tuning, and
// where wheels, feet and bodies press tracks into its ground map. The map is
// the SnowBuffer's, on the same object, while the pool lends it one.
class GroundPaint : public engine::Component {
public:
    EMudSurface type = EMudSurface::Snow;
    // Depth at which a wheel counts as fully sunk, metres.
    float maxEffectiveDepth = 0.5f;
    // Largest share of motor torque the surface takes away.
    float maxMotorTorqueReduction = 0.8f;
    // Normalised depth 0..1 to the wheel's depth factor.
    engine::AnimationCurve depthResistanceCurve;
    // The stamp image drawn into the ground map.
    engine::AssetRef<engine::Texture2D> splash;
    // Divisor scale of the stamp, times the stamping width.
    float splashBaseSize = 1.0f;
    // Stamps are never smaller than this many pixels; 0 or less: no limit.
    int minSplashPixels = 12;
    engine::Vector2 _lastDrawPixel{-999.0f, -999.0f};
    engine::Ref<SnowBuffer> buffer;
    // The map being painted; set and cleared together with buffer.
    std::shared_ptr<engine::GroundMap> rendText;

    static constexpr float SamePixelThreshold = 0.5f;
    static constexpr float SamePixelThresholdSqr = 0.25f;

    template <class V>
    void Fields(V& v) {
        v.Field("type", type);
        v.Field("maxEffectiveDepth", maxEffectiveDepth);
        v.Field("maxMotorTorqueReduction", maxMotorTorqueReduction);
        v.Field("depthResistanceCurve", depthResistanceCurve);
        v.Field("splash", splash);
        v.Field("splashBaseSize", splashBaseSize);
        v.Field("minSplashPixels", minSplashPixels);
        v.Field("buffer", buffer);
    }

    bool IsInteractable() const;
    // Stamps at a ray hit on this surface, `width` metres wide.
    void FoldSnowInPoint(const engine::PhysicsHit& hit, float width);
    // The same at a ready texture coordinate (a hit on a stand-in collider).
    void FoldSnowInPointWithUV(engine::Vector2 uv, float width);
    engine::Vector2 GetHitUV(const engine::PhysicsHit& hit) const;
    // Queues one stamp at map pixels.
    void DrawSnowMap(float pixelX, float pixelY, float width);
    // Stamps under each contact point.
    void CollisionPaint(const engine::Collision& collision);
    void OnCollisionEnter(const engine::Collision& collision) { CollisionPaint(collision); }
    void OnCollisionStay(const engine::Collision& collision) { CollisionPaint(collision); }
    void OnCollisionExit(const engine::Collision& collision) { CollisionPaint(collision); }
    void LogSnowFoldingDiagnostic();

    // The texture coordinate of a world point on a surface by its renderer's
    // local bounds (x and z across them); (0, 0) without a renderer.
    static engine::Vector2 BoundsUV(const engine::Component& target, engine::Vector3 worldPoint);

private:
    // The buffer, found again on the object when a release cleared the reference.
    SnowBuffer* FindBuffer();
    bool EnsureInteractable(const char* warning, bool withBufferState);
};

} // namespace game
