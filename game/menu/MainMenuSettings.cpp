// The menu's settings page and language page: the same settings as the
// pause menu, under the same keys, without a world to tell.
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/log/Log.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/data/SettingsTable.h"
#include "game/menu/MainMenuController.h"
#include "game/services/AudioManager.h"
#include "game/services/LanguageFont.h"
#include "game/services/RLM.h"
#include "game/services/SettingsRules.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

// White marks the chosen or switched-on button of a group and Grey the others; both also stand in
// for the post-processing colours when there is no game config.
const engine::Color White{1, 1, 1, 1};
const engine::Color Grey{0.5f, 0.5f, 0.5f, 1};

// A null button, or one without an Image, is passed over, so callers can hand in references that
// were never wired up.
void Tint(MyButton* button, engine::Color color) {
    if (!button) return;
    if (engine::Image* image = button->GetComponent<engine::Image>()) image->SetColor(color);
}

// The first object of that name at or below root, inactive ones included,
// that carries a T.
template <class T>
T* FindNamed(engine::GameObject* root, const std::string& name) {
    // A null root gives null rather than a failure, and so does a name that is not found. With
    // duplicate names the first match in the order the engine lists the children wins.
    if (!root) return nullptr;
    for (T* candidate : root->GetComponentsInChildren<T>(true))
        if (candidate->GetGameObject().GetName() == name) return candidate;
    return nullptr;
}

// A reference that is already set is kept; the name search only fills gaps. When the search finds
// nothing the field stays null, which is why the code using these fields checks them first.
void FillIfEmpty(engine::Ref<MyButton>& field, engine::GameObject* page, const char* name) {
    if (!field) field = FindNamed<MyButton>(page, name);
}
void FillIfEmpty(engine::Ref<engine::Slider>& field, engine::GameObject* page, const char* name) {
    if (!field) field = FindNamed<engine::Slider>(page, name);
}
void FillIfEmpty(engine::Ref<engine::Label>& field, engine::GameObject* page, const char* name) {
    if (!field) field = FindNamed<engine::Label>(page, name);
}

} // namespace

// Gives null when the components record or its settings page is missing, the same answer as for an
// unknown name, so one null check covers every case.
MyButton* MainMenuController::FindSettingsButtonByName(const std::string& name) const {
    return menuComponents && menuComponents->settingsPage ? FindNamed<MyButton>(menuComponents->settingsPage.Get(), name)
                                                          : nullptr;
}

engine::Slider* MainMenuController::FindSettingsSliderByName(const std::string& name) const {
    return menuComponents && menuComponents->settingsPage
               ? FindNamed<engine::Slider>(menuComponents->settingsPage.Get(), name)
               : nullptr;
}

engine::Label* MainMenuController::FindSettingsTextByName(const std::string& name) const {
    return menuComponents && menuComponents->settingsPage
               ? FindNamed<engine::Label>(menuComponents->settingsPage.Get(), name)
               : nullptr;
}

// Switches off the whole object and not just the button component, so its children go with it. A
// name that is absent from the page is ignored.
void MainMenuController::HideSettingsButton(const std::string& name) {
    if (MyButton* button = FindSettingsButtonByName(name)) button->GetGameObject().SetActive(false);
}

// Has to run before BindSharedPauseMenuSettingsControls, which reads these fields and skips the
// null ones: a control found by name only after that would have no handler. The names must match
// the object names on the page exactly.
void MainMenuController::ConfigureSettingsPanelForSharedPauseMenu() {
    MainMenuUIComponents* ui = menuComponents.Get();
    if (!ui || !ui->settingsPage) return;
    engine::GameObject* page = ui->settingsPage.Get();
    FillIfEmpty(ui->btn_TogglePostProcessing, page, "btn_togglePostProcessing");
    FillIfEmpty(ui->btn_30FPS, page, "btn_30FPS");
    FillIfEmpty(ui->btn_60FPS, page, "btn_60FPS");
    FillIfEmpty(ui->btn_LowGraphics, page, "btn_LowGraphics");
    FillIfEmpty(ui->btn_MediumGraphics, page, "btn_MediumGraphics");
    FillIfEmpty(ui->btn_UltraGraphics, page, "btn_UltraGraphics");
    FillIfEmpty(ui->btn_ToggleSounds, page, "btn_ToggleSounds");
    FillIfEmpty(ui->btn_ToggleMusic, page, "btn_ToggleMusic");
    FillIfEmpty(ui->btn_ToggleVibration, page, "btn_ToggleVibration");
    FillIfEmpty(ui->btn_ToggleSteeringMode, page, "btn_ToggleSteeringMode");
    FillIfEmpty(ui->slider_VolumeEnvironment, page, "slider_VolumeEnvironment");
    FillIfEmpty(ui->slider_VolumeMusic, page, "slider_VolumeMusic");
    FillIfEmpty(ui->slider_VolumeSFX, page, "slider_VolumeSFX");
    FillIfEmpty(ui->slider_ResolutionScale, page, "slider_ResolutionScale");
    FillIfEmpty(ui->slider_CameraSensitivity, page, "slider_CameraSensitivity");
    FillIfEmpty(ui->txt_ResolutionScale, page, "txt_ResolutionScale");
    FillIfEmpty(ui->txt_CameraSensitivity, page, "txt_CameraSensitivity");
    // The pause menu's own buttons have nothing to do here.
    for (const char* name : {"btn_CloseMenu", "btn_BackToGaragePopupOpen", "btn_BackToGarage", "btn_BackToGarageYes",
                             "btn_BackToGarageNo"})
        HideSettingsButton(name);
}

// Clears the old subscriptions before adding its own, so calling it again leaves one handler and
// not two. The range is fixed at 0 to 1 here, whatever the slider had before. The lambda keeps a
// plain pointer to the controller, so the subscription must not outlive it.
void MainMenuController::SetupVolumeSlider(engine::Slider* slider, void (MainMenuController::*handler)(float)) {
    if (!slider) return;
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->OnValueChanged().Clear();
    slider->OnValueChanged().Subscribe([this, handler](float v) { (this->*handler)(v); });
}

// Connects the controls to their handlers and may be repeated, since each control is cleared
// before it is bound. It sets no values; LoadSharedPauseMenuSettingsValues does that.
void MainMenuController::BindSharedPauseMenuSettingsControls() {
    MainMenuUIComponents* ui = menuComponents.Get();
    if (!ui) return;
    // The open button and the settings button can be one and the same object. Clearing it then
    // would also strip the settings button of its handlers, hence the comparison.
    if (ui->btn_OpenMenu && ui->btn_OpenMenu != ui->btn_Settings) ui->btn_OpenMenu->ClearSubscriptions();
    if (ui->btn_CloseMenu) ui->btn_CloseMenu->ClearSubscriptions();
    // Null buttons are skipped. Whatever follows the method pointer is passed on to the handler at
    // the press: 30, true ends up as MenuSetTargetFPS(30, true), where true means the choice is
    // also stored.
    auto bind = [](MyButton* button, auto&&... binding) {
        if (!button) return;
        button->ClearSubscriptions();
        button->AddOnUp(binding...);
    };
    bind(ui->btn_30FPS.Get(), this, &MainMenuController::MenuSetTargetFPS, 30, true);
    bind(ui->btn_60FPS.Get(), this, &MainMenuController::MenuSetTargetFPS, 60, true);
    bind(ui->btn_LowGraphics.Get(), this, &MainMenuController::SetQualityGraphicsWithSound, 1);
    bind(ui->btn_MediumGraphics.Get(), this, &MainMenuController::SetQualityGraphicsWithSound, 2);
    bind(ui->btn_UltraGraphics.Get(), this, &MainMenuController::SetQualityGraphicsWithSound, 3);
    bind(ui->btn_ToggleSounds.Get(), this, &MainMenuController::MenuToggleSounds);
    bind(ui->btn_ToggleMusic.Get(), this, &MainMenuController::MenuToggleMusic);
    bind(ui->btn_ToggleVibration.Get(), this, &MainMenuController::MenuToggleVibration);
    bind(ui->btn_ToggleSteeringMode.Get(), this, &MainMenuController::MenuToggleSteeringMode);
    SetupVolumeSlider(ui->slider_VolumeEnvironment.Get(), &MainMenuController::MenuOnVolumeEnvironmentChanged);
    SetupVolumeSlider(ui->slider_VolumeMusic.Get(), &MainMenuController::MenuOnVolumeMusicChanged);
    SetupVolumeSlider(ui->slider_VolumeSFX.Get(), &MainMenuController::MenuOnVolumeSFXChanged);
    // Unlike the volume sliders, this one and the camera slider keep the range they already have;
    // the handlers clamp to that range.
    if (engine::Slider* s = ui->slider_ResolutionScale.Get()) {
        s->OnValueChanged().Clear();
        s->OnValueChanged().Subscribe([this](float v) { MenuApplyResolutionScaleAndLabel(v); });
    }
    if (engine::Slider* s = ui->slider_CameraSensitivity.Get()) {
        s->OnValueChanged().Clear();
        s->OnValueChanged().Subscribe([this](float v) { MenuApplyCameraSensitivityAndLabel(v); });
    }
}

// The loaded game data wins over the settings table. The table is asked only when there is no game
// data, with 1 as the fallback, so an unset value counts as on; any stored number other than 1
// counts as off.
void MainMenuController::LoadPostProcessingSetting() {
    if (world && world->currentGameData)
        isPostProcessingEnabled = world->currentGameData->PostProcessingEnabled;
    else
        isPostProcessingEnabled = SettingsTable::GetInt(SettingsRules::PostProcessingEnabledPrefsKey, 1) == 1;
    UpdatePostProcessingButtonVisual();
}

// Without game data nothing is loaded at all, not even the steering, resolution and camera values
// that come from Preferences. The volume, sound, music and vibration parts only bring the controls
// up to date, while frame rate, quality, resolution and camera sensitivity are also applied.
void MainMenuController::LoadSharedPauseMenuSettingsValues() {
    if (!world || !world->currentGameData) return;
    GameData& data = *world->currentGameData;
    MainMenuUIComponents* ui = menuComponents.Get();
    if (ui) {
        // The values are set without notifying, so showing a stored volume does not run the change
        // handlers and write it straight back.
        if (ui->slider_VolumeEnvironment) ui->slider_VolumeEnvironment->SetValueWithoutNotify(data.VolumeEnvironment);
        if (ui->slider_VolumeMusic) ui->slider_VolumeMusic->SetValueWithoutNotify(data.VolumeMusic);
        if (ui->slider_VolumeSFX) ui->slider_VolumeSFX->SetValueWithoutNotify(data.VolumeSFX);
    }
    MenuUpdateSoundsButtonVisual();
    MenuUpdateMusicButtonVisual();
    MenuUpdateVibrationButtonVisual();
    // A saved rate that IsValidFps rejects is replaced by the one in the settings table, with 30
    // as the fallback. If that is rejected too, MenuSetTargetFPS returns without changing
    // anything.
    const int fps = SettingsRules::IsValidFps(data.TargetFPS) ? data.TargetFPS
                                                              : SettingsTable::GetInt(SettingsRules::TargetFPSKey, 30);
    // Passing false applies the rate and tints the buttons but stores nothing.
    MenuSetTargetFPS(fps, false);
    // Levels outside 1 to 3 become 2, so a saved 0 or 4 selects the medium button. The false only
    // mutes the sound: the level is still written to the table and the game is saved.
    SetQualityGraphics(data.QualityGraphics >= 1 && data.QualityGraphics <= 3 ? data.QualityGraphics : 2, false);
    _useArrowSteering = engine::Preferences::GetInt(SettingsRules::ArrowSteeringPrefKey, 0) == 1;
    MenuUpdateSteeringModeToggleLabel();
    if (ui && ui->slider_ResolutionScale) {
        engine::Slider& s = *ui->slider_ResolutionScale;
        // The stored value is forced into the slider's present range. With a range of 0.5 to 1,
        // for example, a stored 1.4 would load as 1.
        const float v = std::clamp(engine::Preferences::GetFloat(SettingsRules::ResolutionScalePrefKey,
                                                                 SettingsRules::DefaultResolutionScale),
                                   s.MinValue(), s.MaxValue());
        // The slider is moved silently and the value then applied by hand, so it takes effect
        // exactly once whether or not the handlers are bound yet.
        s.SetValueWithoutNotify(v);
        MenuApplyResolutionScaleAndLabel(v);
    }
    if (ui && ui->slider_CameraSensitivity) {
        engine::Slider& s = *ui->slider_CameraSensitivity;
        const float v = std::clamp(engine::Preferences::GetFloat(SettingsRules::CameraSensitivityPrefKey, 1.0f),
                                   s.MinValue(), s.MaxValue());
        s.SetValueWithoutNotify(v);
        MenuApplyCameraSensitivityAndLabel(v);
    }
}

// An invalid rate is dropped before anything changes. The rate is applied and the buttons tinted
// on every valid call; save decides only whether it is also stored.
void MainMenuController::MenuSetTargetFPS(int fps, bool save) {
    if (!SettingsRules::IsValidFps(fps)) return;
    engine::Application::SetTargetFrameRate(fps);
    if (MainMenuUIComponents* ui = menuComponents.Get()) {
        Tint(ui->btn_30FPS.Get(), fps == 30 ? White : Grey);
        Tint(ui->btn_60FPS.Get(), fps == 60 ? White : Grey);
    }
    if (!save) return;
    // Both the table and the game data get the rate, because loading looks at the game data first
    // and then at the table. SaveGame is not called here; closing the settings page does that.
    SettingsTable::SetInt(SettingsRules::TargetFPSKey, fps, 30);
    if (world && world->currentGameData) world->currentGameData->TargetFPS = fps;
}

// Lets a button bind just a level, with the sound always on. Loading calls SetQualityGraphics
// directly with false to stay silent.
void MainMenuController::SetQualityGraphicsWithSound(int level) { SetQualityGraphics(level, true); }

// Applies the level, stores it, then updates the buttons. Unlike the frame rate, it has no way to
// apply without storing, and it saves the game at once when there is game data.
void MainMenuController::SetQualityGraphics(int level, bool playSound) {
    // Checked before any change, so a bad level leaves the engine's quality, the stored value and
    // the buttons as they were.
    if (level < 1 || level > 3) {
        engine::Log::Error("Error: Graphics Quality Level " + std::to_string(level) + " is outside the acceptable limits.");
        return;
    }
    SetQuality(SettingsRules::QualityName(level));
    SettingsTable::SetInt(SettingsRules::QualityGraphicsKey, level, 2);
    if (world && world->currentGameData) {
        world->currentGameData->QualityGraphics = level;
        SaveGame();
    }
    MenuUpdateQualityButtons(level);
    if (playSound && world && world->gameConfig && world->gameConfig->audioConfig)
        PlayMenuSfx(world->gameConfig->audioConfig->sfxQualityChange);
}

void MainMenuController::SetQuality(const std::string& levelName) { SettingsRules::SelectQualityByName(levelName); }

// Applies a level and tints the buttons, but stores nothing and plays no sound.
void MainMenuController::UpdateQuality(int level) {
    const char* name = SettingsRules::QualityName(level);
    // An empty name is how an unknown level shows itself. The test reads the first character, so
    // QualityName has to return a real string and not null.
    if (!*name) {
        engine::Log::Error("Unacceptable level of quality: " + std::to_string(level));
        return;
    }
    SetQuality(name);
    MenuUpdateQualityButtons(level);
}

// Works like a radio group: level 2 makes medium White and the other two Grey. A level outside 1
// to 3 would make all three Grey.
void MainMenuController::MenuUpdateQualityButtons(int level) {
    MainMenuUIComponents* ui = menuComponents.Get();
    if (!ui) return;
    Tint(ui->btn_LowGraphics.Get(), level == 1 ? White : Grey);
    Tint(ui->btn_MediumGraphics.Get(), level == 2 ? White : Grey);
    Tint(ui->btn_UltraGraphics.Get(), level == 3 ? White : Grey);
}

// Flips the field as it stands, so LoadPostProcessingSetting must have filled it first or the
// press could start from the wrong state.
void MainMenuController::TogglePostProcessing() {
    isPostProcessingEnabled = !isPostProcessingEnabled;
    PersistPostProcessingSetting();
    UpdatePostProcessingButtonVisual();
}

// Writes 1 or 0 to match the test for 1 in LoadPostProcessingSetting. The game data gets the same
// value because loading prefers it to the table.
void MainMenuController::PersistPostProcessingSetting() {
    SettingsTable::SetInt(SettingsRules::PostProcessingEnabledPrefsKey, isPostProcessingEnabled ? 1 : 0, 1);
    if (world && world->currentGameData) {
        world->currentGameData->PostProcessingEnabled = isPostProcessingEnabled;
        SaveGame();
    }
}

void MainMenuController::UpdatePostProcessingButtonVisual() {
    MyButton* button = menuComponents ? menuComponents->btn_TogglePostProcessing.Get() : nullptr;
    if (!button) return;
    const GameConfig* config = world ? world->gameConfig.get() : nullptr;
    // The state picks on or off first, then the config decides the source: on gives
    // PostProcessingOnColor with a config and White without one, off gives PostProcessingOffColor
    // or Grey.
    Tint(button, isPostProcessingEnabled ? (config ? config->PostProcessingOnColor : White)
                                         : (config ? config->PostProcessingOffColor : Grey));
}

// The world's flag is the one that is flipped, and the game data copies it, so the two agree
// afterwards even if they differed before. Without game data the press does nothing. The change is
// written out by the save when the settings page closes.
void MainMenuController::MenuToggleSounds() {
    if (!world || !world->currentGameData) return;
    world->soundsEnabled = !world->soundsEnabled;
    world->currentGameData->SoundsEnabled = world->soundsEnabled;
    if (world->audioManager) world->audioManager->SetSfxEnabled(world->soundsEnabled);
    MenuUpdateSoundsButtonVisual();
}

void MainMenuController::MenuToggleMusic() {
    if (!world || !world->currentGameData) return;
    world->musicEnabled = !world->musicEnabled;
    world->currentGameData->MusicEnabled = world->musicEnabled;
    if (world->audioManager) world->audioManager->SetEnabled(world->musicEnabled);
    MenuUpdateMusicButtonVisual();
}

// The flag is stored the negative way round: true means no vibration. A press that turns it from
// true to false therefore switches vibration on, and the button becomes White.
void MainMenuController::MenuToggleVibration() {
    if (!world || !world->currentGameData) return;
    world->vibrationDisabled = !world->vibrationDisabled;
    world->currentGameData->VibrationDisabled = world->vibrationDisabled;
    MenuUpdateVibrationButtonVisual();
}

void MainMenuController::MenuUpdateSoundsButtonVisual() {
    // The condition reads as (world and soundsEnabled), so a missing world gives Grey.
    if (menuComponents) Tint(menuComponents->btn_ToggleSounds.Get(), world && world->soundsEnabled ? White : Grey);
}

void MainMenuController::MenuUpdateMusicButtonVisual() {
    if (menuComponents) Tint(menuComponents->btn_ToggleMusic.Get(), world && world->musicEnabled ? White : Grey);
}

void MainMenuController::MenuUpdateVibrationButtonVisual() {
    if (menuComponents)
        Tint(menuComponents->btn_ToggleVibration.Get(), world && !world->vibrationDisabled ? White : Grey);
}

namespace {

// Shared body of the three volume handlers. The member pointers choose which world field, which
// saved field and which audio setter belong together, so they must be passed as a matching set.
void SetVolume(GameWorld* world, float value, float GameWorld::*mirror, float GameData::*saved,
               void (AudioManager::*apply)(float)) {
    if (!world || !world->currentGameData) return;
    world->*mirror = value;
    (*world->currentGameData).*saved = value;
    // Only the audio manager gets the clamped number; the world and the game data keep the value
    // as it came. A value of 1.2 would be kept as 1.2 and played as 1. The sliders themselves run
    // from 0 to 1.
    if (world->audioManager) ((*world->audioManager).*apply)(std::clamp(value, 0.0f, 1.0f));
}

} // namespace

// Runs on each change of the slider, so it updates memory and audio but does not save the game;
// the save comes when the page closes.
void MainMenuController::MenuOnVolumeEnvironmentChanged(float value) {
    SetVolume(world, value, &GameWorld::volumeEnvironment, &GameData::VolumeEnvironment, &AudioManager::SetVolumeEnvironment);
}

void MainMenuController::MenuOnVolumeMusicChanged(float value) {
    SetVolume(world, value, &GameWorld::volumeMusic, &GameData::VolumeMusic, &AudioManager::SetVolumeMusic);
}

void MainMenuController::MenuOnVolumeSFXChanged(float value) {
    SetVolume(world, value, &GameWorld::volumeSFX, &GameData::VolumeSFX, &AudioManager::SetVolumeSFX);
}

// Kept in Preferences and not in the game data, so it works without a loaded game.
// PersistAllMenuSettingsOnClose calls Preferences::Save later.
void MainMenuController::MenuToggleSteeringMode() {
    _useArrowSteering = !_useArrowSteering;
    engine::Preferences::SetInt(SettingsRules::ArrowSteeringPrefKey, _useArrowSteering ? 1 : 0);
    MenuUpdateSteeringModeToggleLabel();
}

void MainMenuController::MenuUpdateSteeringModeToggleLabel() {
    MyButton* button = menuComponents ? menuComponents->btn_ToggleSteeringMode.Get() : nullptr;
    // The text names the mode the next press leads to, not the present one: while arrow steering
    // is on, the key is ui_toggle_steering_wheel.
    if (engine::Label* label = FirstLabel(button))
        label->SetText(RLM::Translate(_useArrowSteering ? "ui_toggle_steering_wheel" : "ui_toggle_arrows"));
}

// The limits come from the slider, so without one the value is neither applied nor stored. What is
// applied, stored and shown is the same clamped number.
void MainMenuController::MenuApplyResolutionScaleAndLabel(float value) {
    engine::Slider* slider = menuComponents ? menuComponents->slider_ResolutionScale.Get() : nullptr;
    if (!slider) return;
    const float v = std::clamp(value, slider->MinValue(), slider->MaxValue());
    engine::Application::SetRenderScale(v);
    engine::Preferences::SetFloat(SettingsRules::ResolutionScalePrefKey, v);
    // The components record needs no second check: a slider was found, and it can only have come
    // from there.
    if (engine::Label* label = menuComponents->txt_ResolutionScale.Get())
        label->SetText(SettingsRules::ResolutionScaleLabel(v, true));
}

void MainMenuController::MenuApplyCameraSensitivityAndLabel(float value) {
    engine::Slider* slider = menuComponents ? menuComponents->slider_CameraSensitivity.Get() : nullptr;
    // Everything the multiplier acts on must be present before anything is stored. If the config
    // or its camera settings are missing, the preference and the label also stay as they were.
    if (!slider || !world || !world->gameConfig || !world->gameConfig->tpsCameraSettings) return;
    const float m = std::clamp(value, slider->MinValue(), slider->MaxValue());
    SettingsRules::ApplyCameraSensitivity(*world->gameConfig, m);
    const SettingsRules::SensitivityBases& bases = SettingsRules::Bases();
    // These fields are copies of the values SettingsRules holds, renewed at each change of the
    // multiplier.
    _baseTpsYawSensitivity = bases.tpsYaw;
    _baseTpsPitchSensitivity = bases.tpsPitch;
    _baseMouseLookMultiplier = bases.mouseLook;
    _baseFpsYawSensitivity = bases.fpsYaw;
    _baseFpsPitchSensitivity = bases.fpsPitch;
    engine::Preferences::SetFloat(SettingsRules::CameraSensitivityPrefKey, m);
    if (engine::Label* label = menuComponents->txt_CameraSensitivity.Get())
        label->SetText(SettingsRules::CameraSensitivityLabel(m));
}

// --- opening and closing the pages ---

namespace {

// Shows or hides a page with a 0.2 s fade of game time; a closed page is
// switched off at the end of its fade.
void FadePage(engine::GameObject& page, bool open) {
    // Needed for closing as well as opening: the page has to stay active while it fades, and it is
    // switched off only in the completion callback.
    page.SetActive(true);
    engine::ElementGroup* group = page.GetComponent<engine::ElementGroup>();
    // A page without an ElementGroup gets one at its first fade, and later fades find and reuse
    // it.
    if (!group) group = page.AddComponent<engine::ElementGroup>();
    group->SetAlpha(open ? 0.0f : 1.0f);
    // The callback runs after the fade, when the page may already be gone. The Ref lets it test
    // for that, which a plain pointer could not.
    engine::Ref<engine::GameObject> ref(&page);
    engine::UiTweens::Fade(*group, open ? 1.0f : 0.0f, 0.2f).SetTarget(engine::Ref<engine::ElementGroup>(group)).OnComplete([ref, open] {
        if (!open && ref) ref->SetActive(false);
    });
}

} // namespace

// The page's own active flag decides the direction. A missing page takes the closing branch, where
// SetSettingsPanelOpen returns at once.
void MainMenuController::ToggleSettingsPanel() {
    engine::GameObject* page = menuComponents ? menuComponents->settingsPage.Get() : nullptr;
    if (page && !page->ActiveSelf()) {
        // The language page is closed first so that the two pages do not stay open together; if it
        // is already closed, this call does nothing.
        SetLocalizationPanelOpen(false);
        SetSettingsPanelOpen(true);
    } else {
        SetSettingsPanelOpen(false);
    }
}

void MainMenuController::CloseSettingsPanel() { SetSettingsPanelOpen(false); }

// Common path for opening and closing. Without a page it returns before the save and the sound.
void MainMenuController::SetSettingsPanelOpen(bool open) {
    engine::GameObject* page = menuComponents ? menuComponents->settingsPage.Get() : nullptr;
    if (!page) return;
    FadePage(*page, open);
    // The main menu page is brought back in both directions, so it is there behind the settings
    // page and after it.
    if (menuComponents->mainMenuPage && !menuComponents->mainMenuPage->ActiveSelf()) menuComponents->mainMenuPage->SetActive(true);
    // This is where sound, music, vibration, volume and frame rate changes get saved, since their
    // handlers only update the game data in memory.
    if (!open) PersistAllMenuSettingsOnClose();
    if (world && world->gameConfig && world->gameConfig->audioConfig) PlayMenuSfx(world->gameConfig->audioConfig->sfxSettingsToggle);
}

// The game is saved only if there is game data, but Preferences are saved regardless, because
// steering, resolution scale and camera sensitivity are kept there.
void MainMenuController::PersistAllMenuSettingsOnClose() {
    if (world && world->currentGameData) SaveGame();
    engine::Preferences::Save();
}

void MainMenuController::ToggleLocalizationPanel() {
    LocalizationPageComponents* page = localizationPageComponents.Get();
    if (!page || !page->localizationsPage) return;
    SetLocalizationPanelOpen(!page->localizationsPage->ActiveSelf());
}

void MainMenuController::SetLocalizationPanelOpen(bool open) {
    LocalizationPageComponents* page = localizationPageComponents.Get();
    if (!page || !page->localizationsPage) return;
    // Closing a page that is already closed must stop here: FadePage would switch it on at full
    // alpha and fade it out, so it would flash up, and the sound would play each time the settings
    // page opens.
    if (!open && !page->localizationsPage->ActiveSelf()) return;
    FadePage(*page->localizationsPage, open);
    if (world && world->gameConfig && world->gameConfig->audioConfig)
        PlayMenuSfx(world->gameConfig->audioConfig->sfxLocalizationToggle);
}

// Init runs before the button fields are read. Both buttons get the same toggle, which works
// because it looks at whether the page is active; clearing first keeps a repeated call from adding
// a second handler that would undo the first.
void MainMenuController::InitLocalizationPage() {
    LocalizationPageComponents* page = localizationPageComponents.Get();
    if (!page) return;
    page->Init();
    for (MyButton* button : {page->btn_openLocalizationsPage.Get(), page->btn_closeLocalizationsPage.Get()}) {
        if (!button) continue;
        button->ClearSubscriptions();
        button->AddOnUp(this, &MainMenuController::ToggleLocalizationPanel);
    }
}

// --- language fonts ---

void MainMenuController::CacheOriginalFontsIfNeeded() {
    // The fonts are recorded only once, and before any replacement. Recording again after a
    // language change would take the replacement fonts for the originals. Labels created after
    // this moment are not in the list and keep their own font.
    if (!_originalFontsByText.empty() || !menuComponents) return;
    // The whole canvas the menu's records live under: every page's labels.
    engine::Transform* root = &menuComponents->GetTransform();
    while (root->Parent()) root = root->Parent();
    // Inactive labels are included because closed pages are switched off, yet must have the right
    // font when they open.
    for (engine::Label* label : root->GetGameObject().GetComponentsInChildren<engine::Label>(true))
        _originalFontsByText.emplace_back(engine::Ref<engine::Label>(label), label->Font());
}

// Caching comes first so that the originals are known before they are overwritten. An empty
// replacement means the language needs no special font, and each label then gets its own original
// back, which also undoes an earlier replacement.
void MainMenuController::ApplyLanguageFont() {
    CacheOriginalFontsIfNeeded();
    const std::string replacement = world && world->gameConfig ? LanguageFont::ForCurrentLanguage() : std::string();
    for (const auto& [label, original] : _originalFontsByText)
        if (label) label->SetFont(replacement.empty() ? original : replacement);
}

// The argument is not used; the current language is looked up again while the fonts and texts are
// renewed.
void MainMenuController::OnLanguageUpdated(int32_t) {
    ApplyLanguageFont();
    // The steering label is written by code, so it is rewritten here too.
    MenuUpdateSteeringModeToggleLabel();
    // The ad button is refreshed only while its trial offer is active.
    if (_watchAdTrialOfferActive) SyncWatchAdButton();
}

} // namespace game
