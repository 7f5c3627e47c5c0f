/*
 * Turns parsed command-line options into a running engine and a process exit code. Run reads the
 * input script first, so a bad one ends the run before any runtime exists, then fills the runtime
 * options, builds the runtime and adds the systems for a window or a headless run. The order of
 * those additions matters, because systems are called in registration order. LoadBootScene then
 * brings in the first scene, the loop steps the runtime frame by frame, and PaceFrame sleeps off
 * what is left of a window frame.
 */
#include "engine/runtime/MainLoop.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/ContentFiles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/device/Application.h"
#include "engine/runtime/WindowSystem.h"
#include "engine/device/sdl/SdlWindow.h"
#include "engine/input/script/ScriptedInputSystem.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/runtime/ProjectSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

namespace engine {

namespace {

// The settings come through the runtime passed in, but the scene goes through the static
// SceneManager, so that runtime must be the current one. Success is judged by looking the scene up
// by name afterwards.
bool LoadBootScene(Runtime& runtime) {
    auto project = runtime.Assets().Load<ProjectSettings>("project");
    if (!project) return false;
    if (project->BootScene.empty()) {
        Log::Error("content/project.json names no BootScene");
        return false;
    }
    SceneManager::LoadScene(project->BootScene);
    return SceneManager::GetSceneByName(project->BootScene).IsValid();
}

// With a target of 50 a frame gets 1/50 s = 20 ms: after 5 ms of work the thread sleeps about 15
// ms, and after 30 ms the deadline has passed and sleep_until returns at once.
void PaceFrame(std::chrono::steady_clock::time_point frameStart) {
    if (Application::VSyncCount() > 0) return;
    int target = Application::TargetFrameRate();
    // A target below 1 means no cap, and this keeps zero out of the division.
    if (target < 1) return;
    auto frameTime = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / target));
    std::this_thread::sleep_until(frameStart + frameTime);
}

} // namespace

int MainLoop::Run(const CommandLineOptions& options, const Setup& setup) {
    std::optional<InputScript> script;
    if (!options.inputFile.empty()) {
        Result<InputScript> loaded = InputScript::Load(options.inputFile);
        if (!loaded) {
            Log::Error(loaded.Error());
            return CommandLine::UsageExitCode;
        }
        script = std::move(loaded).Value();
    }
    const bool screenshot = !options.screenshotFile.empty() && !options.headless;
    if (!options.screenshotFile.empty() && options.headless)
        Log::Warning("--screenshot needs the window; no screenshot is written in a headless run");

    RuntimeOptions runtimeOptions;
    runtimeOptions.headless = options.headless;
    runtimeOptions.frameDelta = options.frameDelta;
    // A frame delta given explicitly puts even a window run on the virtual clock.
    runtimeOptions.fixedFrameTime = options.frameDeltaGiven;
    runtimeOptions.dataDir = options.dataDir;
    runtimeOptions.startScene = options.scene;
    runtimeOptions.devSwitches = options.devSwitches;
    // Tests of the program itself put broken content in a folder searched first.
    if (const char* overrideDir = std::getenv("OFFROAD_CONTENT_OVERRIDE"); overrideDir && *overrideDir) {
        // The runtime uses its default roots only when this list is empty, so they are copied in
        // before the override goes in front.
        runtimeOptions.contentRoots = ContentFiles::DefaultRoots();
        runtimeOptions.contentRoots.insert(runtimeOptions.contentRoots.begin(), overrideDir);
    }
    // Declared before the runtime so it outlives it: the renderer frees its
    // GL objects while the window's context still exists, and the sound stops
    // before the window takes the platform layer down.
    std::unique_ptr<SdlWindow> window;
    Runtime runtime(runtimeOptions);

    RenderSystem* render = nullptr;
    if (!options.headless) {
        window = SdlWindow::Open("Offroad", runtime.GetDevice().Display().Width(),
                                 runtime.GetDevice().Display().Height());
        if (!window) return 1;
        runtime.AddSystem<WindowSystem>(*window);
        SdlInput::Attach(*window);
        std::unique_ptr<GlRenderBackend> gl = GlRenderBackend::Create();
        if (!gl) return 1;
        render = &runtime.AddSystem<RenderSystem>(std::move(gl));
        // The device's sound in place of the null backend the runtime is built with.
        runtime.RemoveSystem(runtime.Audio());
        runtime.AddSystem<AudioSystem>(std::make_unique<SdlAudioBackend>());
    } else {
        render = &runtime.AddSystem<RenderSystem>(std::make_unique<NullRenderBackend>());
    }
    // After the window's event pump: scripted input adds to the real one.
    if (script) runtime.AddSystem<ScriptedInputSystem>(std::move(*script));
    // Without a frame count the last frame is not known ahead: keep every one.
    if (screenshot && !options.frames) render->SetCaptureEveryFrame(true);
    if (setup) setup(runtime);
    if (!LoadBootScene(runtime)) return 1;

    int64_t frame = 0;
    // A frame count of 0 runs no frame at all.
    while (!Application::QuitRequested() && (!options.frames || frame < *options.frames)) {
        auto start = std::chrono::steady_clock::now();
        // Frames count from 0: with 3 frames the capture is asked for just before frame 2, the
        // last one.
        if (screenshot && options.frames && frame == *options.frames - 1) render->CaptureNextFrame();
        runtime.RunFrame();
        ++frame;
        // Headless runs are not paced and go as fast as they can.
        if (window) PaceFrame(start);
    }
    Log::Info("Stopped after " + std::to_string(frame) + " frames in the scene \"" +
              SceneManager::GetActiveScene().Name() + "\"");
    Application::Quitting().Invoke();
    if (screenshot) {
        // A screenshot that cannot be saved makes the exit code 1, whatever code Quit was given.
        if (!render->SaveLastCapture(options.screenshotFile.string())) return 1;
        Log::Info("Screenshot written to " + options.screenshotFile.string());
    }
    return Application::QuitExitCode();
}

} // namespace engine
