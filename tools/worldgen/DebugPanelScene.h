#pragma once

#include <nlohmann/json.hpp>

namespace worldgen {

// The developer tuning panel of the HUD: five pages of labelled value inputs
// with their descriptions, the page, apply, reset and level buttons, and the
// JSON export and import fields, on a 1920 x 1080 reference screen. No
// shipped scene holds it; tests and the panel's picture put it under a canvas.
class DebugPanelScene {
public:
    struct Ids {
        // The DebugVehiclePanelComponents component.
        int holder = 0;
    };
    // The panel's root object (its holder on it, the panel itself a hidden
    // child); ids are taken from firstId up.
    static nlohmann::ordered_json Build(int firstId, Ids& ids);
};

} // namespace worldgen
