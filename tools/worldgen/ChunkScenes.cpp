#include "tools/worldgen/ChunkScenes.h"

#include "tools/worldgen/JsonNumbers.h"

#include "engine/physics/LayerNames.h"

namespace worldgen {

using json = nlohmann::ordered_json;

namespace {

json Xyz(engine::Vector3 v) { return {{"x", Metres(v.x)}, {"y", Metres(v.y)}, {"z", Metres(v.z)}}; }

json Euler(float yaw) { return {{"x", 0}, {"y", std::round(static_cast<double>(yaw) * 10.0) / 10.0}, {"z", 0}}; }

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

void AddPlaced(SceneIds& ids, json& children, const std::vector<PlacedObject>& objects, int layer) {
    for (size_t i = 0; i < objects.size(); ++i) {
        const PlacedObject& o = objects[i];
        json object = Object(ids, o.kind + "_" + std::to_string(i), layer, o.position, o.yaw, o.scale);
        object["components"].push_back(Collider(ids, o.collider));
        children.push_back(std::move(object));
    }
}

json Scene(json root) { return {{"objects", json::array({std::move(root)})}}; }

} // namespace

json ChunkScenes::Terrain(const ChunkLayout& chunk) {
    SceneIds ids;
    json root = Object(ids, chunk.name, engine::LayerNames::Ground, chunk.origin);
    root["components"].push_back(Component(ids, "TerrainCollider", {{"heightfield", "terrain/" + chunk.name}}));
    return Scene(std::move(root));
}

json ChunkScenes::Dirt(const ChunkLayout& chunk) {
    SceneIds ids;
    json root = Object(ids, chunk.dirtScene, engine::LayerNames::Default, {});
    json container = Object(ids, "Dirts", engine::LayerNames::Default, {});
    json patches = json::array();
    for (size_t i = 0; i < chunk.mudPatches.size(); ++i) {
        const MudPatch& p = chunk.mudPatches[i];
        json patch = Object(ids, p.kind + "_" + std::to_string(i), engine::LayerNames::Mud, p.position, p.yaw);
        json box = Component(ids, "BoxCollider",
                             {{"isTrigger", true},
                              {"center", Xyz({0.0f, -0.5f * MudDepth, 0.0f})},
                              {"size", Xyz({p.size.x, MudDepth, p.size.y})}});
        patch["components"].push_back(std::move(box));
        patches.push_back(std::move(patch));
    }
    container["children"] = std::move(patches);
    root["children"] = json::array({std::move(container)});
    return Scene(std::move(root));
}

json ChunkScenes::Trees(const ChunkLayout& chunk) {
    SceneIds ids;
    json root = Object(ids, chunk.treeScene, engine::LayerNames::Default, {});
    json children = json::array();
    AddPlaced(ids, children, chunk.trees, engine::LayerNames::Anchor);
    root["children"] = std::move(children);
    return Scene(std::move(root));
}

json ChunkScenes::Environment(const ChunkLayout& chunk) {
    SceneIds ids;
    json root = Object(ids, chunk.environmentScene, engine::LayerNames::Default, {});
    json children = json::array();
    AddPlaced(ids, children, chunk.rocks, engine::LayerNames::Anchor);
    AddPlaced(ids, children, chunk.props, engine::LayerNames::Default);
    root["children"] = std::move(children);
    return Scene(std::move(root));
}

std::vector<ChunkScenes::SceneFile> ChunkScenes::Build(const ChunkLayout& chunk) {
    return {{chunk.name, Terrain(chunk)},
            {chunk.dirtScene, Dirt(chunk)},
            {chunk.treeScene, Trees(chunk)},
            {chunk.environmentScene, Environment(chunk)}};
}

} // namespace worldgen
