/*
 * Turns one held pointer into a direction: a press captures its id, and drags or releases of other
 * pointers are ignored until Release clears the hold. Follow works in screen pixels and sets both
 * the input vector and the handle's position.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <cmath>

namespace engine {

uint32_t Joystick::HandledPointerEvents() const {
    return PointerEventKind::Down | PointerEventKind::Up | PointerEventKind::InitializePotentialDrag |
           PointerEventKind::BeginDrag | PointerEventKind::Drag | PointerEventKind::EndDrag;
}

void Joystick::OnPointerDown(PointerEventData& data) {
    if (held) return;
    held = true;
    heldPointer = data.pointerId;
    Follow(data.position);
}

void Joystick::OnDrag(PointerEventData& data) {
    if (held && data.pointerId == heldPointer) Follow(data.position);
}

void Joystick::OnPointerUp(PointerEventData& data) {
    if (held && data.pointerId == heldPointer) Release();
}

void Joystick::OnDisable() { Release(); }

void Joystick::Follow(Vector2 screenPoint) {
    const RectTransform* area = GetComponent<RectTransform>();
    if (!area) return;
    const Rect r = area->ScreenRect();
    const Vector2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    // At least 1 pixel, so the division below is never by zero. A 200 by 100 area with handleRange
    // 1 gives 50; a point 100 pixels right of the centre has length 2 and is cut to (1, 0).
    const float radius = std::max(0.5f * std::min(r.width, r.height) * handleRange, 1.0f);
    Vector2 offset = (screenPoint - centre) / radius;
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    if (length > 1.0f) offset = offset / length;
    // Only the input is zeroed in the dead zone; the handle still follows.
    input = length < deadZone ? Vector2() : offset;
    if (handle) {
        // The handle moves in its parent's units: screen pixels over the canvas scale.
        const float scale = r.width > 0.0f && area->Width() > 0.0f ? area->Width() / r.width : 1.0f;
        handle->SetAnchoredPosition(offset * radius * scale);
    }
}

void Joystick::Release() {
    held = false;
    input = Vector2();
    if (handle) handle->SetAnchoredPosition(Vector2());
}

} // namespace engine
