#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

enum class TimeMode { Scaled = 0, Unscaled = 1 };
enum class ClickAnimation { Plain = 0, Jump = 1, JumpFlicker = 2 };

// Animates the x/y scale of a UI object: a shrink while pressed and a grow
// back on release, an optional bump on press and release, an optional
// flicker while pressed, and an optional pop when shown. Scenes bind Down and
// Up to pointer events (an EventTrigger calling "Down" and "Up").
class UIAnimationClicks : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::GameObject> targetObject;
    TimeMode timeMode = TimeMode::Scaled;
    bool correctionTurningOff = true;
    bool appearanceAnimation = false;
    float forceAnim = 1.25f;
    float targetSize = 1.0f;
    ClickAnimation clickEffect = ClickAnimation::Plain;
    // Set at start.
    engine::Ref<engine::GameObject> objectEffect;
    bool invertX = false;
    bool invertY = false;
    float speedEffectSize = 1.0f;
    float speedEffectJump = 5.0f;
    float maxJumpValue = 1.5f;
    float minJumpValue = 0.5f;
    float speedEffectJumpFlicker = 1.0f;
    float strengthEffectJumpFlicker = 1.0f;
    // Run-time: the goal size.
    engine::Vector2 realSizeTransform;
    engine::Vector2 maxSizeTransform{1.0f, 1.0f};
    engine::Vector2 minSizeTransform{0.75f, 0.75f};
    // Run-time: pressed, started, flicker offset and direction (rising).
    bool activityInteractionsButtons = false;
    bool controleStart = false;
    float realStrengthEffectJumpFlicker = 0.0f;
    bool activeAnimJumpFlicker = false;

    void Down();
    void Up();
    void SetTargetSize(float size) { targetSize = size; }
    void TargetSizeUpdate();
    void SynchronizeMin();
    void SynchronizeMax();
    static float TransformInvert(bool invert) { return invert ? -1.0f : 1.0f; }
    float GetDeltaTime() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v.Field("targetObject", targetObject);
        v.Field("timeMode", timeMode);
        v.Field("correctionTurningOff", correctionTurningOff);
        v.Field("appearanceAnimation", appearanceAnimation);
        v.Field("forceAnim", forceAnim);
        v.Field("targetSize", targetSize);
        v.Field("clickEffect", clickEffect);
        v.Field("objectEffect", objectEffect);
        v.Field("invertX", invertX);
        v.Field("invertY", invertY);
        v.Field("speedEffectSize", speedEffectSize);
        v.Field("speedEffectJump", speedEffectJump);
        v.Field("maxJumpValue", maxJumpValue);
        v.Field("minJumpValue", minJumpValue);
        v.Field("speedEffectJumpFlicker", speedEffectJumpFlicker);
        v.Field("strengthEffectJumpFlicker", strengthEffectJumpFlicker);
        v.Field("realSizeTransform", realSizeTransform);
        v.Field("maxSizeTransform", maxSizeTransform);
        v.Field("minSizeTransform", minSizeTransform);
        v.Field("activityInteractionsButtons", activityInteractionsButtons);
        v.Field("controleStart", controleStart);
        v.Field("realStrengthEffectJumpFlicker", realStrengthEffectJumpFlicker);
        v.Field("activeAnimJumpFlicker", activeAnimJumpFlicker);
    }

private:
    // Sets the x and y scale of an object (the z scale is left alone).
    static void SetScaleXY(engine::GameObject* object, float x, float y);
    void Bump(float sign);
    bool SizeStepRuns() const { return clickEffect != ClickAnimation::JumpFlicker; }
};

} // namespace game
