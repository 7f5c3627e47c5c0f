/*
 * Keeps a colour beside its hue, saturation and value, and turns pointer positions on a rectangle
 * into new colours. Code comes in through SetColor and the pointer through FollowPointer; both
 * store the channels and the colour first, then place the handle, then raise the change event, so
 * listeners read the finished state. The mode decides which channel the vertical axis drives, and
 * ColorAt takes the other one from the stored state.
 */
#include "engine/ui/ColorPicker.h"

#include "engine/math/Mathf.h"

namespace engine {

void ColorPicker::SetColor(Color value_) {
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(value_, h, s, v);
    // A grey has no hue and a black no saturation: keep what the handle had.
    if (s > 0.0f && v > 0.0f) hue = h;
    // Black leaves hue and saturation alone and only drops the value to 0; a mid grey keeps the
    // hue but sets saturation to 0.
    if (v > 0.0f) saturation = s;
    value = v;
    color = value_;
    UpdateVisuals();
    onColorChanged.Invoke(color);
}

void ColorPicker::SetMode(ColorPickerMode value_) {
    mode = value_;
    UpdateVisuals();
}

Color ColorPicker::ColorAt(float across, float up) const {
    const float h = Mathf::Clamp01(across), second = Mathf::Clamp01(up);
    Color c = mode == ColorPickerMode::HueSaturation ? Color::HSVToRGB(h, second, value) : Color::HSVToRGB(h, saturation, second);
    // The conversion covers three channels, so alpha is carried over from the current colour.
    c.a = color.a;
    return c;
}

void ColorPicker::UpdateVisuals() {
    const bool hs = mode == ColorPickerMode::HueSaturation;
    if (Image* image = field.Get()) {
        const std::string& sprite = hs ? hueSaturationSprite : hueValueSprite;
        // Runs on each drag step, so a sprite already shown is not set again.
        if (!sprite.empty() && image->SpriteName() != sprite) image->SetSprite(sprite);
    }
    if (RectTransform* handle = handleRect.Get()) {
        const Vector2 at{hue, hs ? saturation : value};
        handle->SetAnchors(at, at);
    }
}

uint32_t ColorPicker::HandledPointerEvents() const {
    return Selectable::HandledPointerEvents() | PointerEventKind::InitializePotentialDrag | PointerEventKind::Drag;
}

void ColorPicker::FollowPointer(const PointerEventData& data) {
    if (!IsInteractable()) return;
    RectTransform* area = field ? field->GetComponent<RectTransform>() : GetComponent<RectTransform>();
    Vector2 local;
    if (!area || !area->ScreenPointToLocalPoint(data.position, local)) return;
    const Rect r = area->GetRect();
    // Clamping holds a drag outside the rectangle at its edge. With x from -100 to 100, a local x
    // of 50 gives 0.75.
    const float across = Mathf::Clamp01(Mathf::InverseLerp(r.XMin(), r.XMax(), local.x));
    const float up = Mathf::Clamp01(Mathf::InverseLerp(r.YMin(), r.YMax(), local.y));
    const Color picked = ColorAt(across, up);
    // Taken from the position, not from the picked colour, which at saturation 0 would have no hue
    // to give back.
    hue = across;
    if (mode == ColorPickerMode::HueSaturation)
        saturation = up;
    else
        value = up;
    color = picked;
    UpdateVisuals();
    onColorChanged.Invoke(color);
}

void ColorPicker::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    FollowPointer(data);
}

void ColorPicker::OnDrag(PointerEventData& data) { FollowPointer(data); }

void ColorPicker::Awake() {
    Selectable::Awake();
    // Fills the channels from the loaded colour without raising the event.
    Color::RGBToHSV(color, hue, saturation, value);
    UpdateVisuals();
}

} // namespace engine
