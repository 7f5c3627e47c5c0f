#include "bench/BenchOptions.h"
#include "engine/device/Files.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StaticReset.h"
#include "game/data/SettingsTable.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The first read of a "save2.dat" of many lines: every line is looked up in
// the table as it is stored. A tenth of the lines repeat an earlier key.
void ReadSettingsFile(benchmark::State& state) {
    engine::Runtime runtime(bench::Options());
    const auto lines = static_cast<int>(state.range(0));
    std::string text;
    for (int i = 0; i < lines; ++i) {
        const int key = i % 10 == 9 ? i / 2 : i;
        text += "Key" + std::to_string(key) + "=" + std::to_string(i) + "\n";
    }
    if (!engine::Files::WriteAtomic(game::SettingsTable::GetSavePath(), text)) {
        state.SkipWithError("cannot write the settings file");
        return;
    }
    for (auto _ : state) {
        engine::StaticReset::RunAll();
        benchmark::DoNotOptimize(game::SettingsTable::GetInt("TargetFPS", 30));
    }
    engine::Files::Delete(game::SettingsTable::GetSavePath());
}

} // namespace

BENCHMARK(ReadSettingsFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
