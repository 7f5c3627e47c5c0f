/*
 * Builds the object tree that the overlay controller works on and keeps pointers to its parts for
 * the fixtures. Build creates the icon pool, the fuel panel and the player with its camera, hooks
 * them into the shared GameWorld, and constructs the controller last from the finished parts. A
 * fixture then steps one frame and calls ShowPlayer before it relies on a walking player. AddCar
 * puts cars with fuel tanks into the same world, and the scene owns those tanks, so it has to
 * outlive any use of them through a car.
 */
#pragma once

// A world for the car interaction overlay built in code: the HUD's icon pool
// and fuel panel on a canvas, a camera on the player, cars with tanks. Used
// by the overlay's tests, its picture and its benchmark.
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/vehicle/FuelModule.h"
#include "game/core/GameWorld.h"
#include "game/data/CarConfig.h"
#include "game/interaction/CarInteractionComponents.h"
#include "game/interaction/CarInteractionOverlayController.h"
#include "game/orders/OrderObjectiveOverlayIcon.h"
#include "game/player/PlayerController.h"
#include "game/ui/MyButton.h"
#include "game/ui/OverlayIconsComponents.h"
#include "game/vehicles/CarView.h"

#include <memory>
#include <string>
#include <vector>

namespace overlaytest {

// Every UI part of the scene is made through this helper: a new object under the parent, with a
// rect of the given size. The caller adds the visible components to it.
inline engine::RectTransform* Element(engine::Transform& parent, const std::string& name, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform().SetParent(&parent, false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

// Owns only the tanks and the controller. The other pointers refer to components on engine
// objects. Members are destroyed in reverse order, so the controller goes before the tanks that
// the cars point to.
struct OverlayScene {
    game::GameWorld* world = game::GameWorld::GetOrMake();
    engine::Canvas* canvas = nullptr;
    game::OverlayIconsComponents* holder = nullptr;
    game::CarInteractionComponents* panel = nullptr;
    game::PlayerController* player = nullptr;
    engine::Camera* camera = nullptr;
    // Held by pointer so that the modules stay where they are when the vector grows, since each
    // car keeps the raw address of its tank.
    std::vector<std::unique_ptr<engine::vehicle::FuelModule>> tanks;
    std::unique_ptr<game::CarInteractionOverlayController> overlay;
    // The undercoat of every icon (none in the logic tests).
    engine::AssetRef<engine::Sprite> badge;

    // An icon of the pool: the undercoat badge with its button, the glyph
    // above it and the rope length label below.
    game::OrderObjectiveOverlayIcon* MakeIcon(const std::string& name) {
        engine::RectTransform* root = Element(canvas->GetTransform(), name, {96, 96});
        engine::GameObject& object = root->GetGameObject();
        auto* undercoat = object.AddComponent<engine::Image>();
        // The badge is read here, while the icon is being made, so a fixture that wants one must
        // set it before calling Build.
        undercoat->SetSprite(badge);
        object.AddComponent<game::MyButton>();
        auto* glyph = Element(root->GetTransform(), "Glyph", {72, 72})->GetGameObject().AddComponent<engine::Image>();
        engine::RectTransform* labelRect = Element(root->GetTransform(), "Length", {140, 36});
        labelRect->SetAnchoredPosition({0, -64});
        auto* label = labelRect->GetGameObject().AddComponent<engine::Label>();
        label->SetFontSize(26);
        label->SetHorizontalAlignment(engine::HorizontalAlign::Center);
        // The component only stores references to its undercoat, glyph and label, so all three
        // exist before they are assigned.
        auto* icon = object.AddComponent<game::OrderObjectiveOverlayIcon>();
        icon->undercoat = undercoat;
        icon->icon = glyph;
        icon->text = label;
        // Icons start hidden, so an icon seen active in a test was switched on later.
        object.SetActive(false);
        return icon;
    }

    // Pool of poolSize icons, the engine icon and the fuel panel; the player
    // on foot at the origin looking along +z, its camera 1.7 m up.
    void Build(std::shared_ptr<game::GameConfig> config, int poolSize) {
        // The config and, further down, the player are put into the world before the controller is
        // constructed from it.
        world->gameConfig = config;
        canvas = engine::GameObject::Create("Overlay")->AddComponent<engine::Canvas>();
        holder = canvas->GetGameObject().AddComponent<game::OverlayIconsComponents>();
        for (int i = 0; i < poolSize; ++i)
            holder->ClickableIcons.push_back(MakeIcon("Icon " + std::to_string(i)));
        holder->ToggleEngineIcon = MakeIcon("Engine");
        // Unlike the pool's undercoats, the engine icon's is a Filled image, the type that can be
        // drawn in part.
        holder->ToggleEngineIcon->undercoat->SetType(engine::ImageType::Filled);

        engine::RectTransform* panelRoot = Element(canvas->GetTransform(), "Interaction", {10, 10});
        panel = panelRoot->GetGameObject().AddComponent<game::CarInteractionComponents>();
        engine::RectTransform* fuel = Element(panelRoot->GetTransform(), "Fuel", {400, 300});
        panel->pnl_FuelTransfer = &fuel->GetGameObject();
        panel->pnl_Buttons = &Element(panelRoot->GetTransform(), "Buttons", {400, 80})->GetGameObject();
        // These helpers parent everything under the fuel panel, so hiding that one object hides
        // its labels, fills and buttons together.
        auto label = [&](const char* name) {
            return Element(fuel->GetTransform(), name, {200, 30})->GetGameObject().AddComponent<engine::Label>();
        };
        panel->txt_currentCarName = label("CurrentName");
        panel->txt_targetCarName = label("TargetName");
        panel->txt_currentCarAmount = label("CurrentAmount");
        panel->txt_targetCarAmount = label("TargetAmount");
        auto fill = [&](const char* name) {
            auto* image = Element(fuel->GetTransform(), name, {40, 200})->GetGameObject().AddComponent<engine::Image>();
            image->SetType(engine::ImageType::Filled);
            return image;
        };
        panel->img_topCarFuelFill = fill("TopFill");
        panel->img_bottomCarFuelFill = fill("BottomFill");
        auto button = [&](const char* name) {
            engine::GameObject& b = Element(fuel->GetTransform(), name, {80, 80})->GetGameObject();
            b.AddComponent<engine::Image>();
            return b.AddComponent<game::MyButton>();
        };
        panel->btn_TransferToTarget = button("ToTarget");
        panel->btn_TransferToCurrent = button("ToCurrent");
        panel->btn_CloseFuelTransfer = button("Close");
        // The panel starts closed. The "Buttons" object is its sibling and is not hidden by this.
        fuel->GetGameObject().SetActive(false);

        engine::GameObject* playerObject = engine::GameObject::Create("Player");
        player = playerObject->AddComponent<game::PlayerController>();
        engine::GameObject* eye = engine::GameObject::Create("Eye");
        // As a child of the player the camera follows it, so tests move the player alone.
        eye->GetTransform().SetParent(&playerObject->GetTransform(), false);
        eye->GetTransform().SetLocalPosition({0, 1.7f, 0});
        camera = eye->AddComponent<engine::Camera>();
        player->cam = camera;
        world->Player = player;

        // Constructed last, when the holder, the panel and the world's player are all filled in.
        overlay = std::make_unique<game::CarInteractionOverlayController>(holder, panel, world);
    }

    // The player hides itself as it starts (it has a camera); a fixture
    // calls this after that first frame to have it walking again.
    void ShowPlayer() {
        // Both are needed: the object is made active again, and movement is allowed separately.
        player->GetGameObject().SetActive(true);
        player->canMove = true;
    }

    // Works on the world and the tank list alone, so it does not depend on Build. The default tank
    // is half full, 30 of 60, which leaves room to transfer fuel either way.
    game::CarView* AddCar(const std::string& name, engine::Vector3 position, float amount = 30.0f,
                          float capacity = 60.0f) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* car = object->AddComponent<game::CarView>();
        game::CarConfig carConfig;
        carConfig.name = name;
        car->carConfig = carConfig;
        tanks.push_back(std::make_unique<engine::vehicle::FuelModule>());
        tanks.back()->capacity = capacity;
        tanks.back()->amount = amount;
        // The car gets a plain pointer and the scene keeps ownership.
        car->fuelModule = tanks.back().get();
        world->allCarViews.push_back(car);
        // The first car added becomes the current one, unless a fixture has already chosen
        // another. Later cars are just listed.
        if (!world->currentCarView) world->currentCarView = car;
        return car;
    }

    // There is no range check: i must be below the poolSize given to Build. The engine icon is not
    // part of this list.
    game::OrderObjectiveOverlayIcon* Icon(size_t i) const { return holder->ClickableIcons[i].Get(); }
};

} // namespace overlaytest
