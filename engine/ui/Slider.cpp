/*
 * Keeps a value within its range and maps it to and from positions along the slider. Value changes
 * pass through Set, which limits the value, redraws and optionally raises the event; Awake limits
 * the loaded value silently. Pointer input takes the reverse path, from a screen point to a
 * fraction to a value, and ends in the same Set.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

float Slider::Clamped(float raw) const {
    // NaN would pass through the clamp's comparisons, and it never equals itself, so Set would see
    // a change on every call.
    if (std::isnan(raw)) raw = minValue;
    float v = Mathf::Clamp(raw, minValue, maxValue);
    if (wholeNumbers) v = Mathf::Round(v);
    return v;
}

void Slider::Set(float newValue, bool notify) {
    const float v = Clamped(newValue);
    if (v == value) {
        // The visuals are refreshed even for an equal value, since a new minimum or maximum moves
        // the fraction.
        UpdateVisuals();
        return;
    }
    value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::SetMinValue(float newMin) {
    minValue = newMin;
    // Fits the current value to the new range, raising the event only if that changes it: a value
    // of 2 becomes 5 when the minimum rises to 5.
    Set(value, true);
}

void Slider::SetMaxValue(float newMax) {
    maxValue = newMax;
    Set(value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    Set(value, true);
}

void Slider::SetDirection(SliderDirection value_) {
    direction = value_;
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    return maxValue == minValue ? 0.0f : Mathf::InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::LerpUnclamped(minValue, maxValue, normalized)); }

void Slider::SetFillRect(RectTransform* rect) {
    fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // Replaces only the component on the slider's axis, so the anchors across it stay as they were
    // laid out.
    auto along = [&](Vector2 v, float a) {
        (vertical ? v.y : v.x) = a;
        return v;
    };
    if (RectTransform* fill = fillRect.Get()) {
        // At a fraction of 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed, growing from
        // the far end.
        fill->SetAnchors(along(fill->AnchorMin(), reversed ? 1.0f - n : 0.0f), along(fill->AnchorMax(), reversed ? 1.0f : n));
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = reversed ? 1.0f - n : n;
        handle->SetAnchors(along(handle->AnchorMin(), at), along(handle->AnchorMax(), at));
    }
}

uint32_t Slider::HandledPointerEvents() const {
    return Selectable::HandledPointerEvents() | PointerEventKind::InitializePotentialDrag | PointerEventKind::Drag;
}

void Slider::FollowPointer(const PointerEventData& data) {
    if (!IsInteractable()) return;
    // The fill's anchors are fractions of its parent, so measuring the pointer in that same
    // rectangle makes the fill end under the pointer.
    RectTransform* area = fillRect && fillRect->ParentRect() ? fillRect->ParentRect() : GetComponent<RectTransform>();
    Vector2 local;
    if (!area || !area->ScreenPointToLocalPoint(data.position, local)) return;
    const Rect r = area->GetRect();
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    float n = vertical ? Mathf::InverseLerp(r.YMin(), r.YMax(), local.y) : Mathf::InverseLerp(r.XMin(), r.XMax(), local.x);
    n = Mathf::Clamp01(n);
    SetNormalizedValue(reversed ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // The value jumps to the pressed point at once, without waiting for a drag.
    FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) { FollowPointer(data); }

void Slider::Awake() {
    Selectable::Awake();
    value = Clamped(value);
    UpdateVisuals();
}

} // namespace engine
