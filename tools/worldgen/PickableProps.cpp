/*
 * Places a fixed set of loose props at the start base: Objects lays out crates, cans and logs and
 * has Pickable turn each Kind into a JSON object with body, collider and mesh. One running
 * counter, passed by reference, numbers objects and components alike. Six ids go to each of the
 * ten props, so the caller must keep firstId to firstId + 59 free.
 */
#include "tools/worldgen/PickableProps.h"

#include "tools/worldgen/JsonNumbers.h"

#include "game/core/GameLayers.h"

#include <string>

namespace worldgen {

using json = nlohmann::ordered_json;

namespace {

struct Kind {
    const char* name;
    const char* mesh;
    const char* material;
    engine::Vector3 scale;     // of the mesh (box 1 m, cylinder 1 m wide and 2 m tall)
    engine::Vector3 inHands;   // the scale while held
    engine::Vector3 euler;
    float mass;
    bool capsule;
};

const Kind Crate{"Crate", "primitives/Box", "materials/Wood", {0.5f, 0.5f, 0.5f}, {0.3f, 0.3f, 0.3f}, {0, 0, 0}, 15.0f, false};
const Kind Can{"Can", "primitives/Cylinder", "materials/CanPaint", {0.16f, 0.1f, 0.16f}, {0.16f, 0.1f, 0.16f}, {0, 0, 0}, 0.6f, false};
// Turned 90 degrees about z, so the cylinder lies along x: 2 m times 0.8 gives a log 1.6 m long
// and 0.24 m thick.
const Kind Log{"Log", "primitives/Cylinder", "materials/Bark", {0.24f, 0.8f, 0.24f}, {0.12f, 0.4f, 0.12f}, {0, 0, 90}, 25.0f, true};

json Pickable(int& next, const Kind& kind, int index, engine::Vector3 position, float yaw) {
    // Built before the object, so the collider takes the first of the six ids and the object
    // itself the second. Its size is in the mesh's unscaled units, 2 m high for a cylinder. The
    // mesh name is compared as a std::string because == on two char pointers would compare
    // addresses.
    json collider = kind.capsule
                        ? json{{"type", "CapsuleCollider"}, {"id", next++}, {"fields", {{"radius", 0.5}, {"height", 2.0}, {"direction", 1}}}}
                        : json{{"type", "BoxCollider"},
                               {"id", next++},
                               {"fields", {{"size", Xyz(kind.mesh == std::string("primitives/Box") ? engine::Vector3(1, 1, 1) : engine::Vector3(1, 2, 1))}}}};
    return {{"name", std::string(kind.name) + "_" + std::to_string(index)},
            {"id", next++},
            {"layer", game::GameLayers::Default},
            {"position", Xyz(position)},
            {"euler", Xyz({kind.euler.x, kind.euler.y + yaw, kind.euler.z})},
            {"scale", Xyz(kind.scale)},
            {"components",
             json::array({{{"type", "Rigidbody"}, {"id", next++}, {"fields", {{"mass", kind.mass}, {"interpolation", 1}}}},
                          std::move(collider),
                          {{"type", "PickableObject"}, {"id", next++}, {"fields", {{"sizeInHands", Xyz(kind.inHands)}}}},
                          {{"type", "MeshFilter"}, {"id", next++}, {"fields", {{"mesh", kind.mesh}}}},
                          {{"type", "MeshRenderer"}, {"id", next++}, {"fields", {{"materials", json::array({kind.material})}}}}})}};
}

} // namespace

json PickableProps::Objects(const WorldLayout& layout, int firstId) {
    int next = firstId;
    const StartBase& base = layout.startBase;
    // Along the base's +x edge, clear of the car pads in its middle; a little
    // above the flat ground, onto which they settle.
    const float edge = 0.4f * base.size.x;
    const engine::Vector3 c = base.center;
    json objects = json::array();
    // Shared by the three kinds, so no number repeats: Crate_0 to Crate_3, Can_4 to Can_7, Log_8
    // and Log_9.
    int index = 0;
    for (int i = 0; i < 3; ++i)
        objects.push_back(Pickable(next, Crate, index++, c + engine::Vector3(edge, 0.4f, -4.0f + 1.2f * static_cast<float>(i)), 15.0f * i));
    // Stacked over the second crate of the row (z = -4 + 1.2 = -2.8). That one's top is at 0.4 +
    // 0.25 = 0.65 and this one's underside at 0.95 - 0.25 = 0.7, so they start apart.
    objects.push_back(Pickable(next, Crate, index++, c + engine::Vector3(edge, 0.95f, -2.8f), 40.0f));
    for (int i = 0; i < 4; ++i)
        objects.push_back(Pickable(next, Can, index++, c + engine::Vector3(edge - 1.5f, 0.25f, 0.6f * static_cast<float>(i)), 30.0f * i));
    for (int i = 0; i < 2; ++i)
        objects.push_back(Pickable(next, Log, index++, c + engine::Vector3(edge - 0.5f, 0.25f + 0.5f * static_cast<float>(i), 4.0f), 0.0f));
    return objects;
}

} // namespace worldgen
