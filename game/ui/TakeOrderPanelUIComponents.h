/*
 * Collects the references that a list of offers and its filter controls need, and names them for a
 * visitor. The filter choice and the switch state are not stored here.
 */
#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "game/ui/MyButton.h"
#include "game/ui/OrderUIEntry.h"

#include <vector>

namespace game {

// The take-order panel: its offer rows, its close button, the filter and
// the available-only switch.
class TakeOrderPanelUIComponents : public engine::Component {
public:
    // The rows are references to existing entries; this class neither creates them nor sets a
    // limit on their number.
    std::vector<engine::Ref<OrderUIEntry>> orderUIEntries;
    engine::Ref<MyButton> btn_closePage;
    engine::Ref<engine::Dropdown> filterDropdown;
    engine::Ref<MyButton> btn_ToggleShowAvailableOnly;
    // A separate reference, so the caption can be changed without searching under the button.
    engine::Ref<engine::Label> txt_ToggleShowAvailableOnlyLabel;

    template <class V>
    void Fields(V& v) {
        v.Field("orderUIEntries", orderUIEntries);
        v.Field("btn_closePage", btn_closePage);
        v.Field("filterDropdown", filterDropdown);
        v.Field("btn_ToggleShowAvailableOnly", btn_ToggleShowAvailableOnly);
        v.Field("txt_ToggleShowAvailableOnlyLabel", txt_ToggleShowAvailableOnlyLabel);
    }
};

} // namespace game
