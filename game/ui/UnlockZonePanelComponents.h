/*
 * Holds references to the panel's controls and contains no behaviour of its own; Fields hands each
 * of them to a visitor under its member name.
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

// The region-unlock panel.
class UnlockZonePanelComponents : public engine::Component {
public:
    engine::Ref<MyButton> btn_UnlockZone;
    engine::Ref<MyButton> btn_CloseWindow;
    engine::Ref<engine::Label> txt_LevelRequied;
    engine::Ref<engine::Label> txt_LevelCurrent;
    engine::Ref<engine::Slider> slider_CurrentExperience;

    // A visitor sees just what is listed here, so a new reference needs its own line. The strings
    // repeat the member names letter by letter, and renaming one changes the name the visitor
    // receives.
    template <class V>
    void Fields(V& v) {
        v.Field("btn_UnlockZone", btn_UnlockZone);
        v.Field("btn_CloseWindow", btn_CloseWindow);
        v.Field("txt_LevelRequied", txt_LevelRequied);
        v.Field("txt_LevelCurrent", txt_LevelCurrent);
        v.Field("slider_CurrentExperience", slider_CurrentExperience);
    }
};

} // namespace game
