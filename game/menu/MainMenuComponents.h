/*
 * Declares the holders through which menu code reaches its scene objects; their only code is the
 * Fields templates. A visitor passed to Fields gets each member by reference together with its
 * name, so one list can serve both reading and writing. The holders nest: MainMenuUIComponents
 * refers to CarSelectMenuComponents, which refers to a popup, the grid cells and the stats panel,
 * and that panel to its three rows. A new member needs its own line in Fields as well, or visitors
 * pass it by.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/ui/MyButton.h"

#include <vector>

namespace game {

// The holders of the menu's controls: references only, filled by the scene.

// A small card with a watch-video and a close button.
class TrialExpiredPopupComponents : public engine::Component {
public:
    // A separate reference, so the object to show or hide need not be the one carrying this
    // component.
    engine::Ref<engine::GameObject> root;
    engine::Ref<MyButton> btn_WatchAd;
    engine::Ref<MyButton> btn_Close;

    // V is deduced from the argument, so there is no common visitor base; a visitor that can't
    // take one of the member types fails to compile where Fields is called with it.
    template <class V>
    void Fields(V& v) {
        v.Field("root", root);
        v.Field("btn_WatchAd", btn_WatchAd);
        v.Field("btn_Close", btn_Close);
    }
};

// One stat row of the garage: caption, bar and rank letter.
class CarSelectDescriptionElement : public engine::Component {
public:
    engine::Ref<engine::Label> txtName;
    // An Image, not an engine::Slider, so the row has no slider value or change event to use; the
    // bar has to be drawn through the image itself.
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Label> txtRank;

    template <class V>
    void Fields(V& v) {
        v.Field("txtName", txtName);
        v.Field("slider", slider);
        v.Field("txtRank", txtRank);
    }
};

// The three rows share one type, so swapping two of them, here or in Fields, still compiles; only
// the name strings tell a visitor which row is which.
class CarSelectStatsPanel : public engine::Component {
public:
    engine::Ref<engine::Label> txtCarName;
    engine::Ref<engine::Label> txtCarType;
    engine::Ref<CarSelectDescriptionElement> engineStrength;
    engine::Ref<CarSelectDescriptionElement> fuelCapacity;
    engine::Ref<CarSelectDescriptionElement> durability;

    template <class V>
    void Fields(V& v) {
        v.Field("txtCarName", txtCarName);
        v.Field("txtCarType", txtCarType);
        v.Field("engineStrength", engineStrength);
        v.Field("fuelCapacity", fuelCapacity);
        v.Field("durability", durability);
    }
};

// One cell of the garage's car grid.
class CarSelectCarGridElement : public engine::Component {
public:
    engine::Ref<engine::Image> carTypeIcon;
    // Held as a GameObject, unlike the icon above, so it is switched on and off as a whole;
    // tinting it would need its Image fetched first.
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<MyButton> button;

    template <class V>
    void Fields(V& v) {
        v.Field("carTypeIcon", carTypeIcon);
        v.Field("lockIcon", lockIcon);
        v.Field("button", button);
    }
};

// Gathers the garage screen's controls. Which car is shown, locked or chosen is not kept here, so
// code using this holder must bring that state itself.
class CarSelectMenuComponents : public engine::Component {
public:
    engine::Ref<engine::GameObject> pnlCarState;
    // Reuses the popup type, so it brings its own root, btn_WatchAd and btn_Close. That
    // btn_WatchAd is a different button from btnWatchAd below.
    engine::Ref<TrialExpiredPopupComponents> popupRecoverCarConfirm;
    engine::Ref<MyButton> btnRecoverVehicle;
    engine::Ref<MyButton> btnExitGarage;
    engine::Ref<MyButton> btnBackToMainMenu;
    engine::Ref<MyButton> btnWatchAd;
    engine::Ref<MyButton> btnNextVehicle;
    engine::Ref<MyButton> btnPreviousVehicle;
    engine::Ref<CarSelectStatsPanel> carSelectStatsPanel;
    // No size is fixed here, so loops should go by size() and test each Ref before use, as the
    // list may be empty or hold empty entries.
    std::vector<engine::Ref<CarSelectCarGridElement>> carSelectCarGridElements;
    engine::Ref<engine::GameObject> pnlCarLocked;
    engine::Ref<engine::Label> txtCarLocked;
    // Red, green, blue and alpha from 0 to 1, so 0.2 is 51 of 255. These three colours also go
    // through Fields, so a visitor that writes them replaces the defaults given here.
    engine::Color exitGarageColor{0.2f, 0.75f, 0.3f, 1.0f};
    engine::Color watchAdColor{0.95f, 0.6f, 0.1f, 1.0f};
    engine::Color unlockCarColor{1.0f, 0.72f, 0.1f, 1.0f};
    engine::Ref<engine::Label> txtCarDescription;
    engine::Ref<MyButton> btn_OpenDescription;
    engine::Ref<MyButton> btn_OpenColorSelect;
    engine::Ref<MyButton> btn_OpenUpgrades;
    engine::Ref<MyButton> btn_ResetCarColor;
    engine::Ref<MyButton> btn_ToggleColorPickerMode;
    // This object and the two below can each be active on their own; nothing here closes one when
    // another opens, so the code that opens them has to.
    engine::Ref<engine::GameObject> obj_CarDescription;
    engine::Ref<engine::GameObject> obj_ColorSelect;
    engine::Ref<engine::GameObject> obj_UpgradesPanel;
    engine::Ref<engine::Label> txt_currentLevel;
    // An Image as in the stat rows, so progress is shown through the picture and can't be dragged.
    engine::Ref<engine::Image> img_ExperienceFill;
    engine::Ref<engine::ColorPicker> colorPicker;

    template <class V>
    void Fields(V& v) {
        v.Field("pnlCarState", pnlCarState);
        v.Field("popupRecoverCarConfirm", popupRecoverCarConfirm);
        v.Field("btnRecoverVehicle", btnRecoverVehicle);
        v.Field("btnExitGarage", btnExitGarage);
        v.Field("btnBackToMainMenu", btnBackToMainMenu);
        v.Field("btnWatchAd", btnWatchAd);
        v.Field("btnNextVehicle", btnNextVehicle);
        v.Field("btnPreviousVehicle", btnPreviousVehicle);
        v.Field("carSelectStatsPanel", carSelectStatsPanel);
        // The whole vector goes over in one call, so the visitor has to walk the elements itself.
        v.Field("carSelectCarGridElements", carSelectCarGridElements);
        v.Field("pnlCarLocked", pnlCarLocked);
        v.Field("txtCarLocked", txtCarLocked);
        v.Field("exitGarageColor", exitGarageColor);
        v.Field("watchAdColor", watchAdColor);
        v.Field("unlockCarColor", unlockCarColor);
        v.Field("txtCarDescription", txtCarDescription);
        v.Field("btn_OpenDescription", btn_OpenDescription);
        v.Field("btn_OpenColorSelect", btn_OpenColorSelect);
        v.Field("btn_OpenUpgrades", btn_OpenUpgrades);
        v.Field("btn_ResetCarColor", btn_ResetCarColor);
        v.Field("btn_ToggleColorPickerMode", btn_ToggleColorPickerMode);
        v.Field("obj_CarDescription", obj_CarDescription);
        v.Field("obj_ColorSelect", obj_ColorSelect);
        v.Field("obj_UpgradesPanel", obj_UpgradesPanel);
        v.Field("txt_currentLevel", txt_currentLevel);
        v.Field("img_ExperienceFill", img_ExperienceFill);
        v.Field("colorPicker", colorPicker);
    }
};

// The outermost holder. It reaches the garage only through carSelectMenuComponents, so code going
// from here to a stat row passes several references and should test each one on the way.
class MainMenuUIComponents : public engine::Component {
public:
    engine::Ref<MyButton> btn_Telegram;
    engine::Ref<MyButton> btn_Settings;
    engine::Ref<MyButton> btn_OpenGarage;
    engine::Ref<MyButton> btn_Exit;
    // One button per graphics level, with no field for the level in use; it must be read from
    // elsewhere to mark the right button.
    engine::Ref<MyButton> btn_LowGraphics;
    engine::Ref<MyButton> btn_MediumGraphics;
    engine::Ref<MyButton> btn_UltraGraphics;
    engine::Ref<MyButton> btn_TogglePostProcessing;
    engine::Ref<engine::GameObject> settingsPage;
    engine::Ref<engine::GameObject> mainMenuPage;
    engine::Ref<CarSelectMenuComponents> carSelectMenuComponents;
    // A separate reference from mainMenuPage above, of the same type, so mixing up the two
    // compiles without complaint.
    engine::Ref<engine::GameObject> mainMenuPanel;
    engine::Ref<engine::GameObject> pauseMenuPanel;
    engine::Ref<MyButton> btn_OpenMenu;
    engine::Ref<MyButton> btn_CloseMenu;
    engine::Ref<MyButton> btn_30FPS;
    engine::Ref<MyButton> btn_60FPS;
    // The toggles are plain buttons and carry no on or off state in this holder.
    engine::Ref<MyButton> btn_ToggleSounds;
    engine::Ref<MyButton> btn_ToggleMusic;
    engine::Ref<MyButton> btn_ToggleVibration;
    engine::Ref<MyButton> btn_ToggleSteeringMode;
    engine::Ref<engine::Slider> slider_VolumeEnvironment;
    engine::Ref<engine::Slider> slider_VolumeMusic;
    engine::Ref<engine::Slider> slider_VolumeSFX;
    // This slider and the next have a matching label below for their value; the three volume
    // sliders have none.
    engine::Ref<engine::Slider> slider_ResolutionScale;
    engine::Ref<engine::Slider> slider_CameraSensitivity;
    engine::Ref<engine::Label> txt_ResolutionScale;
    engine::Ref<engine::Label> txt_CameraSensitivity;

    // The names are plain strings that the compiler does not compare with the members, so a rename
    // has to be made in both places to keep them alike.
    template <class V>
    void Fields(V& v) {
        v.Field("btn_Telegram", btn_Telegram);
        v.Field("btn_Settings", btn_Settings);
        v.Field("btn_OpenGarage", btn_OpenGarage);
        v.Field("btn_Exit", btn_Exit);
        v.Field("btn_LowGraphics", btn_LowGraphics);
        v.Field("btn_MediumGraphics", btn_MediumGraphics);
        v.Field("btn_UltraGraphics", btn_UltraGraphics);
        v.Field("btn_TogglePostProcessing", btn_TogglePostProcessing);
        v.Field("settingsPage", settingsPage);
        v.Field("mainMenuPage", mainMenuPage);
        v.Field("carSelectMenuComponents", carSelectMenuComponents);
        v.Field("mainMenuPanel", mainMenuPanel);
        v.Field("pauseMenuPanel", pauseMenuPanel);
        v.Field("btn_OpenMenu", btn_OpenMenu);
        v.Field("btn_CloseMenu", btn_CloseMenu);
        v.Field("btn_30FPS", btn_30FPS);
        v.Field("btn_60FPS", btn_60FPS);
        v.Field("btn_ToggleSounds", btn_ToggleSounds);
        v.Field("btn_ToggleMusic", btn_ToggleMusic);
        v.Field("btn_ToggleVibration", btn_ToggleVibration);
        v.Field("btn_ToggleSteeringMode", btn_ToggleSteeringMode);
        v.Field("slider_VolumeEnvironment", slider_VolumeEnvironment);
        v.Field("slider_VolumeMusic", slider_VolumeMusic);
        v.Field("slider_VolumeSFX", slider_VolumeSFX);
        v.Field("slider_ResolutionScale", slider_ResolutionScale);
        v.Field("slider_CameraSensitivity", slider_CameraSensitivity);
        v.Field("txt_ResolutionScale", txt_ResolutionScale);
        v.Field("txt_CameraSensitivity", txt_CameraSensitivity);
    }
};

} // namespace game
