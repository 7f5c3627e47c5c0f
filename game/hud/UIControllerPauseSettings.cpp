// The settings of the pause menu: quality, frame rate, post-processing,
// sound, music and vibration switches, volumes, steering mode, resolution
// scale and camera sensitivity. The rules the main menu's page shares live
// in SettingsRules; the saved game is written on every change but a volume
// drag, which is written when it ends.
#include "game/hud/UIController.h"

#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/device/Vibration.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/VehicleSound.h"
#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/data/SettingsTable.h"
#include "game/services/AudioManager.h"
#include "game/services/RLM.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/vehicles/CarView.h"

namespace game {

namespace {

// White marks the chosen button and Grey the others. For frame rate and post-processing they are
// fallbacks, used when there is no game config to supply colors.
const engine::Color White{1, 1, 1, 1};
const engine::Color Grey{0.5f, 0.5f, 0.5f, 1};

// Accepts a null button, so Tint and ShowSprite can be called for buttons the layout does not
// have.
engine::Image* ImageOf(MyButton* button) { return button ? button->GetComponent<engine::Image>() : nullptr; }

void Tint(MyButton* button, engine::Color color) {
    if (engine::Image* image = ImageOf(button)) image->SetColor(color);
}

// A sprite that is not set leaves the button's present image in place instead of blanking it.
void ShowSprite(MyButton* button, const engine::AssetRef<engine::Sprite>& sprite) {
    engine::Image* image = ImageOf(button);
    if (image && sprite) image->SetSprite(sprite);
}

// Writes the whole saved game, not one setting, and does nothing when no game is loaded. Callers
// put their new value into currentGameData first.
void SaveGame(const GameWorld* world) {
    if (world && world->currentGameData) SaveSystem::Save(*world->currentGameData);
}

// The limits are set before subscribing, so a value moved by the new range cannot reach the
// handler as if the player had dragged it. The lambda keeps a plain pointer to the HUD, which must
// therefore live as long as the slider can report changes.
void BindVolumeSlider(engine::Slider* slider, UIController* hud, void (UIController::*handler)(float)) {
    if (!slider) return;
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->OnValueChanged().Subscribe([hud, handler](float value) { (hud->*handler)(value); });
}

bool AnyPointerHeld() {
    return engine::Input::GetMouseButton(0) || engine::Input::TouchCount() > 0;
}

} // namespace

// Connects the controls and applies the two settings kept in the preference store, resolution
// scale and camera sensitivity. The values from the saved game are put in place by LoadSettings.
void UIController::BindPauseMenuSettings() {
    if (!ui) return;
    DashboardUIComponents& h = *ui;
    UpdatePostProcessingButton();
    InitResolutionScaleSlider();
    InitCameraSensitivitySlider();
    const std::pair<MyButton*, int32_t> qualities[] = {
        {h.btn_LowGraphics.Get(), 1}, {h.btn_MediumGraphics.Get(), 2}, {h.btn_UltraGraphics.Get(), 3}};
    // The trailing true makes a press raise OnQualityChanged; LoadSettings passes false for the
    // same parameter.
    for (const auto& [button, level] : qualities)
        if (button) button->AddOnUp(this, &UIController::SetQualityGraphics, level, true);
    if (h.btn_30FPS) h.btn_30FPS->AddOnUp(this, &UIController::SetTargetFPS, 30, true);
    if (h.btn_60FPS) h.btn_60FPS->AddOnUp(this, &UIController::SetTargetFPS, 60, true);
    if (h.btn_togglePostProcessing) h.btn_togglePostProcessing->AddOnUp(this, &UIController::TogglePostProcessing);
    if (h.btn_ToggleSounds) h.btn_ToggleSounds->AddOnUp(this, &UIController::ToggleSounds);
    if (h.btn_ToggleMusic) h.btn_ToggleMusic->AddOnUp(this, &UIController::ToggleMusic);
    if (h.btn_ToggleVibration) {
        // A toggle subscribed twice would flip the setting and flip it back in one press, so
        // earlier subscriptions are dropped first. The steering button below is treated the same
        // way.
        h.btn_ToggleVibration->ClearSubscriptions();
        h.btn_ToggleVibration->AddOnUp(this, &UIController::ToggleVibration);
    }
    BindVolumeSlider(h.slider_VolumeEnvironment.Get(), this, &UIController::OnVolumeEnvironmentChanged);
    BindVolumeSlider(h.slider_VolumeMusic.Get(), this, &UIController::OnVolumeMusicChanged);
    BindVolumeSlider(h.slider_VolumeSFX.Get(), this, &UIController::OnVolumeSFXChanged);
    if (h.btn_ToggleSteeringMode) {
        h.btn_ToggleSteeringMode->ClearSubscriptions();
        h.btn_ToggleSteeringMode->AddOnUp(this, &UIController::ToggleSteeringMode);
    }
}

// Carries the saved game's settings into the world's copies, the audio manager and the controls.
// Values out of range are replaced on the way. Without a saved game all of that is skipped and
// just the gearbox call at the end runs.
void UIController::LoadSettings() {
    GameWorld* world = World();
    GameData* data = world ? world->currentGameData.get() : nullptr;
    if (data) {
        // A saved level outside 1 to 3 falls back to 2, so 0 and 4 both load as medium.
        // SetQualityGraphics would refuse them and leave the quality as it was.
        const int32_t quality = data->QualityGraphics >= 1 && data->QualityGraphics <= 3 ? data->QualityGraphics : 2;
        // False holds back the event alone. The level is still stored in the table and the saved
        // game is still written.
        SetQualityGraphics(quality, false);
        data->QualityGraphics = quality;

        // The saved rate wins when it is valid, then the table's, then 30. With 0 in the saved
        // game and 60 in the table, the result is 60.
        const int32_t fps = SettingsRules::IsValidFps(data->TargetFPS) ? data->TargetFPS
                                                                      : SettingsTable::GetInt(SettingsRules::TargetFPSKey, 30);
        SetTargetFPS(fps, false);
        // The table's value may be invalid too. SetTargetFPS then logs and changes nothing, and
        // the saved rate is left alone as well.
        if (SettingsRules::IsValidFps(fps)) data->TargetFPS = fps;

        // The table's word counts only when it has one: post-processing
        // switched off in the saved game stays off without it.
        const bool postProcessing =
            data->PostProcessingEnabled || (SettingsTable::HasKey(PostProcessingEnabledPrefsKey) &&
                                            SettingsTable::GetInt(PostProcessingEnabledPrefsKey, 1) == 1);
        // The field holds the opposite of the setting. A saved "on" wins whatever the table says;
        // a saved "off" still turns on if the table has the key with 1, and stays off if the key
        // is absent or 0.
        isPostProcessDisabled = !postProcessing;
        UpdatePostProcessingButton();

        world->soundsEnabled = data->SoundsEnabled;
        if (world->audioManager) world->audioManager->SetSfxEnabled(world->soundsEnabled);
        if (ui) ShowSprite(ui->btn_ToggleSounds.Get(), world->soundsEnabled ? ui->sprite_SoundsEnabled : ui->sprite_SoundsDisabled);

        world->musicEnabled = data->MusicEnabled;
        if (world->audioManager) world->audioManager->SetEnabled(world->musicEnabled);
        if (ui) ShowSprite(ui->btn_ToggleMusic.Get(), world->musicEnabled ? ui->sprite_MusicEnabled : ui->sprite_MusicDisabled);

        world->vibrationDisabled = data->VibrationDisabled;
        UpdateVibrationToggleVisual();

        world->volumeEnvironment = data->VolumeEnvironment;
        world->volumeMusic = data->VolumeMusic;
        world->volumeSFX = data->VolumeSFX;
        if (world->audioManager) {
            world->audioManager->SetVolumeEnvironment(world->volumeEnvironment);
            world->audioManager->SetVolumeMusic(world->volumeMusic);
            world->audioManager->SetVolumeSFX(world->volumeSFX);
            world->audioManager->SetSfxEnabled(world->soundsEnabled);
        }
        // Must follow the assignments above, since it reads soundsEnabled and volumeSFX from the
        // world and not from the saved game.
        ApplySfxVolumeToAllCarSounds();
        if (ui) {
            // Moved without notifying, so that loading does not pass for a change by the player
            // and leave a save pending.
            if (ui->slider_VolumeEnvironment) ui->slider_VolumeEnvironment->SetValueWithoutNotify(world->volumeEnvironment);
            if (ui->slider_VolumeMusic) ui->slider_VolumeMusic->SetValueWithoutNotify(world->volumeMusic);
            if (ui->slider_VolumeSFX) ui->slider_VolumeSFX->SetValueWithoutNotify(world->volumeSFX);
        }
    }
    SetGearboxMode(0, nullptr);
}

// ------------------------------------------------------------------ quality and frame rate

void UIController::SetQualityGraphics(int32_t level, bool raiseEvent) {
    if (level < 1 || level > 3) {
        engine::Log::Error("Graphics Quality Level " + std::to_string(level) + " is invalid.");
        return;
    }
    SetQuality(SettingsRules::QualityName(level));
    SettingsTable::SetInt(SettingsRules::QualityGraphicsKey, level, 2);
    GameWorld* world = World();
    if (world && world->currentGameData) {
        world->currentGameData->QualityGraphics = level;
        SaveGame(world);
    }
    UpdateGraphicsButtons(level);
    // Raised last, so listeners find the new level already selected and stored.
    if (raiseEvent && world) world->OnQualityChanged(level);
}

void UIController::SetQuality(const std::string& levelName) { SettingsRules::SelectQualityByName(levelName); }

void UIController::UpdateGraphicsButtons(int32_t level) {
    if (!ui) return;
    Tint(ui->btn_LowGraphics.Get(), level == 1 ? White : Grey);
    Tint(ui->btn_MediumGraphics.Get(), level == 2 ? White : Grey);
    Tint(ui->btn_UltraGraphics.Get(), level == 3 ? White : Grey);
}

// Applies the frame rate and tints the buttons; the save flag decides whether the choice is also
// stored. LoadSettings passes false and updates the saved game itself.
void UIController::SetTargetFPS(int32_t fps, bool save) {
    if (!SettingsRules::IsValidFps(fps)) {
        engine::Log::Error("Target FPS " + std::to_string(fps) + " is invalid. Use 30 or 60.");
        return;
    }
    engine::Application::SetTargetFrameRate(fps);
    UpdateFPSButtons(fps);
    if (!save) return;
    SettingsTable::SetInt(SettingsRules::TargetFPSKey, fps, 30);
    GameWorld* world = World();
    if (world && world->currentGameData) {
        world->currentGameData->TargetFPS = fps;
        SaveGame(world);
    }
}

// Each button has its own active color in the config, while the inactive color is shared. At 60
// the second button gets Fps60ButtonActiveColor and the first gets FpsButtonInactiveColor.
void UIController::UpdateFPSButtons(int32_t fps) {
    if (!ui) return;
    const GameWorld* world = World();
    const GameConfig* config = world ? world->gameConfig.get() : nullptr;
    if (config) {
        Tint(ui->btn_30FPS.Get(), fps == 30 ? config->Fps30ButtonActiveColor : config->FpsButtonInactiveColor);
        Tint(ui->btn_60FPS.Get(), fps == 60 ? config->Fps60ButtonActiveColor : config->FpsButtonInactiveColor);
    } else {
        Tint(ui->btn_30FPS.Get(), fps == 30 ? White : Grey);
        Tint(ui->btn_60FPS.Get(), fps == 60 ? White : Grey);
    }
}

// ------------------------------------------------------------------ post-processing

void UIController::TogglePostProcessing() {
    isPostProcessDisabled = !isPostProcessDisabled;
    const bool on = !isPostProcessDisabled;
    // Written to both the table and the saved game, because LoadSettings consults both and a saved
    // "off" could be overruled by a table still saying 1.
    SettingsTable::SetInt(PostProcessingEnabledPrefsKey, on ? 1 : 0, 1);
    GameWorld* world = World();
    if (world && world->currentGameData) {
        world->currentGameData->PostProcessingEnabled = on;
        SaveGame(world);
    }
    UpdatePostProcessingButton();
}

// Does more than its name says: it also switches the renderer's post-processing and the volume
// object. That is why TogglePostProcessing and LoadSettings call it after changing the field.
void UIController::UpdatePostProcessingButton() {
    const GameWorld* world = World();
    if (!ui || !world) return;
    const bool on = !isPostProcessDisabled;
    // The renderer's finishing pass is the world's post-processing volume.
    engine::Application::SetPostProcessing(on);
    // The object's state is compared first, so SetActive is called just on a real change.
    if (ui->ppVolume && ui->ppVolume->ActiveSelf() != on) ui->ppVolume->SetActive(on);
    if (!ui->btn_togglePostProcessing) return;
    const GameConfig* config = world->gameConfig.get();
    Tint(ui->btn_togglePostProcessing.Get(), on ? (config ? config->PostProcessingOnColor : White)
                                                : (config ? config->PostProcessingOffColor : Grey));
}

// ------------------------------------------------------------------ switches

void UIController::ToggleSounds() {
    GameWorld* world = World();
    if (!world) return;
    world->soundsEnabled = !world->soundsEnabled;
    if (world->audioManager) world->audioManager->SetSfxEnabled(world->soundsEnabled);
    // Engine sounds have a volume of their own, set apart from the audio manager's switch. This
    // comes after the flag has flipped, since the flag decides between silence and the effects
    // volume.
    ApplySfxVolumeToAllCarSounds();
    if (ui) ShowSprite(ui->btn_ToggleSounds.Get(), world->soundsEnabled ? ui->sprite_SoundsEnabled : ui->sprite_SoundsDisabled);
    if (world->currentGameData) {
        world->currentGameData->SoundsEnabled = world->soundsEnabled;
        SaveGame(world);
    }
}

// Same path as ToggleSounds without the step for the cars: world flag, audio manager, sprite, then
// the saved game. The music volume itself is untouched, so switching back on needs no value
// restored.
void UIController::ToggleMusic() {
    GameWorld* world = World();
    if (!world) return;
    world->musicEnabled = !world->musicEnabled;
    if (world->audioManager) world->audioManager->SetEnabled(world->musicEnabled);
    if (ui) ShowSprite(ui->btn_ToggleMusic.Get(), world->musicEnabled ? ui->sprite_MusicEnabled : ui->sprite_MusicDisabled);
    if (world->currentGameData) {
        world->currentGameData->MusicEnabled = world->musicEnabled;
        SaveGame(world);
    }
}

// Unlike the sound and music switches, this one does nothing without a saved game. The flag is
// stored as "disabled", so true means no vibration.
void UIController::ToggleVibration() {
    GameWorld* world = World();
    if (!world || !world->currentGameData) return;
    world->vibrationDisabled = !world->vibrationDisabled;
    world->currentGameData->VibrationDisabled = world->vibrationDisabled;
    SaveGame(world);
    UpdateVibrationToggleVisual();
    // Runs after the flag has flipped, so the device pulses when vibration has been turned on and
    // stays still when it has been turned off.
    if (!world->vibrationDisabled) engine::Vibration::Pulse();
}

void UIController::UpdateVibrationToggleVisual() {
    const GameWorld* world = World();
    if (!ui || !world || !ui->btn_ToggleVibration) return;
    const bool on = !world->vibrationDisabled;
    const engine::AssetRef<engine::Sprite>& own = on ? ui->sprite_VibrationEnabled : ui->sprite_VibrationDisabled;
    // When the layout has no vibration sprite for this state, the matching sound sprite stands in.
    // If that is missing too, ShowSprite keeps the present image.
    ShowSprite(ui->btn_ToggleVibration.Get(), own ? own : (on ? ui->sprite_SoundsEnabled : ui->sprite_SoundsDisabled));
}

// ------------------------------------------------------------------ volumes

namespace {

// Shared path of the three volume sliders; the member pointers choose the world field, the saved
// field and the audio manager's setter. The saved game is changed in memory here, and writing it
// is left to SavePendingVolumes so a drag does not write on every step.
void ApplyVolume(GameWorld* world, float value, float GameWorld::*mirror, float GameData::*saved,
                 void (AudioManager::*apply)(float)) {
    if (!world) return;
    world->*mirror = value;
    if (world->audioManager) ((*world->audioManager).*apply)(value);
    if (world->currentGameData) (*world->currentGameData).*saved = value;
}

} // namespace

void UIController::OnVolumeEnvironmentChanged(float value) {
    ApplyVolume(World(), value, &GameWorld::volumeEnvironment, &GameData::VolumeEnvironment, &AudioManager::SetVolumeEnvironment);
    MarkVolumeChanged();
}

void UIController::OnVolumeMusicChanged(float value) {
    ApplyVolume(World(), value, &GameWorld::volumeMusic, &GameData::VolumeMusic, &AudioManager::SetVolumeMusic);
    MarkVolumeChanged();
}

void UIController::OnVolumeSFXChanged(float value) {
    ApplyVolume(World(), value, &GameWorld::volumeSFX, &GameData::VolumeSFX, &AudioManager::SetVolumeSFX);
    // The audio manager's effects volume does not reach the engine sounds' masterVolume, so the
    // cars are updated separately, after ApplyVolume has put the new value into the world.
    ApplySfxVolumeToAllCarSounds();
    MarkVolumeChanged();
}

// Just raises the flag; the write happens in a later SavePendingVolumes call.
void UIController::MarkVolumeChanged() { _volumeSavePending = true; }

// Writes pending volume changes. While a pointer is held, unforced calls write no more often than
// once per interval; after release the next call writes at once. Closing the menu, disposing of it
// and leaving the world pass force, since no later call may come.
void UIController::SavePendingVolumes(bool force) {
    if (!_volumeSavePending) return;
    // The menu is open with the time scale at 0, so a scaled clock would stand still and the
    // interval would never pass during a drag.
    const double now = engine::Time::UnscaledTimeAsDouble();
    if (!force && AnyPointerHeld() && now - _lastVolumeSaveTime < VolumeSaveIntervalSeconds) return;
    _volumeSavePending = false;
    _lastVolumeSaveTime = now;
    SaveGame(World());
}

void UIController::ApplySfxVolumeToAllCarSounds() {
    const GameWorld* world = World();
    if (!world) return;
    // Sounds switched off give 0 whatever the slider says. Otherwise the volume is held within 0
    // and 1, so 0.7 stays 0.7 and 1.4 would become 1.
    const float volume = world->soundsEnabled ? engine::Mathf::Clamp01(world->volumeSFX) : 0.0f;
    // Reaches the cars listed at the moment of the call; one without a controller or an engine
    // sound is passed over.
    for (const engine::Ref<CarView>& car : world->allCarViews)
        if (car && car->carController && car->engineSound) car->engineSound->masterVolume = volume;
}

// ------------------------------------------------------------------ resolution and camera

void UIController::InitResolutionScaleSlider() {
    engine::Slider* slider = ui ? ui->slider_ResolutionScale.Get() : nullptr;
    if (!slider) return;
    const float stored = engine::Preferences::GetFloat(DebugResolutionScalePrefKey, SettingsRules::DefaultResolutionScale);
    const float value = engine::Mathf::Clamp(stored, slider->MinValue(), slider->MaxValue());
    slider->SetValueWithoutNotify(value);
    ApplyResolutionScale(value);
    slider->OnValueChanged().Subscribe([this](float v) {
        // The slider is looked up again on each change instead of being captured, so the handler
        // still works with the plain value if the UI reference is empty by then.
        engine::Slider* s = ui ? ui->slider_ResolutionScale.Get() : nullptr;
        const float clamped = s ? engine::Mathf::Clamp(v, s->MinValue(), s->MaxValue()) : v;
        // Sets the value in the preference store; Preferences::Save is called when the menu closes
        // or the world is left.
        engine::Preferences::SetFloat(DebugResolutionScalePrefKey, clamped);
        ApplyResolutionScale(clamped);
    });
}

// Clamps for itself, so the label shows the scale the renderer really got. Without a slider there
// is no range and the value passes unchanged.
void UIController::ApplyResolutionScale(float value) {
    engine::Slider* slider = ui ? ui->slider_ResolutionScale.Get() : nullptr;
    const float v = slider ? engine::Mathf::Clamp(value, slider->MinValue(), slider->MaxValue()) : value;
    engine::Application::SetRenderScale(v);
    if (ui && ui->txt_ResolutionScale) ui->txt_ResolutionScale->SetText(SettingsRules::ResolutionScaleLabel(v, true));
}

// Follows the same steps as the resolution slider, but needs the camera settings in the game
// config. Without them the slider is neither set nor subscribed to.
void UIController::InitCameraSensitivitySlider() {
    engine::Slider* slider = ui ? ui->slider_CameraSensitivity.Get() : nullptr;
    const GameWorld* world = World();
    if (!slider || !world || !world->gameConfig || !world->gameConfig->tpsCameraSettings) return;
    const float stored = engine::Preferences::GetFloat(CameraSensitivityPrefKey, 1.0f);
    const float value = engine::Mathf::Clamp(stored, slider->MinValue(), slider->MaxValue());
    slider->SetValueWithoutNotify(value);
    ApplyCameraSensitivity(value);
    slider->OnValueChanged().Subscribe([this](float v) {
        engine::Slider* s = ui ? ui->slider_CameraSensitivity.Get() : nullptr;
        const float clamped = s ? engine::Mathf::Clamp(v, s->MinValue(), s->MaxValue()) : v;
        engine::Preferences::SetFloat(CameraSensitivityPrefKey, clamped);
        ApplyCameraSensitivity(clamped);
    });
}

// The multiplier is applied to the shared game config through SettingsRules. The base fields are
// then refreshed from the values SettingsRules holds, after that call and not before it.
void UIController::ApplyCameraSensitivity(float multiplier) {
    const GameWorld* world = World();
    if (!world || !world->gameConfig) return;
    engine::Slider* slider = ui ? ui->slider_CameraSensitivity.Get() : nullptr;
    const float m = slider ? engine::Mathf::Clamp(multiplier, slider->MinValue(), slider->MaxValue()) : multiplier;
    SettingsRules::ApplyCameraSensitivity(*world->gameConfig, m);
    const SettingsRules::SensitivityBases& bases = SettingsRules::Bases();
    _baseTpsYawSensitivity = bases.tpsYaw;
    _baseTpsPitchSensitivity = bases.tpsPitch;
    _baseMouseLookMultiplier = bases.mouseLook;
    _baseFpsYawSensitivity = bases.fpsYaw;
    _baseFpsPitchSensitivity = bases.fpsPitch;
    if (ui && ui->txt_CameraSensitivity) ui->txt_CameraSensitivity->SetText(SettingsRules::CameraSensitivityLabel(m));
}

// ------------------------------------------------------------------ steering mode

void UIController::InitSteeringMode() {
    // Arrow steering is on when the stored value is 1. A missing key or any other number gives the
    // steering wheel.
    _useArrowSteering = engine::Preferences::GetInt(ArrowSteeringPrefKey, 0) == 1;
    if (!ui) return;
    if (ui->btn_SteerLeft) {
        ui->btn_SteerLeft->ClearSubscriptions();
        // Press and release share one handler, told apart by the bound value: true on down, false
        // on up. Clearing first keeps a repeated call from binding them twice.
        ui->btn_SteerLeft->AddOnDown(this, &UIController::SetSteerLeftHeld, true);
        ui->btn_SteerLeft->AddOnUp(this, &UIController::SetSteerLeftHeld, false);
    }
    if (ui->btn_SteerRight) {
        ui->btn_SteerRight->ClearSubscriptions();
        ui->btn_SteerRight->AddOnDown(this, &UIController::SetSteerRightHeld, true);
        ui->btn_SteerRight->AddOnUp(this, &UIController::SetSteerRightHeld, false);
    }
    ApplySteeringModeVisibility();
    UpdateSteeringModeToggleLabel();
}

// The wheel and the two arrows exclude each other: each call sets all three from the one flag,
// skipping those the layout lacks.
void UIController::ApplySteeringModeVisibility() {
    if (!ui) return;
    if (ui->steeringWheel) ui->steeringWheel->GetGameObject().SetActive(!_useArrowSteering);
    if (ui->btn_SteerLeft) ui->btn_SteerLeft->GetGameObject().SetActive(_useArrowSteering);
    if (ui->btn_SteerRight) ui->btn_SteerRight->GetGameObject().SetActive(_useArrowSteering);
}

void UIController::UpdateSteeringModeToggleLabel() {
    MyButton* button = ui ? ui->btn_ToggleSteeringMode.Get() : nullptr;
    engine::Label* label = button ? button->GetComponentInChildren<engine::Label>(true) : nullptr;
    // The label names the mode a press switches to.
    if (label) label->SetText(RLM::Translate(_useArrowSteering ? "ui_toggle_steering_wheel" : "ui_toggle_arrows"));
}

// The mode lives in the preference store and not in the saved game, so no SaveGame call is needed.
// Visibility and label both read the flag and must be refreshed after it flips.
void UIController::ToggleSteeringMode() {
    _useArrowSteering = !_useArrowSteering;
    engine::Preferences::SetInt(ArrowSteeringPrefKey, _useArrowSteering ? 1 : 0);
    ApplySteeringModeVisibility();
    UpdateSteeringModeToggleLabel();
}

} // namespace game
