#pragma once

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// A control that can be pressed and selected: its own interactable flag, the
// enclosing element groups' interactable switches, and a target graphic
// tinted by state (normal, pressed, disabled). The target graphic defaults to
// the first graphic on the object.
class Selectable : public PointerHandler {
public:
    // The control's own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // The own flag and every enclosing group's switch.
    bool IsInteractable() const;
    // Held by a pointer.
    bool IsPressed() const { return pressed; }

    Graphic* TargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Color NormalColor() const { return normalColor; }
    void SetNormalColor(Color value) { normalColor = value; }
    Color PressedColor() const { return pressedColor; }
    void SetPressedColor(Color value) { pressedColor = value; }
    Color DisabledColor() const { return disabledColor; }
    void SetDisabledColor(Color value) { disabledColor = value; }

    uint32_t HandledPointerEvents() const override;
    // Pressed and selected, when interactable.
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    // The event system's selection moved to or away from this object.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v.Field("interactable", interactable);
        v.Field("targetGraphic", targetGraphic);
        v.Field("normalColor", normalColor);
        v.Field("pressedColor", pressedColor);
        v.Field("disabledColor", disabledColor);
    }

protected:
    void UpdateTint();
    // After SetInteractable changed the own flag.
    virtual void OnInteractableChanged() {}

private:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool pressed = false;
};

} // namespace engine
