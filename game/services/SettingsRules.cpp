/*
 * Holds the rules that the settings screens share: matching quality names to engine levels,
 * building label texts and scaling the camera sensitivities. The labels are computed from their
 * arguments or the current screen. The sensitivities depend on static bases, taken from the
 * configuration on the first applied multiplier and used for each later one.
 */
#include "game/services/SettingsRules.h"

#include "engine/text/TextCase.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/StaticReset.h"
#include "game/data/GameConfig.h"

#include <algorithm>

namespace game {

SettingsRules::SensitivityBases SettingsRules::bases;

// Clears the taken mark too, so the next multiplier reads its bases from the configuration again.
void SettingsRules::ResetStatics() { bases = {}; }

const char* SettingsRules::QualityName(int level) {
    switch (level) {
    case 1: return "Low";
    case 2: return "Medium";
    case 3: return "Ultra";
    default: return "";
    }
}

bool SettingsRules::SelectQualityByName(const std::string& name) {
    const std::vector<std::string>& names = engine::Application::QualityLevelNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (!engine::TextCase::EqualsIgnoreCase(names[i], name)) continue;
        // The level number is the name's position in the engine's own list, not the 1 to 3 used by
        // QualityName.
        engine::Application::SetQualityLevel(static_cast<int>(i));
        return true;
    }
    engine::Log::Error("Quality level not found: " + name);
    return false;
}

namespace {

// Rounded halves to even, then clamped, then the lowest bit cleared.
int EvenSize(float value, int low, int high) {
    int v = std::clamp(engine::Mathf::RoundToInt(value), low, high);
    // Makes an odd size even by going one down: half of 1366 is 683, which becomes 682. The limits
    // passed in are even, so the result cannot drop below them.
    return v & ~1;
}

} // namespace

std::string SettingsRules::ResolutionScaleLabel(float scale, int displayWidth, int displayHeight, int screenWidth,
                                                int screenHeight, bool withCurrent) {
    // Width and height fall back to the screen separately, so one missing display value does not
    // discard the other.
    const int w = displayWidth > 0 ? displayWidth : screenWidth;
    const int h = displayHeight > 0 ? displayHeight : screenHeight;
    std::string text = "Resolution Scale: " + std::to_string(engine::Mathf::RoundToInt(scale * 100.0f)) + "%  (approx " +
                       std::to_string(EvenSize(scale * static_cast<float>(w), 640, 7680)) + "x" +
                       std::to_string(EvenSize(scale * static_cast<float>(h), 360, 4320));
    if (withCurrent) text += ", current " + std::to_string(screenWidth) + "x" + std::to_string(screenHeight);
    return text + ")";
}

std::string SettingsRules::ResolutionScaleLabel(float scale, bool withCurrent) {
    const engine::Resolution display = engine::Screen::CurrentResolution();
    return ResolutionScaleLabel(scale, display.width, display.height, engine::Screen::Width(), engine::Screen::Height(),
                                withCurrent);
}

std::string SettingsRules::CameraSensitivityLabel(float multiplier) {
    return "Camera sensitivity: " + std::to_string(engine::Mathf::RoundToInt(multiplier * 100.0f)) + "%";
}

void SettingsRules::ApplyCameraSensitivity(GameConfig& config, float multiplier) {
    // Without third-person settings nothing is scaled, not even the in-car values, and no bases
    // are taken, so a later call can still take them.
    if (!config.tpsCameraSettings) return;
    TPSCameraSettings& tps = *config.tpsCameraSettings;
    if (!bases.taken) {
        engine::StaticReset::Register(&ResetStatics);
        // Copied before the first write below, as those writes overwrite the authored values.
        bases = {true, tps.yawSensitivity, tps.pitchSensitivity, tps.mouseLookSensitivityMultiplier,
                 config.fpsInCarYawSensitivity, config.fpsInCarPitchSensitivity};
    }
    // Multiplies the base, not the present value: with a base of 2, a multiplier of 1.5 gives 3,
    // and 0.5 after that gives 1, not 1.5.
    tps.yawSensitivity = multiplier * bases.tpsYaw;
    tps.pitchSensitivity = multiplier * bases.tpsPitch;
    tps.mouseLookSensitivityMultiplier = multiplier * bases.mouseLook;
    // An in-car base of zero or less is left as authored, whatever the multiplier.
    if (bases.fpsYaw > 0.0f) config.fpsInCarYawSensitivity = multiplier * bases.fpsYaw;
    if (bases.fpsPitch > 0.0f) config.fpsInCarPitchSensitivity = multiplier * bases.fpsPitch;
}

} // namespace game
