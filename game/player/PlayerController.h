#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "game/player/DroneMover.h"
#include "game/player/FPSMover.h"
#include "game/player/PickableObject.h"

#include <array>
#include <cstdint>
#include <map>

namespace engine {
class Collider;
}

namespace game {

class CarView;
class GameWorld;

enum class MovementType : int32_t { FPS = 0, Drone = 1 };

// The person who leaves the car: hidden while the player drives; placed
// beside the car by Init (the HUD's exit button), walking or flying with the
// keyboard and the on-screen joystick, looking with touch drags, leaving
// footprints in snow and holding or throwing one pickable object. Disable
// (the HUD's enter button) hides it again.
class PlayerController : public engine::Component {
public:
    static constexpr float ExitDistance = 3.0f;
    static constexpr float ExitCheckRadius = 1.0f;
    static constexpr float FallbackSideDistance = 2.0f;
    static constexpr float DroneStartUp = 5.0f;
    static constexpr float DroneStartBack = 5.0f;
    static constexpr float OnFootFieldOfView = 40.0f;
    static constexpr float HeadHeight = 0.7f;
    static constexpr float FootPrintWidthForGroundPaint = 0.28f;
    static constexpr float FootGroundRayStartHeight = 0.35f;
    static constexpr float FootGroundRayLength = 5.0f;
    static constexpr float FootPrintIntervalWithoutSettings = 0.2f;

    engine::Ref<FPSMover> fpsMover;
    engine::Ref<DroneMover> droneMover;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> cameraRoot;
    GameWorld* gameWorld = nullptr;
    static std::array<engine::Collider*, 16> OverlapsBuffer;
    MovementType currentMovementType = MovementType::FPS;
    bool canMove = true;
    int32_t currentSeatIndex = 0;
    engine::Ref<engine::Transform> holdPoint;
    float throwForce = 12.0f;
    engine::Ref<PickableObject> heldObject;
    bool WASDMovementEnabled = true;
    engine::Vector2 manualMoveInput;
    static std::map<int, bool> _touchStartedOnCameraArea;
    float _footGroundPaintFoldTimer = 0.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("fpsMover", fpsMover);
        v.Field("droneMover", droneMover);
        v.Field("cam", cam);
        v.Field("cameraRoot", cameraRoot);
        v.Field("currentMovementType", currentMovementType);
        v.Field("currentSeatIndex", currentSeatIndex);
        v.Field("holdPoint", holdPoint);
        v.Field("throwForce", throwForce);
    }

    bool IsCarryingWinch() const { return isCarryingWinch; }
    bool IsHoldingObject() const { return heldObject.Get() != nullptr || isCarryingWinch; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Leaving the current car: shows the player beside it (the HUD sets
    // currentMovementType first).
    void Init();
    // Getting into a car: hides the player.
    void Disable();

    void TryPickObject(PickableObject* object);
    void ThrowHeldObject();
    void SetCarryingWinch(bool carrying) { isCarryingWinch = carrying; }

    void OnRotationInputReceived(engine::Vector2 delta);
    void OnStartedLookDrag(engine::Vector2 screenPosition);
    void OnStoppedLookDrag();

    // The keyboard and joystick input of this frame (steps 2 to 4 of the frame).
    engine::Vector2 ReadMoveInput();
    // The place beside the car the player is put down at (Init's placement).
    void PlaceBesideCar(CarView& car);
    // Whether the exit candidate's test sphere touches nothing on the layers.
    static bool IsExitSpaceFree(engine::Vector3 candidate, uint32_t layers);
    // Seconds between footprints at this horizontal speed, without settings 0.2.
    static float FootprintInterval(float speed, bool haveSettings, float checkFrequency, float minInterval,
                                   float speedForMinInterval);

private:
    void MultiTouchLook();
    void LayFootprints(float dt);
    void SetMoversEnabled(bool enabled);
    void PlaceFallback(CarView& car);
    void FaceCarForward(CarView& car);
    void SetDoorPointers(bool visible);
    void SubscribeLook();
    void UnsubscribeLook();

    bool isCarryingWinch = false;
    engine::EventToken rotationToken = 0;
    engine::EventToken dragStartToken = 0;
    engine::EventToken dragStopToken = 0;
};

} // namespace game
