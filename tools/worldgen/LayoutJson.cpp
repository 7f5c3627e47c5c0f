/*
 * Turns a finished WorldLayout into an ordered JSON tree and the tree into text. ToJson builds the
 * root key by key, and since ordered_json keeps insertion order, the order of the assignments is
 * the order in the output. The small helpers write vectors, yaws, colliders and object lists in
 * one shared form, rounded through JsonNumbers. Dump then walks the tree with DumpInto, which
 * decides by depth where lines break. StreamerLists stands apart from ToJson so that a caller can
 * have the same lists with its centres written in another form.
 */
#include "tools/worldgen/LayoutJson.h"
#include "tools/worldgen/ZonePlan.h"

#include "tools/worldgen/JsonNumbers.h"

#include "game/core/GroundTypes.h"

#include <cmath>

namespace worldgen {

using json = nlohmann::ordered_json;

namespace {

json Vec(engine::Vector3 v) { return json::array({Metres(v.x), Metres(v.y), Metres(v.z)}); }
// For ground sizes the second number is the extent along z, as Vector2 keeps it in y.
json Vec(engine::Vector2 v) { return json::array({Metres(v.x), Metres(v.y)}); }
// Placed things turn about the vertical axis alone, so the other two angles are plain zeros.
json Yaw(float yaw) { return json::array({0, Degrees(yaw), 0}); }

// Writes just the fields the shape uses. A box's radius or a sphere's size may hold filler values
// in ColliderShape, and they are left out here.
json Collider(const ColliderShape& c) {
    json j;
    switch (c.kind) {
    case ColliderShape::Kind::Box:
        j = {{"Shape", "Box"}, {"Center", Vec(c.center)}, {"Size", Vec(c.size)}};
        break;
    case ColliderShape::Kind::Sphere:
        j = {{"Shape", "Sphere"}, {"Center", Vec(c.center)}, {"Radius", Metres(c.radius)}};
        break;
    case ColliderShape::Kind::Capsule:
        j = {{"Shape", "Capsule"}, {"Center", Vec(c.center)}, {"Radius", Metres(c.radius)}, {"Height", Metres(c.height)}};
        break;
    }
    // Each case fills j, so a new Kind needs its own case; without one the collider would be
    // written as null.
    return j;
}

// An empty list gives [] and not null, because list starts out as an array.
json Objects(const std::vector<PlacedObject>& objects) {
    json list = json::array();
    for (const PlacedObject& o : objects)
        list.push_back({{"Kind", o.kind},
                        {"Position", Vec(o.position)},
                        {"Rotation", Yaw(o.yaw)},
                        {"Scale", Metres(o.scale)},
                        {"Collider", Collider(o.collider)}});
    return list;
}

// Appends j to out, with depth counting the levels above it. Containers at depth flatBelow or
// deeper go on one line through dump(), as do plain values and empty containers; the others are
// opened up with one child per line.
void DumpInto(std::string& out, const json& j, int depth, int flatBelow) {
    bool container = (j.is_object() || j.is_array()) && !j.empty();
    if (!container || depth >= flatBelow) {
        out += j.dump();
        return;
    }
    // Children are indented two spaces per level, one level deeper than j itself. At depth 1 that
    // is four spaces for the children and two for the closing bracket.
    std::string indent(static_cast<size_t>(depth + 1) * 2, ' ');
    out += j.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += indent;
        if (j.is_object()) {
            // The key goes through a json string so that it is quoted and escaped. Arrays must not
            // get here, since their iterators have no key and key() would throw.
            out += json(it.key()).dump();
            out += ": ";
        }
        // Short lists of numbers (vectors) and lists of names stay on one line.
        bool flat = it->is_array() && !it->empty() && !(*it)[0].is_object() && !(*it)[0].is_array();
        // A flat list gets its own depth as the limit, so the call ends in dump() at once.
        // WorldSize sits at depth 1 and still stays on one line, while its siblings keep the wider
        // limit.
        DumpInto(out, *it, depth + 1, flat ? depth + 1 : flatBelow);
    }
    out += '\n';
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += j.is_object() ? '}' : ']';
}

} // namespace

// All five lists are filled in one pass over layout.chunks, so entry i of each list belongs to the
// same chunk. A chunk left out of one list would shift the rest of that list against the others.
json LayoutJson::StreamerLists(const WorldLayout& layout, json (*point)(engine::Vector3)) {
    // The keys start as empty arrays, so a layout without chunks still has all five lists.
    json lists = {{"chunkSceneNames", json::array()},
                  {"treeSceneNames", json::array()},
                  {"environmentSceneNames", json::array()},
                  {"dirtSceneNames", json::array()},
                  {"chunkCenters", json::array()}};
    for (const ChunkLayout& c : layout.chunks) {
        lists["chunkSceneNames"].push_back(c.name);
        lists["treeSceneNames"].push_back(c.treeScene);
        lists["environmentSceneNames"].push_back(c.environmentScene);
        lists["dirtSceneNames"].push_back(c.dirtScene);
        lists["chunkCenters"].push_back(point(c.center));
    }
    return lists;
}

// Reads the layout without changing it. The larger parts are built as local arrays first and then
// attached, so the position of a key follows from its assignment to j and not from where its array
// is built.
json LayoutJson::ToJson(const WorldLayout& layout) {
    const WorldSettings& s = layout.settings;
    json j;
    j["Version"] = 1;
    j["Seed"] = s.seed;
    j["ChunksPerRow"] = s.chunksPerRow;
    j["ChunkRows"] = s.chunkRows;
    j["ChunkCount"] = s.ChunkCount();
    j["ChunkSize"] = Metres(s.chunkSize);
    j["SamplesPerSide"] = s.chunkSamples;
    // Written without rounding, as an error here would be multiplied by the number of cells. For
    // example, 250 m over 128 cells is 1.953125 m; rounded to 1.95 it would come out 0.4 m short
    // across the chunk.
    j["CellSize"] = static_cast<double>(s.CellSize());
    j["WorldSize"] = json::array({Metres(s.WorldWidth()), Metres(s.WorldLength())});
    j["WaterLevel"] = Metres(layout.waterLevel);
    json types = json::array();
    // Walks the enum values from 0 up, so a name's place in the array equals its GroundType value.
    // Reordering the enum changes what the numbers mean to a reader.
    for (int t = 0; t < game::GroundTypeCount; ++t)
        types.push_back(game::GroundTypes::Name(static_cast<game::GroundType>(t)));
    j["GroundTypes"] = types;

    const StartBase& base = layout.startBase;
    json pads = json::array();
    for (const CarPad& p : base.carPads)
        pads.push_back({{"Position", Vec(p.position)}, {"Rotation", Yaw(p.yaw)}, {"Size", Vec(p.size)}});
    j["StartBase"] = {{"ChunkIndex", base.chunkIndex}, {"Center", Vec(base.center)}, {"Size", Vec(base.size)},
                      {"CarPads", pads}};

    json chunks = json::array();
    for (const ChunkLayout& c : layout.chunks) {
        json patches = json::array();
        for (const MudPatch& p : c.mudPatches)
            patches.push_back({{"Kind", p.kind}, {"Position", Vec(p.position)}, {"Rotation", Yaw(p.yaw)},
                               {"Size", Vec(p.size)}});
        json water = json::array();
        for (const WaterArea& w : c.water) water.push_back({{"Position", Vec(w.position)}, {"Size", Vec(w.size)}});
        // Region is worked out by ZonePlan from the settings and the index, whereas the row and
        // column are taken as stored. The two terrain paths are built from the chunk's name, so
        // the files must be written under that same name.
        chunks.push_back({{"Index", c.index},
                          {"Name", c.name},
                          {"Row", c.row},
                          {"Region", ZonePlan::RegionOfChunk(s, c.index)},
                          {"Column", c.column},
                          {"Center", Vec(c.center)},
                          {"Origin", Vec(c.origin)},
                          {"Heightfield", "terrain/" + c.name + ".height"},
                          {"GroundMap", "terrain/" + c.name + ".ground"},
                          {"DirtScene", c.dirtScene},
                          {"TreeScene", c.treeScene},
                          {"EnvironmentScene", c.environmentScene},
                          {"MinHeight", Metres(c.minHeight)},
                          {"MaxHeight", Metres(c.maxHeight)},
                          {"Trees", Objects(c.trees)},
                          {"Rocks", Objects(c.rocks)},
                          {"Props", Objects(c.props)},
                          {"MudPatches", patches},
                          {"Water", water}});
    }
    // The places of play and the level-gated regions (ZonePlan), for the
    // route tools and anyone reading the world.
    json zones = json::array();
    for (const PlacedZone& z : layout.zones)
        zones.push_back({{"Id", z.id}, {"Kind", z.kind}, {"Position", Vec(z.position)}, {"Radius", Metres(z.radius)},
                         {"Region", z.region}});
    j["Zones"] = zones;
    json regions = json::array();
    // A region's number is its place in this list, and zones and chunks refer to regions by
    // number, so the order of the plan matters.
    const auto& plan = ZonePlan::Regions();
    for (size_t i = 0; i < plan.size(); ++i)
        regions.push_back({{"Region", static_cast<int>(i)}, {"Name", plan[i].name}, {"ZoneId", plan[i].zoneId},
                           {"RequiredLevel", plan[i].requiredLevel}});
    j["Regions"] = regions;
    // The lambda captures nothing, which lets it convert to the plain function pointer that
    // StreamerLists takes.
    j["Streaming"] = StreamerLists(layout, [](engine::Vector3 v) { return Vec(v); });
    j["Chunks"] = chunks;
    return j;
}

std::string LayoutJson::Dump(const json& j) {
    std::string out;
    // Depth 4 is one placed thing: root > "Chunks" > chunk > "Trees" > tree.
    DumpInto(out, j, 0, 4);
    out += "\n";
    return out;
}

} // namespace worldgen
