/*
 * Holds the references to one cargo row's images, labels and unload button, and hands them by name
 * to a visitor; it has no behaviour of its own.
 */
#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/MyButton.h"

namespace game {

// One row of the cargo panel.
class CargoUnloadElement : public engine::Component {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> IconCargoType;
    engine::Ref<engine::Label> txt_CargoName;
    engine::Ref<engine::Label> txt_CargoAmount;
    engine::Ref<MyButton> btn_UnloadSingleCargo;

    // The visitor gets the members themselves, so it can fill them as well as read them.
    template <class V>
    void Fields(V& v) {
        v.Field("Icon", Icon);
        v.Field("IconCargoType", IconCargoType);
        v.Field("txt_CargoName", txt_CargoName);
        v.Field("txt_CargoAmount", txt_CargoAmount);
        v.Field("btn_UnloadSingleCargo", btn_UnloadSingleCargo);
    }
};

} // namespace game
