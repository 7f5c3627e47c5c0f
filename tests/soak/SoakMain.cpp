// The whole game, headless, played round after round by SoakDirector:
//   offroad_soak --data-dir DIR [--order-script FILE] [--rounds N] [--warmup N] [--seed N] [--gestures N]
//                [--allowance-kib N]
// It runs the game's own loop and content, as `offroad --headless` does, with
// the director in place of an input script. Exit 0 when every round was
// played and memory did not grow, 1 when a step never came or memory grew,
// 2 for a wrong command line. CTest also fails it on any "error: " line and
// on any sanitizer report (tests/soak/CMakeLists.txt).
#include "SoakDirector.h"

#include "engine/input/script/InputScript.h"
#include "engine/log/Log.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/LocalAdService.h"
#include "game/core/GameTypes.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: offroad_soak --data-dir DIR [--order-script FILE] [--rounds N] [--warmup N] [--seed N] [--gestures N]"
    " [--allowance-kib N]";

bool ReadWhole(std::string_view text, long long low, long long high, long long& out) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && out >= low && out <= high;
}

} // namespace

int main(int argc, char** argv) {
    soak::SoakOptions soak;
    engine::CommandLineOptions options;
    options.headless = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s\n", kUsage);
            return engine::CommandLine::UsageExitCode;
        }
        const std::string_view value = argv[++i];
        long long number = 0;
        bool ok = true;
        if (flag == "--data-dir")
            options.dataDir = std::string(value);
        else if (flag == "--order-script") {
            engine::Result<engine::InputScript> script = engine::InputScript::Load(std::string(value));
            if (!script) {
                engine::Log::Error(script.Error());
                return engine::CommandLine::UsageExitCode;
            }
            soak.orderScript = std::move(script).Value();
        }
        else if (flag == "--rounds" && (ok = ReadWhole(value, 1, 1000, number)))
            soak.rounds = static_cast<int>(number);
        else if (flag == "--warmup" && (ok = ReadWhole(value, 0, 1000, number)))
            soak.warmupRounds = static_cast<int>(number);
        else if (flag == "--seed" && (ok = ReadWhole(value, 0, 0xFFFFFFFFll, number)))
            soak.seed = static_cast<uint32_t>(number);
        else if (flag == "--gestures" && (ok = ReadWhole(value, 0, 10000, number)))
            soak.gestures = static_cast<int>(number);
        else if (flag == "--allowance-kib" && (ok = ReadWhole(value, 0, 1 << 30, number)))
            soak.allowanceBytes = static_cast<size_t>(number) << 10;
        else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "offroad_soak: bad argument %s %s\n%s\n", argv[i - 1], argv[i], kUsage);
            return engine::CommandLine::UsageExitCode;
        }
    }
    if (options.dataDir.empty()) {
        std::fprintf(stderr, "%s\n", kUsage);
        return engine::CommandLine::UsageExitCode;
    }
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    bool finished = false;
    const int code = engine::MainLoop::Run(options, [&](engine::Runtime& runtime) {
        // The top banner would lie over the HUD's top row (camera, map, pause),
        // which does not make room for it yet: the local ad service shows none.
        if (auto* ads = dynamic_cast<engine::LocalAdService*>(runtime.Ads())) ads->Script().bannerShows = false;
        runtime.AddSystem<soak::SoakDirector>(soak, finished);
    });
    if (code == 0 && !finished) {
        engine::Log::Error("soak: the game ended before the last round");
        return soak::SoakDirector::FailedExitCode;
    }
    return code;
}
