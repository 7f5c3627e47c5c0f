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

// The message popup: a header, a message and a close button. Without a root the holder's own object is the root.
class CompleteCurrentOrderPopupComponents : public engine::Component {
public:
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Label> headerText;
    engine::Ref<engine::Label> messageText;
    engine::Ref<MyButton> btn_Close;
    engine::Ref<engine::Label> btn_CloseText;

    template <class V>
    void Fields(V& v) {
        v.Field("root", root);
        v.Field("headerText", headerText);
        v.Field("messageText", messageText);
        v.Field("btn_Close", btn_Close);
        v.Field("btn_CloseText", btn_CloseText);
    }
};

} // namespace game
