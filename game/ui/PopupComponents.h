/*
 * Bundles the parts of a card in one component and exposes them to a visitor by name. It holds no
 * text, timing or queue of its own, so it cannot tell by itself whether a card is showing.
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

// The notification card: three lines, an icon, the animated rectangle, its group and its resting place.
class PopupComponents : public engine::Component {
public:
    engine::Ref<engine::Label> txt_Main;
    engine::Ref<engine::Label> txt_Subtext;
    engine::Ref<engine::Label> txt_SubtextLong;
    engine::Ref<engine::Image> img_SubtextIcon;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::ElementGroup> cg;
    // A reference to a rectangle rather than stored coordinates, so its place is whatever that
    // object has when it is read.
    engine::Ref<engine::RectTransform> anchorPos;

    template <class V>
    void Fields(V& v) {
        v.Field("txt_Main", txt_Main);
        v.Field("txt_Subtext", txt_Subtext);
        v.Field("txt_SubtextLong", txt_SubtextLong);
        v.Field("img_SubtextIcon", img_SubtextIcon);
        v.Field("rt", rt);
        v.Field("cg", cg);
        v.Field("anchorPos", anchorPos);
    }
};

} // namespace game
