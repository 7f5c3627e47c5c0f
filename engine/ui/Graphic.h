#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {

class RectTransform;

// Something a canvas draws and the event system can hit: a colour, whether
// pointers stop at it, and a tint that selectables set for their states.
// Adds a RectTransform to its object when there is none.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    // Multiplies the colour when drawn; run-time state, not saved.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    RectTransform& GetRectTransform() const;

    void Awake() override;

    // Kind-specific parts of the draw item (the base fills the rest).
    virtual void FillDrawItem(UiDrawItem& item) const = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("color", color);
        v.Field("raycastTarget", raycastTarget);
    }

private:
    Color color = Color::White();
    Color tint = Color::White();
    bool raycastTarget = true;
};

} // namespace engine
