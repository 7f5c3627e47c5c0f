/*
 * Holds the references a gearbox display needs and lists them for a visitor by name. Neither the
 * selected mode nor the current gear is stored, so both must come from the code that drives the
 * panel.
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

// The gearbox panel: the mode buttons, the manual gear buttons and the marker over the selected mode.
class GearboxPanelComponents : public engine::Component {
public:
    engine::Ref<MyButton> btn_autoGearbox;
    engine::Ref<MyButton> btn_netural;
    engine::Ref<MyButton> btn_reverse;
    engine::Ref<MyButton> btn_manual;
    engine::Ref<MyButton> btn_highGear;
    engine::Ref<MyButton> btn_GearUp;
    engine::Ref<MyButton> btn_GearDown;
    // Typed as a RectTransform, so the marker can be moved directly without a component lookup.
    engine::Ref<engine::RectTransform> go_CurrentGearbox;
    engine::Ref<engine::Label> txt_CurrentGearbox;

    template <class V>
    void Fields(V& v) {
        v.Field("btn_autoGearbox", btn_autoGearbox);
        // The key is spelled exactly like the member. A visitor that matches by name depends on
        // this string, so changing it alone would lose the match.
        v.Field("btn_netural", btn_netural);
        v.Field("btn_reverse", btn_reverse);
        v.Field("btn_manual", btn_manual);
        v.Field("btn_highGear", btn_highGear);
        v.Field("btn_GearUp", btn_GearUp);
        v.Field("btn_GearDown", btn_GearDown);
        v.Field("go_CurrentGearbox", go_CurrentGearbox);
        v.Field("txt_CurrentGearbox", txt_CurrentGearbox);
    }
};

} // namespace game
