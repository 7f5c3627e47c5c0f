#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/core/BaseController.h"

namespace game {

class CarController;
class CarPreset;

// A row of buttons, one per sticker of a car preset, each showing or hiding
// its sticker. Not part of the world's controllers: nothing makes one.
class StickerController : public BaseController {
public:
    // The object of the dashboard's components, under which the buttons go.
    engine::Ref<engine::GameObject> dashboardUIComponents;
    // Copied for each button; its Button and Image are used when present.
    engine::Ref<engine::GameObject> buttonTemplate;
    CarController* carController = nullptr;
    CarPreset* preset = nullptr;

    StickerController(engine::GameObject* dashboard, engine::GameObject* buttonTemplate_, CarController* cars)
        : dashboardUIComponents(dashboard), buttonTemplate(buttonTemplate_), carController(cars) {}

    void Initialize() override {}
    void Execute() override {}
    void Dispose() override {}

    void InitializeButtons();
    // Flips the sticker between shown and hidden and gives select the same state.
    static void ToggleSticker(engine::GameObject* sticker, engine::GameObject* select);
    static void ClearAllChildren(engine::GameObject* parent);
};

} // namespace game
