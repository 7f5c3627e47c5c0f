#pragma once

#include <nlohmann/json.hpp>

namespace worldgen {

// The world scene's HUD: the driving controls, readouts, popups and the
// on-foot controls, laid out on a 1920 x 1080 reference screen inside the
// screen's safe area, and the holders that reference them.
class HudScene {
public:
    struct Ids {
        int dashboard = 0;
        int fpsMode = 0;
        int takeOrderPanel = 0;
    };
    // The HUD's root objects, to go under the HUD canvas after the camera's
    // drag area (dragAreaObject); ids are taken from firstId up.
    static nlohmann::ordered_json Build(int firstId, int dragAreaObject, Ids& ids);
    // The HUD canvas object (id canvasId) that scales the reference screen to
    // the window, holding the given children.
    static nlohmann::ordered_json Canvas(int canvasId, nlohmann::ordered_json children);
};

} // namespace worldgen
