/*
 * Turns the orders of OrderPlan into JSON and writes it under a content folder. Write drives it:
 * OrdersConfig makes the one configuration file, ObjectiveScenes one scene for each objective of
 * each order. ObjectiveScene takes collider and mass from ShapeOf and hangs the visible model
 * under the object with Mesh. The two outputs meet through the objective's id, which stands in the
 * order's ObjectiveIds and in the scene's name, so both must come from the same plan.
 */
#include "tools/worldgen/OrdersContent.h"

#include "tools/worldgen/JsonNumbers.h"
#include "tools/worldgen/OrderPlan.h"
#include "tools/worldgen/PropMeshes.h"

#include "engine/log/Log.h"
#include "engine/serial/ByteWriter.h"

#include <filesystem>

namespace worldgen {

using json = nlohmann::ordered_json;

namespace {

struct CargoShape {
    engine::Vector3 center;
    engine::Vector3 size;
    float mass;
};

// The boxes follow the models built in PropMeshes, so a change there needs one here: the logs are
// 1.6 m long in both. For the carried items the centre's y is half the height, which puts the
// underside at the object's origin: a barrel spans 0.45 - 0.9 / 2 = 0 to 0.9.
CargoShape ShapeOf(OrderPlan::Cargo cargo) {
    switch (cargo) {
    case OrderPlan::Cargo::Crate: return {{0, 0.3f, 0}, {0.84f, 0.6f, 0.64f}, 25.0f};
    case OrderPlan::Cargo::Barrel: return {{0, 0.45f, 0}, {0.6f, 0.9f, 0.6f}, 40.0f};
    case OrderPlan::Cargo::Tyre: return {{0, 0.15f, 0}, {0.9f, 0.3f, 0.9f}, 20.0f};
    case OrderPlan::Cargo::Logs: return {{0, 0.3f, 0}, {0.7f, 0.6f, 1.6f}, 60.0f};
    case OrderPlan::Cargo::Sack: return {{0, 0.22f, 0}, {0.76f, 0.44f, 0.56f}, 30.0f};
    case OrderPlan::Cargo::Wreck: return {{0, 0.95f, 0}, {1.8f, 1.3f, 4.2f}, 1100.0f};
    }
    // Reached by a value that has no case above, which then gets a box about the size of a crate.
    return {{0, 0.3f, 0}, {0.8f, 0.6f, 0.6f}, 25.0f};
}

// id is the scene's running counter, taken by reference. Braced lists are evaluated left to right,
// so the object and its two components get the next three numbers. An unknown kind gets an empty
// material list, while the mesh name is written all the same.
json Mesh(int& id, const std::string& kind) {
    const PropModel* model = PropMeshes::Find(kind);
    json renderer = {{"materials", model ? model->materials : std::vector<std::string>{}}};
    return {{"name", "Mesh"},
            {"id", ++id},
            {"components",
             json::array({{{"type", "MeshFilter"}, {"id", ++id}, {"fields", {{"mesh", PropMeshes::MeshName(kind, 0)}}}},
                          {{"type", "MeshRenderer"}, {"id", ++id}, {"fields", std::move(renderer)}}})}};
}

json ObjectiveScene(const OrderPlan::Objective& objective) {
    const CargoShape shape = ShapeOf(objective.cargo);
    const bool tow = objective.cargo == OrderPlan::Cargo::Wreck;
    int id = 0;
    // Numbered 1 to 4 up front because components refer to each other by id ("rb", "Collider").
    // Later uses of ++id go on from 5, so no id occurs twice in a scene.
    const int root = ++id, body = ++id, collider = ++id, view = ++id;
    json components = json::array();
    components.push_back({{"type", "Rigidbody"}, {"id", body}, {"fields", {{"mass", Metres(shape.mass)}}}});
    json colliderFields = {{"center", Xyz(shape.center)}, {"size", Xyz(shape.size)}};
    // A car to tow rolls after the towing car rather than ploughing the ground
    // (combined by the smaller friction: 1).
    if (tow) colliderFields["material"] = {{"friction", 0.12}, {"frictionCombine", 1}};
    components.push_back({{"type", "BoxCollider"}, {"id", collider}, {"fields", std::move(colliderFields)}});
    if (tow) {
        components.push_back({{"type", "TowingObjectiveView"},
                              {"id", view},
                              {"fields",
                               {{"ObjectiveId", objective.id},
                                {"rb", body},
                                {"truckTrailer", body},
                                // The tow eye at the end of a short bar ahead of the front.
                                {"couplingPoint", Xyz({0.0f, 0.6f, 3.0f})}}}});
    } else {
        components.push_back({{"type", "TrunkObjectiveView"}, {"id", view},
                              {"fields", {{"ObjectiveId", objective.id}, {"rb", body}}}});
        components.push_back({{"type", "PickableObject"}, {"id", ++id},
                              {"fields", {{"sizeInHands", Xyz({0.6f, 0.6f, 0.6f})}, {"Collider", collider}}}});
    }
    json object = {{"name", objective.id},
                   {"id", root},
                   // Woken by the orders controller once it stands where it belongs.
                   {"active", false},
                   {"components", std::move(components)},
                   {"children", json::array({Mesh(id, OrderPlan::CargoName(objective.cargo))})}};
    return {{"objects", json::array({std::move(object)})}};
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    return engine::ByteWriter::WriteFile(path.string(), {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

} // namespace

json OrdersContent::OrdersConfig() {
    json orders = json::array();
    for (const OrderPlan::Order& order : OrderPlan::Orders()) {
        // Starts as an explicit array, so that an order without objectives is written as [] and
        // not as null.
        json objectives = json::array();
        for (const auto& objective : order.objectives) objectives.push_back(objective.id);
        // The two zone fields carry configuration keys, not scene ids; OrderPlan's SourceZoneOf
        // and DestinationZoneOf lead from a key to a scene id.
        orders.push_back({{"OrderId", order.orderId},
                          {"RewardAmount", order.reward},
                          {"ObjectiveIds", objectives},
                          {"SourceZoneId", order.source},
                          {"DestinationZoneId", order.destination},
                          {"RequiresTrunk", order.requiresTrunk}});
    }
    // The plan's first order is the initial one, so its place in the list matters, and front()
    // needs the list to hold at least one order.
    return {{"MIN_INITIAL_ORDERS", 3},
            {"ORDER_GENERATION_INTERVAL_MIN", 30.0},
            {"ORDER_GENERATION_INTERVAL_MAX", 120.0},
            {"MaxSimultaneousOrders", 1},
            {"AutoAcceptInitialOrderOnFirstLoad", false},
            {"InitialAcceptedOrderId", OrderPlan::Orders().front().orderId},
            {"Orders", std::move(orders)}};
}

std::vector<OrdersContent::SceneFile> OrdersContent::ObjectiveScenes() {
    std::vector<SceneFile> out;
    for (const OrderPlan::Order& order : OrderPlan::Orders())
        for (const auto& objective : order.objectives) out.push_back({"Objective_" + objective.id, ObjectiveScene(objective)});
    return out;
}

bool OrdersContent::Write(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path root(folder);
    std::error_code error;
    // With an error code passed, create_directories does not throw; a folder that could not be
    // made shows in the writes below, which then fail.
    fs::create_directories(root / "config", error);
    fs::create_directories(root / "scenes", error);
    bool ok = WriteText(root / "config" / "OrdersConfig.json", OrdersConfig().dump(1) + "\n");
    // The write stands before "&& ok", so one failure does not keep the later scenes from being
    // tried, and ok stays false once it is false.
    for (const SceneFile& scene : ObjectiveScenes())
        ok = WriteText(root / "scenes" / (scene.name + ".json"), scene.json.dump(1) + "\n") && ok;
    if (!ok) engine::Log::Error("cannot write the orders' content into " + folder);
    return ok;
}

} // namespace worldgen
