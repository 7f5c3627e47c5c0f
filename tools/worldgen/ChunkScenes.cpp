/*
 * Turns one chunk's layout into four JSON scenes: terrain, dirt, trees and environment. Build
 * calls one method for each, and each makes a tree of objects under a single root. Trees and
 * Environment share PlacedScene, which splits placed things in two: instanced kinds are drawn by
 * one group object per kind, while solid things get objects of their own that carry the colliders.
 * A scene's parts draw their ids from one shared SceneIds counter, so it has to be passed by
 * reference through every helper that makes an object or component.
 */
#include "tools/worldgen/ChunkScenes.h"

#include "tools/worldgen/GroundPaintSurfaces.h"
#include "tools/worldgen/JsonNumbers.h"
#include "tools/worldgen/PropMeshes.h"
#include "tools/worldgen/WaterMeshes.h"

#include "game/core/GameLayers.h"

#include <algorithm>

namespace worldgen {

using json = nlohmann::ordered_json;

namespace {

json Euler(float yaw) { return {{"x", 0}, {"y", Degrees(yaw)}, {"z", 0}}; }

// Hands out the ids of one scene file.
class SceneIds {
public:
    // The increment comes first, so a scene's ids start at 1 and 0 is never handed out.
    int Next() { return ++last; }

private:
    int last = 0;
};

json Object(SceneIds& ids, const std::string& name, int layer, engine::Vector3 position, float yaw = 0.0f,
            float scale = 1.0f) {
    // Braced lists are evaluated left to right, and the object takes its id here, before any
    // component or child is made. A root therefore has id 1.
    json o = {{"name", name}, {"id", ids.Next()}, {"layer", layer}, {"position", Xyz(position)}};
    // Yaw 0 and scale 1 are left out of the record, which keeps the file short. The components
    // array is written even when empty, because callers append to it.
    if (yaw != 0.0f) o["euler"] = Euler(yaw);
    if (scale != 1.0f) o["scale"] = Xyz({scale, scale, scale});
    o["components"] = json::array();
    return o;
}

json Component(SceneIds& ids, const char* type, json fields) {
    return {{"type", type}, {"id", ids.Next()}, {"fields", std::move(fields)}};
}

json Collider(SceneIds& ids, const ColliderShape& c) {
    switch (c.kind) {
    case ColliderShape::Kind::Box:
        return Component(ids, "BoxCollider", {{"center", Xyz(c.center)}, {"size", Xyz(c.size)}});
    case ColliderShape::Kind::Sphere:
        return Component(ids, "SphereCollider", {{"center", Xyz(c.center)}, {"radius", Metres(c.radius)}});
    // A capsule leaves the switch for the return below it, so every path of the function returns a
    // value.
    case ColliderShape::Kind::Capsule:
        break;
    }
    return Component(ids, "CapsuleCollider",
                     {{"center", Xyz(c.center)}, {"radius", Metres(c.radius)}, {"height", Metres(c.height)}, {"direction", 1}});
}

// The drawn part of a thing drawn on its own (a building, a sign): its
// generated mesh with the kind's materials, as a child in the thing's frame.
json Visuals(SceneIds& ids, const PlacedObject& o, int layer) {
    json parts = json::array();
    const PropModel* model = PropMeshes::Find(o.kind);
    // An empty array means there is nothing to draw here: the kind has no model, or its instance
    // group already draws it. AddPlaced then leaves out the "children" key.
    if (!model || PropMeshes::Instanced(o.kind)) return parts;
    json renderer = {{"materials", model->materials}};
    // Only the mesh of level 0 is used, since a thing drawn on its own has no list of levels. No
    // position is written, so the placement stays on the parent.
    parts.push_back({{"name", "Mesh"},
                     {"id", ids.Next()},
                     {"layer", layer},
                     {"components",
                      json::array({Component(ids, "MeshFilter", {{"mesh", PropMeshes::MeshName(o.kind, 0)}}),
                                   Component(ids, "MeshRenderer", std::move(renderer))})}});
    return parts;
}

// Things of an instanced kind are drawn by one MeshInstances per kind (a
// draw per level of detail, whatever their number): the objects keep only
// their colliders.
void AddInstanceGroups(SceneIds& ids, json& children, const std::vector<PlacedObject>& objects, int layer) {
    // Kinds are kept in order of first appearance, so the same layout gives the same groups and
    // ids on every run.
    std::vector<std::string> kinds;
    for (const PlacedObject& o : objects)
        if (PropMeshes::Instanced(o.kind) && std::find(kinds.begin(), kinds.end(), o.kind) == kinds.end())
            kinds.push_back(o.kind);
    for (const std::string& kind : kinds) {
        // The dereference relies on every instanced kind having a model in PropMeshes.
        const PropModel& model = *PropMeshes::Find(kind);
        json lods = json::array();
        for (size_t i = 0; i < model.lods.size(); ++i) lods.push_back(PropMeshes::MeshName(kind, static_cast<int>(i)));
        json data = json::array();
        // Solid is not tested here, so ground cover of an instanced kind is drawn although it gets
        // no object of its own.
        for (const PlacedObject& o : objects) {
            if (o.kind != kind) continue;
            // Each instance appends five plain numbers to one flat array: x, y, z, yaw in degrees,
            // scale. Three bushes make 15 numbers, and a reader has to step by five in this same
            // order.
            data.insert(data.end(), {Metres(o.position.x), Metres(o.position.y), Metres(o.position.z), Degrees(o.yaw),
                                     Metres(o.scale)});
        }
        // The group sits at the origin with no turn or scale, so the instance positions share a
        // frame with the collider objects beside it.
        json group = Object(ids, kind + "Group", layer, {});
        group["components"].push_back(Component(ids, "MeshInstances",
                                                {{"materials", model.materials},
                                                 {"lods", std::move(lods)},
                                                 {"lodDistances", model.lodDistances},
                                                 {"cullDistance", model.cullDistance},
                                                 {"colorVariation", model.colorVariation},
                                                 {"twoSided", model.twoSided},
                                                 {"instances", std::move(data)}}));
        children.push_back(std::move(group));
    }
}

// Groups come first, then the solid things. With one instanced kind in a scene's first list, the
// root has id 1, the group takes 2 and 3, and the first solid thing of that kind takes 4 for
// itself and 5 for its collider.
void AddPlaced(SceneIds& ids, json& children, const std::vector<PlacedObject>& objects, int layer) {
    AddInstanceGroups(ids, children, objects, layer);
    for (size_t i = 0; i < objects.size(); ++i) {
        const PlacedObject& o = objects[i];
        // Ground cover (grass, bushes) has no collider: cars drive through it.
        if (!o.solid) continue;
        // The number is the index in the whole list, skipped things included, so names can have
        // gaps: a solid thing after one bush ends in "_1".
        json object = Object(ids, o.kind + "_" + std::to_string(i), layer, o.position, o.yaw, o.scale);
        object["components"].push_back(Collider(ids, o.collider));
        json parts = Visuals(ids, o, layer);
        if (!parts.empty()) object["children"] = std::move(parts);
        children.push_back(std::move(object));
    }
}

// The root goes into a one-element "objects" array, and Environment relies on finding it at index
// 0.
json Scene(json root) { return {{"objects", json::array({std::move(root)})}}; }

// A root holding groups of placed things, each group on its layer.
json PlacedScene(const std::string& name, std::initializer_list<std::pair<const std::vector<PlacedObject>*, int>> groups) {
    SceneIds ids;
    json root = Object(ids, name, game::GameLayers::Default, {});
    json children = json::array();
    // All groups share one counter, so ids stay unique across the scene even when two lists hold
    // the same kind.
    for (const auto& [objects, layer] : groups) AddPlaced(ids, children, *objects, layer);
    root["children"] = std::move(children);
    return Scene(std::move(root));
}

} // namespace

json ChunkScenes::Terrain(const ChunkLayout& chunk) {
    SceneIds ids;
    json root = Object(ids, chunk.name, game::GameLayers::Ground, chunk.origin);
    // The collider and the drawn terrain name the same heightfield, so the ground that is hit
    // matches the ground that is seen.
    const std::string data = "terrain/" + chunk.name;
    root["components"].push_back(Component(ids, "TerrainCollider", {{"heightfield", data}}));
    root["components"].push_back(Component(
        ids, "Terrain", {{"heightfield", data}, {"surfaces", data}, {"materials", json::array({"materials/Terrain"})}}));
    return Scene(std::move(root));
}

json ChunkScenes::Dirt(const ChunkLayout& chunk) {
    SceneIds ids;
    json root = Object(ids, chunk.dirtScene, game::GameLayers::Default, {});
    json container = Object(ids, "Dirts", game::GameLayers::Default, {});
    json patches = json::array();
    // The root and the container hold ids 1 and 2. The lambda lends this scene's counter to
    // PatchObject, so patch ids carry on from 3.
    for (size_t i = 0; i < chunk.mudPatches.size(); ++i)
        patches.push_back(GroundPaintSurfaces::PatchObject(chunk, i, [&] { return ids.Next(); }));
    container["children"] = std::move(patches);
    root["children"] = json::array({std::move(container)});
    return Scene(std::move(root));
}

json ChunkScenes::Trees(const ChunkLayout& chunk) {
    return PlacedScene(chunk.treeScene,
                       {{&chunk.trees, game::GameLayers::Anchor}, {&chunk.cover, game::GameLayers::Default}});
}

json ChunkScenes::Environment(const ChunkLayout& chunk) {
    json scene = PlacedScene(chunk.environmentScene,
                             {{&chunk.rocks, game::GameLayers::Anchor}, {&chunk.props, game::GameLayers::Default}});
    // PlacedScene's counter is gone by now, so the water takes ids from a high range of its own:
    // 1000000 for the object, 1000001 for the filter, 1000002 for the renderer. This holds while
    // the placed things use fewer than a million ids.
    if (WaterMeshes::HasWater(chunk)) {
        // Ids above every id of the placed things.
        int next = 1000000;
        json water = {{"name", "Water"},
                      {"id", next++},
                      {"layer", game::GameLayers::Water},
                      {"position", Xyz({})},
                      {"components",
                       json::array({{{"type", "MeshFilter"}, {"id", next++}, {"fields", {{"mesh", WaterMeshes::MeshName(chunk)}}}},
                                    {{"type", "MeshRenderer"},
                                     {"id", next++},
                                     {"fields", {{"materials", json::array({"materials/Water"})}}}}})}};
        // PlacedScene writes the "children" array even for a chunk without rocks or props, so
        // there is always a list to append to.
        scene["objects"][0]["children"].push_back(std::move(water));
    }
    return scene;
}

// Ids restart at 1 in each of the four scenes, so an id identifies an object only together with
// its file.
std::vector<ChunkScenes::SceneFile> ChunkScenes::Build(const ChunkLayout& chunk) {
    return {{chunk.name, Terrain(chunk)},
            {chunk.dirtScene, Dirt(chunk)},
            {chunk.treeScene, Trees(chunk)},
            {chunk.environmentScene, Environment(chunk)}};
}

} // namespace worldgen
