#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// An on-screen steering wheel: a pointer held on it turns it about its
// centre (the angle it sweeps, not where it is), up to maxSteeringAngle
// either way; let go, it turns back to the middle at releasedSpeed degrees
// per second of unscaled time. Its value is -1 (full left) to 1 (full right).
// The graphic turned is steeringGraphic, or the wheel's own rectangle.
class SteeringWheel : public PointerHandler {
public:
    Ref<RectTransform> steeringGraphic;
    float maxSteeringAngle = 200.0f;
    float releasedSpeed = 600.0f;

    // -1..1, right positive.
    float GetClampedValue() const;
    float Angle() const { return wheelAngle; }
    bool IsHeld() const { return held; }
    // The graphic that turns.
    RectTransform* Graphic() const;

    uint32_t HandledPointerEvents() const override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v.Field("steeringGraphic", steeringGraphic);
        v.Field("maxSteeringAngle", maxSteeringAngle);
        v.Field("releasedSpeed", releasedSpeed);
    }

private:
    // Screen centre of the wheel.
    Vector2 Centre() const;
    void Follow(Vector2 screenPoint);
    void ApplyRotation();

    float wheelAngle = 0.0f;
    float lastPointerAngle = 0.0f;
    bool held = false;
    int heldPointer = 0;
};

} // namespace engine
