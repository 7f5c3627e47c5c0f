/*
 * Builds a small world in which the camera tests can drive the real camera components frame by
 * frame. The constructor fills in the shared world state and settings, then loads a scene whose
 * callback, Build, creates and wires the objects, and one step lets them start. The raw pointers
 * only borrow those objects, so they are good for as long as the scene and world state live. That
 * state is shared between rigs, so a test must let one rig go before it makes the next.
 */
#pragma once

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/VehicleController.h"
#include "game/cameras/FirstPersonCameraView.h"
#include "game/cameras/FrostkarrCameraOffset.h"
#include "game/cameras/FrostkarrCameraRotation.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/cameras/ThirdPersonCameraCollision.h"
#include "game/cameras/ThirdPersonCameraRig.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/GameConfig.h"
#include "game/data/TPSCameraSettings.h"
#include "game/vehicles/CarView.h"
#include "game/world/LoadingManager.h"
#include "engine/ui/ElementGroup.h"
#include "support/EngineHarness.h"

#include <memory>

namespace camtest {

// Tests that step a component by hand pass this, and expected values for harness steps use it too,
// such as the pinch smoothing 1 - e^(-10/30), so it has to match the harness's default frame.
inline constexpr float Frame = 1.0f / 30.0f;

// The follow camera's rig as the world scene authors it (root, yaw, pivot,
// offset, camera), a world host with an in-cabin view, and a car (a body
// without gravity, an idle vehicle controller, a seat point) made the current
// car the way a car does it. The start-up flight is off unless asked for.
struct CameraRig {
    // First member, so it is set up before the constructor body touches the world and is destroyed
    // last.
    engine::test::EngineHarness harness;
    game::GameWorld* world = nullptr;
    // Points into world->gameConfig; do not use it after a test has reset that configuration.
    game::TPSCameraSettings* settings = nullptr;
    game::GameManager* host = nullptr;
    game::FrostkarrCameraView* view = nullptr;
    game::ThirdPersonCameraRig* rig = nullptr;
    game::FrostkarrCameraRotation* rotation = nullptr;
    engine::Transform* pivot = nullptr;
    game::FrostkarrCameraOffset* offset = nullptr;
    engine::Camera* camera = nullptr;
    game::ThirdPersonCameraCollision* collision = nullptr;
    game::FirstPersonCameraView* cabin = nullptr;
    // This and the next three stay null when Options::withCar is false.
    game::CarView* car = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::vehicle::VehicleController* controller = nullptr;
    engine::Transform* seatPoint = nullptr;
    game::LoadingManager* loading = nullptr;

    struct Options {
        bool withCar = true;
        bool cinematic = false;
        engine::Vector3 carPosition{0, 0, 0};
        // Degrees about the up axis: 0 faces +z, 90 faces +x.
        float carHeading = 0.0f;
        // A loading screen that shows until the test hides it.
        bool loadingScreen = false;
    };

    CameraRig() : CameraRig(Options{}) {}
    explicit CameraRig(Options options) {
        game::RegisterGameTypes();
        // The density the look is tuned for: drags turn by their raw sensitivities.
        engine::Device::Current().Display().SetDpi(160.0f);
        world = game::GameWorld::GetOrMake();
        world->gameConfig = std::make_shared<game::GameConfig>();
        world->gameConfig->tpsCameraSettings = std::make_shared<game::TPSCameraSettings>();
        settings = world->gameConfig->tpsCameraSettings.get();
        // Set before the scene loads, so that the components find the choice already made when
        // they start.
        settings->playStartupCinematic = options.cinematic;
        world->currentGameData = std::make_shared<game::GameData>();
        // The callback holds the constructor's parameter by reference, so "World" may be loaded
        // only while the constructor runs.
        harness.DefineScene("World", [&](engine::Scene) { Build(options); });
        harness.LoadScene("World");
        // Every component has started.
        harness.Step();
    }

    void Build(const Options& options) {
        using engine::GameObject;
        if (options.loadingScreen) {
            GameObject* panel = GameObject::Create("Loading panel");
            loading = panel->AddComponent<game::LoadingManager>();
            loading->loadingScreen = panel->AddComponent<engine::ElementGroup>();
            // About three frames of length Frame.
            loading->fadeDuration = 0.1f;
            loading->Show();
            world->LoadingManager = loading;
        }
        GameObject* rigObject = GameObject::Create("Follow camera rig");
        rig = rigObject->AddComponent<game::ThirdPersonCameraRig>();
        GameObject* yawObject = GameObject::Create("Yaw");
        yawObject->GetTransform().SetParent(&rigObject->GetTransform(), false);
        rotation = yawObject->AddComponent<game::FrostkarrCameraRotation>();
        GameObject* pivotObject = GameObject::Create("Pivot");
        pivot = &pivotObject->GetTransform();
        pivot->SetParent(&yawObject->GetTransform(), false);
        rotation->pivot = pivot;
        GameObject* offsetObject = GameObject::Create("Offset");
        offsetObject->GetTransform().SetParent(pivot, false);
        // Height and distance relative to the pivot. The height does not stay at 1.6: at the start
        // pitch of 20 degrees it settles at 1.6 - 0.03 x 20 = 1.0.
        offsetObject->GetTransform().SetLocalPosition({0, 1.6f, -10});
        offset = offsetObject->AddComponent<game::FrostkarrCameraOffset>();
        GameObject* cameraObject = GameObject::Create("Camera");
        // The camera keeps no local offset of its own, so a gap between it and its parent is what
        // the collision component has pulled it in by.
        cameraObject->GetTransform().SetParent(&offsetObject->GetTransform(), false);
        camera = cameraObject->AddComponent<engine::Camera>();
        collision = cameraObject->AddComponent<game::ThirdPersonCameraCollision>();
        collision->pivot = pivot;
        view = rigObject->AddComponent<game::FrostkarrCameraView>();
        view->cam_rig = rig;
        view->cam_rotation = rotation;
        view->camOffsets = offset;
        view->camera = camera;

        GameObject* cabinObject = GameObject::Create("Cabin");
        cabin = cabinObject->AddComponent<game::FirstPersonCameraView>();
        cabin->camera = cabinObject->AddComponent<engine::Camera>();
        cabinObject->SetActive(false);

        host = GameObject::Create("GameManager")->AddComponent<game::GameManager>();
        host->frostkarrCameraView = view;
        host->firstPersonCameraView = cabin;

        // Without a car, MakeCurrent is not run either, so the rig has no target and the cabin
        // view nothing to follow.
        if (!options.withCar) return;
        GameObject* carObject = GameObject::Create("Car");
        carObject->GetTransform().SetPositionAndRotation(
            options.carPosition, engine::Quaternion::AngleAxis(options.carHeading, engine::Vector3::Up()));
        body = carObject->AddComponent<engine::Rigidbody>();
        // With neither gravity nor drag, a velocity set by a test holds, which the tests of speed
        // thresholds rely on over many frames.
        body->SetUseGravity(false);
        body->SetDrag(0.0f);
        controller = carObject->AddComponent<engine::vehicle::VehicleController>();
        // Disabled, but its input can still be written: the steering test sets it to 1 and expects
        // the offset to slide to x = 1.2.
        controller->SetEnabled(false);
        car = carObject->AddComponent<game::CarView>();
        car->carController = controller;
        GameObject* seat = GameObject::Create("Seat camera point");
        seatPoint = &seat->GetTransform();
        seatPoint->SetParent(&carObject->GetTransform(), false);
        seatPoint->SetLocalPosition({-0.4f, 1.2f, 0.2f});
        // Comes last because it reads the car, the seat point and both views.
        MakeCurrent();
        world->IsInitialCarSpawnComplete = true;
    }

    // What a car does when it becomes the current car.
    void MakeCurrent() {
        world->currentCarView = car;
        // As the car's own set-up (SetAsActiveCar) does it.
        rig->target = &car->GetTransform();
        rotation->vehicle = &car->GetTransform();
        view->GetGameObject().SetActive(true);
        // Needs the target and vehicle set above, as the start angles are taken from the car: a
        // heading of 90 gives a yaw of 90. It also rereads the configured distance, so a test that
        // changes that calls it again.
        view->ResetInitialState();
        cabin->GetGameObject().SetActive(false);
        cabin->followTarget = seatPoint;
    }

    // The heading the yaw object has now, while rotation->yaw is the value it eases towards.
    // Compare headings with DeltaAngle, as -90 and 270 are the same one.
    float Yaw() const { return rotation->GetTransform().EulerAngles().y; }
    // Signed, so that limits such as -25 and 45 compare directly; positive looks down.
    float Pitch() const { return game::FrostkarrCameraRotation::SignedPitch(*pivot); }
    // Look input the way a drag step gives it.
    void Drag(float dx, float dy) { world->RecieveDragInput(dx, dy); }
};

} // namespace camtest
