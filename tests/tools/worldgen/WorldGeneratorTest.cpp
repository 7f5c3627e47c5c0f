/*
 * Generates the default world once and checks the result from many sides: chunk heights and ground
 * maps, the layout's names, objects and water, and the navigation graph. The tests share that one
 * world through the fixture and only read it, so their order does not matter. Two tests compare it
 * with something made separately: a second run of the generator, and the files the build wrote to
 * the content folder. ASSERT guards sizes and indices that later lines rely on, while EXPECT lets
 * a loop go on and report further failures.
 */
#include "tools/worldgen/GroundPaintSurfaces.h"
#include "tools/worldgen/LayoutJson.h"
#include "tools/worldgen/WorldGenerator.h"
#include "tools/worldgen/WorldPlan.h"

#include "engine/terrain/SurfaceMap.h"
#include "game/core/GroundTypes.h"
#include "engine/terrain/HeightfieldData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>
#include <set>
#include <string>

using namespace worldgen;
using game::GroundType;
using engine::HeightfieldData;

namespace {

// The default world, generated once for the whole suite.
class WorldGeneratorTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Kept if it already exists, so a repeated suite set-up in one process does not generate
        // the world again. The accessors below dereference it and are valid only after this has
        // run.
        if (!world) world = std::make_unique<GeneratedWorld>(WorldGenerator::Generate(WorldSettings{}));
    }
    static const WorldLayout& Layout() { return world->layout; }
    static const WorldSettings& Settings() { return world->layout.settings; }
    static std::unique_ptr<GeneratedWorld> world;
};

std::unique_ptr<GeneratedWorld> WorldGeneratorTest::world;

// Half-open on both axes: a point exactly on the border x = 160 belongs to column 1, not column 0,
// so no point counts as inside two chunks. Height is ignored.
bool Inside(engine::Vector3 p, const ChunkLayout& c, float size) {
    return p.x >= c.column * size && p.x < (c.column + 1) * size && p.z >= c.row * size && p.z < (c.row + 1) * size;
}

} // namespace

TEST_F(WorldGeneratorTest, NeighbouringChunksShareTheirEdgesExactly) {
    const int n = Settings().chunkSamples, perRow = Settings().chunksPerRow;
    int pairs = 0;
    for (int i = 0; i < Settings().ChunkCount(); ++i) {
        const HeightfieldData& a = world->chunkHeights[i];
        const engine::SurfaceMap& ga = world->chunkGround[i];
        // The edge loops index up to n - 1 on both axes, so a wrong sample count has to stop the
        // test here.
        ASSERT_EQ(a.samplesX, n);
        ASSERT_EQ(a.samplesZ, n);
        // With four chunks per row, i = 2 gives 3 < 4 and has a right neighbour; i = 3 gives 4 < 4
        // and has none, since chunk 4 starts the next row.
        if (i % perRow + 1 < perRow) { // right neighbour: last column = its first column
            const HeightfieldData& b = world->chunkHeights[i + 1];
            for (int z = 0; z < n; ++z) {
                // Exact equality, not a tolerance: both chunks hold their own copy of the border
                // samples, and even a tiny difference would leave a crack between them.
                ASSERT_EQ(a.At(n - 1, z), b.At(0, z)) << "chunks " << i << "/" << i + 1 << " row " << z;
                ASSERT_EQ(ga.At(n - 1, z), world->chunkGround[i + 1].At(0, z));
            }
            ++pairs;
        }
        if (i + perRow < Settings().ChunkCount()) { // neighbour along +Z: last row = its first row
            const HeightfieldData& b = world->chunkHeights[i + perRow];
            for (int x = 0; x < n; ++x) {
                ASSERT_EQ(a.At(x, n - 1), b.At(x, 0)) << "chunks " << i << "/" << i + perRow << " column " << x;
                ASSERT_EQ(ga.At(x, n - 1), world->chunkGround[i + perRow].At(x, 0));
            }
            ++pairs;
        }
    }
    // Four columns by nine rows: 3 right-hand pairs in each of 9 rows and 4 pairs along Z between
    // 8 row steps, 27 + 32 = 59. The count proves that the loops really compared the borders.
    EXPECT_EQ(pairs, 3 * 9 + 4 * 8);
}

TEST_F(WorldGeneratorTest, TwoRunsGiveTheSameBytes) {
    // Equal settings must give equal worlds, so state left over from the first run, or an unseeded
    // random source, would show up as differing bytes.
    GeneratedWorld again = WorldGenerator::Generate(WorldSettings{});
    for (int i = 0; i < Settings().ChunkCount(); ++i) {
        EXPECT_EQ(again.chunkHeights[i].Serialize(), world->chunkHeights[i].Serialize()) << "chunk " << i;
        EXPECT_EQ(again.chunkGround[i].Serialize(), world->chunkGround[i].Serialize()) << "chunk " << i;
    }
    // The layouts are compared as JSON text, so this covers the fields that ToJson writes,
    // including the order of lists.
    EXPECT_EQ(LayoutJson::Dump(LayoutJson::ToJson(again.layout)), LayoutJson::Dump(LayoutJson::ToJson(Layout())));
}

TEST_F(WorldGeneratorTest, GridNamesAndCentresFollowTheStreamer) {
    const WorldLayout& l = Layout();
    ASSERT_EQ(l.chunks.size(), 36u);
    std::set<std::string> names;
    const std::set<std::string> reserved = {"Menu", "GameWorld", "LadaNiva", "GAZ66", "Kirovec", "MTZ80", "NissanPatrolY60"};
    for (const ChunkLayout& c : l.chunks) {
        // Chunks are numbered row by row. Chunk 33 is row 8, column 1, so its centre is (1 * 160 +
        // 80, 0, 8 * 160 + 80) = (240, 0, 1360).
        EXPECT_EQ(c.row, c.index / 4);
        EXPECT_EQ(c.column, c.index % 4);
        EXPECT_EQ(c.center.x, c.column * 160.0f + 80.0f);
        EXPECT_EQ(c.center.y, 0.0f);
        EXPECT_EQ(c.center.z, c.row * 160.0f + 80.0f);
        // A heightfield's origin is the chunk's low corner, 80 below the centre on both axes; for
        // chunk 33 that is x = 160, z = 1280.
        EXPECT_EQ(world->chunkHeights[c.index].origin.x, c.column * 160.0f);
        EXPECT_EQ(world->chunkHeights[c.index].origin.z, c.row * 160.0f);
        for (const std::string& name : {c.name, c.dirtScene, c.treeScene, c.environmentScene}) {
            // One set takes all four scene names of all chunks, so a clash between, say, a dirt
            // scene and another chunk's tree scene is caught too.
            EXPECT_TRUE(names.insert(name).second) << "duplicate " << name;
            EXPECT_EQ(reserved.count(name), 0u) << name;
            EXPECT_FALSE(name.starts_with("Objective_")) << name;
        }
    }
    // 36 chunks with 4 names each.
    EXPECT_EQ(names.size(), 144u);
    EXPECT_EQ(l.chunks[33].name, "Chunk_33");
    // The index is padded to two digits in the scene names.
    EXPECT_EQ(l.chunks[7].dirtScene, "Chunk_07_Dirt");
    EXPECT_EQ(l.chunks[7].treeScene, "Chunk_07_Trees");
    EXPECT_EQ(l.chunks[7].environmentScene, "Chunk_07_Env");
}

TEST_F(WorldGeneratorTest, StartBaseIsFlatWithFiveFreePads) {
    const StartBase& base = Layout().startBase;
    ASSERT_EQ(base.chunkIndex, 33);
    const HeightfieldData& h = world->chunkHeights[33];
    float lo = 1e9f, hi = -1e9f;
    for (int z = 0; z < h.samplesZ; ++z) {
        for (int x = 0; x < h.samplesX; ++x) {
            float wx = h.origin.x + x * h.cellSize, wz = h.origin.z + z * h.cellSize;
            // The base is an axis-aligned rectangle around its centre, and size.y is its extent
            // along Z. Samples outside it are skipped.
            if (std::abs(wx - base.center.x) > base.size.x / 2 || std::abs(wz - base.center.z) > base.size.y / 2) continue;
            lo = std::min(lo, h.At(x, z));
            hi = std::max(hi, h.At(x, z));
        }
    }
    // The limit is on the whole spread from the lowest to the highest sample, not on the slope
    // between neighbours.
    EXPECT_LT(hi - lo, 0.5f);
    EXPECT_GE(base.size.x * base.size.y, 60.0f * 50.0f);

    ASSERT_EQ(base.carPads.size(), 5u);
    for (size_t i = 0; i < base.carPads.size(); ++i) {
        const CarPad& pad = base.carPads[i];
        EXPECT_NEAR(pad.position.y, h.SampleHeight(pad.position.x, pad.position.z), 0.01f);
        // Offset from the base's centre plus half the pad must fit in half the base: in a base 60
        // wide, a pad 4 wide may have its centre at most 28 from the middle.
        EXPECT_LE(std::abs(pad.position.x - base.center.x) + pad.size.x / 2, base.size.x / 2);
        EXPECT_LE(std::abs(pad.position.z - base.center.z) + pad.size.y / 2, base.size.y / 2);
        EXPECT_GE(pad.size.x, 4.0f);
        EXPECT_GE(pad.size.y, 8.0f);
        // Pads face the same way side by side, so their X extents must not touch.
        if (i > 0) {
            // The difference is signed, so the pads must also be listed in order of rising X.
            EXPECT_GE(pad.position.x - base.carPads[i - 1].position.x, pad.size.x);
        }
        // No prop of the base stands on a pad.
        for (const PlacedObject& prop : Layout().chunks[33].props) {
            // Half the diagonal of the collider's footprint, which bounds the box at whatever yaw
            // it has: a 3 by 4 box gets a reach of 2.5. Being clear on one axis is enough.
            float reach = 0.5f * std::hypot(prop.collider.size.x, prop.collider.size.z);
            bool clear = std::abs(prop.position.x - pad.position.x) >= pad.size.x / 2 + reach ||
                         std::abs(prop.position.z - pad.position.z) >= pad.size.y / 2 + reach;
            EXPECT_TRUE(clear) << prop.kind << " on pad " << i;
        }
    }
}

TEST_F(WorldGeneratorTest, PlacedThingsStandOnDryGroundInTheirChunk) {
    const float water = Layout().waterLevel;
    for (const ChunkLayout& c : Layout().chunks) {
        const HeightfieldData& h = world->chunkHeights[c.index];
        // The two allowances say how far an object's origin may lie under and over the ground. An
        // ASSERT inside the lambda leaves only the lambda, so a stray object ends the check of its
        // own list and the next lists are still checked.
        auto check = [&](const std::vector<PlacedObject>& objects, float below, float above) {
            for (const PlacedObject& o : objects) {
                ASSERT_TRUE(Inside(o.position, c, Settings().chunkSize)) << o.kind << " outside chunk " << c.index;
                float ground = h.SampleHeight(o.position.x, o.position.z);
                EXPECT_GE(ground, water) << o.kind << " in the water at " << o.position.x << ", " << o.position.z;
                EXPECT_GE(o.position.y, ground - below) << o.kind << " buried in chunk " << c.index;
                EXPECT_LE(o.position.y, ground + above) << o.kind << " floating in chunk " << c.index;
                EXPECT_GT(o.scale, 0.0f);
            }
        };
        // Trees may be sunk by up to 0.2 to hide the foot of the trunk on a slope, but may not
        // hover at all.
        check(c.trees, 0.2f, 0.0f);
        check(c.rocks, 2.0f, 1.1f); // boulders stand on their centre, half buried
        check(c.props, 4.0f, 0.01f); // box props sit on the lowest ground under them, buildings on a level yard
        for (const MudPatch& p : c.mudPatches) {
            ASSERT_TRUE(Inside(p.position, c, Settings().chunkSize));
            EXPECT_TRUE(p.kind == "Mud" || p.kind == "Snow") << p.kind;
            EXPECT_GT(p.size.x, 0.0f);
            EXPECT_GT(p.size.y, 0.0f);
            EXPECT_NEAR(p.position.y, h.SampleHeight(p.position.x, p.position.z), 0.01f);
            // The ground map under a patch's centre carries its kind.
            int sx = static_cast<int>(std::lround((p.position.x - h.origin.x) / h.cellSize));
            int sz = static_cast<int>(std::lround((p.position.z - h.origin.z) / h.cellSize));
            // sx and sz are the sample nearest the centre: an offset of 10.6 cells rounds to 11.
            // The check also fails if a patch of the other kind was painted over this centre.
            EXPECT_EQ(static_cast<GroundType>(world->chunkGround[c.index].At(sx, sz)), p.kind == "Snow" ? GroundType::Snow : GroundType::Mud);
        }
    }
}

// Every building stands on level ground: the terrain under its corners, its
// sides' middles and its centre is at its floor, so no wall is sunk into a
// slope or stands on air (the village and the field sheds are on hills).
TEST_F(WorldGeneratorTest, BuildingsStandOnLevelGround) {
    int buildings = 0;
    for (const ChunkLayout& c : Layout().chunks) {
        for (const PlacedObject& o : c.props) {
            static const std::set<std::string> kinds = {"Shed", "Garage", "Office", "FuelStation", "Barn", "House", "WaterTower"};
            if (!kinds.contains(o.kind)) continue;
            ++buildings;
            // Yaw is in degrees, the trigonometric functions take radians.
            const double a = o.yaw * std::numbers::pi / 180.0;
            for (int u = -1; u <= 1; ++u)
                for (int v = -1; v <= 1; ++v) {
                    // u and v run over -1, 0 and 1, which gives nine points: four corners, four
                    // middles of the sides and the centre.
                    const double lx = 0.5 * o.collider.size.x * u, lz = 0.5 * o.collider.size.z * v;
                    // Turns the local offset by the yaw about the vertical axis. At 90 degrees
                    // local +Z points along world +X and local +X along world -Z; a flipped sign
                    // would test the wrong footprint.
                    const float x = static_cast<float>(o.position.x + lx * std::cos(a) + lz * std::sin(a));
                    const float z = static_cast<float>(o.position.z - lx * std::sin(a) + lz * std::cos(a));
                    // Sampled from the whole world's heights, because the corner of a building
                    // near a border may lie over the next chunk.
                    const float ground = world->worldHeights.SampleHeight(x, z);
                    EXPECT_NEAR(ground, o.position.y, 0.03f) << o.kind << " at " << o.position.x << ", " << o.position.z;
                }
        }
    }
    // Keeps the test from passing with few or no buildings, for instance after a kind is renamed
    // and no longer found in the set.
    EXPECT_GE(buildings, 10);
}

// A mud or snow patch fades out across its rim instead of ending in a
// straight edge: whole in the middle, gone at the rectangle's sides and
// corners, and part-way somewhere on the way in from each side.
TEST_F(WorldGeneratorTest, MudPatchesFadeOutAcrossTheirRim) {
    int patches = 0;
    for (const ChunkLayout& c : Layout().chunks)
        for (const MudPatch& p : c.mudPatches) {
            ++patches;
            const double a = p.yaw * std::numbers::pi / 180.0;
            // Takes a point in the patch's own axes, turns it by the patch's yaw as for the
            // buildings above, and returns the cover there, 1 for whole and 0 for none.
            auto at = [&](double lx, double lz) {
                return GroundPaintSurfaces::Cover(p, p.position.x + lx * std::cos(a) + lz * std::sin(a),
                                                  p.position.z - lx * std::sin(a) + lz * std::cos(a));
            };
            const double hx = 0.5 * p.size.x, hz = 0.5 * p.size.y;
            EXPECT_FLOAT_EQ(at(0, 0), 1.0f) << p.kind << " at " << p.position.x << ", " << p.position.z;
            // The middles of the four sides and two opposite corners. The second check lies one
            // unit further out, so the cover must not come back beyond the rim.
            for (auto [sx, sz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}}) {
                EXPECT_FLOAT_EQ(at(sx * hx, sz * hz), 0.0f);
                EXPECT_FLOAT_EQ(at(sx * (hx + 1.0), sz * (hz + 1.0)), 0.0f);
            }
            for (auto [sx, sz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                bool partWay = false;
                // Walks from the side (t = 0) to the centre (t = 1) in steps of a fiftieth: with a
                // half width of 5, a sample each 0.1. A hard edge jumps from 0 to 1 and never
                // yields a value between 0.1 and 0.9.
                for (double t = 0.0; t <= 1.0; t += 0.02) {
                    const float cover = at(sx * hx * (1.0 - t), sz * hz * (1.0 - t));
                    partWay = partWay || (cover > 0.1f && cover < 0.9f);
                }
                EXPECT_TRUE(partWay) << "a hard edge on a " << p.kind << " patch";
            }
        }
    EXPECT_GT(patches, 0);
}

TEST_F(WorldGeneratorTest, WorldHasItsLandscapes) {
    size_t most = 0, snow = 0, mud = 0;
    std::set<int> waterColumns;
    for (const ChunkLayout& c : Layout().chunks) {
        most = std::max(most, c.trees.size());
        for (const MudPatch& p : c.mudPatches) {
            if (p.kind == "Snow") {
                ++snow;
                // Rows 0 to 3 are chunks 0 to 15, where z is below 640.
                EXPECT_LE(c.row, 3) << "snow outside the far rows, chunk " << c.index;
            } else {
                ++mud;
            }
        }
        const HeightfieldData& h = world->chunkHeights[c.index];
        for (const WaterArea& w : c.water) {
            EXPECT_EQ(w.position.y, Layout().waterLevel);
            // Every water rectangle covers some ground that lies under water.
            bool wet = false;
            // Probes a grid across the rectangle in steps of a twentieth of its size and stops at
            // the first point whose ground is below the surface.
            for (float dz = -0.5f; dz <= 0.5f && !wet; dz += 0.05f)
                for (float dx = -0.5f; dx <= 0.5f && !wet; dx += 0.05f)
                    wet = h.SampleHeight(w.position.x + dx * w.size.x, w.position.z + dz * w.size.y) < w.position.y;
            EXPECT_TRUE(wet) << "dry water rectangle in chunk " << c.index;
            waterColumns.insert(c.column);
        }
    }
    EXPECT_GE(most, 250u) << "no dense forest";
    EXPECT_GE(mud, 30u);
    EXPECT_GE(snow, 5u);
    // Columns are collected over all rows, so the river may wind from row to row as long as each
    // of the four columns holds some water.
    EXPECT_EQ(waterColumns.size(), 4u) << "the river should cross the whole width";

    // Collects the distinct values of the whole ground map; as many must occur as there are ground
    // types, so a type that is no longer painted anywhere fails here.
    std::set<uint8_t> kinds(world->worldGround.surfaces.begin(), world->worldGround.surfaces.end());
    EXPECT_EQ(kinds.size(), static_cast<size_t>(game::GroundTypeCount));
}

TEST_F(WorldGeneratorTest, BuiltContentMatchesTheGenerator) {
    // The build runs the generator program into the content folder; it must agree with the library.
    const std::string folder = OFFROAD_GENERATED_CONTENT_DIR;
    // The first chunk, the one with the start base and the last one stand in for all 36.
    for (int i : {0, 33, 35}) {
        auto h = HeightfieldData::Load(folder + "/terrain/" + WorldSettings::ChunkName(i) + ".height");
        ASSERT_TRUE(h.Ok()) << h.Error();
        EXPECT_EQ(h.Value().Serialize(), world->chunkHeights[i].Serialize());
        auto g = engine::SurfaceMap::Load(folder + "/terrain/" + WorldSettings::ChunkName(i) + ".ground");
        ASSERT_TRUE(g.Ok()) << g.Error();
        EXPECT_EQ(g.Value().surfaces, world->chunkGround[i].surfaces);
    }
    // With exceptions turned off, a missing or broken file gives a discarded value, which the next
    // line turns into a test failure before the value is indexed.
    auto layout = nlohmann::json::parse(std::ifstream(folder + "/world/layout.json"), nullptr, false);
    ASSERT_FALSE(layout.is_discarded());
    EXPECT_EQ(layout["Streaming"]["chunkSceneNames"].size(), 36u);
    EXPECT_EQ(layout["Streaming"]["chunkCenters"][33], nlohmann::json::parse("[240.0,0.0,1360.0]"));
    EXPECT_EQ(layout["Chunks"][33]["Heightfield"], "terrain/Chunk_33.height");
    EXPECT_EQ(layout["StartBase"]["CarPads"].size(), 5u);
}

// The navigation graph follows every track: one connected graph, its nodes
// on the ground, and no stretch of road far from a node.
TEST_F(WorldGeneratorTest, NavigationGraphFollowsEveryTrack) {
    const auto& nodes = Layout().navigationNodes;
    ASSERT_GT(nodes.size(), 100u);
    std::vector<bool> reached(nodes.size(), false);
    // Flood fill from node 0 with a stack of nodes still to visit.
    std::vector<size_t> open{0};
    reached[0] = true;
    while (!open.empty()) {
        const size_t i = open.back();
        open.pop_back();
        for (int n : nodes[i].neighbors) {
            ASSERT_GE(n, 0);
            ASSERT_LT(static_cast<size_t>(n), nodes.size());
            const auto& back = nodes[static_cast<size_t>(n)].neighbors;
            // Each edge must be listed at both ends. Only then does reaching all nodes from node 0
            // also mean that each can be reached from the others.
            EXPECT_NE(std::find(back.begin(), back.end(), static_cast<int>(i)), back.end()) << "one-way edge " << i;
            // Marked when pushed, not when popped, so a node with several neighbours enters the
            // stack only once.
            if (!reached[static_cast<size_t>(n)]) reached[static_cast<size_t>(n)] = true, open.push_back(static_cast<size_t>(n));
        }
    }
    EXPECT_EQ(std::count(reached.begin(), reached.end(), false), 0) << "the graph falls apart";
    const HeightfieldData& heights = world->worldHeights;
    for (const NavigationNode& node : nodes)
        EXPECT_NEAR(node.position.y, heights.SampleHeight(node.position.x, node.position.z), 0.01f);

    // The roads are planned afresh from the same settings and compared with the graph in the
    // generated layout.
    WorldPlan plan(Settings());
    for (const RoadPath& road : plan.Roads())
        for (const engine::Vector2& p : road.Points()) {
            // A plain search through all nodes, measured on the ground plane; the road point's y
            // is the world's Z. It runs from road to node, so a node away from the roads would not
            // be noticed.
            float nearest = 1e30f;
            for (const NavigationNode& node : nodes)
                nearest = std::min(nearest, std::hypot(node.position.x - p.x, node.position.z - p.y));
            ASSERT_LE(nearest, 12.0f) << "road point " << p.x << ", " << p.y;
        }
}
