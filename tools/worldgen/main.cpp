// worldgen: writes the world's terrain, ground maps, layout and map preview.
//   worldgen --out <content folder>

#include "tools/worldgen/WorldGenerator.h"
#include "tools/worldgen/WorldWriter.h"

#include "engine/log/Log.h"

#include <chrono>
#include <cstdio>
#include <string>

// Exit codes: 0 when everything was written, 1 when the writer reports a failure, 2 for bad or
// missing arguments.
int main(int argc, char** argv) {
    std::string out;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // A trailing "--out" with no value fails this test and is reported as an unknown argument.
        // If the option is repeated, the last folder wins.
        if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else {
            engine::Log::Error("unknown argument: " + arg);
            // Drops a folder read earlier, so "--out a junk" also ends in the usage message below
            // and writes nothing.
            out.clear();
            break;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: worldgen --out <content folder>\n");
        return 2;
    }
    // The time logged at the end covers both generating and writing.
    auto start = std::chrono::steady_clock::now();
    worldgen::WorldSettings settings;
    worldgen::GeneratedWorld world = worldgen::WorldGenerator::Generate(settings);
    if (!worldgen::WorldWriter::Write(world, out)) return 1;

    size_t trees = 0, rocks = 0, props = 0, patches = 0;
    for (const auto& chunk : world.layout.chunks) {
        trees += chunk.trees.size();
        rocks += chunk.rocks.size();
        props += chunk.props.size();
        patches += chunk.mudPatches.size();
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char line[200];
    std::snprintf(line, sizeof line, "world: %d chunks, %zu trees, %zu rocks, %zu props, %zu mud and snow patches (%.2f s)",
                  settings.ChunkCount(), trees, rocks, props, patches, seconds);
    engine::Log::Info(line);
    return 0;
}
