#include "engine/runtime/Runtime.h"

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/runtime/StaticReset.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

#include <cstdlib>

namespace engine {

namespace {
Runtime* g_current = nullptr;
} // namespace

Runtime::Runtime(RuntimeOptions options_)
    : options(std::move(options_)),
      previous(g_current),
      device(std::make_unique<Device>(options.dataDir)),
      deviceInstall(*device),
      clock(options.headless),
      content(options.contentRoots.empty() ? ContentFiles::DefaultRoots() : options.contentRoots),
      assets(content),
      routines(clock),
      objects(*this),
      scenes(*this) {
    g_current = this;
    RegisterEngineAssetLoaders(assets);
    // Device time follows the runtime's real-time clock (virtual when headless).
    device->SetClock([this] { return clock.RealtimeSinceStartup(); });
    // The first system, so that the physics of a fixed step runs before any other system's.
    AddSystem<PhysicsSystem>(*this);
    // The engine's own frame systems; backends and the game add theirs after.
    AddSystem<InputSystem>();
    AddSystem<UiSystem>(*this);
    AddSystem<TweenSystem>();
}

Runtime::~Runtime() {
    Runtime* saved = g_current;
    g_current = this;
    scenes.UnloadEverything();
    routines.StopAll();
    while (!systems.empty()) systems.pop_back();
    StaticReset::RunAll();
    device->SetClock({});
    g_current = saved == this ? previous : saved;
}

Runtime& Runtime::Current() {
    if (!g_current) {
        Log::Error("There is no engine runtime");
        std::abort();
    }
    return *g_current;
}

Runtime* Runtime::CurrentOrNull() { return g_current; }

void Runtime::RunFrame() {
    if (options.headless) {
        RunFrame(options.frameDelta);
        return;
    }
    double now = clock.RealtimeSinceStartup();
    double delta = now - lastFrameRealtime;
    lastFrameRealtime = now;
    RunFrame(delta);
}

void Runtime::RunFrame(double unscaledDelta) { FrameLoop::RunFrame(*this, unscaledDelta); }

void Runtime::RemoveSystem(FrameSystem* system) {
    std::erase_if(systems, [&](const std::unique_ptr<FrameSystem>& s) { return s.get() == system; });
}

} // namespace engine
