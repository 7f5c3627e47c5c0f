#include "tools/worldgen/ChunkScenes.h"

#include "tools/worldgen/GroundPaintSurfaces.h"
#include "tools/worldgen/JsonNumbers.h"

#include "game/core/GameLayers.h"

namespace worldgen {

using json = nlohmann::ordered_json;

namespace {

json Euler(float yaw) { return {{"x", 0}, {"y", Degrees(yaw)}, {"z", 0}}; }

// Hands out the ids of one scene file.
class SceneIds {
public:
    int Next() { return ++last; }

private:
    int last = 0;
};

json Object(SceneIds& ids, const std::string& name, int layer, engine::Vector3 position, float yaw = 0.0f,
            float scale = 1.0f) {
    json o = {{"name", name}, {"id", ids.Next()}, {"layer", layer}, {"position", Xyz(position)}};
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
    case ColliderShape::Kind::Capsule:
        break;
    }
    return Component(ids, "CapsuleCollider",
                     {{"center", Xyz(c.center)}, {"radius", Metres(c.radius)}, {"height", Metres(c.height)}, {"direction", 1}});
}

// A drawn part: one of the renderer's primitive meshes, placed and sized in
// its parent's frame.
json Visual(SceneIds& ids, const std::string& name, int layer, const char* mesh, const char* material,
            engine::Vector3 position, engine::Vector3 size) {
    json o = {{"name", name}, {"id", ids.Next()}, {"layer", layer}, {"position", Xyz(position)}, {"scale", Xyz(size)}};
    json renderer = json::object();
    if (material) renderer["materials"] = json::array({material});
    o["components"] = json::array({Component(ids, "MeshFilter", {{"mesh", std::string("primitives/") + mesh}}),
                                   Component(ids, "MeshRenderer", std::move(renderer))});
    return o;
}

// What a placed thing looks like, in its own frame: a trunk and a crown for a
// tree (the unit cylinder is 2 m tall, cone and sphere 1 m, all centred), the
// collider's shape for the rest.
json Visuals(SceneIds& ids, const PlacedObject& o, int layer) {
    const ColliderShape& c = o.collider;
    json parts = json::array();
    if (c.kind == ColliderShape::Kind::Capsule) {
        const float trunk = 2.0f * c.radius;
        parts.push_back(Visual(ids, "Trunk", layer, "Cylinder", "materials/Bark", {0.0f, 0.5f * c.height, 0.0f},
                               {trunk, 0.5f * c.height, trunk}));
        if (o.kind == "Pine")
            parts.push_back(Visual(ids, "Crown", layer, "Cone", "materials/PineNeedles", {0.0f, 0.65f * c.height, 0.0f},
                                   {0.55f * c.height, 0.75f * c.height, 0.55f * c.height}));
        else
            parts.push_back(Visual(ids, "Crown", layer, "Sphere", "materials/BirchLeaves", {0.0f, 0.72f * c.height, 0.0f},
                                   {0.45f * c.height, 0.55f * c.height, 0.45f * c.height}));
    } else if (c.kind == ColliderShape::Kind::Sphere) {
        const float d = 2.0f * c.radius;
        parts.push_back(Visual(ids, "Mesh", layer, "Sphere", "materials/Rock", c.center, {d, d, d}));
    } else {
        parts.push_back(Visual(ids, "Mesh", layer, "Box", layer == game::GameLayers::Anchor ? "materials/Rock" : "materials/Building",
                               c.center, c.size));
    }
    return parts;
}

void AddPlaced(SceneIds& ids, json& children, const std::vector<PlacedObject>& objects, int layer) {
    for (size_t i = 0; i < objects.size(); ++i) {
        const PlacedObject& o = objects[i];
        json object = Object(ids, o.kind + "_" + std::to_string(i), layer, o.position, o.yaw, o.scale);
        object["components"].push_back(Collider(ids, o.collider));
        object["children"] = Visuals(ids, o, layer);
        children.push_back(std::move(object));
    }
}

json Scene(json root) { return {{"objects", json::array({std::move(root)})}}; }

// A root holding groups of placed things, each group on its layer.
json PlacedScene(const std::string& name, std::initializer_list<std::pair<const std::vector<PlacedObject>*, int>> groups) {
    SceneIds ids;
    json root = Object(ids, name, game::GameLayers::Default, {});
    json children = json::array();
    for (const auto& [objects, layer] : groups) AddPlaced(ids, children, *objects, layer);
    root["children"] = std::move(children);
    return Scene(std::move(root));
}

} // namespace

json ChunkScenes::Terrain(const ChunkLayout& chunk) {
    SceneIds ids;
    json root = Object(ids, chunk.name, game::GameLayers::Ground, chunk.origin);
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
    for (size_t i = 0; i < chunk.mudPatches.size(); ++i)
        patches.push_back(GroundPaintSurfaces::PatchObject(chunk, i, [&] { return ids.Next(); }));
    container["children"] = std::move(patches);
    root["children"] = json::array({std::move(container)});
    return Scene(std::move(root));
}

json ChunkScenes::Trees(const ChunkLayout& chunk) {
    return PlacedScene(chunk.treeScene, {{&chunk.trees, game::GameLayers::Anchor}});
}

json ChunkScenes::Environment(const ChunkLayout& chunk) {
    return PlacedScene(chunk.environmentScene,
                       {{&chunk.rocks, game::GameLayers::Anchor}, {&chunk.props, game::GameLayers::Default}});
}

std::vector<ChunkScenes::SceneFile> ChunkScenes::Build(const ChunkLayout& chunk) {
    return {{chunk.name, Terrain(chunk)},
            {chunk.dirtScene, Dirt(chunk)},
            {chunk.treeScene, Trees(chunk)},
            {chunk.environmentScene, Environment(chunk)}};
}

} // namespace worldgen
