#pragma once

namespace engine {

// A scene load or unload in progress. Loads advance in frame step 9: their
// progress climbs to 0.9 over the load cost in frames, and the scene is
// activated there once AllowSceneActivation is set (it is by default); a load
// held before activation stays at 0.9. Done means activated (or unloaded):
// progress is then 1. An additive load still in flight when an earlier-asked
// Single load activates is cancelled: done, with no scene.
class AsyncOperation {
public:
    bool IsDone() const { return done; }
    bool IsCancelled() const { return cancelled; }
    float Progress() const { return progress; }
    bool AllowSceneActivation() const { return allowActivation; }
    void SetAllowSceneActivation(bool allow) { allowActivation = allow; }

private:
    friend class SceneSystem;

    void Finish() {
        progress = 1.0f;
        done = true;
    }

    bool done = false;
    bool cancelled = false;
    float progress = 0.0f;
    bool allowActivation = true;
};

} // namespace engine
