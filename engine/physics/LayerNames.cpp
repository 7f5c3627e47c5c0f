#include "engine/physics/LayerNames.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<int, std::string_view>, 5> Table{{
    {LayerNames::Default, "Default"},
    {LayerNames::Water, "Water"},
    {LayerNames::Ground, "Ground"},
    {LayerNames::Anchor, "Anchor"},
    {LayerNames::Mud, "Mud"},
}};

} // namespace

int LayerNames::NameToLayer(std::string_view name) {
    for (const auto& [layer, layerName] : Table)
        if (layerName == name) return layer;
    return -1;
}

std::string_view LayerNames::LayerToName(int layer) {
    for (const auto& [number, layerName] : Table)
        if (number == layer) return layerName;
    return {};
}

} // namespace engine
