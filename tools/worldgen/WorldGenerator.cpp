/*
 * Turns the settings into a complete world in memory. The plan shapes the terrain, and the placer
 * uses both to produce world-wide lists of objects. Chunk records are then made in index order,
 * each with its own heights, ground and water, and the lists are dealt out to them by position.
 * Navigation, zones and the whole-world height and ground data come last.
 */
#include "tools/worldgen/WorldGenerator.h"

#include "tools/worldgen/NavigationGraph.h"
#include "tools/worldgen/ObjectPlacer.h"
#include "tools/worldgen/WorldPlan.h"
#include "tools/worldgen/WorldTerrain.h"
#include "tools/worldgen/ZonePlan.h"

#include <algorithm>
#include <cmath>

namespace worldgen {

int WorldGenerator::ChunkIndexAt(const WorldSettings& s, float x, float z) {
    // Floor and clamp put positions on or beyond the border into the nearest edge chunk, so the
    // index is always usable. With 100 m chunks, 4 to a row, x = 250 and z = 130 give column 2,
    // row 1, index 6.
    int column = std::clamp(static_cast<int>(std::floor(x / s.chunkSize)), 0, s.chunksPerRow - 1);
    int row = std::clamp(static_cast<int>(std::floor(z / s.chunkSize)), 0, s.chunkRows - 1);
    return row * s.chunksPerRow + column;
}

GeneratedWorld WorldGenerator::Generate(const WorldSettings& settings) {
    WorldPlan plan(settings);
    WorldTerrain terrain(plan);
    ObjectPlacer placer(plan, terrain);

    GeneratedWorld world;
    WorldLayout& layout = world.layout;
    layout.settings = settings;
    layout.waterLevel = static_cast<float>(WorldPlan::WaterLevel);

    std::vector<PlacedObject> props;
    layout.startBase = placer.PlaceStartBase(props);
    // The village before the mud and the roadside props, which keep clear of it.
    std::vector<PlacedObject> village = placer.PlaceVillage();
    props.insert(props.end(), village.begin(), village.end());
    std::vector<MudPatch> patches = placer.PlaceMudPatches();
    // Painting takes the finished patches and has to come before ChunkGround copies the ground out
    // below.
    terrain.PaintGround(patches);
    std::vector<PlacedObject> roadside = placer.PlaceRoadsideProps();
    props.insert(props.end(), roadside.begin(), roadside.end());
    std::vector<PlacedObject> rocks = placer.PlaceRocks();
    std::vector<PlacedObject> trees = placer.PlaceTrees();
    std::vector<PlacedObject> cover = placer.PlaceGroundCover();

    for (int i = 0; i < settings.ChunkCount(); ++i) {
        ChunkLayout chunk;
        chunk.index = i;
        chunk.row = i / settings.chunksPerRow;
        chunk.column = i % settings.chunksPerRow;
        chunk.name = WorldSettings::ChunkName(i);
        chunk.dirtScene = WorldSettings::DirtSceneName(i);
        chunk.treeScene = WorldSettings::TreeSceneName(i);
        chunk.environmentScene = WorldSettings::EnvironmentSceneName(i);
        chunk.center = {(static_cast<float>(chunk.column) + 0.5f) * settings.chunkSize, 0.0f,
                        (static_cast<float>(chunk.row) + 0.5f) * settings.chunkSize};
        world.chunkHeights.push_back(terrain.ChunkHeights(i));
        world.chunkGround.push_back(terrain.ChunkGround(i));
        // Taken from the heights just pushed, so the layout and the height data agree.
        chunk.origin = world.chunkHeights.back().origin;
        chunk.minHeight = world.chunkHeights.back().minHeight;
        chunk.maxHeight = world.chunkHeights.back().maxHeight;
        chunk.water = terrain.ChunkWater(i);
        layout.chunks.push_back(std::move(chunk));
    }
    // Needs every chunk in place, since the index from ChunkIndexAt is used directly as the
    // position in layout.chunks. Items are copied in list order, which fixes each mud patch's
    // index within its chunk, the number WaterMeshes hashes to choose puddles.
    auto distribute = [&](auto& items, auto member) {
        for (auto& item : items)
            (layout.chunks[ChunkIndexAt(settings, item.position.x, item.position.z)].*member).push_back(item);
    };
    distribute(trees, &ChunkLayout::trees);
    distribute(rocks, &ChunkLayout::rocks);
    distribute(props, &ChunkLayout::props);
    distribute(cover, &ChunkLayout::cover);
    distribute(patches, &ChunkLayout::mudPatches);

    layout.navigationNodes = NavigationGraph::Build(plan, terrain);
    // Zones are planned in x and z only; their height is read from the terrain.
    for (const ZonePlan::Zone& zone : ZonePlan::Zones())
        layout.zones.push_back({zone.id, ZonePlan::KindName(zone.kind),
                                {zone.x, terrain.Height(zone.x, zone.z), zone.z}, zone.radius, zone.region});

    world.worldHeights = terrain.Heights();
    world.worldGround = terrain.Ground();
    return world;
}

} // namespace worldgen
