#pragma once

// Cars of the generated car scenes on test ground with a winch each, anchors
// on the anchor layer, and a stand-in for the player on foot.
#include "engine/vehicle/VehicleTestSupport.h"

#include "engine/asset/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/vehicles/CarSpawner.h"
#include "game/vehicles/CarView.h"
#include "game/winch/WinchController.h"
#include "game/winch/WinchPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace winchtest {

using namespace vehicletest;
using game::CarView;
using game::WinchController;
using game::WinchState;

// The player walking: a point in the world with a hand.
// Its object goes with the scene it was made in; the winch may still ask for
// the player after that, as the runtime ends.
struct FakePlayer : game::WinchPlayer {
    engine::Ref<engine::GameObject> object;
    bool carrying = false;
    bool onFoot = true;
    FakePlayer() { object = engine::GameObject::Create("Player"); }
    bool IsOnFoot() const override { return onFoot && object; }
    engine::Vector3 Position() const override { return object ? object->GetTransform().Position() : engine::Vector3{}; }
    engine::Transform* HandAnchor() const override { return object ? &object->GetTransform() : nullptr; }
    void SetCarryingWinch(bool value) override { carrying = value; }
    void MoveTo(engine::Vector3 p) {
        if (object) object->GetTransform().SetPosition(p);
    }
};

struct WinchWorld {
    // Outlives the world: the cars' winches may still ask for it as they go.
    std::unique_ptr<FakePlayer> player;
    World w;
    game::GameWorld* world = nullptr;

    explicit WinchWorld(bool withConfig = true) {
        game::RegisterGameTypes();
        world = game::GameWorld::GetOrMake();
        if (withConfig) world->gameConfig = engine::Assets::Load<game::GameConfig>("config/GameConfig");
    }
    FakePlayer& Player() {
        if (!player) player = std::make_unique<FakePlayer>();
        return *player;
    }

    // A car scene at the position facing +Z rotated by heading; the player
    // inside when driven.
    CarView* Car(const std::string& id, engine::Vector3 at, bool driven, float heading = 0.0f) {
        engine::Scene scene = w.harness.LoadScene(id, engine::LoadSceneMode::Additive);
        EXPECT_TRUE(scene.IsValid()) << id;
        CarView* car = game::CarSpawner::FindCarViewInScene(scene);
        if (!car) return nullptr;
        const engine::Quaternion rotation = engine::Quaternion::Euler(0, heading, 0);
        car->GetTransform().SetPositionAndRotation(at, rotation);
        car->GetVehicleRigidbody()->SetPosition(at);
        car->GetVehicleRigidbody()->SetRotation(rotation);
        car->id = static_cast<game::ECarID>(0);
        car->isPlayerInside = driven;
        car->Init(driven);
        world->allCarViews.push_back(car);
        if (driven) car->carController->Engine().Start();
        return car;
    }

    static WinchController* Winch(CarView* car) { return static_cast<WinchController*>(car->GetWinchController()); }
    static engine::Transform* Point(CarView* car) { return &car->craneViews.front()->GetTransform(); }

    // A tree trunk on the anchor layer, standing on the ground at (x, z).
    static engine::GameObject* Tree(engine::Vector3 base, const char* name = "Tree") {
        engine::GameObject* tree = engine::GameObject::Create(name);
        tree->SetLayer(game::GameLayers::Anchor);
        tree->GetTransform().SetPosition(base + engine::Vector3{0, 1.0f, 0});
        tree->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 2.0f, 0.5f});
        return tree;
    }
};

} // namespace winchtest
