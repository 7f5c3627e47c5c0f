#pragma once

#include "support/EngineHarness.h"
#include "tools/worldgen/HudScene.h"

#include <nlohmann/json.hpp>

namespace testsupport {

// The world's HUD as the world generator writes it, on a 1920 x 1080
// reference canvas, loaded into the harness as the scene "Hud".
inline void LoadHudScene(engine::test::EngineHarness& harness) {
    worldgen::HudScene::Ids ids;
    nlohmann::ordered_json canvas = {{"name", "HUD canvas"},
                                     {"id", 1},
                                     {"components",
                                      {{{"type", "Canvas"},
                                        {"fields",
                                         {{"scaleMode", 1},
                                          {"referenceResolution", {{"x", 1920}, {"y", 1080}}},
                                          {"matchWidthOrHeight", 0.5}}}}}},
                                     {"children", worldgen::HudScene::Build(100, 0, ids)}};
    harness.DefineSceneJson("Hud", nlohmann::ordered_json{{"objects", {canvas}}}.dump());
    harness.LoadScene("Hud");
}

} // namespace testsupport
