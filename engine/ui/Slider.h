#pragma once

#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum (whole numbers optionally), set by
// code or by pressing and dragging along the slider's rectangle. Its fill
// rectangle spans the value's share of its parent, and its handle sits at
// that point. Changing the value through SetValue raises the change event.
class Slider : public Selectable {
public:
    float Value() const { return value; }
    void SetValue(float newValue) { Set(newValue, true); }
    void SetValueWithoutNotify(float newValue) { Set(newValue, false); }
    float MinValue() const { return minValue; }
    void SetMinValue(float newMin);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float newMax);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole);
    // 0 at the minimum, 1 at the maximum (0 when they are equal).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    SliderDirection Direction() const { return direction; }
    void SetDirection(SliderDirection value);

    // Raised with the new value when SetValue (or the pointer) changes it.
    Event<float>& OnValueChanged() { return onValueChanged; }

    RectTransform* FillRect() const { return fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    uint32_t HandledPointerEvents() const override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void Awake() override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v.Field("fillRect", fillRect);
        v.Field("handleRect", handleRect);
        v.Field("direction", direction);
        v.Field("minValue", minValue);
        v.Field("maxValue", maxValue);
        v.Field("wholeNumbers", wholeNumbers);
        v.Field("value", value);
    }

private:
    float Clamped(float raw) const;
    void Set(float newValue, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& data);

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    Event<float> onValueChanged;
};

} // namespace engine
