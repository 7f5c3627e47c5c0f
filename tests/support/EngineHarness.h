#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::test {

// Boots a headless runtime with a fresh temporary data folder (removed
// afterwards), steps frames and loads scenes. Destroying the harness
// destroys the runtime, which runs the static resets.
class EngineHarness {
public:
    explicit EngineHarness(double frameDelta = 1.0 / 30.0);
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    Runtime& GetRuntime() { return *runtime; }
    const std::filesystem::path& DataDir() const { return dataFolder.Path(); }

    // Frames of the harness's frame delta.
    void Step(int frames = 1);
    // One frame of the given unscaled delta.
    void StepDelta(double unscaledDelta);
    // Steps until the condition holds (checked before each frame); false when
    // it still does not after maxFrames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 10000);
    // Steps whole frames until at least this much unscaled time has passed.
    void StepSeconds(double seconds);
    // Moves the virtual real-time clock on without a frame.
    void AdvanceRealtime(double seconds);

    // Starts an asynchronous load and steps until it is done; the loaded
    // scene, or an invalid one when the load could not start or finish.
    Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single, int maxFrames = 1000);
    void DefineScene(std::string name, SceneBuilder builder);
    void DefineSceneJson(std::string name, std::string json);
    // An in-memory content file ("config/GameConfig.json", ...).
    void AddContent(std::string path, std::string text);

    // Called at the start of every frame (step 1, before the other systems'
    // input poll has any effect on the frame): the place for scripted input.
    void SetInputHook(std::function<void()> hook);

private:
    testsupport::TempFolder dataFolder;
    double frameDelta;
    std::function<void()> inputHook;
    std::unique_ptr<Runtime> runtime;
};

} // namespace engine::test
