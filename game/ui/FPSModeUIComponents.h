/*
 * Holds typed references to a set of widgets and offers them by name to a visitor; it neither
 * creates the widgets nor reacts to them.
 */
#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ui/MyButton.h"
#include "engine/ui/Joystick.h"

namespace game {

// The on-foot controls: the joystick and the interaction buttons.
class FPSModeUIComponents : public engine::Component {
public:
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<MyButton> btnInteract;
    engine::Ref<MyButton> btnInteractHeldItem;
    engine::Ref<MyButton> btn_enterVehicle;

    // The visitor's type is left open, so any class with a matching Field(name, member) works. A
    // reference that is not listed here stays unknown to it.
    template <class V>
    void Fields(V& v) {
        v.Field("joystick", joystick);
        v.Field("btnInteract", btnInteract);
        v.Field("btnInteractHeldItem", btnInteractHeldItem);
        v.Field("btn_enterVehicle", btn_enterVehicle);
    }
};

} // namespace game
