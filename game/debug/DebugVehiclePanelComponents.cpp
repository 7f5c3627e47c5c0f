/*
 * Switches the tuning panel's pages by the fixed order that Pages() sets, so ShowPage(3) shows the
 * wheels page, and a missing page is passed over.
 */
#include "game/debug/DebugVehiclePanelComponents.h"

namespace game {

std::array<engine::GameObject*, DebugVehiclePanelComponents::PageCount> DebugVehiclePanelComponents::Pages() const {
    return {page_EngineTransmission.Get(), page_SteeringBrakes.Get(), page_MassFuel.Get(), page_Wheels.Get(),
            page_Mud.Get()};
}

void DebugVehiclePanelComponents::ShowPage(int pageIndex) {
    const auto pages = Pages();
    for (int i = 0; i < PageCount; ++i)
        if (pages[static_cast<size_t>(i)]) pages[static_cast<size_t>(i)]->SetActive(i == pageIndex);
}

} // namespace game
