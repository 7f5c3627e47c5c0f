#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/orders/OrderObjectiveOverlayIcon.h"

#include <vector>

namespace game {

// The HUD's holder of the icons drawn over the world.
class OverlayIconsComponents : public engine::Component {
public:
    // The interaction overlay's fixed pool, paired by index with its targets.
    std::vector<engine::Ref<OrderObjectiveOverlayIcon>> ClickableIcons;
    // The order objective icons.
    std::vector<engine::Ref<OrderObjectiveOverlayIcon>> icons;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Canvas> rootCanvas;
    // Shows the ignition hold over the car being started.
    engine::Ref<OrderObjectiveOverlayIcon> ToggleEngineIcon;

    template <class V>
    void Fields(V& v) {
        v.Field("ClickableIcons", ClickableIcons);
        v.Field("icons", icons);
        v.Field("rectTransform", rectTransform);
        v.Field("rootCanvas", rootCanvas);
        v.Field("ToggleEngineIcon", ToggleEngineIcon);
    }
};

} // namespace game
