#include "tools/worldgen/WorldWriter.h"

#include "tools/worldgen/LayoutJson.h"
#include "tools/worldgen/WorldPreview.h"

#include "engine/log/Log.h"
#include "engine/serial/ByteWriter.h"

#include <filesystem>
#include <system_error>

namespace worldgen {

bool WorldWriter::Write(const GeneratedWorld& world, const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path root(folder);
    std::error_code error;
    for (const char* sub : {"terrain", "world"}) {
        fs::create_directories(root / sub, error);
        if (error) {
            engine::Log::Error("cannot create folder " + (root / sub).string() + ": " + error.message());
            return false;
        }
    }
    bool ok = true;
    for (const ChunkLayout& chunk : world.layout.chunks) {
        ok = world.chunkHeights[static_cast<size_t>(chunk.index)].Save((root / "terrain" / (chunk.name + ".height")).string()) && ok;
        ok = world.chunkGround[static_cast<size_t>(chunk.index)].Save((root / "terrain" / (chunk.name + ".ground")).string()) && ok;
    }
    std::string json = LayoutJson::Dump(LayoutJson::ToJson(world.layout));
    ok = engine::ByteWriter::WriteFile((root / "world" / "layout.json").string(),
                                       {reinterpret_cast<const uint8_t*>(json.data()), json.size()}) && ok;
    ok = WorldPreview::Render(world).SavePng((root / "world" / "world-map.png").string()) && ok;
    return ok;
}

} // namespace worldgen
