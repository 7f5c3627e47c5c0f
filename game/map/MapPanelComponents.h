#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/map/MapRouteLineGraphic.h"
#include "game/orders/OrderObjectiveOverlayIcon.h"
#include "game/ui/MyButton.h"

namespace game {

// One region's fog on the map: the fog, its outline, its name and the level it needs.
class FogOfWarElement : public engine::Component {
public:
    engine::Ref<engine::Image> img_FogOfWar;
    engine::Ref<engine::Image> img_Outline;
    engine::Ref<engine::Label> txt_zoneName;
    engine::Ref<engine::Label> txt_zoneLevel;

    template <class V>
    void Fields(V& v) {
        v.Field("img_FogOfWar", img_FogOfWar);
        v.Field("img_Outline", img_Outline);
        v.Field("txt_zoneName", txt_zoneName);
        v.Field("txt_zoneLevel", txt_zoneLevel);
    }
};

// The map panel's references, set in the scene. The HUD's dashboard holder
// hands it to the map controller.
class MapPanelComponents : public engine::Component {
public:
    engine::Ref<MyButton> btn_CloseMapPanel;
    engine::Ref<engine::Label> teleportStatusText;
    std::vector<engine::Ref<OrderObjectiveOverlayIcon>> availableOrderIcons;
    std::vector<engine::Ref<OrderObjectiveOverlayIcon>> turnInOrderIcons;
    std::vector<engine::Ref<OrderObjectiveOverlayIcon>> unlockableZonesIcons;
    std::vector<engine::Ref<OrderObjectiveOverlayIcon>> repairZonesIcons;
    std::vector<engine::Ref<OrderObjectiveOverlayIcon>> cleaningZonesIcons;
    std::vector<engine::Ref<OrderObjectiveOverlayIcon>> objectiveIcons;
    engine::Ref<OrderObjectiveOverlayIcon> playerIcon;
    // Indexed by region number.
    std::vector<engine::Ref<FogOfWarElement>> zoneFogElements;
    // The map picture; icons are its children, anchored at its centre.
    engine::Ref<engine::RectTransform> contentRect;
    engine::Ref<MapRouteLineGraphic> routeLine;
    std::vector<engine::Ref<engine::GameObject>> unlockRevealArrows;
    std::vector<engine::Ref<engine::GameObject>> unlockRevealArrowTexts;

    template <class V>
    void Fields(V& v) {
        v.Field("btn_CloseMapPanel", btn_CloseMapPanel);
        v.Field("teleportStatusText", teleportStatusText);
        v.Field("availableOrderIcons", availableOrderIcons);
        v.Field("turnInOrderIcons", turnInOrderIcons);
        v.Field("unlockableZonesIcons", unlockableZonesIcons);
        v.Field("repairZonesIcons", repairZonesIcons);
        v.Field("cleaningZonesIcons", cleaningZonesIcons);
        v.Field("objectiveIcons", objectiveIcons);
        v.Field("playerIcon", playerIcon);
        v.Field("zoneFogElements", zoneFogElements);
        v.Field("contentRect", contentRect);
        v.Field("routeLine", routeLine);
        v.Field("unlockRevealArrows", unlockRevealArrows);
        v.Field("unlockRevealArrowTexts", unlockRevealArrowTexts);
    }
};

} // namespace game
