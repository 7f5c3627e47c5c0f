/*
 * Keeps one color and the references to a panel's labels, image and buttons, and passes the whole
 * set to a visitor under fixed names. No method here fills or reads them.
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

// The gas-station panel.
class GasStationUIComponents : public engine::Component {
public:
    // Opaque grey at 80% brightness until a visitor or other code assigns another value.
    engine::Color pressedColor = engine::Color(0.8f, 0.8f, 0.8f, 1.0f);
    engine::Ref<engine::Label> txt_CarName;
    engine::Ref<engine::Label> txt_FuelAmount;
    // Typed as an Image, not a Slider, despite the name.
    engine::Ref<engine::Image> img_fuelSlider;
    engine::Ref<MyButton> btn_FuelUp;
    engine::Ref<MyButton> btn_Close;

    template <class V>
    void Fields(V& v) {
        v.Field("pressedColor", pressedColor);
        v.Field("txt_CarName", txt_CarName);
        v.Field("txt_FuelAmount", txt_FuelAmount);
        v.Field("img_fuelSlider", img_fuelSlider);
        v.Field("btn_FuelUp", btn_FuelUp);
        v.Field("btn_Close", btn_Close);
    }
};

} // namespace game
