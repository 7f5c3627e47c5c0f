#pragma once

#include <string>
#include <string_view>

namespace engine {

// The 32 object layers (GameObject layers 0..31, the bits of a physics layer
// mask) and their names. The engine names only layer 0, "Default"; the game
// names the layers it uses at start-up.
class LayerNames {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;

    // Names a layer. Refused with an error (false) for a layer outside 1..31,
    // an empty name, or a name another layer has.
    static bool SetName(int layer, std::string_view name);
    // The layer of that name; -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" for an unnamed one or a number outside 0..31.
    static std::string_view LayerToName(int layer);
    // Every layer but Default unnamed again.
    static void ClearNames();
};

} // namespace engine
