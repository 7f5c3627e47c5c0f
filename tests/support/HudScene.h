#pragma once

#include "engine/object/Component.h"
#include "game/hud/UIController.h"
#include "support/EngineHarness.h"
#include "tools/worldgen/HudScene.h"

#include <nlohmann/json.hpp>

namespace testsupport {

// Runs the HUD's frame inside the engine's frame, as the world host does.
class HudDriver : public engine::Component {
public:
    game::UIController* hud = nullptr;
    void Update() override {
        if (hud) hud->Execute();
    }
};

// The world's HUD as the world generator writes it, on a 1920 x 1080
// reference canvas, loaded into the harness as the scene "Hud".
inline void LoadHudScene(engine::test::EngineHarness& harness) {
    worldgen::HudScene::Ids ids;
    const nlohmann::ordered_json canvas = worldgen::HudScene::Canvas(1, worldgen::HudScene::Build(100, 0, ids));
    harness.DefineSceneJson("Hud", nlohmann::ordered_json{{"objects", {canvas}}}.dump());
    harness.LoadScene("Hud");
}

} // namespace testsupport
