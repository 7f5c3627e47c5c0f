/*
 * Holds a popup's root object and close button and names both for a visitor. Showing, hiding and
 * binding are left to other code.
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

// The popup telling that a test-drive car takes no orders.
class TrialCarNoOrderPopupComponents : public engine::Component {
public:
    // Refers to a whole object, which may differ from the one carrying this component.
    engine::Ref<engine::GameObject> root;
    engine::Ref<MyButton> btn_Close;

    template <class V>
    void Fields(V& v) {
        v.Field("root", root);
        v.Field("btn_Close", btn_Close);
    }
};

} // namespace game
