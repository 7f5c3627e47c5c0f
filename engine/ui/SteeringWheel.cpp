/*
 * Turns pointer movement into a wheel angle by adding up changes in the pointer's direction from
 * the centre. A press records the starting direction and the pointer's id, drags by that pointer
 * add clamped steps, and after release Update winds the angle back to zero. Whatever changes the
 * angle then calls ApplyRotation, which copies it to the graphic.
 */
#include "engine/ui/SteeringWheel.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

#include <cmath>

namespace engine {

namespace {

constexpr float RadToDeg = 57.29578f;

// Keeps an angle step within -180..180 so a pointer crossing behind the
// centre does not spin the wheel round.
float Wrap(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

} // namespace

RectTransform* SteeringWheel::Graphic() const {
    if (steeringGraphic) return steeringGraphic.Get();
    return GetComponent<RectTransform>();
}

float SteeringWheel::GetClampedValue() const {
    // Without a positive limit there is no range to divide by. With a limit of 200, an angle of
    // -50 gives -0.25.
    if (maxSteeringAngle <= 0.0f) return 0.0f;
    return Mathf::Clamp(wheelAngle / maxSteeringAngle, -1.0f, 1.0f);
}

uint32_t SteeringWheel::HandledPointerEvents() const {
    return PointerEventKind::Down | PointerEventKind::Up | PointerEventKind::InitializePotentialDrag |
           PointerEventKind::BeginDrag | PointerEventKind::Drag | PointerEventKind::EndDrag;
}

Vector2 SteeringWheel::Centre() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return {};
    const Rect r = rect->ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

void SteeringWheel::OnPointerDown(PointerEventData& data) {
    // The first pointer keeps the wheel until it is released; a second press must not replace its
    // id or reference angle.
    if (held) return;
    held = true;
    heldPointer = data.pointerId;
    const Vector2 d = data.position - Centre();
    lastPointerAngle = std::atan2(d.y, d.x) * RadToDeg;
}

void SteeringWheel::OnDrag(PointerEventData& data) {
    if (held && data.pointerId == heldPointer) Follow(data.position);
}

void SteeringWheel::Follow(Vector2 screenPoint) {
    const Vector2 d = screenPoint - Centre();
    // Too near the middle to tell a direction: wait for the pointer to leave it.
    if (d.x * d.x + d.y * d.y < 16.0f) return;
    // Going from 170 to -170 degrees differs by -340, which Wrap makes 20, so wheelAngle drops by
    // 20.
    const float angle = std::atan2(d.y, d.x) * RadToDeg;
    // Counter-clockwise on screen is positive in maths, which is a turn left.
    wheelAngle = Mathf::Clamp(wheelAngle - Wrap(angle - lastPointerAngle), -maxSteeringAngle, maxSteeringAngle);
    // Stored even when the clamp stopped the wheel, so reversing the drag turns it back at once.
    lastPointerAngle = angle;
    ApplyRotation();
}

void SteeringWheel::OnPointerUp(PointerEventData& data) {
    if (held && data.pointerId == heldPointer) held = false;
}

void SteeringWheel::OnDisable() {
    held = false;
    wheelAngle = 0.0f;
    ApplyRotation();
}

void SteeringWheel::Update() {
    if (held || wheelAngle == 0.0f) return;
    const float step = releasedSpeed * Time::UnscaledDeltaTime();
    // A step that covers the remaining angle lands exactly on zero, which ends the return;
    // subtracting it in full would overshoot the middle.
    wheelAngle = std::fabs(wheelAngle) <= step ? 0.0f : wheelAngle - std::copysign(step, wheelAngle);
    ApplyRotation();
}

void SteeringWheel::ApplyRotation() {
    if (RectTransform* graphic = Graphic())
        graphic->GetTransform().SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, -wheelAngle));
}

} // namespace engine
