/*
 * Runs a headless engine runtime under a test's control: time moves only as the test steps frames
 * or advances the clock. Scenes and content are handed to the runtime, and a replaceable hook runs
 * as a frame begins.
 */
#include "support/EngineHarness.h"

#include "engine/runtime/EngineTypes.h"
#include "engine/scene/SceneManager.h"

namespace engine::test {

namespace {
class InputHookSystem : public FrameSystem {
public:
    explicit InputHookSystem(std::function<void()>& hook_) : hook(hook_) {}
    void OnFrameBegin() override {
        if (hook) hook();
    }

private:
    // A reference to the harness's own hook, so one set later is seen without adding the system
    // again.
    std::function<void()>& hook;
};
} // namespace

EngineHarness::EngineHarness(double frameDelta_) : frameDelta(frameDelta_) {
    RegisterEngineTypes();
    RuntimeOptions options;
    options.headless = true;
    options.frameDelta = frameDelta;
    options.dataDir = dataFolder.Path();
    runtime = std::make_unique<Runtime>(options);
    runtime->AddSystem<InputHookSystem>(inputHook);
}

// The runtime goes first, while the hook its system refers to and the data folder still exist.
EngineHarness::~EngineHarness() { runtime.reset(); }

void EngineHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime->RunFrame(frameDelta);
}

void EngineHarness::StepDelta(double unscaledDelta) { runtime->RunFrame(unscaledDelta); }

// The condition is tested before each frame, so one that already holds runs none, and once more
// after the last frame.
bool EngineHarness::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void EngineHarness::StepSeconds(double seconds) {
    // The small margin absorbs rounding: ten steps of 0.1 add up to just under 1.0 and would
    // otherwise cost an eleventh frame.
    double end = runtime->GetClock().UnscaledTime() + seconds - 1e-9;
    while (runtime->GetClock().UnscaledTime() < end) Step();
}

void EngineHarness::AdvanceRealtime(double seconds) { runtime->GetClock().AdvanceRealtime(seconds); }

// Gives an empty Scene when the load does not start or is not done within maxFrames.
Scene EngineHarness::LoadScene(std::string_view name, LoadSceneMode mode, int maxFrames) {
    auto operation = SceneManager::LoadSceneAsync(name, mode);
    if (!operation) return Scene();
    if (!StepUntil([&] { return operation->IsDone(); }, maxFrames)) return Scene();
    // From the last index down: of two loaded scenes with the same name, the higher one is
    // returned.
    for (int i = SceneManager::SceneCount() - 1; i >= 0; --i) {
        Scene scene = SceneManager::GetSceneAt(i);
        if (scene.Name() == name && scene.IsLoaded()) return scene;
    }
    return Scene();
}

void EngineHarness::DefineScene(std::string name, SceneBuilder builder) {
    runtime->Scenes().Define(std::move(name), std::move(builder));
}

void EngineHarness::DefineSceneJson(std::string name, std::string json) {
    runtime->Scenes().DefineJson(std::move(name), std::move(json));
}

void EngineHarness::AddContent(std::string path, std::string text) {
    runtime->Content().Add(std::move(path), std::move(text));
}

// Replaces the hook before; an empty function turns it off.
void EngineHarness::SetInputHook(std::function<void()> hook) { inputHook = std::move(hook); }

} // namespace engine::test
