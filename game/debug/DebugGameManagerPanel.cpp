/*
 * Starts the developer panel hidden and disabled, and gives helpers that set the render scale and
 * write label texts, skipping a label or root that is missing.
 */
#include "game/debug/DebugGameManagerPanel.h"

#include "engine/device/Application.h"
#include "game/core/GameManager.h"
#include "game/services/SettingsRules.h"

namespace game {

void DebugGameManagerPanel::Awake() {
    if (root) root->SetActive(false);
    SetEnabled(false);
}

void DebugGameManagerPanel::ApplyResolutionScale(float scale) {
    // The scale takes effect even when there is no label to show it.
    engine::Application::SetRenderScale(scale);
    if (txtResolutionLabel) txtResolutionLabel->SetText(SettingsRules::ResolutionScaleLabel(scale, false));
}

void DebugGameManagerPanel::UpdatePerfLabel(engine::Label* label, const std::string& name, bool disabled) {
    if (label) label->SetText(name + " " + (disabled ? "[OFF]" : "[ON]"));
}

} // namespace game
