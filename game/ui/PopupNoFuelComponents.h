/*
 * Holds a popup's single button and names it for a visitor; neither an advert nor refuelling is
 * started here, so the button's callbacks must be bound elsewhere.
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

// The no-fuel popup.
class PopupNoFuelComponents : public engine::Component {
public:
    engine::Ref<MyButton> btn_watchAdForFuel;

    template <class V>
    void Fields(V& v) {
        v.Field("btn_watchAdForFuel", btn_watchAdForFuel);
    }
};

} // namespace game
