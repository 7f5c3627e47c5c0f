/*
 * Reuses cargo rows by index: clearing only hides them, and a later request hands back the same
 * row.
 */
#include "game/ui/UnloadCargoUIComponents.h"

#include "engine/object/Object.h"

namespace game {

void UnloadCargoUIComponents::ClearCargoRows() {
    for (const auto& row : cargoUnloadElements)
        if (row) row->GetGameObject().SetActive(false);
}

CargoUnloadElement* UnloadCargoUIComponents::GetOrCreateRow(int index) {
    if (index < 0) return nullptr;
    const size_t at = static_cast<size_t>(index);
    if (at < cargoUnloadElements.size() && cargoUnloadElements[at]) return cargoUnloadElements[at].Get();
    if (!cargoUnloadElementPrefab || !contentRoot) return nullptr;
    auto* row = engine::Object::Instantiate(*cargoUnloadElementPrefab.Get(), contentRoot.Get());
    if (!row) return nullptr;
    // Fills an emptied slot in place. Past the end the index is not kept: with two rows, index 5
    // is stored at 2, so ask for indexes in order.
    if (at < cargoUnloadElements.size())
        cargoUnloadElements[at] = row;
    else
        cargoUnloadElements.push_back(row);
    return row;
}

} // namespace game
