#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// An on-screen joystick: a pointer held on its area moves the handle within
// handleRange times half the area's smaller side; the input vector is the
// handle's offset over that radius (length at most 1), zero below deadZone
// and when released.
class Joystick : public PointerHandler {
public:
    Ref<RectTransform> handle;
    float handleRange = 1.0f;
    float deadZone = 0.05f;

    Vector2 Direction() const { return input; }
    float Horizontal() const { return input.x; }
    float Vertical() const { return input.y; }

    uint32_t HandledPointerEvents() const override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v.Field("handle", handle);
        v.Field("handleRange", handleRange);
        v.Field("deadZone", deadZone);
    }

private:
    void Follow(Vector2 screenPoint);
    void Release();

    Vector2 input;
    bool held = false;
    int heldPointer = 0;
};

} // namespace engine
