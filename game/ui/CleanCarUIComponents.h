/*
 * Holds the wash panel's references and one colour setting, and lists them by name for a visitor;
 * it does no washing or drawing itself.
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

namespace game {

// The wash panel.
class CleanCarUIComponents : public engine::Component {
public:
    engine::Color pressedColor = engine::Color(0.8f, 0.8f, 0.8f, 1.0f);
    engine::Ref<engine::Label> txt_CarName;
    engine::Ref<engine::Image> img_Slider;
    engine::Ref<MyButton> btn_CleanFully;
    engine::Ref<MyButton> btn_Close;

    // A new public field reaches visitors only when it is also listed here, under a key written by
    // hand.
    template <class V>
    void Fields(V& v) {
        v.Field("pressedColor", pressedColor);
        v.Field("txt_CarName", txt_CarName);
        v.Field("img_Slider", img_Slider);
        v.Field("btn_CleanFully", btn_CleanFully);
        v.Field("btn_Close", btn_Close);
    }
};

} // namespace game
