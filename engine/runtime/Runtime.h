#pragma once

#include "engine/asset/AssetStore.h"
#include "engine/asset/ContentFiles.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceInstall.h"
#include "engine/object/ObjectStore.h"
#include "engine/runtime/RuntimeOptions.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameSystem.h"
#include "engine/time/RoutineScheduler.h"

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class AdService;
class AnalyticsService;
class AudioSystem;
class CrashReportService;
class InputSystem;
class PhysicsSystem;
class RenderSystem;
class TweenSystem;
class UiSystem;

// All engine state of one run: the device (data folder, preferences, screen,
// application settings), clocks, objects, routines, scenes, assets and the
// frame systems, the physics (PhysicsSystem) first among them. A test makes
// one and throws it away. The runtime builds its systems when it is made and
// hands each one what it needs; objects reach their store, scenes and
// routines through their owner, and components the system they join
// (colliders the physics, canvases the UI, sources the audio) through their
// store's system table, so two runtimes side by side never cross. Only the static facades (Time, Input,
// Physics, SceneManager, Assets, GameObject::Create and the like, and the
// device's) read the current runtime's systems, which the runtime installs
// while it is current. Making a runtime makes it current; destroying it
// destroys every object (OnDisable, OnDestroy), the systems, runs the static
// resets, then puts back the runtime that was current before.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Aborts with an error when there is no runtime.
    static Runtime& Current();
    static Runtime* CurrentOrNull();

    // One frame: headless by the options' frame delta, in a window by the
    // wall-clock time since the last frame. The runtime is current for the
    // frame and the one current before is put back after it.
    void RunFrame();
    void RunFrame(double unscaledDelta);

    // Owned frame systems, called in registration order. Adding a renderer
    // or an audio system (the backends a run picks) makes it the runtime's.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systems.push_back(std::move(system));
        Adopt(&ref);
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& system : systems)
            if (auto* t = dynamic_cast<T*>(system.get())) return t;
        return nullptr;
    }
    // The systems the runtime is built with (physics, input, UI, tweens) stay;
    // removing one of them is refused with an error.
    void RemoveSystem(FrameSystem* system);
    template <class F>
    void ForEachSystem(F&& call) {
        const size_t count = systems.size();
        for (size_t i = 0; i < count && i < systems.size(); ++i) call(*systems[i]);
    }

    Clock& GetClock() { return clock; }
    ObjectStore& Objects() { return objects; }
    RoutineScheduler& Routines() { return routines; }
    SceneSystem& Scenes() { return scenes; }
    AssetStore& Assets() { return assets; }
    ContentFiles& Content() { return content; }

    // The systems made with the runtime, in frame order: physics first, then
    // input, UI, tweens, audio (the null backend until a run gives it a
    // device) and the services.
    PhysicsSystem& Physics() { return *physics; }
    InputSystem& Input() { return *input; }
    UiSystem& Ui() { return *ui; }
    TweenSystem& Tweens() { return *tweens; }
    AudioSystem* Audio() { return audio; }
    AdService* Ads() { return ads; }
    AnalyticsService* Analytics() { return analytics; }
    CrashReportService* CrashReports() { return crashReports; }
    // Only a run with a picture (or a test that adds one) has a renderer.
    RenderSystem* Render() { return render; }
    const RuntimeOptions& Options() const { return options; }

    Device& GetDevice() { return *device; }
    // The persistent data folder (the device's).
    const std::filesystem::path& DataDirectory() const { return device->DataFolderPath(); }

private:
    // Points the static facades at this runtime's systems (or none).
    static void Install(Runtime* runtime);
    // Hands the systems to the object store, where components find the
    // system they join (SystemOf), and the renderer to the UI.
    void Publish();
    void Adopt(FrameSystem* system);
    void Forget(FrameSystem* system);

    RuntimeOptions options;
    Runtime* previous = nullptr;
    double lastFrameRealtime = 0.0;

    std::unique_ptr<Device> device;
    DeviceInstall deviceInstall;
    Clock clock;
    ContentFiles content;
    AssetStore assets;
    RoutineScheduler routines;
    ObjectStore objects;
    SceneSystem scenes;
    std::vector<std::unique_ptr<FrameSystem>> systems;
    PhysicsSystem* physics = nullptr;
    InputSystem* input = nullptr;
    UiSystem* ui = nullptr;
    TweenSystem* tweens = nullptr;
    AudioSystem* audio = nullptr;
    AdService* ads = nullptr;
    AnalyticsService* analytics = nullptr;
    CrashReportService* crashReports = nullptr;
    RenderSystem* render = nullptr;
};

} // namespace engine
