#include "engine/runtime/Runtime.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Installed.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/StaticReset.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/CrashReportService.h"
#include "engine/services/LocalAdService.h"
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
      clock(options.headless || options.fixedFrameTime),
      content(options.contentRoots.empty() ? ContentFiles::DefaultRoots() : options.contentRoots),
      assets(content),
      routines(clock),
      objects(routines),
      scenes(objects, assets, content) {
    Install(this);
    RegisterEngineAssetLoaders(assets);
    // Device time follows the runtime's real-time clock (virtual when headless).
    device->SetClock([this] { return clock.RealtimeSinceStartup(); });
    // The first system, so that the physics of a fixed step runs before any other system's.
    physics = &AddSystem<PhysicsSystem>(assets, clock);
    // The engine's own frame systems; backends and the game add theirs after.
    input = &AddSystem<InputSystem>();
    ui = &AddSystem<UiSystem>(assets, *input);
    tweens = &AddSystem<TweenSystem>();
    AddSystem<AudioSystem>();
    AddSystem<LocalAdService>();
    AddSystem<AnalyticsService>(DataDirectory());
    AddSystem<CrashReportService>(DataDirectory());
    Publish();
    Install(this);
}

Runtime::~Runtime() {
    Runtime* saved = g_current;
    Install(this);
    scenes.UnloadEverything();
    routines.StopAll();
    // Last first; a system going away is no longer the facades'.
    while (!systems.empty()) {
        Forget(systems.back().get());
        Install(this);
        systems.pop_back();
    }
    Install(this);
    StaticReset::RunAll();
    device->SetClock({});
    Install(saved == this ? previous : saved);
}

void Runtime::Install(Runtime* runtime) {
    g_current = runtime;
    Installed<Clock>::Set(runtime ? &runtime->clock : nullptr);
    Installed<ObjectStore>::Set(runtime ? &runtime->objects : nullptr);
    Installed<RoutineScheduler>::Set(runtime ? &runtime->routines : nullptr);
    Installed<SceneSystem>::Set(runtime ? &runtime->scenes : nullptr);
    Installed<AssetStore>::Set(runtime ? &runtime->assets : nullptr);
    Installed<PhysicsSystem>::Set(runtime ? runtime->physics : nullptr);
    Installed<InputSystem>::Set(runtime ? runtime->input : nullptr);
    Installed<TweenSystem>::Set(runtime ? runtime->tweens : nullptr);
    Installed<AdService>::Set(runtime ? runtime->ads : nullptr);
    Installed<AnalyticsService>::Set(runtime ? runtime->analytics : nullptr);
    Installed<CrashReportService>::Set(runtime ? runtime->crashReports : nullptr);
}

void Runtime::Publish() {
    SystemTable& table = objects.Systems();
    table.Set(&clock);
    table.Set(&assets);
    table.Set(&scenes);
    table.Set(physics);
    table.Set(input);
    table.Set(ui);
    table.Set(tweens);
    table.Set(audio);
    table.Set(render);
    table.Set(ads);
    table.Set(analytics);
    table.Set(crashReports);
    // The canvases draw on this runtime's renderer, when it has one.
    if (ui) ui->AttachToRenderer(render);
}

void Runtime::Forget(FrameSystem* system) {
    auto clear = [system](auto*& slot) {
        if (static_cast<FrameSystem*>(slot) == system) slot = nullptr;
    };
    clear(physics);
    clear(input);
    clear(ui);
    clear(tweens);
    clear(audio);
    clear(render);
    clear(ads);
    clear(analytics);
    clear(crashReports);
    Publish();
}

void Runtime::Adopt(FrameSystem* system) {
    // The first one of each kind is the runtime's; the facades see it while this runtime is current.
    if (auto* a = dynamic_cast<AudioSystem*>(system); a && !audio) audio = a;
    if (auto* r = dynamic_cast<RenderSystem*>(system); r && !render) render = r;
    if (auto* a = dynamic_cast<AdService*>(system); a && !ads) ads = a;
    if (auto* a = dynamic_cast<AnalyticsService*>(system); a && !analytics) analytics = a;
    if (auto* c = dynamic_cast<CrashReportService*>(system); c && !crashReports) crashReports = c;
    Publish();
    if (g_current == this) Install(this);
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
    if (options.headless || options.fixedFrameTime) {
        RunFrame(options.frameDelta);
        return;
    }
    double now = clock.RealtimeSinceStartup();
    double delta = now - lastFrameRealtime;
    lastFrameRealtime = now;
    RunFrame(delta);
}

void Runtime::RunFrame(double unscaledDelta) {
    // The frame's facades (Time, Input, Physics...) are this runtime's, even
    // while another one is current; that one is current again afterwards,
    // unless the frame made a runtime of its own.
    Runtime* saved = g_current;
    if (saved != this) Install(this);
    FrameLoop::RunFrame(*this, unscaledDelta);
    if (saved != this && g_current == this) Install(saved);
}

void Runtime::RemoveSystem(FrameSystem* system) {
    if (!system) return;
    if (system == physics || system == input || system == ui || system == tweens) {
        Log::Error("The runtime's physics, input, UI and tween systems cannot be removed");
        return;
    }
    Forget(system);
    if (g_current == this) Install(this);
    std::erase_if(systems, [&](const std::unique_ptr<FrameSystem>& s) { return s.get() == system; });
}

} // namespace engine
