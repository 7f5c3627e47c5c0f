#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace worldgen {

// The orders' content: "config/OrdersConfig.json" (every order of OrderPlan)
// and one scene "Objective_<id>" per objective, a cargo item to carry in the
// bed or a car to tow, inactive until the orders controller places it.
class OrdersContent {
public:
    struct SceneFile {
        std::string name;
        nlohmann::ordered_json json;
    };

    static nlohmann::ordered_json OrdersConfig();
    static std::vector<SceneFile> ObjectiveScenes();
    static bool Write(const std::string& folder);
};

} // namespace worldgen
