/*
 * Keeps one table of names for the whole process, indexed by layer and searched from layer 0 up.
 * An empty string marks an unnamed layer, which is why empty names are refused and never found.
 */
#include "engine/physics/LayerNames.h"

#include "engine/log/Log.h"

#include <array>

namespace engine {

namespace {

std::array<std::string, LayerNames::Count>& Names() {
    // Only the first entry gets a name; the other 31 start empty, so unnamed.
    static std::array<std::string, LayerNames::Count> names{"Default"};
    return names;
}

} // namespace

bool LayerNames::SetName(int layer, std::string_view name) {
    if (layer < 1 || layer >= Count) {
        Log::Error("Layer " + std::to_string(layer) + " cannot be named; name layers 1..31");
        return false;
    }
    if (name.empty()) {
        Log::Error("Layer " + std::to_string(layer) + " needs a name that is not empty");
        return false;
    }
    int other = NameToLayer(name);
    if (other >= 0 && other != layer) {
        Log::Error("Layer name \"" + std::string(name) + "\" is already layer " + std::to_string(other));
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::string(name);
    return true;
}

int LayerNames::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < Count; ++layer)
        if (names[static_cast<size_t>(layer)] == name) return layer;
    return -1;
}

std::string_view LayerNames::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    // The view points into the table: renaming or clearing the layer invalidates it.
    return Names()[static_cast<size_t>(layer)];
}

void LayerNames::ClearNames() {
    for (int layer = 1; layer < Count; ++layer) Names()[static_cast<size_t>(layer)].clear();
}

} // namespace engine
