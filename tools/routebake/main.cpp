// routebake: bakes the route line's point cache from the world's scenes and
// the orders' configuration.
//   routebake --scenes <folder> [--scenes <folder>...] --terrain <folder> --out <RoutePointCache.json>
// The pairs are those of the game's orders (the world generator's order
// table); zones the scenes do not hold come from its zone table.

#include "tools/routebake/RouteBaker.h"

#include "tools/worldgen/WorldGenerator.h"
#include "tools/worldgen/WorldSettings.h"

#include "engine/log/Log.h"
#include "engine/terrain/HeightfieldData.h"
#include "engine/serial/ByteWriter.h"
#include "engine/serial/JsonSerializer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Shape of the output file: one object whose "entries" key holds the baked entries. The serializer
// reaches the data through Fields, so renaming the key there changes the file format.
struct CacheFile {
    std::vector<game::RoutePointsEntry> entries;
    template <class V>
    void Fields(V& v) {
        v.Field("entries", entries);
    }
};

// False covers both a file that cannot be opened and text that is not JSON, so the caller cannot
// tell the two apart.
bool ReadJson(const std::filesystem::path& path, nlohmann::json& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    // The false turns parse exceptions off; bad text then yields a discarded value, which the next
    // line tests.
    out = nlohmann::json::parse(text.str(), nullptr, false);
    return !out.is_discarded();
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> sceneFolders;
    std::string terrain, out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag given last has no value after it, fails the i + 1 test and ends in the unknown
        // argument branch.
        if (arg == "--scenes" && i + 1 < argc)
            sceneFolders.push_back(argv[++i]);
        else if (arg == "--terrain" && i + 1 < argc)
            terrain = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else {
            engine::Log::Error("unknown argument: " + arg);
            return 2;
        }
    }
    // Exit code 2 means a bad command line; 1 is kept for input or output that fails later.
    if (sceneFolders.empty() || terrain.empty() || out.empty()) {
        std::fprintf(stderr, "usage: routebake --scenes <folder>... --terrain <folder> --out <file>\n");
        return 2;
    }

    namespace fs = std::filesystem;
    routebake::SceneFacts facts;
    for (const std::string& folder : sceneFolders) {
        std::vector<fs::path> files;
        // With an error code passed in, a folder that cannot be opened gives an empty iteration
        // instead of an exception, so the check after the loop is what catches it.
        std::error_code error;
        for (const auto& item : fs::directory_iterator(folder, error))
            if (item.path().extension() == ".json") files.push_back(item.path());
        if (error) {
            engine::Log::Error("cannot read the scene folder " + folder + ": " + error.message());
            return 1;
        }
        // Sorted: the same scenes give the same cache.
        std::sort(files.begin(), files.end());
        // The sort holds within one folder only. Folders are read in command line order, and the
        // first zone matching a source key wins, so that order can matter too.
        for (const fs::path& file : files) {
            nlohmann::json scene;
            if (!ReadJson(file, scene)) {
                engine::Log::Error("cannot parse the scene " + file.string());
                return 1;
            }
            routebake::RouteBaker::ReadScene(scene, facts);
        }
    }

    // The world's chunk heightfields, loaded as the zones need them.
    const worldgen::WorldSettings settings;
    // Keyed by chunk index; an empty optional marks a chunk not loaded yet.
    std::map<int, std::optional<engine::HeightfieldData>> chunks;
    // Ground height at a world position. The first query in a chunk loads its file and later ones
    // reuse it. A chunk that fails to load logs a warning, gives height 0 and leaves its slot
    // empty, so the next query there tries the file again.
    auto height = [&](float x, float z) {
        const int index = worldgen::WorldGenerator::ChunkIndexAt(settings, x, z);
        auto& chunk = chunks[index];
        if (!chunk) {
            auto loaded = engine::HeightfieldData::Load(
                (fs::path(terrain) / (worldgen::WorldSettings::ChunkName(index) + ".height")).string());
            if (!loaded.Ok()) {
                engine::Log::Warning("routes: " + loaded.Error());
                return 0.0f;
            }
            chunk = std::move(loaded.Value());
        }
        return chunk->SampleHeight(x, z);
    };
    // Has to follow the scene loop, since it adds just the zones the scenes did not hold, and
    // precede Bake, which looks its keys up among facts.zones.
    routebake::RouteBaker::AddPlannedZones(facts, height);
    const auto pairs = routebake::RouteBaker::PlannedPairs();

    std::vector<std::string> warnings;
    CacheFile cache{routebake::RouteBaker::Bake(facts, pairs, warnings)};
    for (const std::string& warning : warnings) engine::Log::Warning("routes: " + warning);
    const std::string text = engine::JsonSerializer::ToText(cache) + "\n";
    fs::create_directories(fs::path(out).parent_path());
    if (!engine::ByteWriter::WriteFile(out, {reinterpret_cast<const uint8_t*>(text.data()), text.size()})) {
        engine::Log::Error("cannot write " + out);
        return 1;
    }
    size_t fallbacks = 0;
    for (const auto& entry : cache.entries) fallbacks += entry.usedNearestFallback ? 1 : 0;
    // The fixed text takes 73 characters and five 64-bit counts at most 20 digits each, 173 in
    // all, so 200 bytes hold the longest line.
    char line[200];
    std::snprintf(line, sizeof line, "routes: %zu entries for %zu pairs over %zu graph nodes, %zu zones (%zu joined from afar)",
                  cache.entries.size(), pairs.size(), facts.nodes.size(), facts.zones.size(), fallbacks);
    engine::Log::Info(line);
    return 0;
}
