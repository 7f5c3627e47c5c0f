/*
 * Holds the widgets of a yes / no question and names them for a visitor. It keeps no pending
 * action, so the code that asks must remember what a confirmation applies to.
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

// The confirm popup: a message and yes / no buttons.
class TrialSwitchConfirmComponents : public engine::Component {
public:
    engine::Ref<engine::GameObject> root;
    // The text is not fixed here, so one popup can serve different questions.
    engine::Ref<engine::Label> txt_Message;
    engine::Ref<MyButton> btn_Confirm;
    engine::Ref<MyButton> btn_Cancel;

    template <class V>
    void Fields(V& v) {
        v.Field("root", root);
        v.Field("txt_Message", txt_Message);
        v.Field("btn_Confirm", btn_Confirm);
        v.Field("btn_Cancel", btn_Cancel);
    }
};

} // namespace game
