/*
 * Keeps a goal size and eases an object's x/y scale toward it. Start fixes the animated object and
 * the first goal; after that Down and Up set the pressed flag and may bump the goal, while Update
 * moves the goal and closes part of the gap to it. The goal holds no mirroring: the inversion
 * signs are applied when a scale is written from it.
 */
#include "game/ui/UIAnimationClicks.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace game {

using engine::Vector2;
using engine::Vector3;

void UIAnimationClicks::SetScaleXY(engine::GameObject* object, float x, float y) {
    if (!object) return;
    engine::Transform& t = object->GetTransform();
    t.SetLocalScale({x, y, t.LocalScale().z});
}

// Unscaled time lets the effect run on while game time is stopped.
float UIAnimationClicks::GetDeltaTime() const {
    return timeMode == TimeMode::Unscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
}

void UIAnimationClicks::Awake() {
    // The authored default: the component's own object.
    if (!targetObject) targetObject = &GetGameObject();
}

void UIAnimationClicks::OnEnable() {
    if (!appearanceAnimation) return;
    const float sx = TransformInvert(invertX);
    const float sy = TransformInvert(invertY);
    // With the defaults the scale and the goal both start at 1.25; the size step in Update then
    // caps the goal at 1 and the scale eases down to it.
    SetScaleXY(targetObject.Get(), sx * maxSizeTransform.x * forceAnim, sy * maxSizeTransform.y * forceAnim);
    realSizeTransform = maxSizeTransform * forceAnim;
}

void UIAnimationClicks::OnDisable() {
    const float sx = TransformInvert(invertX);
    const float sy = TransformInvert(invertY);
    if (appearanceAnimation) {
        // With the defaults this leaves 0.75 / 1.25 = 0.6.
        SetScaleXY(targetObject.Get(), sx * minSizeTransform.x / forceAnim, sy * minSizeTransform.y / forceAnim);
        realSizeTransform = minSizeTransform / forceAnim;
    } else if (correctionTurningOff) {
        SetScaleXY(targetObject.Get(), sx * maxSizeTransform.x, sy * maxSizeTransform.y);
        realSizeTransform = maxSizeTransform;
    }
}

void UIAnimationClicks::Start() {
    objectEffect = targetObject ? targetObject.Get() : &GetGameObject();
    SetScaleXY(objectEffect.Get(), maxSizeTransform.x * targetSize, maxSizeTransform.y * targetSize);
    const Vector3 scale = objectEffect->GetTransform().LocalScale();
    realSizeTransform = {scale.x, scale.y};
    controleStart = true;
    // Called after the resting scale is set, because the lines above would otherwise overwrite the
    // enlarged start.
    OnEnable();
}

void UIAnimationClicks::Update() {
    // Start sets this flag once the animated object and the goal are ready.
    if (!controleStart) return;
    const float dt = GetDeltaTime();

    // 1. Flicker, one step a frame.
    if (activityInteractionsButtons && clickEffect == ClickAnimation::JumpFlicker) {
        const float strength = strengthEffectJumpFlicker;
        const float step = speedEffectJumpFlicker;
        // The turn comes after the limit is passed: with strength 1 and step 1 the offset runs 0,
        // -1, -2, -1, 0, 1, 2, 1.
        if (realStrengthEffectJumpFlicker > strength) activeAnimJumpFlicker = false;
        if (realStrengthEffectJumpFlicker < -strength) {
            activeAnimJumpFlicker = true;
            realStrengthEffectJumpFlicker += step;
        } else if (activeAnimJumpFlicker) {
            realStrengthEffectJumpFlicker += step;
        } else {
            realStrengthEffectJumpFlicker -= step;
        }
    } else if (realStrengthEffectJumpFlicker != 0.0f) {
        // Dropping the offset lets the scale settle on the plain goal again; the direction flag
        // keeps its last value.
        realStrengthEffectJumpFlicker = 0.0f;
    }

    // 2. Smoothing toward the goal.
    if (engine::GameObject* effect = objectEffect.Get()) {
        const float gx = TransformInvert(invertX) * (realSizeTransform.x + realStrengthEffectJumpFlicker);
        const float gy = TransformInvert(invertY) * (realSizeTransform.y + realStrengthEffectJumpFlicker);
        const Vector3 scale = effect->GetTransform().LocalScale();
        if (scale.x != gx || scale.y != gy) {
            // The clamp prevents overshoot after a long frame: at speed 5, a 0.02 s frame covers a
            // tenth of the gap and 0.2 s or more covers all of it.
            const float f = engine::Mathf::Clamp01(speedEffectJump * dt);
            SetScaleXY(effect, scale.x + (gx - scale.x) * f, scale.y + (gy - scale.y) * f);
        }
    }

    // 3. The goal shrinks while pressed and grows back when released.
    if (SizeStepRuns()) {
        // Both limits are worked out anew each frame, so a changed targetSize takes effect without
        // a further call.
        const Vector2 low = minSizeTransform * targetSize;
        const Vector2 high = maxSizeTransform * targetSize;
        const float change = speedEffectSize * dt;
        if (activityInteractionsButtons) {
            if (realSizeTransform.x > low.x) realSizeTransform.x -= change;
            if (realSizeTransform.y > low.y) realSizeTransform.y -= change;
            // Cuts off what the last step took too far, and lifts a goal that was already below
            // the limit.
            realSizeTransform = Vector2::Max(realSizeTransform, low);
        } else {
            if (realSizeTransform.x < high.x) realSizeTransform.x += change;
            if (realSizeTransform.y < high.y) realSizeTransform.y += change;
            realSizeTransform = Vector2::Min(realSizeTransform, high);
        }
    }

    // 4. The target follows the own object's x/y scale, with z at 1.
    if (engine::GameObject* target = targetObject.Get()) {
        // With the default target, the component's own object, x and y stay as they are.
        const Vector3 own = GetTransform().LocalScale();
        target->GetTransform().SetLocalScale({own.x, own.y, 1.0f});
    }
}

// Shifts the goal by a quarter of the full size within the jump limits: with the defaults a press
// at 1 gives 1.25, and a release at 0.75 gives 0.5.
void UIAnimationClicks::Bump(float sign) {
    realSizeTransform.x = std::clamp(realSizeTransform.x + sign * maxSizeTransform.x * 0.25f * targetSize, minJumpValue,
                                     maxJumpValue);
    realSizeTransform.y = std::clamp(realSizeTransform.y + sign * maxSizeTransform.y * 0.25f * targetSize, minJumpValue,
                                     maxJumpValue);
}

void UIAnimationClicks::Down() {
    if (clickEffect == ClickAnimation::Jump) Bump(1.0f);
    activityInteractionsButtons = true;
}

void UIAnimationClicks::Up() {
    if (clickEffect == ClickAnimation::Jump) Bump(-1.0f);
    activityInteractionsButtons = false;
}

// Sets goal and scale together, so the change shows at once instead of being eased.
void UIAnimationClicks::TargetSizeUpdate() {
    realSizeTransform = {targetSize, targetSize};
    if (engine::GameObject* effect = objectEffect.Get()) effect->GetTransform().SetLocalScale({targetSize, targetSize, 1.0f});
}

// Moves only the goal; the scale follows in Update.
void UIAnimationClicks::SynchronizeMin() { realSizeTransform = Vector2::Max(realSizeTransform, minSizeTransform * targetSize); }

void UIAnimationClicks::SynchronizeMax() { realSizeTransform = Vector2::Min(realSizeTransform, maxSizeTransform * targetSize); }

} // namespace game
