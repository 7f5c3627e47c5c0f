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

// All engine state of one run: the device (data folder, preferences, screen,
// application settings), clocks, objects, routines, scenes, assets and the
// frame systems, the physics (PhysicsSystem) first among them. A test makes one and throws it away; the static facades
// (Time, SceneManager, Assets, Object, GameObject, and the device's) read the
// current one. Making a runtime makes it current and installs its device;
// destroying it destroys every object (OnDisable, OnDestroy), the systems,
// runs the static resets, then puts back the runtime and device that were
// current before.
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
    // wall-clock time since the last frame.
    void RunFrame();
    void RunFrame(double unscaledDelta);

    // Owned frame systems, called in registration order.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systems.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& system : systems)
            if (auto* t = dynamic_cast<T*>(system.get())) return t;
        return nullptr;
    }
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
    const RuntimeOptions& Options() const { return options; }

    Device& GetDevice() { return *device; }
    // The persistent data folder (the device's).
    const std::filesystem::path& DataDirectory() const { return device->DataFolderPath(); }

private:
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
};

} // namespace engine
