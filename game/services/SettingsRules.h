#pragma once

#include <string>

namespace game {

struct GameConfig;

// The rules both settings screens (the main menu's page and the pause menu)
// share: names and ranges, the label texts and the camera sensitivity's bases.
class SettingsRules {
public:
    static constexpr const char* QualityGraphicsKey = "QualityGraphics";
    static constexpr const char* TargetFPSKey = "TargetFPS";
    static constexpr const char* PostProcessingEnabledPrefsKey = "PostProcessingEnabled";
    static constexpr const char* ArrowSteeringPrefKey = "Settings_UseArrowSteering";
    static constexpr const char* ResolutionScalePrefKey = "Debug_ResolutionScale";
    static constexpr const char* CameraSensitivityPrefKey = "Camera_Sensitivity";
    static constexpr float DefaultResolutionScale = 0.75f;

    // "Low", "Medium", "Ultra" for 1..3; empty for any other level.
    static const char* QualityName(int level);
    // Selects the engine's first quality level of that name (any case),
    // applying its expensive changes; logs "Quality level not found: NAME"
    // and returns false when there is none.
    static bool SelectQualityByName(const std::string& name);
    static bool IsValidFps(int fps) { return fps == 30 || fps == 60; }

    // "Resolution Scale: 75%  (approx 1440x810, current 1920x1080)": the
    // approximate size is the display's (the screen's where the display
    // reports none), clamped to 640..7680 x 360..4320 and made even; the
    // current part only when withCurrent.
    static std::string ResolutionScaleLabel(float scale, int displayWidth, int displayHeight, int screenWidth,
                                            int screenHeight, bool withCurrent);
    // The same for the screen this run shows.
    static std::string ResolutionScaleLabel(float scale, bool withCurrent);
    // "Camera sensitivity: 150%".
    static std::string CameraSensitivityLabel(float multiplier);

    // Scales the authored camera sensitivities by the multiplier. The
    // authored values are taken once a run, the first time either screen
    // applies a multiplier, so going back and forth never compounds them.
    static void ApplyCameraSensitivity(GameConfig& config, float multiplier);
    struct SensitivityBases {
        bool taken = false;
        float tpsYaw = 0, tpsPitch = 0, mouseLook = 0, fpsYaw = 0, fpsPitch = 0;
    };
    static const SensitivityBases& Bases() { return bases; }

private:
    static void ResetStatics();
    static SensitivityBases bases;
};

} // namespace game
