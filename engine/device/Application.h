#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The installed device's application settings and platform.
class Application {
public:
    static bool IsMobilePlatform();
    // The game never runs inside a content editor.
    static constexpr bool IsEditor() { return false; }

    static const std::vector<std::string>& QualityLevelNames();
    static int QualityLevel();
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int VSyncCount();
    static void SetVSyncCount(int count);
    static float RenderScale();
    static void SetRenderScale(float scale);
    static bool PostProcessing();
    static void SetPostProcessing(bool on);

    // Asks the loop to stop after the current frame; the program then exits
    // with the code given (the first non-zero one asked for).
    static void Quit(int exitCode = 0);
    static bool QuitRequested();
    static int QuitExitCode();
    // The program is about to end: subscribe to send or save what is still buffered.
    static Event<>& Quitting();

    // http and https links only; see LinkOpener. True when accepted.
    static bool OpenURL(std::string_view url);
};

} // namespace engine
