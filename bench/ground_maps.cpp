// Ground maps: the pool's fade of all its maps, stamping, and the upload of
// a changed map region, each beside the plain byte operation it runs
// against (memset, memcpy, a whole-texture upload) in the same run.
//
//   build/release/bench_ground_maps                 fade, memset, memcpy, stamps
//   xvfb-run -a build/release/bench_ground_maps     also the GL uploads
#include "BenchOptions.h"

#include "engine/device/sdl/SdlWindow.h"
#include "engine/render/GroundMap.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/runtime/Runtime.h"
#include "game/ground/MudDrawScheduler.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The authored pool: eight maps of 512 x 512 (content/config/GameConfig.json).
constexpr int PoolMaps = 8;
constexpr int MapSide = 512;
constexpr size_t PoolBytes = size_t{PoolMaps} * MapSide * MapSide;

std::vector<std::shared_ptr<engine::GroundMap>> MakePool() {
    std::vector<std::shared_ptr<engine::GroundMap>> maps;
    for (int i = 0; i < PoolMaps; ++i) maps.push_back(std::make_shared<engine::GroundMap>(MapSide));
    return maps;
}

// Tracks all over every map: the worst case, where the fade has every texel to do.
void PaintAll(std::vector<std::shared_ptr<engine::GroundMap>>& maps) {
    for (auto& m : maps) m->Clear(20);
}

void FadeAllPoolMaps(benchmark::State& state) {
    auto maps = MakePool();
    maps.resize(static_cast<size_t>(state.range(0)));
    PaintAll(maps);
    int fades = 0;
    for (auto _ : state) {
        for (auto& m : maps) m->Fade(0.05f);
        // Before the tracks are gone: the measured fades always touch every texel.
        if (++fades == 30) {
            state.PauseTiming();
            PaintAll(maps);
            fades = 0;
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(maps.size()) * MapSide *
                            MapSide);
}
// The whole pool, and one map of it.
BENCHMARK(FadeAllPoolMaps)->Arg(PoolMaps)->Arg(1)->Unit(benchmark::kMicrosecond);

// The pool with no tracks left: the fade skips maps with nothing painted.
void FadeAllPoolMapsUnpainted(benchmark::State& state) {
    auto maps = MakePool();
    for (auto _ : state)
        for (auto& m : maps) m->Fade(0.05f);
}
BENCHMARK(FadeAllPoolMapsUnpainted)->Unit(benchmark::kMicrosecond);

void MemsetPoolBytes(benchmark::State& state) {
    std::vector<uint8_t> bytes(PoolBytes, 1);
    uint8_t value = 0;
    for (auto _ : state) {
        std::memset(bytes.data(), ++value, bytes.size());
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(PoolBytes));
}
BENCHMARK(MemsetPoolBytes)->Unit(benchmark::kMicrosecond);

void MemcpyPoolBytes(benchmark::State& state) {
    std::vector<uint8_t> from(PoolBytes, 1), to(PoolBytes, 2);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(PoolBytes));
}
BENCHMARK(MemcpyPoolBytes)->Unit(benchmark::kMicrosecond);

// A frame's tracks of five cars: twenty wheel stamps of a 64 x 64 picture
// drawn about 12 texels wide, along each wheel's path, through the stamp queue's drawing.
void StampFiveCarsOneFrame(benchmark::State& state) {
    auto map = std::make_shared<engine::GroundMap>(MapSide);
    auto splash = std::make_shared<engine::Texture2D>(64, 64, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = (x - 31.5f) / 32.0f, dy = (y - 31.5f) / 32.0f;
            splash->SetPixel(x, y, engine::Color(0.2f, 0.2f, 0.2f, std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy))));
        }
    std::vector<game::DrawOp> ops;
    float step = 0.0f;
    // Building the twenty ops (shared pointers copied) is part of what a frame does too.
    for (auto _ : state) {
        ops.clear();
        for (int car = 0; car < 5; ++car)
            for (int wheel = 0; wheel < 4; ++wheel)
                ops.push_back({map, splash, MapSide, 40.0f + car * 90.0f + (wheel % 2) * 20.0f,
                               std::fmod(step + (wheel / 2) * 30.0f, 500.0f), 64.0f / 12.0f});
        step += 1.3f;
        if (step > 400.0f) step = 0.0f;
        game::MudDrawScheduler::DrawAll(ops);
    }
    state.counters["stamps"] = 20;
}
BENCHMARK(StampFiveCarsOneFrame)->Unit(benchmark::kMicrosecond);

// The GL uploads: a changed region of a map (two wheel stamps) against the
// whole map, through the renderer's texture cache.
struct GlContext {
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::GlTextureCache> cache;

    bool Open() {
        if (!std::getenv("DISPLAY")) return false;
        runtime = std::make_unique<engine::Runtime>(bench::Options());
        window = engine::SdlWindow::Open("ground map benchmark", 64, 64);
        if (!window) return false;
        cache = std::make_unique<engine::GlTextureCache>();
        return true;
    }
    ~GlContext() {
        cache.reset();
        runtime.reset();
    }
};

void UploadChangedMapRegion(benchmark::State& state) {
    GlContext gl;
    if (!gl.Open()) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    engine::GroundMap map(MapSide);
    engine::Texture2D black(2, 2, engine::TextureFormat::R8, false);
    black.Fill(engine::Color::Black());
    const engine::GroundStamp stamp = engine::GroundStamp::From(black);
    gl.cache->Name(*map.GetTexture());
    float x = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        map.Stamp(stamp, engine::Rect(x, 200.0f, 12.0f, 12.0f));
        map.Stamp(stamp, engine::Rect(x + 30.0f, 200.0f, 12.0f, 12.0f));
        x = std::fmod(x + 3.0f, 450.0f);
        state.ResumeTiming();
        benchmark::DoNotOptimize(gl.cache->Name(*map.GetTexture()));
    }
    const engine::TextureUploadStats& s = gl.cache->UploadStats();
    state.counters["regionUploads"] = static_cast<double>(s.regionUploads);
    state.counters["bytesPerUpload"] =
        s.regionUploads ? static_cast<double>(s.bytes - size_t{MapSide} * MapSide) / s.regionUploads : 0.0;
}
BENCHMARK(UploadChangedMapRegion)->Unit(benchmark::kMicrosecond);

void UploadWholeMap(benchmark::State& state) {
    GlContext gl;
    if (!gl.Open()) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    engine::GroundMap map(MapSide);
    gl.cache->Name(*map.GetTexture());
    for (auto _ : state) {
        map.GetTexture()->Apply();
        benchmark::DoNotOptimize(gl.cache->Name(*map.GetTexture()));
    }
}
BENCHMARK(UploadWholeMap)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
