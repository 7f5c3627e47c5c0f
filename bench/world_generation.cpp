#include "tools/worldgen/LayoutJson.h"
#include "tools/worldgen/WorldGenerator.h"
#include "tools/worldgen/WorldPreview.h"

#include "engine/terrain/HeightfieldData.h"

#include <benchmark/benchmark.h>

namespace {

// The whole world in memory: terrain, ground, placement. The build runs this
// once; it should stay well under ten seconds.
void GenerateWorld(benchmark::State& state) {
    for (auto _ : state) {
        worldgen::GeneratedWorld world = worldgen::WorldGenerator::Generate(worldgen::WorldSettings{});
        benchmark::DoNotOptimize(world.chunkHeights.data());
    }
}
BENCHMARK(GenerateWorld)->Unit(benchmark::kMillisecond);

// What the build adds after generating: the layout text and the map picture.
void LayoutAndPreview(benchmark::State& state) {
    worldgen::GeneratedWorld world = worldgen::WorldGenerator::Generate(worldgen::WorldSettings{});
    for (auto _ : state) {
        std::string json = worldgen::LayoutJson::Dump(worldgen::LayoutJson::ToJson(world.layout));
        engine::RgbaImage image = worldgen::WorldPreview::Render(world);
        benchmark::DoNotOptimize(json.data());
        benchmark::DoNotOptimize(image.Pixels().data());
    }
}
BENCHMARK(LayoutAndPreview)->Unit(benchmark::kMillisecond);

// Reading one chunk's heightfield as the streamer would on every chunk load.
void ParseChunkHeightfield(benchmark::State& state) {
    worldgen::GeneratedWorld world = worldgen::WorldGenerator::Generate(worldgen::WorldSettings{});
    std::vector<uint8_t> bytes = world.chunkHeights[33].Serialize();
    for (auto _ : state) {
        auto field = engine::HeightfieldData::Parse(bytes);
        benchmark::DoNotOptimize(field.Value().heights.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(ParseChunkHeightfield);

} // namespace

BENCHMARK_MAIN();
