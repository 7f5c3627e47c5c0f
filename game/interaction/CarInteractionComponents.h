/*
 * Holds the widget references and two colours of a UI panel as plain public data, with no
 * behaviour of its own. Fields passes every member to a visitor by name, so one list serves
 * whatever a visitor does with them.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/ColorPingPong.h"
#include "game/ui/MyButton.h"

#include <vector>

namespace game {

// References of the car interaction panel: the fuel transfer part, read by
// the overlay, and the action buttons, bound by the HUD.
class CarInteractionComponents : public engine::Component {
public:
    // The class neither fills nor checks these references. Code that uses one has to allow for it
    // being unset.
    engine::Ref<engine::GameObject> pnl_FuelTransfer;
    engine::Ref<engine::GameObject> pnl_Buttons;
    engine::Ref<engine::Label> txt_targetCarName;
    engine::Ref<engine::Label> txt_currentCarName;
    engine::Ref<engine::Label> txt_targetCarAmount;
    engine::Ref<engine::Label> txt_currentCarAmount;
    engine::Ref<engine::Image> img_topCarFuelFill;
    engine::Ref<engine::Image> img_bottomCarFuelFill;
    engine::Ref<MyButton> btn_TransferToTarget;
    engine::Ref<MyButton> btn_TransferToCurrent;
    engine::Ref<MyButton> btn_CloseFuelTransfer;
    engine::Color SelectedColor;
    engine::Color DeselectedColor;
    engine::Ref<MyButton> btn_OpenFuelTransferWindow;
    engine::Ref<MyButton> btn_OpenRopeAttachmentScreen;
    engine::Ref<ColorPingPong> attachWinchTutorialPingPong;
    engine::Ref<MyButton> btn_CarEnterOverlay;
    engine::Ref<ColorPingPong> enterCarTutorialPingPong;
    engine::Ref<MyButton> btn_CancelCurrentOrder;
    std::vector<engine::Ref<engine::GameObject>> uiToHideWhileSelecting;

    // V needs a Field member that takes a name and an lvalue, so a visitor can either read the
    // member or write to it. It must accept Ref of five different types, a Color and a vector. A
    // new member stays invisible to visitors until it gets a line here, and changing a string
    // breaks the match with any data stored under the old name.
    template <class V>
    void Fields(V& v) {
        v.Field("pnl_FuelTransfer", pnl_FuelTransfer);
        v.Field("pnl_Buttons", pnl_Buttons);
        v.Field("txt_targetCarName", txt_targetCarName);
        v.Field("txt_currentCarName", txt_currentCarName);
        v.Field("txt_targetCarAmount", txt_targetCarAmount);
        v.Field("txt_currentCarAmount", txt_currentCarAmount);
        v.Field("img_topCarFuelFill", img_topCarFuelFill);
        v.Field("img_bottomCarFuelFill", img_bottomCarFuelFill);
        v.Field("btn_TransferToTarget", btn_TransferToTarget);
        v.Field("btn_TransferToCurrent", btn_TransferToCurrent);
        v.Field("btn_CloseFuelTransfer", btn_CloseFuelTransfer);
        v.Field("SelectedColor", SelectedColor);
        v.Field("DeselectedColor", DeselectedColor);
        v.Field("btn_OpenFuelTransferWindow", btn_OpenFuelTransferWindow);
        v.Field("btn_OpenRopeAttachmentScreen", btn_OpenRopeAttachmentScreen);
        v.Field("attachWinchTutorialPingPong", attachWinchTutorialPingPong);
        v.Field("btn_CarEnterOverlay", btn_CarEnterOverlay);
        v.Field("enterCarTutorialPingPong", enterCarTutorialPingPong);
        v.Field("btn_CancelCurrentOrder", btn_CancelCurrentOrder);
        v.Field("uiToHideWhileSelecting", uiToHideWhileSelecting);
    }
};

} // namespace game
