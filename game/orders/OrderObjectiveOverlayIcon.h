#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ColorPingPong.h"
#include "game/ui/MyButton.h"

namespace game {

// One screen-space icon over a point of the world: a picture on an
// undercoat, an optional label and button. Pools of these are placed by the
// overlays each frame; the icon itself only fills its missing parts when it
// wakes.
class OrderObjectiveOverlayIcon : public engine::Component {
public:
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Image> undercoat;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::RectTransform> RT;
    engine::Ref<MyButton> button;
    engine::Ref<engine::ElementGroup> canvasGroup;
    // May be missing; the interaction overlay adds one when it flashes the icon.
    engine::Ref<ColorPingPong> undercoatPingPong;

    // Missing references from its own object and children; a group when
    // there is none; with no button the icon takes no taps.
    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v.Field("text", text);
        v.Field("undercoat", undercoat);
        v.Field("icon", icon);
        v.Field("RT", RT);
        v.Field("button", button);
        v.Field("canvasGroup", canvasGroup);
        v.Field("undercoatPingPong", undercoatPingPong);
    }
};

} // namespace game
