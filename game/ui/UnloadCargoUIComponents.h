#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/ui/CargoUnloadElement.h"
#include "game/ui/MyButton.h"

#include <vector>

namespace game {

// The cargo panel: its buttons, the empty-state text and the rows made from
// a template, kept for reuse.
class UnloadCargoUIComponents : public engine::Component {
public:
    engine::Ref<MyButton> btn_UnloadCargo;
    engine::Ref<MyButton> btn_CloseWindow;
    engine::Ref<engine::GameObject> txt_NoCargo;
    engine::Ref<engine::Transform> contentRoot;
    engine::Ref<CargoUnloadElement> cargoUnloadElementPrefab;
    // Made at run time.
    std::vector<engine::Ref<CargoUnloadElement>> cargoUnloadElements;

    template <class V>
    void Fields(V& v) {
        v.Field("btn_UnloadCargo", btn_UnloadCargo);
        v.Field("btn_CloseWindow", btn_CloseWindow);
        v.Field("txt_NoCargo", txt_NoCargo);
        v.Field("contentRoot", contentRoot);
        v.Field("cargoUnloadElementPrefab", cargoUnloadElementPrefab);
    }

    // Deactivates every made row; they stay listed for reuse.
    void ClearCargoRows();
    // The row at index, made from the template under the row parent when
    // missing (stored at the index, or appended once past the end); null for a
    // negative index or without template or parent. Not activated here.
    CargoUnloadElement* GetOrCreateRow(int index);
};

} // namespace game
