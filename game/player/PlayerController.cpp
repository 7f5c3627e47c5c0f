/*
 * Runs the person outside the car. Init shows the player, places it beside the current car and
 * subscribes to look input; Update then reads movement and drives either the walking or the flying
 * mover; Disable hides the player, unsubscribes and points the world at the follow camera again.
 * Look input goes through GameWorld: its events call the handlers here, which write the delta into
 * the movers, and the active one uses it in ApplyRotation. Carrying a winch and holding an object
 * exclude further pick-ups.
 */
#include "game/player/PlayerController.h"

#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/cameras/MobileUIDrag.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/ground/GroundPaint.h"
#include "game/ground/MudRaycastProxy.h"
#include "game/player/DroneMover.h"
#include "game/player/FPSMover.h"
#include "game/player/PickableObject.h"
#include "game/util/Clog.h"
#include "game/vehicles/CarPartOpenable.h"
#include "game/vehicles/CarView.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace game {

// Scratch space for IsExitSpaceFree, which reads only the returned count, so pointers left from an
// earlier query have no effect.
std::array<engine::Collider*, 16> PlayerController::OverlapsBuffer{};
// Keyed by finger id and shared by all instances: true when that touch began on the camera area
// and not on other UI.
std::map<int, bool> PlayerController::_touchStartedOnCameraArea;

namespace {

// The tolerance grows with the values: around 1000, a difference below 0.001 counts as equal. The
// tiny lower bound lets two zeros match, where a purely relative test would ask for 0 < 0.
bool ApproximatelyEqual(float a, float b) {
    const float larger = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(1e-6f * larger, std::numeric_limits<float>::min() * 8.0f);
}

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

} // namespace

void PlayerController::Start() {
    GameWorld* world = GameWorld::GetOrMake();
    world->Player = this;
    gameWorld = GameWorld::Self;
    if (!cam) cam = engine::Camera::Main();
    if (cam) {
        // The player starts hidden.
        GetGameObject().SetActive(false);
        canMove = false;
    }
}

void PlayerController::OnDestroy() {
    // The handlers capture this, so they have to be gone before the object is.
    UnsubscribeLook();
    // Clears the registration only while it still names this player, so one that has since taken
    // its place stays registered.
    if (GameWorld::Self && GameWorld::Self->Player.Get() == this) GameWorld::Self->Player = nullptr;
}

void PlayerController::SubscribeLook() {
    // A non-zero rotationToken stands for all three subscriptions, so a second Init without a
    // Disable between them does not double the handlers.
    if (!gameWorld || rotationToken) return;
    rotationToken = gameWorld->OnRotationInputReceived.Subscribe([this](engine::Vector2 d) { OnRotationInputReceived(d); });
    dragStartToken = gameWorld->OnDragInputStarted.Subscribe([this](engine::Vector2 p) { OnStartedLookDrag(p); });
    dragStopToken = gameWorld->OnDragInputStopped.Subscribe([this] { OnStoppedLookDrag(); });
}

void PlayerController::UnsubscribeLook() {
    if (!gameWorld || !rotationToken) return;
    gameWorld->OnRotationInputReceived.Unsubscribe(rotationToken);
    gameWorld->OnDragInputStarted.Unsubscribe(dragStartToken);
    gameWorld->OnDragInputStopped.Unsubscribe(dragStopToken);
    rotationToken = dragStartToken = dragStopToken = 0;
}

// Both movers receive the delta, whichever is active. It replaces the pending value and does not
// add to it, so of two events before a rotation step only the last one counts.
void PlayerController::OnRotationInputReceived(engine::Vector2 delta) {
    if (FPSMover* f = fpsMover.Get()) f->_deltaRotation = delta;
    if (DroneMover* d = droneMover.Get()) d->_deltaRotation = delta;
}

void PlayerController::OnStartedLookDrag(engine::Vector2) {
    if (FPSMover* f = fpsMover.Get()) f->OnStartedLook();
    if (DroneMover* d = droneMover.Get()) d->OnStartedLook();
}

void PlayerController::OnStoppedLookDrag() {
    if (FPSMover* f = fpsMover.Get()) f->OnStoppedLook();
    if (DroneMover* d = droneMover.Get()) d->OnStoppedLook();
}

void PlayerController::SetMoversEnabled(bool enabled) {
    if (FPSMover* f = fpsMover.Get()) {
        f->SetEnabled(enabled);
        if (f->characterController) f->characterController->SetEnabled(enabled);
    }
    if (DroneMover* d = droneMover.Get()) d->SetEnabled(enabled);
}

void PlayerController::SetDoorPointers(bool visible) {
    if (!gameWorld) return;
    for (const engine::Ref<CarView>& car : gameWorld->allCarViews) {
        if (!car) continue;
        for (const engine::Ref<CarPartOpenable>& door : car->doors)
            if (door && door->outsidePointer) door->outsidePointer->SetActive(visible);
    }
}

void PlayerController::Init() {
    if (!gameWorld) gameWorld = GameWorld::GetOrMake();
    GetGameObject().SetActive(true);
    if (cam) {
        cam->fieldOfView = OnFootFieldOfView;
        engine::Transform& ct = cam->GetTransform();
        ct.SetParent(cameraRoot.Get(), false);
        ct.SetLocalPosition({});
        ct.SetLocalRotation(engine::Quaternion::Identity());
    }
    canMove = true;
    SubscribeLook();
    // Without a current car the player reappears where it last stood.
    if (CarView* car = gameWorld->currentCarView.Get()) PlaceBesideCar(*car);
    if (currentMovementType == MovementType::Drone) {
        if (DroneMover* d = droneMover.Get(); d && d->rotationTarget) d->rotationTarget->SetLocalPosition({});
    } else if (FPSMover* f = fpsMover.Get(); f && f->rotationTarget) {
        f->rotationTarget->SetLocalPosition({0.0f, HeadHeight, 0.0f});
    }
    // Created once and reused by later Init calls. As a child of the camera it carries the held
    // object along with the view.
    if (!holdPoint && cam) {
        engine::GameObject* hold = engine::GameObject::Create("HoldPoint");
        hold->GetTransform().SetParent(&cam->GetTransform(), false);
        hold->GetTransform().SetLocalPosition({});
        hold->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
        holdPoint = &hold->GetTransform();
    }
    SetDoorPointers(true);
    if (cam) gameWorld->currentCameraTransform = &cam->GetTransform();
}

void PlayerController::Disable() {
    isCarryingWinch = false;
    GetGameObject().SetActive(false);
    if (cam) {
        cam->GetTransform().SetLocalPosition({});
        cam->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    }
    canMove = false;
    UnsubscribeLook();
    SetDoorPointers(false);
    if (gameWorld) {
        GameManager* host = gameWorld->CurrentGameManager.Get();
        FrostkarrCameraView* follow = host ? host->frostkarrCameraView.Get() : nullptr;
        // The world's camera reference changes only if the manager, its follow view and that
        // view's camera all exist; otherwise the previous one stays.
        if (follow && follow->camera) gameWorld->currentCameraTransform = &follow->camera->GetTransform();
    }
}

// The sphere is raised by its own radius so that it rests on the candidate point: for a candidate
// at height 0 it spans heights 0 to 2.
bool PlayerController::IsExitSpaceFree(engine::Vector3 candidate, uint32_t layers) {
    // Triggers (the car's own enter trigger among them) stop nobody.
    return engine::Physics::OverlapSphere(candidate + engine::Vector3(0.0f, ExitCheckRadius, 0.0f), ExitCheckRadius,
                                          std::span<engine::Collider*>(OverlapsBuffer), layers,
                                          engine::QueryTriggers::Ignore) == 0;
}

void PlayerController::FaceCarForward(CarView& car) {
    engine::Vector3 forward = Flat(car.GetTransform().Forward());
    // A car pointing straight up or down has no horizontal heading, and the world's z axis then
    // stands in for the zero vector.
    if (forward.SqrMagnitude() < 1e-8f) forward = {0, 0, 1};
    GetTransform().SetRotation(engine::Quaternion::LookRotation(forward.Normalized()));
}

void PlayerController::PlaceFallback(CarView& car) {
    const engine::Transform& c = car.GetTransform();
    const engine::Vector3 right = c.Right();
    // The left is the negative of Right: a car at x = 10 with Right along +x puts the player at x
    // = 8, at the car's own height.
    GetTransform().SetPosition({c.Position().x - FallbackSideDistance * right.x, c.Position().y,
                                c.Position().z - FallbackSideDistance * right.z});
    FaceCarForward(car);
    SetMoversEnabled(true);
}

// On foot, the current seat's exit is tried first against the ground mask, then the exits of all
// seats in list order against the exit layers, and last the fixed place on the left. The loop
// visits the current seat again because the layers differ.
void PlayerController::PlaceBesideCar(CarView& car) {
    const engine::Transform& c = car.GetTransform();
    const int index = currentSeatIndex;
    if (index < 0 || index >= static_cast<int>(car.seats.size())) {
        PlaceFallback(car);
        Clog::LogRed("Invalid seat index " + std::to_string(index) + ". Set position to the left of the car");
        return;
    }
    if (currentMovementType == MovementType::Drone) {
        // The offset follows world axes, not the car's heading: a car at the origin puts the drone
        // at (0, 5, -5), looking at the car.
        GetTransform().SetPosition(c.Position() + engine::Vector3(0.0f, DroneStartUp, -DroneStartBack));
        GetTransform().LookAt(c.Position());
    } else {
        auto candidateOf = [&](const CarSeat& seat, engine::Vector3& out) {
            if (!seat.seat) return false;
            const engine::Vector3 seatPos = seat.seat->Position();
            // A seat with a negative local x exits to the left; one exactly in the middle counts
            // as right.
            const float side = c.InverseTransformPoint(seatPos).x < 0.0f ? -1.0f : 1.0f;
            // The exit lies diagonally outwards and backwards. For a left seat in an unrotated car
            // the direction is about (-0.71, 0, -0.71), which puts the player some 2.1 units to
            // the side of the seat and 2.1 behind it. The height comes from the car, not the seat.
            const engine::Vector3 dir = (c.Right() * side - c.Forward()).Normalized();
            out = {seatPos.x + ExitDistance * dir.x, c.Position().y, seatPos.z + ExitDistance * dir.z};
            return true;
        };
        const uint32_t groundMask = gameWorld && gameWorld->gameConfig ? gameWorld->gameConfig->groundMask : 0u;
        const uint32_t exitLayers = gameWorld && gameWorld->gameConfig ? gameWorld->gameConfig->playerExitLayers : 0u;
        engine::Vector3 candidate;
        if (candidateOf(car.seats[static_cast<size_t>(index)], candidate) && IsExitSpaceFree(candidate, groundMask)) {
            SetMoversEnabled(false);
            GetTransform().SetPosition(candidate);
        } else {
            bool found = false;
            for (const CarSeat& seat : car.seats)
                if (candidateOf(seat, candidate) && IsExitSpaceFree(candidate, exitLayers)) {
                    GetTransform().SetPosition(candidate);
                    found = true;
                    break;
                }
            if (!found) {
                // PlaceFallback sets the heading and enables the movers itself, hence the return
                // right after it.
                PlaceFallback(car);
                return;
            }
        }
        FaceCarForward(car);
    }
    SetMoversEnabled(true);
}

engine::Vector2 PlayerController::ReadMoveInput() {
    using engine::Input;
    using engine::Key;
    if (Input::GetKeyDown(Key::T)) WASDMovementEnabled = !WASDMovementEnabled;
    engine::Vector2 move;
    if (WASDMovementEnabled) {
        if (Input::GetKey(Key::W)) move.y += 1.0f;
        if (Input::GetKey(Key::S)) move.y -= 1.0f;
        if (Input::GetKey(Key::A)) move.x -= 1.0f;
        if (Input::GetKey(Key::D)) move.x += 1.0f;
    }
    if (gameWorld) move += gameWorld->PlayerInputs.moveDirection;
    // W and D together give (1, 1) with length 1.41, scaled back to about (0.71, 0.71) so that
    // diagonals are no faster. Shorter input keeps its length, which preserves a half-pushed
    // joystick.
    if (move.SqrMagnitude() > 1.0f) move = move * (1.0f / move.Magnitude());
    return move;
}

void PlayerController::Update() {
    if (!canMove) return;
    if (!gameWorld) gameWorld = GameWorld::GetOrMake();
    // Movement and look use real time, so a changed time scale does not slow them.
    const float dt = engine::Time::UnscaledDeltaTime();
    // Comes before the movers' rotation, so a drag passed on here can still act in this frame.
    if (engine::Application::IsMobilePlatform() && currentMovementType == MovementType::FPS) MultiTouchLook();
    manualMoveInput = ReadMoveInput();
    // The mover for the current type is enabled and the other disabled on each pass, so changing
    // currentMovementType during play needs no further call.
    if (currentMovementType == MovementType::Drone) {
        if (DroneMover* d = droneMover.Get()) {
            if (!d->IsEnabled()) d->SetEnabled(true);
            d->ApplyMovement(dt);
            d->ApplyRotation(dt);
        }
        if (FPSMover* f = fpsMover.Get(); f && f->IsEnabled()) f->SetEnabled(false);
    } else {
        if (FPSMover* f = fpsMover.Get()) {
            if (!f->IsEnabled()) f->SetEnabled(true);
            f->_manualMoveInput = manualMoveInput;
            f->ApplyVelocity(dt);
            f->ApplyRotation(dt);
            // Footprints run on scaled time, unlike the movement above, so their timer stands
            // still while the time scale is zero.
            LayFootprints(engine::Time::DeltaTime());
        }
        if (DroneMover* d = droneMover.Get(); d && d->IsEnabled()) d->SetEnabled(false);
    }
    if (cam && !ApproximatelyEqual(cam->farClipPlane, gameWorld->renderDistance)) cam->farClipPlane = gameWorld->renderDistance;
}

void PlayerController::MultiTouchLook() {
    using engine::Input;
    const int count = Input::TouchCount();
    // Start marks are dropped only when no touch is left. A finger that remains from a pair keeps
    // its mark for when a second one comes down again.
    if (count < 2) {
        gameWorld->StopDragInput();
        if (count == 0) _touchStartedOnCameraArea.clear();
        return;
    }
    for (int i = 0; i < count; ++i) {
        const engine::Touch& touch = Input::GetTouch(i);
        switch (touch.phase) {
        // Where a touch begins decides its role until it ends: a finger that started on a button
        // does not turn the view when it slides onto the camera area.
        case engine::TouchPhase::Began:
            _touchStartedOnCameraArea[touch.fingerId] =
                MobileUIDrag::AreScreenPointsInCameraArea(touch.position, touch.position) &&
                !FrostkarrCameraView::IsTouchOverNonCameraUI(touch.position);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            _touchStartedOnCameraArea.erase(touch.fingerId);
            break;
        case engine::TouchPhase::Moved: {
            // The limit is on the squared length, so movements shorter than 0.01 pixels are
            // ignored.
            if (touch.deltaPosition.SqrMagnitude() < 0.0001f) break;
            const auto it = _touchStartedOnCameraArea.find(touch.fingerId);
            if (it != _touchStartedOnCameraArea.end() && it->second &&
                MobileUIDrag::AreScreenPointsInCameraArea(touch.position, touch.position)) {
                // The first qualifying finger supplies the frame's drag. Returning here skips the
                // StopDragInput after the loop, which would end that drag.
                gameWorld->RecieveDragInput(touch.deltaPosition.x, touch.deltaPosition.y);
                return;
            }
            break;
        }
        default: break;
        }
    }
    gameWorld->StopDragInput();
}

float PlayerController::FootprintInterval(float speed, bool haveSettings, float checkFrequency, float minInterval,
                                          float speedForMinInterval) {
    if (!haveSettings) return FootPrintIntervalWithoutSettings;
    if (speedForMinInterval <= 0.0f) return checkFrequency;
    return checkFrequency + (minInterval - checkFrequency) * engine::Mathf::Clamp01(speed / speedForMinInterval);
}

void PlayerController::LayFootprints(float dt) {
    FPSMover* f = fpsMover.Get();
    if (!f || !f->characterController || !gameWorld) return;
    CarView* car = gameWorld->currentCarView.Get();
    // The current car supplies the mud settings and the ray's layer, so no prints are laid without
    // one.
    if (!car || car->isPlayerInside || !f->characterController->IsGrounded()) return;
    const engine::Vector3 v = f->characterController->Velocity();
    const MudSettings& mud = car->mudSettings;
    const float interval = FootprintInterval(Flat(v).Magnitude(), true, mud.snowFoldingCheckFrequency,
                                             mud.snowFoldingMinInterval, mud.snowFoldingSpeedForMinInterval);
    _footGroundPaintFoldTimer += dt;
    if (_footGroundPaintFoldTimer < interval) return;
    // Reset before the ray is cast, so a miss also waits a full interval before the next try.
    _footGroundPaintFoldTimer = 0.0f;
    engine::PhysicsHit hit;
    // Starting 0.35 above the player's position keeps the origin clear of the surface; the ray of
    // 5 then reaches 4.65 below that position.
    const engine::Vector3 origin = GetTransform().Position() + engine::Vector3(0.0f, FootGroundRayStartHeight, 0.0f);
    if (!engine::Physics::Raycast(origin, {0, -1, 0}, hit, FootGroundRayLength, car->mudLayer)) return;
    engine::Collider* collider = hit.collider.Get();
    if (!collider) return;
    // A proxy with a target takes precedence and converts the hit to UV itself; paint on the
    // collider is looked up only without one.
    if (auto* proxy = collider->GetComponent<MudRaycastProxy>(); proxy && proxy->targetPaint)
        proxy->targetPaint->FoldSnowInPointWithUV(proxy->GetUV(hit), FootPrintWidthForGroundPaint);
    else if (auto* paint = collider->GetComponent<GroundPaint>())
        paint->FoldSnowInPoint(hit, FootPrintWidthForGroundPaint);
}

void PlayerController::TryPickObject(PickableObject* object) {
    if (heldObject || isCarryingWinch || !object) return;
    // Set before PickUp, so listeners of OnPickedUp already find the object in heldObject.
    heldObject = object;
    object->PickUp(holdPoint.Get());
}

void PlayerController::ThrowHeldObject() {
    PickableObject* object = heldObject.Get();
    if (!object) return;
    const engine::Vector3 forward = cam ? cam->GetTransform().Forward() : GetTransform().Forward();
    // Thrown before the reference is cleared, so OnThrown listeners still see it as held. The
    // default throwForce gives an impulse of 12 along the view.
    object->Throw(forward * throwForce);
    heldObject = nullptr;
}

} // namespace game
