#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "game/ui/MyButton.h"

namespace game {

// The take-order panel: its close button, the filter and the available-only
// switch. The offer rows are added with the order panels.
class TakeOrderPanelUIComponents : public engine::Component {
public:
    engine::Ref<MyButton> btn_closePage;
    engine::Ref<engine::Dropdown> filterDropdown;
    engine::Ref<MyButton> btn_ToggleShowAvailableOnly;
    engine::Ref<engine::Label> txt_ToggleShowAvailableOnlyLabel;

    template <class V>
    void Fields(V& v) {
        v.Field("btn_closePage", btn_closePage);
        v.Field("filterDropdown", filterDropdown);
        v.Field("btn_ToggleShowAvailableOnly", btn_ToggleShowAvailableOnly);
        v.Field("txt_ToggleShowAvailableOnlyLabel", txt_ToggleShowAvailableOnlyLabel);
    }
};

} // namespace game
