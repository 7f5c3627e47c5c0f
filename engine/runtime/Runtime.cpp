#include "engine/runtime/Runtime.h"

#include "engine/log/Log.h"
#include "engine/runtime/StaticReset.h"
#include "engine/time/FrameLoop.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {
Runtime* g_current = nullptr;

std::filesystem::path DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "offroad";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "offroad";
    return std::filesystem::path("offroad-data");
}
} // namespace

Runtime::Runtime(RuntimeOptions options_)
    : options(std::move(options_)),
      previous(g_current),
      clock(options.headless),
      content(options.contentRoots.empty() ? ContentFiles::DefaultRoots() : options.contentRoots),
      assets(content),
      routines(clock),
      objects(*this),
      scenes(*this) {
    g_current = this;
    dataDirectory = options.dataDir.empty() ? DefaultDataDirectory() : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDirectory, ec);
    if (ec) Log::Error("Cannot make the data folder " + dataDirectory.string() + ": " + ec.message());
    // The device object (data folder, preferences, device facts) will be
    // owned here and installed as the current device.
}

Runtime::~Runtime() {
    Runtime* saved = g_current;
    g_current = this;
    scenes.UnloadEverything();
    routines.StopAll();
    while (!systems.empty()) systems.pop_back();
    StaticReset::RunAll();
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
