/*
 * Turns ray hits, ready texture coordinates and collision contacts into stamps on one surface's
 * ground map. The two fold methods go through EnsureInteractable, which may ask the pool
 * controller for a map, while CollisionPaint just stops without one. Every path scales a
 * coordinate to map pixels, drops it within half a pixel of the last one, and passes it to
 * DrawSnowMap, which queues the stamp with MudDrawScheduler. The paths share _lastDrawPixel, so a
 * stamp from one can suppress the next from another.
 */
#include "game/ground/GroundPaint.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsHit.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/ground/GroundPaintPoolController.h"
#include "game/ground/GroundPaintRenderTexturePool.h"
#include "game/ground/GroundPaintRuntimeSettings.h"
#include "game/ground/MudDrawScheduler.h"
#include "game/ground/MudLog.h"
#include "game/ground/SnowBuffer.h"

#include <algorithm>

namespace game {

namespace {

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

} // namespace

// Does not look at rendText; DrawSnowMap checks that itself.
bool GroundPaint::IsInteractable() const { return buffer && buffer->IsActive(); }

SnowBuffer* GroundPaint::FindBuffer() {
    if (SnowBuffer* b = buffer.Get()) return b;
    // The component found here is returned but not stored in buffer, so the reference itself stays
    // empty.
    return GetComponent<SnowBuffer>();
}

bool GroundPaint::EnsureInteractable(const char* warning, bool withBufferState) {
    SnowBuffer* found = FindBuffer();
    // Quiet exit: no warning when the object has no buffer or folding is switched off.
    if (!found || !GroundPaintRuntimeSettings::FoldingEnabled) return false;
    // After a release the reference is empty: ask for a map for the buffer
    // found on the object, and use it once it is active again.
    if (!found->IsActive())
        if (GroundPaintPoolController* pool = GroundPaintPoolController::Instance) pool->PrioritizeBuffer(found);
    // Tests the member reference, not the buffer found above, so a true result lets callers use
    // buffer-> without a check of their own. If the request activated the found buffer but buffer
    // is still empty, the stamp is skipped.
    if (!IsInteractable()) {
        const std::string name = GetGameObject().GetName();
        if (withBufferState)
            MudLog::LogWarning(std::string(warning) + "Obj='" + name + "', bufferNull=" + TrueFalse(!buffer));
        else
            MudLog::LogWarning(std::string(warning) + "Obj='" + name + "'");
        return false;
    }
    return true;
}

void GroundPaint::FoldSnowInPoint(const engine::PhysicsHit& hit, float width) {
    if (!EnsureInteractable("[GROUNDPAINT] FoldSnowInPoint skipped: not interactable. ", true)) return;
    const int res = buffer->Resolution();
    if (res <= 0) {
        MudLog::LogWarning("[GROUNDPAINT] FoldSnowInPoint skipped: Resolution<=0. Obj='" + GetGameObject().GetName() + "'");
        return;
    }
    // On a 512 pixel map, (0.5, 0.25) becomes pixel (256, 128). A next hit at (256.3, 128.3) has a
    // squared distance of 0.18, under 0.25, and is dropped; one at (256.4, 128.4) gives 0.32 and
    // is drawn.
    const engine::Vector2 pixel = GetHitUV(hit) * static_cast<float>(res);
    if ((pixel - _lastDrawPixel).SqrMagnitude() < SamePixelThresholdSqr) return;
    // Recorded before the draw, so a point that DrawSnowMap then skips still counts as the last
    // one.
    _lastDrawPixel = pixel;
    DrawSnowMap(pixel.x, pixel.y, width);
}

void GroundPaint::FoldSnowInPointWithUV(engine::Vector2 uv, float width) {
    if (!EnsureInteractable("[GROUNDPAINT] FoldSnowInPointWithUV skipped: not interactable. ", false)) return;
    const int res = buffer->Resolution();
    if (res <= 0) return;
    const engine::Vector2 pixel = uv * static_cast<float>(res);
    if ((pixel - _lastDrawPixel).SqrMagnitude() < SamePixelThresholdSqr) return;
    _lastDrawPixel = pixel;
    DrawSnowMap(pixel.x, pixel.y, width);
}

// Works in the object's local frame, so moving, turning or scaling a surface with a mesh leaves
// the coordinate of a given spot unchanged.
engine::Vector2 GroundPaint::BoundsUV(const engine::Component& target, engine::Vector3 worldPoint) {
    auto* renderer = target.GetComponent<engine::Renderer>();
    if (!renderer) return {};
    const engine::Transform& t = target.GetTransform();
    engine::Vector3 c, e;
    if (auto* filter = target.GetComponent<engine::MeshFilter>(); filter && filter->GetMesh()) {
        const engine::Bounds& b = filter->GetMesh()->GetBounds();
        c = b.center;
        e = b.extents;
    } else {
        // No mesh: the world bounds brought into the object's frame.
        const engine::Bounds b = renderer->GetBounds();
        c = t.InverseTransformPoint(b.center);
        const engine::Vector3 s = t.LossyScale();
        // World extents of 10 at a scale of 2 give local extents of 5. The absolute value keeps
        // them positive under a mirrored scale, and the floor avoids dividing by zero.
        e = {b.extents.x / std::max(std::abs(s.x), 1e-6f), b.extents.y / std::max(std::abs(s.y), 1e-6f),
             b.extents.z / std::max(std::abs(s.z), 1e-6f)};
    }
    const engine::Vector3 p = t.InverseTransformPoint(worldPoint);
    // An axis thinner than 1e-4 is widened to exactly that, so the divisions below never meet
    // zero.
    if (2.0f * e.x < 1e-4f) e.x = 5e-5f;
    if (2.0f * e.z < 1e-4f) e.z = 5e-5f;
    // With centre 0 and extent 5, a local x of 2.5 gives (2.5 + 5) / 10 = 0.75. Points outside the
    // bounds land on the edge.
    return {engine::Mathf::Clamp01((p.x - (c.x - e.x)) / (2.0f * e.x)),
            engine::Mathf::Clamp01((p.z - (c.z - e.z)) / (2.0f * e.z))};
}

engine::Vector2 GroundPaint::GetHitUV(const engine::PhysicsHit& hit) const {
    const engine::Vector2 uv = hit.textureCoord;
    // A coordinate no longer than 0.01 is taken as absent and worked out from the bounds instead;
    // this includes real hits right at the (0, 0) corner.
    if (uv.x * uv.x + uv.y * uv.y > 1e-4f) return uv;
    return BoundsUV(*this, hit.point);
}

void GroundPaint::DrawSnowMap(float pixelX, float pixelY, float width) {
    // The conditions are read one by one so that the warning can tell which of them stopped the
    // stamp.
    const bool splashNull = !splash.Get();
    const bool rtNull = !rendText;
    const bool bufferNull = !buffer;
    const bool bufferActive = buffer && buffer->IsActive();
    if (splashNull || rtNull || bufferNull || !bufferActive) {
        MudLog::LogWarning(std::string("[GROUNDPAINT] DrawSnowMap skipped. splashNull=") + TrueFalse(splashNull) +
                           ", rtNull=" + TrueFalse(rtNull) + ", bufferNull=" + TrueFalse(bufferNull) +
                           ", bufferActive=" + TrueFalse(bufferActive));
        return;
    }
    const int res = buffer->Resolution();
    if (res <= 0) {
        MudLog::LogWarning("[GROUNDPAINT] DrawSnowMap skipped: Resolution<=0. Obj='" + GetGameObject().GetName() + "'");
        return;
    }
    // A width of zero or less counts as 1.
    float scaledSize = (width > 0.0f ? width : 1.0f) * splashBaseSize;
    if (minSplashPixels > 0) {
        // Caps the size from above, because it is a divisor: a larger value means a smaller stamp.
        // With a 256 x 128 splash and a minimum of 12 the cap is 128 / 12, about 10.67, so the
        // shorter side divided by the size does not fall under 12.
        const float cap = static_cast<float>(std::min(splash->Width(), splash->Height())) / minSplashPixels;
        if (cap > 0.0f && scaledSize > cap) scaledSize = cap;
    }
    if (GroundPaintRuntimeSettings::DrawEnabled)
        MudDrawScheduler::EnqueueDrawStatic(rendText, splash.Shared(), res, pixelX, pixelY, scaledSize);
}

void GroundPaint::CollisionPaint(const engine::Collision& collision) {
    // Unlike the fold methods, this neither asks the pool for a map nor warns.
    if (!IsInteractable()) return;
    const int res = buffer->Resolution();
    if (res <= 0) return;
    for (const engine::ContactPoint& contact : collision.contacts) {
        engine::PhysicsHit hit;
        // The contact supplies only a point and a normal, so a short ray straight down provides
        // the hit that GetHitUV needs. It starts slightly off the contact, against the normal; a
        // contact whose ray finds nothing is passed over.
        if (!engine::Physics::Raycast(contact.point - contact.normal * 0.01f, engine::Vector3{0.0f, -1.0f, 0.0f}, hit,
                                      1.0f))
            continue;
        const engine::Vector2 pixel = GetHitUV(hit) * static_cast<float>(res);
        if ((pixel - _lastDrawPixel).SqrMagnitude() < SamePixelThresholdSqr) continue;
        _lastDrawPixel = pixel;
        DrawSnowMap(pixel.x, pixel.y, 0.3f);
        // Checked again after each stamp, so the remaining contacts are dropped once the buffer is
        // gone or inactive.
        if (!IsInteractable()) return;
    }
}

void GroundPaint::LogSnowFoldingDiagnostic() {
    // Reads the member reference only, so it can report NULL while FindBuffer would still find a
    // buffer on the object.
    SnowBuffer* b = buffer.Get();
    GroundPaintPoolController* pool = GroundPaintPoolController::Instance;
    std::string r = "Snow folding diagnostic \xE2\x80\x94 " + GetGameObject().GetName() + "\n";
    r += std::string("  type=") + (type == EMudSurface::Snow ? "Snow" : "Mud") + "\n";
    r += std::string("  buffer=") + (b ? "set" : "NULL") + "\n";
    r += std::string("  buffer.IsActive=") + TrueFalse(b && b->IsActive()) + "\n";
    r += "  buffer.Resolution=" + std::to_string(b ? b->Resolution() : 0) + "\n";
    r += std::string("  rendText=") + (rendText ? "set" : "NULL") + "\n";
    r += std::string("  splash=") + (splash.Get() ? "set" : "NULL") + "\n";
    r += std::string("  IsInteractable=") + TrueFalse(IsInteractable()) + "\n";
    r += std::string("  Pool.Instance=") + (pool ? "set" : "NULL") + "\n";
    // -1 means there is no controller, as distinct from 0 for a pool with no free map.
    r += "  Pool.AvailableCount=" + std::to_string(pool ? GroundPaintRenderTexturePool::AvailableCount() : -1) + "\n";
    r += "  Editor=False\n";
    r += "  File: " + MudLog::DiagnosticFilePath().string();
    MudLog::LogDiagnostic(r);
}

} // namespace game
