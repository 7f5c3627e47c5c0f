#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The application's run settings: quality level, frame pacing, render scale
// and the quit request. The loop and the renderer read them each frame.
class AppSettings {
public:
    using QualityListener = std::function<void(int level, bool applyExpensiveChanges)>;

    AppSettings();

    // "Low", "Medium", "Ultra".
    const std::vector<std::string>& QualityLevelNames() const { return qualityNames; }
    int QualityLevel() const { return qualityLevel; }
    // An index outside the names is refused with a warning. Listeners hear of
    // every change, after it is made.
    void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    int AddQualityListener(QualityListener listener);
    void RemoveQualityListener(int id);

    // Frames per second the loop aims for; -1 (or anything below 1) is no target.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int fps) { targetFrameRate = fps < 1 ? -1 : fps; }
    // Vertical blanks per frame, 0 = off, at most 4.
    int VSyncCount() const { return vsyncCount; }
    void SetVSyncCount(int count) { vsyncCount = count < 0 ? 0 : count > 4 ? 4 : count; }
    // Scale of the 3D render target against the screen; values that are not
    // finite and above 0 are refused with a warning.
    float RenderScale() const { return renderScale; }
    void SetRenderScale(float scale);
    // The picture's finishing passes (tone mapping, grading, bloom, vignette); off draws it straight.
    bool PostProcessing() const { return postProcessing; }
    void SetPostProcessing(bool on) { postProcessing = on; }

    // The exit code is the program's: the first non-zero one asked for wins,
    // so a later plain quit does not hide a failure.
    void Quit(int exitCode = 0) {
        quitRequested = true;
        if (quitExitCode == 0) quitExitCode = exitCode;
    }
    bool QuitRequested() const { return quitRequested; }
    int QuitExitCode() const { return quitExitCode; }
    // Raised once by the loop when the program is about to end (a quit, a
    // closed window or the last --frames frame), before anything is torn down.
    Event<>& Quitting() { return quitting; }

private:
    std::vector<std::string> qualityNames;
    int qualityLevel;
    int targetFrameRate = -1;
    int vsyncCount = 1;
    float renderScale = 1.0f;
    bool postProcessing = true;
    bool quitRequested = false;
    int quitExitCode = 0;
    Event<> quitting;
    std::vector<std::pair<int, QualityListener>> qualityListeners;
    int nextListenerId = 1;
};

} // namespace engine
