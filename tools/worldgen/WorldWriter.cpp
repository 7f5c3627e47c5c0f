/*
 * Turns a generated world into files on disk: the folders first, then prop and water meshes, then
 * height, ground and scene files chunk by chunk, and last the outputs made from the world as a
 * whole. One flag gathers the results, so a failed write still lets the later ones run and the
 * caller learns of it at the end. Only a folder that cannot be created stops the work at once.
 */
#include "tools/worldgen/WorldWriter.h"

#include "tools/worldgen/ChunkScenes.h"
#include "tools/worldgen/GroundPaintSurfaces.h"
#include "tools/worldgen/LayoutJson.h"
#include "tools/worldgen/OrdersContent.h"
#include "tools/worldgen/PickableProps.h"
#include "tools/worldgen/PropMeshes.h"
#include "tools/worldgen/WaterMeshes.h"
#include "tools/worldgen/WorldPreview.h"
#include "tools/worldgen/WorldScene.h"

#include "engine/log/Log.h"
#include "engine/serial/ByteWriter.h"

#include <filesystem>
#include <system_error>

namespace worldgen {

namespace {

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    return engine::ByteWriter::WriteFile(path.string(), {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

} // namespace

bool WorldWriter::Write(const GeneratedWorld& world, const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path root(folder);
    std::error_code error;
    for (const char* sub : {"terrain", "world", "scenes"}) {
        // Missing parents are created too, and a folder that already exists is no error, so a
        // second run into the same place gets through.
        fs::create_directories(root / sub, error);
        if (error) {
            engine::Log::Error("cannot create folder " + (root / sub).string() + ": " + error.message());
            return false;
        }
    }
    bool ok = PropMeshes::Write(folder);
    // The call stands left of "&& ok" here and below; the other way round, short-circuiting would
    // skip every write after the first failure.
    ok = WaterMeshes::Write(world, folder) && ok;
    for (const ChunkLayout& chunk : world.layout.chunks) {
        // chunk.index picks the height and ground maps, so it must be a valid position in both
        // vectors, while chunk.name only forms the file names.
        ok = world.chunkHeights[static_cast<size_t>(chunk.index)].Save((root / "terrain" / (chunk.name + ".height")).string()) && ok;
        ok = world.chunkGround[static_cast<size_t>(chunk.index)].Save((root / "terrain" / (chunk.name + ".ground")).string()) && ok;
        for (ChunkScenes::SceneFile& scene : ChunkScenes::Build(chunk)) {
            // The pickable props of the start base come in with its chunk's environment.
            if (chunk.index == world.layout.startBase.chunkIndex && scene.name == chunk.environmentScene)
                for (auto& object : PickableProps::Objects(world.layout, 2000000)) scene.json["objects"].push_back(object);
            ok = WriteText(root / "scenes" / (scene.name + ".json"), scene.json.dump(1) + "\n") && ok;
        }
    }
    ok = GroundPaintSurfaces::WriteMeshes(world, root.string()) && ok;
    ok = OrdersContent::Write(folder) && ok;
    ok = WriteText(root / "scenes" / (std::string(WorldScene::Name) + ".json"), WorldScene::Build(world.layout).dump(1) + "\n") && ok;
    ok = WriteText(root / "world" / "layout.json", LayoutJson::Dump(LayoutJson::ToJson(world.layout))) && ok;
    ok = WorldPreview::Render(world).SavePng((root / "world" / "world-map.png").string()) && ok;
    return ok;
}

} // namespace worldgen
