#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

enum class ColorPickerMode : int32_t {
    // Hue across, saturation up; the value is kept.
    HueSaturation = 0,
    // Hue across, value up; the saturation is kept.
    HueValue = 1,
};

// A colour chosen on a two-channel field: hue across its rectangle and
// saturation or value up it, by pressing or dragging. The field's picture
// follows the mode; the handle sits at the colour.
class ColorPicker : public Selectable {
public:
    Color GetColor() const { return color; }
    // Moves the handle to the colour and raises the change event.
    void SetColor(Color value);

    ColorPickerMode Mode() const { return mode; }
    void SetMode(ColorPickerMode value);

    void SetField(Image* image) { field = image; UpdateVisuals(); }
    void SetHandleRect(RectTransform* rect) { handleRect = rect; UpdateVisuals(); }

    // Raised with the new colour whenever it changes, by code or by the pointer.
    Event<Color>& OnColorChanged() { return onColorChanged; }

    // The colour at a point of the field, 0..1 each way, in the current mode.
    Color ColorAt(float across, float up) const;

    uint32_t HandledPointerEvents() const override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void Awake() override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v.Field("field", field);
        v.Field("handleRect", handleRect);
        v.Field("hueSaturationSprite", hueSaturationSprite);
        v.Field("hueValueSprite", hueValueSprite);
        v.Field("mode", mode);
        v.Field("color", color);
    }

private:
    void FollowPointer(const PointerEventData& data);
    void UpdateVisuals();

    Ref<Image> field;
    Ref<RectTransform> handleRect;
    std::string hueSaturationSprite;
    std::string hueValueSprite;
    ColorPickerMode mode = ColorPickerMode::HueSaturation;
    Color color{1, 1, 1, 1};
    // Hue and the kept channel survive greys and blacks, whose hue is lost.
    float hue = 0.0f, saturation = 0.0f, value = 1.0f;
    Event<Color> onColorChanged;
};

} // namespace engine
