#pragma once

#include "engine/runtime/RuntimeOptions.h"

#include <filesystem>

namespace bench {

// A headless runtime's options, its data folder the benchmarks' own under the
// temporary folder, so a run never touches a player's saved game.
inline engine::RuntimeOptions Options() {
    engine::RuntimeOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "offroad-bench";
    return options;
}

} // namespace bench
