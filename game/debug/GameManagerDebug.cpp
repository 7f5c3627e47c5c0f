// The world host's developer switches. None of them is built in play.
#include "engine/device/Application.h"
#include "engine/math/Mathf.h"
#include "engine/device/Preferences.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/debug/DebugGameManagerPanel.h"
#include "game/services/SettingsRules.h"
#include "game/ui/MyButton.h"

#include <cmath>

namespace game {

namespace {

// ShowSwitch picks between these two tints: the green one for a true flag, the red one for a false
// flag.
constexpr engine::Color OnTint{0.2f, 0.5f, 0.2f, 0.95f};
constexpr engine::Color OffTint{0.5f, 0.2f, 0.2f, 0.95f};

// A null parent leaves the new object unparented. Callers reach the object through the returned
// rect to add their own components.
engine::RectTransform* MakeElement(engine::Transform* parent, const std::string& name, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name);
    if (parent) object->GetTransform().SetParent(parent, false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

engine::Label* MakeLabel(engine::Transform& parent) {
    engine::RectTransform* rect = MakeElement(&parent, "Label", {});
    // The anchors sit at opposite corners and the size passed above is zero, so the label spans
    // its parent whatever size that has.
    rect->SetAnchors({0, 0}, {1, 1});
    return rect->GetGameObject().AddComponent<engine::Label>();
}

// Shows a switch: its label and its tint.
void ShowSwitch(MyButton* button, const std::string& text, bool green) {
    if (!button) return;
    // Text and tint are looked up separately, so a button that lacks a label or an image still
    // shows the other.
    if (auto* label = button->GetComponentInChildren<engine::Label>(true)) label->SetText(text);
    if (auto* image = button->GetComponent<engine::Image>()) image->SetColor(green ? OnTint : OffTint);
}

float StoredResolutionScale() {
    const float stored = engine::Preferences::GetFloat(DebugGameManagerPanel::DebugResolutionScalePrefKey, 1.0f);
    // The finite check comes first because a NaN can slip through a clamp. A stored 5.0 reads as
    // 2.0, 0 reads as 0.01, and a NaN or infinity reads as 1.0.
    return std::isfinite(stored) ? engine::Mathf::Clamp(stored, 0.01f, 2.0f) : 1.0f;
}

} // namespace

void GameManager::ShowDebugSwitch(MyButton* button, const std::string& name, bool on) {
    ShowSwitch(button, name + (on ? " [ON]" : " [OFF]"), on);
}

void GameManager::ToggleControllerFromDebug(int index, MyButton* button) {
    // An index with no controller changes nothing, and the button keeps its text.
    if (!ControllerAt(index)) return;
    SetControllerEnabled(index, !GetControllerEnabled(index));
    // The state is read back after the change, so the button shows what the controller reports and
    // not what was asked for.
    ShowDebugSwitch(button, GetControllerName(index), GetControllerEnabled(index));
}

const std::vector<GameManager::DebugWorldSwitch>& GameManager::DebugWorldSwitches() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<DebugWorldSwitch> switches = {
        {"CarViewExecute", &GameWorld::DebugForceDisableCarViewExecute},
        {"VehicleController", &GameWorld::DebugForceDisableVehicleController},
        {"Particles", &GameWorld::DebugForceDisableParticles},
        {"Shadows", &GameWorld::DebugForceDisableShadows},
        {"TerrainDetails", &GameWorld::DebugForceDisableTerrainDetails},
        {"TerrainTrees", &GameWorld::DebugForceDisableTerrainTrees},
        {"LowPhysicsSolver", &GameWorld::DebugForceLowPhysicsSolver},
        {"OverlayIcons", &GameWorld::DebugForceDisableOverlayIcons},
    };
    return switches;
}

bool GameManager::IsStreamingEnabledForDebug() const {
    // With no streaming system, the getter reports false and the setter below does nothing.
    const ChunkStreamingSystem* streamer = chunkStreamingSystem.Get();
    return streamer && streamer->IsEnabled();
}

void GameManager::SetStreamingEnabledForDebug(bool enabled) {
    if (ChunkStreamingSystem* streamer = chunkStreamingSystem.Get()) streamer->SetEnabled(enabled);
}

MyButton* GameManager::AddHardDisableButton(engine::Transform* container, const std::string& name,
                                            std::function<bool()> getter, std::function<void(bool)> setter) {
    // Calling an empty std::function throws, and the getter already runs while the button is being
    // built, so both are checked before any object is created.
    if (!getter || !setter) return nullptr;
    engine::RectTransform* rect = MakeElement(container, "Btn_" + name, {260, 48});
    rect->GetGameObject().AddComponent<engine::Image>();
    auto* button = rect->GetGameObject().AddComponent<MyButton>();
    MakeLabel(rect->GetTransform());
    // A hard-disable switch that is on means the feature is off.
    auto show = [name, getter](MyButton* target) { ShowSwitch(target, name + (getter() ? " [OFF]" : " [ON]"), !getter()); };
    show(button);
    engine::Ref<MyButton> self = button;
    // The callback owns copies of the getter, setter and name, so it does not depend on this
    // call's arguments. It flips the value read at the press, then shows the value read again
    // after the setter. The button is tested only then, as the setter may have removed it.
    button->AddOnUp(ButtonCallback([self, getter, setter, show] {
        setter(!getter());
        if (self) show(self.Get());
    }));
    return button;
}

engine::Slider* GameManager::AddResolutionScaleSlider(engine::Transform* container) {
    engine::RectTransform* rect = MakeElement(container, "Slider_ResolutionScale", {360, 40});
    rect->GetGameObject().AddComponent<engine::Image>();
    auto* slider = rect->GetGameObject().AddComponent<engine::Slider>();
    engine::Label* label = MakeLabel(rect->GetTransform());
    slider->SetWholeNumbers(false);
    // These ends match the limits in the callback below and in StoredResolutionScale. Change all
    // three together.
    slider->SetMinValue(0.01f);
    slider->SetMaxValue(2.0f);
    // The start value is set before the callback is subscribed, so building the slider neither
    // writes the preference nor changes the render scale.
    slider->SetValueWithoutNotify(StoredResolutionScale());
    engine::Ref<engine::Label> text = label;
    auto apply = [text](float value) {
        // The limited value is what gets stored, applied and shown, so the three agree.
        const float scale = std::isfinite(value) ? engine::Mathf::Clamp(value, 0.01f, 2.0f) : 1.0f;
        engine::Preferences::SetFloat(DebugGameManagerPanel::DebugResolutionScalePrefKey, scale);
        engine::Application::SetRenderScale(scale);
        if (text) text->SetText(SettingsRules::ResolutionScaleLabel(scale, true));
    };
    // The callback has not run yet, so the first text is set by hand.
    label->SetText(SettingsRules::ResolutionScaleLabel(slider->Value(), true));
    slider->OnValueChanged().Subscribe(apply);
    return slider;
}

} // namespace game
