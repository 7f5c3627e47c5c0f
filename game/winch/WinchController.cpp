/*
 * Runs one car's winch, from choosing the two ends of a rope to moving the cars with it. Clicks
 * and raycast hits go through a state machine that fills _firstPoint (the far end) and
 * _secondPoint (the owner car's point); CreateRope turns the pair into a tether joint and a
 * WinchConnection. Execute then drives the ropes by input: it pulls, pays out or lightly tensions
 * each one, and after that sees to the sound and the selection. Cars held in neutral have their
 * former drive state kept in the connection, so a rope has to come down through
 * DestroyConnectionAt, which gives that state back.
 */
#include "game/winch/WinchController.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TetherJoint.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/player/PickableObject.h"
#include "game/services/AudioManager.h"
#include "game/vehicles/CarCraneView.h"
#include "game/vehicles/CarView.h"
#include "game/winch/VerletRope.h"
#include "game/winch/WinchPlayer.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Mathf::Clamp;
using engine::Rigidbody;
using engine::Transform;
using engine::Vector3;

// Shared by all controllers, so a target query needs no buffer of its own.
// AddEnvironmentAttachmentTargetsNonAlloc resets the part it used to null, so no collider pointer
// is left behind between calls.
std::array<engine::Collider*, WinchController::EnvironmentOverlapCapacity> WinchController::_envAttachmentOverlap{};

namespace {

// Below this distance between the rope's ends PullRope uses a zero direction instead of dividing
// by almost nothing.
constexpr float Tiny = 0.00001f;

// Moves a towards b by at most s and stops at b: from 0 to 125 with a step of 4.8 gives 4.8, from
// 123 gives 125.
float Step(float a, float b, float s) { return engine::Mathf::MoveTowards(a, b, s); }

// Gives null both for no car and for a car without a controller, so callers have a single pointer
// to test.
engine::vehicle::VehicleController* ControllerOf(const CarView* car) {
    return car && car->carController ? car->carController.Get() : nullptr;
}

// Where one rope keeps a car's drive state while it holds the car in
// neutral: the hooked car's fields or the towed car's.
struct HeldDriveState {
    // These are references into a WinchConnection, so writing through a const HeldDriveState still
    // changes the connection. The struct must not outlive the rope it was made from.
    bool& controllerEnabled;
    bool& autoInput;
    float& handbrake;
    float& brakes;
    float& throttle;
    float& steering;
    bool& brakeWhileIdle;
};

// The values are matched to the struct by position, so this list has to follow the field order
// above; two swapped floats would still compile.
HeldDriveState TargetHeld(WinchConnection& r) {
    return {r.TargetPrevVehicleControllerEnabled, r.TargetPrevAutoSetInput, r.TargetPrevHandbrake, r.TargetPrevBrakes,
            r.TargetPrevThrottle, r.TargetPrevSteering, r.TargetPrevBrakeWhileIdle};
}

// A second set of fields, because one rope can hold the same car twice: since it was hooked, and
// again while it is towed. With a throttle of 0.3 at hooking, the target fields keep 0.3 and a
// pull keeps the 0 set since; the end of the pull gives back 0, the end of the rope 0.3.
HeldDriveState DynamicHeld(WinchConnection& r) {
    return {r.DynamicPrevVehicleControllerEnabled, r.DynamicPrevAutoSetInput, r.DynamicPrevHandbrake, r.DynamicPrevBrakes,
            r.DynamicPrevThrottle, r.DynamicPrevSteering, r.DynamicPrevBrakeWhileIdle};
}

// Keeps the car's drive state, then lets it roll: controller on, no input,
// no brakes, no gear change.
void HoldInNeutral(engine::vehicle::VehicleController& controller, const HeldDriveState& held) {
    // Read before the controller is switched on; afterwards it would read as on, and a car that
    // was off would come back on.
    held.controllerEnabled = controller.IsEnabled();
    controller.SetEnabled(true);
    engine::vehicle::InputHandler& input = controller.input;
    held.autoInput = input.automaticInput;
    held.handbrake = input.Handbrake();
    held.brakes = input.Brakes();
    held.throttle = input.Throttle();
    held.steering = input.Steering();
    // The last value to be kept; from here on the fields are overwritten, so anything added to the
    // kept state has to be read above this point.
    held.brakeWhileIdle = controller.brakes.brakeWhileIdle;
    controller.brakes.brakeWhileIdle = false;
    input.automaticInput = false;
    input.SetThrottle(0.0f);
    input.SetBrakes(0.0f);
    input.SetSteering(0.0f);
    input.SetHandbrake(0.0f);
    input.shiftInto = 0;
}

// Gives the car back the drive state HoldInNeutral kept.
void RestoreHeld(engine::vehicle::VehicleController& controller, const HeldDriveState& held) {
    engine::vehicle::InputHandler& input = controller.input;
    input.automaticInput = held.autoInput;
    input.SetHandbrake(held.handbrake);
    input.SetBrakes(held.brakes);
    input.SetThrottle(held.throttle);
    input.SetSteering(held.steering);
    controller.brakes.brakeWhileIdle = held.brakeWhileIdle;
    // The enabled flag goes back last, so the inputs and brake setting are written while the
    // controller is still on.
    controller.SetEnabled(held.controllerEnabled);
}

// The body comes from the vehicle controller, so a car without one has none here. CreateRope then
// refuses an owner car, but for the far end goes on to look for a Rigidbody among the parents.
Rigidbody* BodyOf(const CarView* car) {
    engine::vehicle::VehicleController* controller = ControllerOf(car);
    return controller ? controller->GetRigidbody() : nullptr;
}

// A hook in hand (or on its rope) must not knock the cars about: its
// colliders become triggers while it is held. A hook without its pickable
// component has its colliders switched here.
void SetHeldColliderMode(engine::GameObject* hook, bool held) {
    if (!hook) return;
    if (PickableObject* pickable = hook->GetComponent<PickableObject>()) {
        pickable->SetHeldColliderMode(held);
        return;
    }
    for (engine::Collider* collider : hook->GetComponentsInChildren<engine::Collider>(true)) collider->SetTrigger(held);
}

// Puts the object exactly on the parent: whatever local offset and rotation it had are dropped. A
// null object is ignored.
void ParentAtOrigin(engine::GameObject* object, Transform* parent) {
    if (!object) return;
    Transform& t = object->GetTransform();
    t.SetParent(parent, false);
    t.SetLocalPositionAndRotation({}, engine::Quaternion::Identity());
}

// Switches the body between kinematic and dynamic, on request without any leftover motion.
// Velocities are written only while the body is dynamic, which is why there are two places for it.
void SetBodyKinematic(engine::GameObject* object, bool kinematic, bool zeroVelocity) {
    if (!object) return;
    Rigidbody* body = object->GetComponent<Rigidbody>();
    if (!body) return;
    // Dynamic now: stop it before it may turn kinematic.
    if (zeroVelocity && !body->IsKinematic()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    body->SetKinematic(kinematic);
    // Dynamic after the switch: a body that was kinematic skipped the block above, so its
    // velocities are cleared here.
    if (zeroVelocity && !kinematic) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

// The chain component sits on the point's rope object. A missing point, rope object or component
// gives null, and callers then leave the visual alone.
VerletRope* RopeOf(const CarCraneView* point) {
    if (!point || !point->rope) return nullptr;
    return point->rope->GetComponent<VerletRope>();
}

} // namespace

WinchController::WinchController(CarView* ownerCar, const std::vector<engine::Ref<CarCraneView>>& ownerPoints,
                                 GameWorld* gameWorld)
    : _ownerCar(ownerCar), _ownerPoints(ownerPoints), _gameWorld(gameWorld) {}

WinchController::~WinchController() {
    // A world state whose runtime went first is not asked for anything.
    if (_gameWorld != GameWorld::Self) _gameWorld = nullptr;
    // The winch goes with its car: every rope comes down with its restores,
    // so a hooked car is not left in neutral with released brakes.
    while (!_connections.empty()) DestroyConnectionAt(0);
    // Needs only the owner car, so its brake settings come back even when the world has gone; the
    // sound call below returns at once in that case.
    UpdateOwnerWheelRollAssist(false);
    UpdateWinchCableAudio(false);
}

// Null without a world. Callers then use built-in values, or skip the step as ApplyPassiveTension
// does.
const GameConfig* WinchController::Config() const { return _gameWorld ? _gameWorld->gameConfig.get() : nullptr; }

// The override, when set, wins over the player the world gives.
WinchPlayer* WinchController::GetPlayer() const {
    return _playerOverride ? _playerOverride : WorldWinchPlayer(_gameWorld);
}

bool WinchController::IsOwnerPlayerInside() const { return _ownerCar && _ownerCar->isPlayerInside; }

// The winch answers to the driver of its own car, and to a player sitting in a car that hangs on
// one of its ropes. A player on foot can carry and attach the hook but not run the winch.
bool WinchController::CanPlayerOperateThisWinch() const {
    if (IsOwnerPlayerInside()) return true;
    if (_connections.empty() || !_gameWorld) return false;
    CarView* current = _gameWorld->currentCarView.Get();
    if (!current || !current->isPlayerInside) return false;
    for (const auto& rope : _connections)
        if (rope->TargetCar.Get() == current) return true;
    return false;
}

// ------------------------------------------------------------------ per frame

void WinchController::RemoveDeadConnections() {
    // A rope whose far object or target car is gone, or whose joint the world
    // removed with a body, comes down with its restores.
    for (size_t i = 0; i < _connections.size();) {
        const WinchConnection& rope = *_connections[i];
        // An environment rope has no target car from the start, so an empty TargetCar counts as
        // dead only together with HadTargetCar. The last test catches a far object that still
        // resolves but has been asked to go.
        const bool dead = !rope.FirstPointTransform || !rope.Joint || (rope.HadTargetCar && !rope.TargetCar) ||
                          (rope.FirstPointTransform && rope.FirstPointTransform->GetGameObject().IsDestroyRequested());
        // The index stays where it is after a removal, because the next rope has moved into the
        // slot. With ropes 0, 1 and 2 and rope 1 dead, the slots visited are 0, 1 and 1 again.
        if (dead)
            DestroyConnectionAt(i);
        else
            ++i;
    }
}

void WinchController::Execute(float deltaTime) {
    // Comes first, so the per-rope steps below start with ropes that still have their joint and
    // far point.
    RemoveDeadConnections();

    const GameManager* host = _gameWorld ? _gameWorld->CurrentGameManager.Get() : nullptr;
    // A missing game manager counts as running; only a manager that says otherwise, or a time
    // scale near zero, pauses the winch.
    const bool paused = engine::Time::TimeScale() <= 0.0001f || (host && !host->IsSimulationRunning);
    if (paused) {
        isPulling = isLoosening = false;
        for (auto& rope : _connections) {
            // Cleared so that a pull after the pause builds up from zero instead of starting at
            // full strength.
            rope->SmoothedPullAcceleration = 0.0f;
            rope->IsPulling = rope->IsLoosening = false;
            // Ends just the hold put on for towing; a hooked car stays in its winched neutral
            // through the pause. The next pull takes the towing hold again.
            RestoreDynamicTowNeutralState(*rope);
        }
        UpdateWinchCableAudio(false);
        UpdateOwnerWheelRollAssist(false);
        return;
    }

    if (CanPlayerOperateThisWinch()) {
        // The keys and the world's input flags are alternatives: either one is enough. Without a
        // world just the keys are read.
        const PlayerInputs* inputs = _gameWorld ? &_gameWorld->PlayerInputs : nullptr;
        isPulling = engine::Input::GetKey(engine::Key::Q) || (inputs && inputs->tryRopePulling);
        isLoosening = engine::Input::GetKey(engine::Key::E) || (inputs && inputs->tryRopeExtension);
    } else {
        isPulling = isLoosening = false;
    }

    if (_currentState == WinchState::Retracting) {
        UpdateDetachRetractVisual(deltaTime);
        // A time of zero or less means no retraction is timed. The update above may set the time
        // to now when its anchor is lost, so the retraction then ends in this same frame.
        if (_retractUntilTime > 0.0f && engine::Time::GameTime() >= _retractUntilTime) FinishDetachRetractVisual();
    } else if (_currentState == WinchState::CarryingWinch) {
        // Run every frame while carrying, so the hook follows a change of hand anchor; it
        // re-parents and re-lays the rope only when something differs.
        SetupCarriedVisual();
    }

    // Says that the winch is working a rope, not that a length really changed: it is also set when
    // the rope is already at its shortest or longest.
    bool cableMoved = false;
    bool environmentPulled = false;
    for (auto& rope : _connections) {
        rope->IsPulling = isPulling;
        rope->IsLoosening = isLoosening;
        // Pulling wins when both inputs are held.
        if (isPulling) {
            // Marks a pull against the surroundings, where the owner car itself has to roll; only
            // then does the wheel roll assist come on.
            if (!rope->TargetCar) environmentPulled = true;
            PullRope(*rope, deltaTime);
            cableMoved = true;
        } else if (isLoosening) {
            LoosenRope(*rope, deltaTime);
            cableMoved = true;
        } else {
            ApplyPassiveTension(*rope, deltaTime);
        }
        // The visual chain is as long as the rope: paid out, it sags.
        if (VerletRope* visual = RopeOf(rope->SecondPoint.Get())) visual->SetRopeLength(rope->CurrentLength);
    }
    UpdateWinchCableAudio(cableMoved);
    UpdateOwnerWheelRollAssist(isPulling && environmentPulled);
    // Goes before the refresh: a cancelled selection is Inactive by then, and the refresh does
    // nothing for it.
    CancelSelectionIfOutOfRange();
    RefreshTargetsIfSelecting();
}

// ------------------------------------------------------------------ selection

void WinchController::UpdateTargets() {
    // Without listeners the target search, with its physics query, is not run at all.
    if (OnTargetsUpdated.Count() == 0) return;
    const std::vector<Transform*> targets = GetCurrentTargets();
    OnTargetsUpdated.Invoke(_currentState, targets);
}

void WinchController::StartSelection() {
    if (IsOwnerPlayerInside()) {
        // Asking again in the middle of a selection keeps the point already chosen.
        if (_currentState == WinchState::SelectingFirstPoint || _currentState == WinchState::SelectingSecondPoint) return;
        _firstPoint = nullptr;
        _secondPoint = nullptr;
        SetState(WinchState::SelectingFirstPoint);
        UpdateTargets();
        return;
    }
    // On foot the next step depends on the hands: with a hook in them the player chooses where to
    // attach, otherwise which point to pick up.
    if (_carriedOwnerPoint)
        StartOnFootAttachSelection();
    else
        StartOnFootPickupSelection();
}

void WinchController::StartOnFootPickupSelection() {
    if (IsOwnerPlayerInside() || _ownerPoints.empty()) return;
    SetState(WinchState::OnFootSelectingPickup);
    _carriedOwnerPoint = nullptr;
    // Drops a pending retraction time, so that it cannot end the new selection.
    _retractUntilTime = -1.0f;
    _firstPoint = nullptr;
    _secondPoint = nullptr;
    // Reads _carriedOwnerPoint, so it has to come after that was cleared.
    RefreshPlayerCarryingWinchState();
    UpdateTargets();
}

void WinchController::StartOnFootAttachSelection() {
    if (!_carriedOwnerPoint || IsOwnerPlayerInside()) return;
    SetState(WinchState::OnFootSelectingAttach);
    UpdateTargets();
}

// True for the car's root itself and for anything below it. Null on either side is false, which
// the tutorial check in TryAttachFromCarriedWinch relies on.
bool WinchController::LiesUnderCar(const Transform* t, const CarView* car) const {
    if (!t || !car) return false;
    const Transform& root = car->GetTransform();
    return t == &root || t->IsChildOf(root);
}

// Without a configuration there is no layer mask, and nothing counts as an attachment point.
bool WinchController::IsEnvironmentAttachment(Transform* t) const {
    const GameConfig* config = Config();
    if (!t || !config) return false;
    // The parents are tried too, so a child of an object on an attachment layer is accepted. The
    // mask has one bit per layer: layer 3 is matched by bit value 8.
    for (Transform* walk = t; walk; walk = walk->Parent())
        if (config->craneAttachmentLayer & (1u << static_cast<unsigned>(walk->GetGameObject().GetLayer()))) return true;
    return false;
}

// The one entry for choosing a point; what a click means depends on the state. A crane point is
// recognised only on the clicked transform itself, so callers that hit a child have to find the
// point first, as TryOnFootInteractFromRaycastHit does.
void WinchController::OnIconClicked(Transform* clickedTransform) {
    CarCraneView* clickedCrane = clickedTransform ? clickedTransform->GetComponent<CarCraneView>() : nullptr;
    const bool envPoint = IsEnvironmentAttachment(clickedTransform);
    switch (_currentState) {
    case WinchState::SelectingFirstPoint:
        // The far end comes first, on another car or in the surroundings. The owner's own points
        // are refused here, and are the only ones accepted for the second end.
        if ((clickedCrane && !LiesUnderCar(&clickedCrane->GetTransform(), _ownerCar.Get())) || (!clickedCrane && envPoint)) {
            _firstPoint = clickedCrane ? &clickedCrane->GetTransform() : clickedTransform;
            SetState(WinchState::SelectingSecondPoint);
            UpdateTargets();
        }
        break;
    case WinchState::SelectingSecondPoint:
        if (clickedCrane && LiesUnderCar(&clickedCrane->GetTransform(), _ownerCar.Get())) {
            _secondPoint = clickedCrane;
            // When no rope can be made, for instance because the points are too far apart, the
            // state stays as it is and another owner point can be tried.
            if (CreateRope()) {
                SetState(WinchState::Active);
                OnRopeAttached.Invoke();
                UpdateTargets();
            }
        }
        break;
    case WinchState::Active:
        // With the rope up, a click on one of the owner's points takes that point's rope down.
        if (clickedCrane && LiesUnderCar(&clickedCrane->GetTransform(), _ownerCar.Get())) DestroyConnection(clickedTransform);
        break;
    case WinchState::OnFootSelectingPickup: TryPickupFromOwnerPoint(clickedTransform); break;
    case WinchState::CarryingWinch:
        // Moves the selection on before trying the point, so a refused point leaves the state at
        // OnFootSelectingAttach, where the next click tries again.
        StartOnFootAttachSelection();
        TryAttachFromCarriedWinch(clickedTransform, clickedCrane, envPoint);
        break;
    case WinchState::OnFootSelectingAttach: TryAttachFromCarriedWinch(clickedTransform, clickedCrane, envPoint); break;
    default: break;
    }
}

bool WinchController::TryOnFootInteractFromRaycastHit(const engine::RaycastHit& hit) {
    if (!hit.collider) return false;
    if (_currentState != WinchState::OnFootSelectingPickup && _currentState != WinchState::CarryingWinch &&
        _currentState != WinchState::OnFootSelectingAttach)
        return false;
    // The physics collider carries its component as an owner pointer; without one there is no
    // object to act on.
    auto* collider = static_cast<engine::Collider*>(hit.collider->Owner());
    if (!collider) return false;
    // Looks upwards, so a hit on part of a crane point counts as the point. Without a crane the
    // collider's own transform is passed on, to be judged as an environment attachment.
    CarCraneView* crane = collider->GetComponentInParent<CarCraneView>(true);
    Transform* tapped = crane ? &crane->GetTransform() : &collider->GetTransform();
    const WinchState before = _currentState;
    const size_t ropes = _connections.size();
    OnIconClicked(tapped);
    // OnIconClicked reports nothing, so the outcome is read from what changed. From CarryingWinch
    // the move to OnFootSelectingAttach already counts, even if the point itself was refused.
    return before != _currentState || ropes != _connections.size();
}

// Takes the hook from an owner point into the player's hand. The player must be on foot and within
// reach, and the transform must carry the crane point itself; otherwise false is returned and
// nothing changes.
bool WinchController::TryPickupFromOwnerPoint(Transform* ownerPoint) {
    if (!ownerPoint || IsOwnerPlayerInside() || !LiesUnderCar(ownerPoint, _ownerCar.Get()) ||
        !IsTargetInOnFootInteractRange(ownerPoint))
        return false;
    CarCraneView* crane = ownerPoint->GetComponent<CarCraneView>();
    if (!crane) return false;
    // Set before the visual and the player's state are refreshed, since both read it.
    _carriedOwnerPoint = crane;
    _firstPoint = nullptr;
    _secondPoint = crane;
    SetState(WinchState::CarryingWinch);
    SetupCarriedVisual();
    RefreshPlayerCarryingWinchState();
    OnWinchPickedUp.Invoke();
    UpdateTargets();
    return true;
}

// Falls back to the owner car's transform when the player has no hand anchor, so the hook still
// has something to hang on. Null only when the car is missing as well.
Transform* WinchController::GetPlayerHandAnchor() const {
    if (WinchPlayer* player = GetPlayer())
        if (Transform* hand = player->HandAnchor()) return hand;
    return _ownerCar ? &_ownerCar->GetTransform() : nullptr;
}

void WinchController::SetupCarriedVisual() {
    CarCraneView* point = _carriedOwnerPoint.Get();
    Transform* hand = GetPlayerHandAnchor();
    if (!point || !hand) return;
    engine::GameObject* hook = point->crane.Get();
    if (hook) {
        hook->SetActive(true);
        SetHeldColliderMode(hook, true);
        // Setting the local pose again is needed only when the parent changed, for example when
        // the hand anchor did.
        if (hook->GetTransform().Parent() != hand) ParentAtOrigin(hook, hand);
        SetBodyKinematic(hook, true, true);
    }
    if (point->rope) {
        point->rope->SetActive(true);
        if (VerletRope* rope = RopeOf(point)) {
            // A point without a hook object still shows its rope, which then ends at the hand.
            Transform* end = hook ? &hook->GetTransform() : hand;
            // Laid out again only when the ends change: re-laying every frame
            // would stop the rope from ever sagging while carried.
            if (rope->StartAnchor() != &point->GetTransform() || rope->EndAnchor() != end)
                rope->SetAnchors(&point->GetTransform(), end);
            // Zero stands for the straight distance, so a carried rope follows the player without
            // a length of its own.
            rope->SetRopeLength(0.0f);
        }
    }
}

// Ends the carrying visual, either after a rope was made or after a cancel. It works from
// _carriedOwnerPoint, so callers may clear that only afterwards.
void WinchController::ClearCarriedVisual() {
    CarCraneView* point = _carriedOwnerPoint.Get();
    if (!point) return;
    const WinchConnection* attached = nullptr;
    // Whether a rope hangs on the carried point decides what follows: with one the hook goes to
    // the far end and stays visible, without one it goes home and is hidden.
    for (const auto& rope : _connections)
        if (rope->SecondPoint.Get() == point) {
            attached = rope.get();
            break;
        }
    if (point->rope) point->rope->SetActive(attached != nullptr);
    if (engine::GameObject* hook = point->crane.Get()) {
        SetHeldColliderMode(hook, false);
        if (attached) {
            ParentAtOrigin(hook, attached->FirstPointTransform ? attached->FirstPointTransform.Get() : &point->GetTransform());
            hook->SetActive(true);
            SetBodyKinematic(hook, true, false);
        } else {
            ParentAtOrigin(hook, &point->GetTransform());
            hook->SetActive(false);
        }
    }
}

// Tells the player whether a hook is in hand; to be called after each change of
// _carriedOwnerPoint. Inside the owner car the answer is no, even with a point still set.
void WinchController::RefreshPlayerCarryingWinchState() {
    WinchPlayer* player = GetPlayer();
    if (!player) return;
    player->SetCarryingWinch(_carriedOwnerPoint && !IsOwnerPlayerInside());
}

// Tries to make a rope from the carried hook to the clicked point. Every refusal returns before
// anything is cleared, so the hook stays in hand; a null point already fails the range check.
bool WinchController::TryAttachFromCarriedWinch(Transform* clickedTransform, CarCraneView* clickedCrane, bool envPoint) {
    if (!_carriedOwnerPoint || IsOwnerPlayerInside() || !IsTargetInOnFootInteractRange(clickedTransform)) return false;
    if (clickedCrane && LiesUnderCar(&clickedCrane->GetTransform(), _ownerCar.Get())) return false;
    // The flag is separate from the car reference: if the tutorial car has gone, the flag still
    // stands, no point lies under a null car, and nothing can be attached until the restriction is
    // lifted.
    if (_tutorialRestrictOnFootAttachToCar &&
        (!clickedCrane || !LiesUnderCar(&clickedCrane->GetTransform(), _tutorialOnFootAttachTargetCar.Get())))
        return false;
    if (!clickedCrane && !envPoint) return false;
    _firstPoint = clickedTransform;
    _secondPoint = _carriedOwnerPoint;
    // _firstPoint and _secondPoint stay set after a failure and are overwritten by the next
    // attempt.
    if (!CreateRope()) return false;
    SetState(WinchState::Active);
    // Needs both sides in place: the new rope already in _connections, so that the hook is hung on
    // the far end, and _carriedOwnerPoint not yet cleared.
    ClearCarriedVisual();
    _carriedOwnerPoint = nullptr;
    RefreshPlayerCarryingWinchState();
    OnRopeAttached.Invoke();
    UpdateTargets();
    return true;
}

// Takes down the rope that has the point, or a parent of it, at either end. The player must be on
// foot and within reach.
bool WinchController::TryDetachOnFoot(Transform* point) {
    if (!point || IsOwnerPlayerInside() || !IsTargetInOnFootInteractRange(point)) return false;
    const WinchConnection* found = nullptr;
    for (const auto& rope : _connections) {
        const Transform* first = rope->FirstPointTransform.Get();
        const Transform* owner = rope->SecondPoint ? &rope->SecondPoint->GetTransform() : nullptr;
        if ((first && (point == first || point->IsChildOf(*first))) || (owner && (point == owner || point->IsChildOf(*owner)))) {
            found = rope.get();
            break;
        }
    }
    if (!found) return false;
    // Everything needed later is copied now: DestroyConnection frees the connection, and found
    // must not be used after it.
    CarCraneView* ownerPoint = found->SecondPoint.Get();
    _detachedCraneForRetract = ownerPoint;
    const Vector3 start = found->FirstPointTransform ? found->FirstPointTransform->Position() : point->Position();
    DestroyConnection(point);
    // With the tutorial restriction on, the rope is seen running back and the end is reported when
    // that is done. Otherwise the point goes to rest at once and the end is reported here.
    if (_tutorialRestrictOnFootAttachToCar) {
        StartDetachRetractVisual(ownerPoint, start);
    } else {
        ResetDetachedPointVisualToIdle(ownerPoint);
        _detachedCraneForRetract = nullptr;
        SetState(WinchState::Inactive);
        _retractUntilTime = -1.0f;
        OnWinchDroppedOrRetracted.Invoke();
    }
    RefreshPlayerCarryingWinchState();
    UpdateTargets();
    return true;
}

// Drops a selection or a carried hook. Other states, such as Active and Retracting, are left
// untouched, so calling it then does nothing.
void WinchController::CancelSelection() {
    switch (_currentState) {
    case WinchState::SelectingFirstPoint:
    case WinchState::SelectingSecondPoint:
    case WinchState::OnFootSelectingPickup:
    case WinchState::CarryingWinch:
    case WinchState::OnFootSelectingAttach: break;
    default: return;
    }
    _firstPoint = nullptr;
    SetState(WinchState::Inactive);
    _secondPoint = nullptr;
    // Has to run before _carriedOwnerPoint is cleared, or the hook would stay in the hand.
    ClearCarriedVisual();
    _carriedOwnerPoint = nullptr;
    RefreshPlayerCarryingWinchState();
    OnSelectionCancelled.Invoke();
}

// Shows the rope running back: it hangs between the owner's point and an anchor that starts at the
// old far end. UpdateDetachRetractVisual moves the anchor and Execute ends it when the time is up.
void WinchController::StartDetachRetractVisual(CarCraneView* point, Vector3 start) {
    if (!point) return;
    _detachedCraneForRetract = point;
    // Made once and used again by later retractions. As a child of the car it moves along with it.
    if (!_retractVisualAnchor) {
        const std::string owner = _ownerCar ? _ownerCar->GetGameObject().GetName() : std::string("WinchOwner");
        engine::GameObject* anchor = engine::GameObject::Create(owner + "_WinchRetractAnchor");
        if (_ownerCar) anchor->GetTransform().SetParent(&_ownerCar->GetTransform(), true);
        _retractVisualAnchor = &anchor->GetTransform();
    }
    _retractVisualAnchor->SetPositionAndRotation(start, engine::Quaternion::Identity());
    if (point->crane) point->crane->SetActive(true);
    if (point->rope) {
        point->rope->SetActive(true);
        if (VerletRope* rope = RopeOf(point)) rope->SetAnchors(&point->GetTransform(), _retractVisualAnchor.Get());
    }
    const GameConfig* config = Config();
    // The time follows from the distance, with a floor of 0.05 s: 6 m at 12 m/s take 0.5 s. A
    // speed of zero leaves the anchor standing for the configured time, or 0.6 s without a
    // configuration, and at least 0.1 s.
    const float speed = std::max(config ? config->WinchOnFootRetractSpeed : 12.0f, 0.0f);
    float duration;
    if (speed > 0.0f)
        duration = std::max(Vector3::Distance(start, point->GetTransform().Position()) / speed, 0.05f);
    else
        duration = std::max(config ? config->WinchOnFootRetractDuration : 0.6f, 0.1f);
    SetState(WinchState::Retracting);
    _retractUntilTime = engine::Time::GameTime() + duration;
}

void WinchController::UpdateDetachRetractVisual(float deltaTime) {
    CarCraneView* point = _detachedCraneForRetract.Get();
    if (!point) return;
    // Without an anchor there is nothing to show, so the end time is set to now and Execute
    // finishes the retraction right after this call.
    if (!_retractVisualAnchor) {
        _retractUntilTime = engine::Time::GameTime();
        return;
    }
    const GameConfig* config = Config();
    const float speed = std::max(config ? config->WinchOnFootRetractSpeed : 12.0f, 0.0f);
    if (speed > 0.0f)
        _retractVisualAnchor->SetPosition(
            Vector3::MoveTowards(_retractVisualAnchor->Position(), point->GetTransform().Position(), speed * deltaTime));
}

// Ends a retraction. The point is put to rest before its reference is dropped, and listeners hear
// of it when the state is Inactive again.
void WinchController::FinishDetachRetractVisual() {
    if (_detachedCraneForRetract) ResetDetachedPointVisualToIdle(_detachedCraneForRetract.Get());
    _detachedCraneForRetract = nullptr;
    SetState(WinchState::Inactive);
    _retractUntilTime = -1.0f;
    RefreshPlayerCarryingWinchState();
    OnWinchDroppedOrRetracted.Invoke();
    UpdateTargets();
}

// Puts a point back as it is without a rope: hook on the point, solid, dynamic, at rest and
// hidden, and the rope hidden too.
void WinchController::ResetDetachedPointVisualToIdle(CarCraneView* point) {
    if (!point) return;
    if (engine::GameObject* hook = point->crane.Get()) {
        ParentAtOrigin(hook, &point->GetTransform());
        SetHeldColliderMode(hook, false);
        SetBodyKinematic(hook, false, true);
        hook->SetActive(false);
    }
    if (point->rope) {
        if (VerletRope* rope = RopeOf(point)) {
            // Both ends on the point, so the chain no longer refers to the far end or the
            // retraction anchor.
            rope->SetAnchors(&point->GetTransform(), &point->GetTransform());
            rope->SetRopeLength(0.0f);
        }
        point->rope->SetActive(false);
    }
}

// Limits attaching on foot to one car and copies this to the world, where GetCurrentTargets of
// other controllers reads it as well. A null car lifts the limit, just as the clear method below
// does.
void WinchController::SetTutorialOnFootAttachTargetCar(CarView* targetCar) {
    _tutorialOnFootAttachTargetCar = targetCar;
    _tutorialRestrictOnFootAttachToCar = targetCar != nullptr;
    if (_gameWorld) {
        _gameWorld->TutorialWinchRecoveryTargetCar = targetCar;
        _gameWorld->TutorialWinchRescueOwnerVehicle = targetCar ? _ownerCar.Get() : nullptr;
    }
}

void WinchController::ClearTutorialOnFootAttachTargetRestriction() {
    _tutorialOnFootAttachTargetCar = nullptr;
    _tutorialRestrictOnFootAttachToCar = false;
    if (_gameWorld) {
        _gameWorld->TutorialWinchRecoveryTargetCar = nullptr;
        _gameWorld->TutorialWinchRescueOwnerVehicle = nullptr;
    }
}

// ------------------------------------------------------------------ targets and reach

Vector3 WinchController::GetInteractorPosition() const {
    // Reach is measured from the player on foot, otherwise from the owner car. With neither, the
    // world's origin is used.
    if (WinchPlayer* player = GetPlayer())
        if (player->IsOnFoot()) return player->Position();
    if (_ownerCar) return _ownerCar->GetTransform().Position();
    return {};
}

float WinchController::GetOnFootInteractDistance() const {
    const GameConfig* config = Config();
    // A configured reach under 0.5 m is raised to that; without a configuration it is 4 m.
    return config ? std::max(config->WinchOnFootInteractDistance, 0.5f) : 4.0f;
}

float WinchController::GetOnFootTargetDisplayDistance() const {
    const GameConfig* config = Config();
    // Never shorter than the reach, so a point that can be used is not left out for its distance.
    // A display distance of 3 with a reach of 5 gives 5.
    return config ? std::max(config->WinchOnFootTargetDisplayDistance, GetOnFootInteractDistance()) : 14.0f;
}

bool WinchController::IsTargetInOnFootInteractRange(const Transform* target) const {
    if (!target) return false;
    const float reach = GetOnFootInteractDistance();
    // Both sides are squared, which spares the root; the edge itself counts as in reach.
    return Vector3::SqrDistance(target->Position(), GetInteractorPosition()) <= reach * reach;
}

// The owner car must be within the outer distance and, if one is set, no nearer than the inner
// one. With 10 and 2, a point at 5 m passes while 1 m and 11 m fail. Without a car or a
// configuration there is no limit.
bool WinchController::IsOwnerInInteractionRing(Vector3 position) const {
    const GameConfig* config = Config();
    if (!_ownerCar || !config) return true;
    const float d2 = Vector3::SqrDistance(position, _ownerCar->GetTransform().Position());
    const float outer = config->minDistForCarInteractions;
    if (d2 > outer * outer) return false;
    const float inner = config->minDistForCarInteractionsMin;
    return inner <= 0.0f || d2 >= inner * inner;
}

// Adds the attachment points around a centre. The radius is a plain distance, the two range limits
// are squared ones; a minimum of zero switches the lower limit off.
void WinchController::AddEnvironmentAttachmentTargetsNonAlloc(std::vector<Transform*>& targets, Vector3 center,
                                                              float radius, float minRangeSq, float maxRangeSq,
                                                              uint32_t mask) {
    if (mask == 0) return;
    const int count = engine::Physics::OverlapSphere(center, radius, std::span<engine::Collider*>(_envAttachmentOverlap), mask);
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = _envAttachmentOverlap[static_cast<size_t>(i)];
        if (!collider) continue;
        Transform* t = &collider->GetTransform();
        // The sphere query finds colliders by their shape, but the range is judged by the
        // transform's position. A large collider that reaches into the sphere is dropped if its
        // origin lies outside.
        const float d2 = Vector3::SqrDistance(t->Position(), center);
        if (d2 > maxRangeSq) continue;
        if (minRangeSq > 0.0f && d2 < minRangeSq) continue;
        // Several colliders on one object share a transform, which must be offered once.
        if (std::find(targets.begin(), targets.end(), t) == targets.end()) targets.push_back(t);
    }
    // Only the first count entries were filled, so only they are cleared.
    std::fill(_envAttachmentOverlap.begin(), _envAttachmentOverlap.begin() + count, nullptr);
}

// Front means the largest z in the car's own space, so the result does not change as the car
// turns. Of equal points the first in the list stays.
Transform* WinchController::GetFrontMostCraneTransformOnCar(const CarView* car) {
    if (!car) return nullptr;
    Transform* best = nullptr;
    float bestZ = 0.0f;
    const Transform& root = car->GetTransform();
    for (const engine::Ref<CarCraneView>& point : car->craneViews) {
        if (!point) continue;
        const float z = root.InverseTransformPoint(point->GetTransform().Position()).z;
        // The first point is taken whatever its z is; comparing with the starting 0 alone would
        // lose a car whose points all lie behind its origin.
        if (!best || z > bestZ) {
            best = &point->GetTransform();
            bestZ = z;
        }
    }
    return best;
}

// The same choice among the points given to this winch, not the list on the car.
Transform* WinchController::GetFrontMostOwnerCraneTransform() const {
    if (!_ownerCar) return nullptr;
    Transform* best = nullptr;
    float bestZ = 0.0f;
    const Transform& root = _ownerCar->GetTransform();
    for (const engine::Ref<CarCraneView>& point : _ownerPoints) {
        if (!point) continue;
        const float z = root.InverseTransformPoint(point->GetTransform().Position()).z;
        if (!best || z > bestZ) {
            best = &point->GetTransform();
            bestZ = z;
        }
    }
    return best;
}

// Lists what can be chosen in the current state, nearest to the interactor first. An empty list
// also has a meaning: CancelSelectionIfOutOfRange takes it as a reason to end the selection.
std::vector<Transform*> WinchController::GetCurrentTargets() {
    std::vector<Transform*> targets;
    if (!_ownerCar) return targets;
    const GameConfig* config = Config();
    const Vector3 ownerPos = _ownerCar->GetTransform().Position();
    const float R = config ? config->minDistForCarInteractions : 10.0f;
    const float rmin = config ? config->minDistForCarInteractionsMin : 0.0f;
    // Zero means no inner limit, both in the car check below and in the environment query.
    const float Rmin2 = rmin > 0.0f ? rmin * rmin : 0.0f;
    const float D = GetOnFootTargetDisplayDistance();
    const Vector3 P = GetInteractorPosition();
    const uint32_t mask = config ? config->craneAttachmentLayer : 0u;
    const CarView* owner = _ownerCar.Get();

    auto otherCars = [&](auto&& visit) {
        if (!_gameWorld) return;
        for (const engine::Ref<CarView>& car : _gameWorld->allCarViews)
            if (car && car.Get() != owner) visit(*car);
    };
    // The second argument skips points already in the list; it is used where the owner's points
    // were added before.
    auto addPoints = [&](const CarView& car, bool skipListed) {
        for (const engine::Ref<CarCraneView>& point : car.craneViews) {
            if (!point) continue;
            Transform* t = &point->GetTransform();
            if (skipListed && std::find(targets.begin(), targets.end(), t) != targets.end()) continue;
            targets.push_back(t);
        }
    };

    switch (_currentState) {
    case WinchState::SelectingFirstPoint:
        // From the driver's seat the distances are measured from the owner car, with the ring of
        // car interactions instead of the walking distances.
        otherCars([&](const CarView& car) {
            const float d2 = Vector3::SqrDistance(car.GetTransform().Position(), ownerPos);
            if (d2 <= R * R && !(Rmin2 > 0.0f && d2 < Rmin2)) addPoints(car, false);
        });
        AddEnvironmentAttachmentTargetsNonAlloc(targets, ownerPos, R, Rmin2, R * R, mask);
        break;
    case WinchState::SelectingSecondPoint:
        // The chosen far point stays in the list beside the owner's points. Once the car leaves
        // the ring the list is empty.
        if (_firstPoint && IsOwnerInInteractionRing(_firstPoint->Position())) {
            targets.push_back(_firstPoint.Get());
            for (const engine::Ref<CarCraneView>& point : _ownerPoints)
                if (point) targets.push_back(&point->GetTransform());
        }
        break;
    case WinchState::OnFootSelectingPickup: {
        // While the tutorial runs, the car to be rescued offers no hook of its own.
        if (_gameWorld && _gameWorld->TutorialWinchRecoveryTargetCar && _gameWorld->TutorialWinchRescueOwnerVehicle &&
            _gameWorld->TutorialWinchRecoveryTargetCar.Get() == owner)
            break;
        // With the tutorial restriction on, only the foremost own point is offered, so there is
        // one hook to pick up.
        if (_tutorialRestrictOnFootAttachToCar && _tutorialOnFootAttachTargetCar) {
            if (Transform* front = GetFrontMostOwnerCraneTransform()) targets.push_back(front);
            break;
        }
        for (const engine::Ref<CarCraneView>& point : _ownerPoints) {
            if (!point) continue;
            Transform* t = &point->GetTransform();
            if (std::find(targets.begin(), targets.end(), t) == targets.end()) targets.push_back(t);
        }
        // Far points are shown before a hook is in hand too; TryPickupFromOwnerPoint accepts only
        // the owner's.
        otherCars([&](const CarView& car) {
            if (Vector3::SqrDistance(car.GetTransform().Position(), P) <= D * D) addPoints(car, true);
        });
        AddEnvironmentAttachmentTargetsNonAlloc(targets, P, D, 0.0f, D * D, mask);
        break;
    }
    case WinchState::CarryingWinch:
    case WinchState::OnFootSelectingAttach:
        // The restricted case ends here in any event: with the tutorial car gone or too far away
        // the list stays empty instead of showing other points.
        if (_tutorialRestrictOnFootAttachToCar) {
            const CarView* car = _tutorialOnFootAttachTargetCar.Get();
            if (car && Vector3::SqrDistance(car->GetTransform().Position(), P) <= D * D)
                if (Transform* front = GetFrontMostCraneTransformOnCar(car)) targets.push_back(front);
            break;
        }
        otherCars([&](const CarView& car) {
            if (Vector3::SqrDistance(car.GetTransform().Position(), P) <= D * D) addPoints(car, false);
        });
        AddEnvironmentAttachmentTargetsNonAlloc(targets, P, D, 0.0f, D * D, mask);
        break;
    default: break;
    }

    // Stable, so points at the same distance keep the order in which they were added and do not
    // swap between refreshes.
    if (targets.size() > 1)
        std::stable_sort(targets.begin(), targets.end(), [&](const Transform* a, const Transform* b) {
            if (!a || !b) return false;
            return Vector3::SqrDistance(a->Position(), P) < Vector3::SqrDistance(b->Position(), P);
        });
    return targets;
}

// Ends a selection that has moved out of range. CarryingWinch is not among the cases, so the
// player can walk away with the hook and keep it.
void WinchController::CancelSelectionIfOutOfRange() {
    if (!_ownerCar || !Config()) return;
    switch (_currentState) {
    case WinchState::SelectingSecondPoint:
        if (!_firstPoint || !IsOwnerInInteractionRing(_firstPoint->Position())) CancelSelection();
        break;
    case WinchState::SelectingFirstPoint:
    case WinchState::OnFootSelectingPickup:
    case WinchState::OnFootSelectingAttach:
        if (GetCurrentTargets().empty()) CancelSelection();
        break;
    default: break;
    }
}

void WinchController::RefreshTargetsIfSelecting() {
    switch (_currentState) {
    case WinchState::SelectingFirstPoint:
    case WinchState::SelectingSecondPoint:
    case WinchState::OnFootSelectingPickup:
    case WinchState::CarryingWinch:
    case WinchState::OnFootSelectingAttach: break;
    default: return;
    }
    const float now = engine::Time::GameTime();
    // A negative last time counts as no refresh yet and lets the first one through; after that the
    // list is sent at most once per interval.
    if (_lastTargetRefreshTime >= 0.0f && now - _lastTargetRefreshTime < TargetRefreshInterval) return;
    _lastTargetRefreshTime = now;
    UpdateTargets();
}

// ------------------------------------------------------------------ queries

const std::vector<WinchController::ConnectionPair>& WinchController::GetConnections() {
    // Refilled on each call, so the returned reference shows the new content after the next call;
    // keep a copy for longer use.
    _connectionsSnapshot.clear();
    for (const auto& rope : _connections) _connectionsSnapshot.emplace_back(rope->FirstPointTransform.Get(), rope->SecondPoint.Get());
    return _connectionsSnapshot;
}

// Finds the rope by either end, or by a child of one. The length is set to 0 first, so it has a
// defined value also when false is returned.
bool WinchController::TryGetConnectionLength(const Transform* firstPoint, float& length) const {
    length = 0.0f;
    if (!firstPoint) return false;
    for (const auto& rope : _connections) {
        const Transform* first = rope->FirstPointTransform.Get();
        const Transform* owner = rope->SecondPoint ? &rope->SecondPoint->GetTransform() : nullptr;
        if ((first && (firstPoint == first || firstPoint->IsChildOf(*first))) ||
            (owner && (firstPoint == owner || firstPoint->IsChildOf(*owner)))) {
            length = std::max(rope->CurrentLength, 0.0f);
            return true;
        }
    }
    return false;
}

// The owner car is involved as soon as there is a rope at all, any other car only as the far end
// of one.
bool WinchController::HasConnectionInvolving(const CarView* car) const {
    if (!car) return false;
    if (car == _ownerCar.Get() && !_connections.empty()) return true;
    return IsTargetCarInAnyConnection(car);
}

bool WinchController::IsTargetCarInAnyConnection(const CarView* car) const {
    if (!car) return false;
    for (const auto& rope : _connections)
        if (rope->TargetCar.Get() == car) return true;
    return false;
}

// Which car counts as pulled depends on the driver: normally the hooked car, but the owner car
// when the driver sits in the hooked one. IsPulling is the value Execute set for the current
// input.
bool WinchController::IsCarBeingActivelyPulledCarToCar(const CarView* car) const {
    if (!car) return false;
    for (const auto& rope : _connections) {
        if (!rope->TargetCar || !rope->IsPulling) continue;
        const CarView* pulled = IsOwnerPullerForConnection(rope.get()) ? rope->TargetCar.Get() : _ownerCar.Get();
        if (pulled == car) return true;
    }
    return false;
}

bool WinchController::IsOwnerBeingActivelyPulledToEnvironment(const CarView* car) const {
    if (!car || car != _ownerCar.Get()) return false;
    for (const auto& rope : _connections)
        if (!rope->TargetCar && rope->IsPulling) return true;
    return false;
}

// The search runs over the world's cars by hierarchy. Null means the transform belongs to none of
// them, which PullRope treats as an anchor in the surroundings.
CarView* WinchController::TryGetCarViewForTransform(const Transform* t) const {
    if (!t || !_gameWorld) return nullptr;
    for (const engine::Ref<CarView>& car : _gameWorld->allCarViews)
        if (car && LiesUnderCar(t, car.Get())) return car.Get();
    return nullptr;
}

// ------------------------------------------------------------------ ropes

bool WinchController::CreateRope() {
    Rigidbody* ownerBody = BodyOf(_ownerCar.Get());
    // Both chosen points and a live physics body on the owner car are needed; if any is missing,
    // the same warning is logged.
    if (!ownerBody || !ownerBody->Body() || !_firstPoint || !_secondPoint) {
        engine::Log::Warning("Winch: owner car has no Rigidbody. Cannot create rope.");
        return false;
    }
    const GameConfig* config = Config();
    const Vector3 P2 = _secondPoint->GetTransform().Position();
    const Vector3 P1 = _firstPoint->Position();
    const float dist = Vector3::Distance(P1, P2);
    const float maxLength = config ? config->_maxRopeLength : FallbackMaxRopeLength;
    // A rope is never longer than its maximum: a hook carried further than
    // that is out of reach (paying out would otherwise shorten it at once by
    // metres and throw the car).
    if (dist > maxLength) return false;

    auto rope = std::make_unique<WinchConnection>();
    rope->FirstPointTransform = _firstPoint.Get();
    rope->SecondPoint = _secondPoint.Get();
    // The car is found from the point itself and not from the click, so a rope back to the owner
    // car is caught just below.
    rope->TargetCar = TryGetCarViewForTransform(_firstPoint.Get());
    rope->HadTargetCar = rope->TargetCar != nullptr;
    if (rope->TargetCar.Get() == _ownerCar.Get()) return false;

    Rigidbody* target = BodyOf(rope->TargetCar.Get());
    if (target) {
        // A kinematic car would not move when pulled.
        if (target->IsKinematic()) target->SetKinematic(false);
    } else {
        // No controller body: take a Rigidbody from the point or its parents. If there is none,
        // the point gets a kinematic one without gravity, which holds still as a fixed anchor.
        target = _firstPoint->GetComponentInParent<Rigidbody>(true);
        if (!target) {
            target = _firstPoint->GetGameObject().AddComponent<Rigidbody>();
            target->SetKinematic(true);
            target->SetUseGravity(false);
        } else if (rope->TargetCar && target->IsKinematic()) {
            target->SetKinematic(false);
        }
        target->WakeUp();
    }
    rope->TargetRb = target;

    engine::PhysicsBody* a = ownerBody->Body();
    engine::PhysicsBody* b = target ? target->Body() : nullptr;
    const Vector3 anchorA = ownerBody->GetTransform().InverseTransformPoint(P2);
    // The anchor is given in the body's own space so that it moves with the body. Without a
    // physics body the world position is passed on.
    const Vector3 anchorB = b ? target->GetTransform().InverseTransformPoint(P1) : P1;
    auto* joint = a->World().AddJoint(std::make_unique<engine::TetherJoint>(a, anchorA, b, anchorB, dist, true));
    if (!joint) {
        engine::Log::Warning("Winch: the rope's joint could not be made.");
        return false;
    }
    rope->Joint = joint;
    WinchConnection* raw = rope.get();
    // The callback keeps a bare pointer to the connection. That works because the connection is
    // owned through a unique_ptr, so its address stays the same when the list grows, and because
    // DestroyConnectionAt clears the callback first.
    joint->SetOnRemoved([raw](engine::PhysicsJoint&) { raw->Joint = nullptr; });

    rope->CurrentLength = dist;
    rope->MaxLength = maxLength;
    // A rope can be wound in to a fifth of its first length, but not below half a metre: made at
    // 10 m it stops at 2 m, made at 1.5 m at 0.5 m.
    rope->MinLength = std::max(0.2f * dist, 0.5f);
    if (rope->TargetCar && config)
        joint->SetLimitSpring(0.0f, 0.0f);
    else
        joint->SetLimitSpring(config ? config->WinchSpring : 10000.0f, config ? config->WinchDamper : 1500.0f);
    joint->SetProjection(!rope->TargetCar, 0.1f);
    joint->SetSolverIterations(12, 12);

    // From here the rope belongs to the list and the local pointer is empty, so the steps below
    // use raw.
    _connections.push_back(std::move(rope));
    ApplyTargetCarWinchedState(*raw);
    SetupVisual(*raw);
    if (config && config->audioConfig) PlaySoundOnce(_gameWorld && _gameWorld->soundsEnabled, config->audioConfig->sfxHookAttach);
    return true;
}

void WinchController::PlaySoundOnce(bool soundsSwitch, const std::string& id) const {
    if (!soundsSwitch || id.empty() || !_gameWorld || !_gameWorld->audioManager) return;
    _gameWorld->audioManager->PlayOneShot(id);
}

// Shows the rope between the owner's point and the far point and moves the hook to the far end.
// Parts the point does not have are skipped.
void WinchController::SetupVisual(WinchConnection& rope) {
    CarCraneView* point = rope.SecondPoint.Get();
    if (!point) return;
    if (point->rope) {
        point->rope->SetActive(true);
        if (VerletRope* verlet = RopeOf(point)) {
            verlet->SetAnchors(&point->GetTransform(), rope.FirstPointTransform.Get());
            verlet->SetRopeLength(rope.CurrentLength);
        }
    }
    if (engine::GameObject* hook = point->crane.Get()) {
        SetHeldColliderMode(hook, true);
        // The hook is hidden while it changes parent and body mode, and appears again once it sits
        // at the far end as a kinematic body.
        hook->SetActive(false);
        ParentAtOrigin(hook, rope.FirstPointTransform ? rope.FirstPointTransform.Get() : &point->GetTransform());
        SetBodyKinematic(hook, true, false);
        hook->SetActive(true);
    }
}

// Takes down the first rope that has the point, or a parent of it, at one end; a point on no rope
// changes nothing.
void WinchController::DestroyConnection(Transform* point) {
    if (!point) return;
    for (size_t i = 0; i < _connections.size(); ++i) {
        const WinchConnection& rope = *_connections[i];
        const Transform* first = rope.FirstPointTransform.Get();
        const Transform* owner = rope.SecondPoint ? &rope.SecondPoint->GetTransform() : nullptr;
        if ((first && (point == first || point->IsChildOf(*first))) || (owner && (point == owner || point->IsChildOf(*owner)))) {
            DestroyConnectionAt(i);
            // The list has changed under the loop, so it must not go on.
            return;
        }
    }
}

void WinchController::DestroyConnectionAt(size_t index) {
    // Taken out of the list before anything else happens, so listeners called further down no
    // longer find it there. The connection itself lives until the end of this method for the
    // restores.
    std::unique_ptr<WinchConnection> rope = std::move(_connections[index]);
    _connections.erase(_connections.begin() + static_cast<std::ptrdiff_t>(index));
    if (rope->Joint) {
        engine::TetherJoint* joint = rope->Joint;
        rope->Joint = nullptr;
        // The connection is about to be freed, so the joint must not call back into it.
        joint->SetOnRemoved(nullptr);
        if (engine::PhysicsWorld* world = joint->World()) world->DestroyJoint(joint);
    }
    // Undone in the reverse order of the holds. The towing hold kept a car that was already
    // neutral; were it restored after the winched state, that neutral would overwrite the drive
    // state from before hooking.
    RestoreDynamicTowNeutralState(*rope);
    // The hooked car's free roll was put on after the winch neutralised it:
    // it goes first, so the winch's restore has the last word.
    if (CarView* target = rope->TargetCar.Get())
        if (target != _ownerCar.Get()) target->RestoreOutsideNeutralFreeRollState();
    RestoreTargetCarWinchedState(*rope);
    CarCraneView* point = rope->SecondPoint.Get();
    if (point && point->rope) point->rope->SetActive(false);
    engine::GameObject* hook = point ? point->crane.Get() : nullptr;
    if (hook) {
        // Only the hook is put back here. The drive states are already restored, so listeners
        // called below see the cars as they will stay.
        ParentAtOrigin(hook, &point->GetTransform());
        SetHeldColliderMode(hook, false);
        SetBodyKinematic(hook, false, false);
    }
    _firstPoint = nullptr;
    SetState(WinchState::Inactive);
    _secondPoint = nullptr;
    UpdateTargets();
    if (hook) hook->SetActive(false);
}

// Winds the rope in: the joint's limit is shortened, and where forces are in use the moving car is
// pushed along the rope too. Against the surroundings the owner car moves, between two cars the
// one without the driver's pull.
void WinchController::PullRope(WinchConnection& rope, float deltaTime) {
    engine::TetherJoint* joint = rope.Joint;
    if (!joint) return;
    const GameConfig* config = Config();
    float speed = config ? config->WinchSpeed : FallbackWinchSpeed;
    if (rope.TargetCar) speed *= 1.5f;
    // At 2 m/s, a step of 0.02 s and a hooked car, 10 m become 9.94 m: 2 x 1.5 x 0.02 = 0.06.
    // MinLength is the stop.
    rope.CurrentLength = std::max(rope.CurrentLength - speed * deltaTime, rope.MinLength);
    joint->SetLength(rope.CurrentLength);

    Rigidbody* ownerBody = BodyOf(_ownerCar.Get());
    Rigidbody* targetBody = rope.TargetRb.Get();
    if ((!config || config->WinchUseForce) && ownerBody && targetBody && rope.SecondPoint && rope.FirstPointTransform) {
        const Vector3 P2 = rope.SecondPoint->GetTransform().Position();
        const Vector3 P1 = rope.FirstPointTransform->Position();
        const float dist = Vector3::Distance(P1, P2);
        const Vector3 dir = dist > Tiny ? (P1 - P2) / dist : Vector3{};
        const float maxPull = config ? config->WinchMaxPullSpeed : rope.MaxPullSpeed;
        // Without a configured acceleration it is derived from the force: 25000 x 0.005 = 125,
        // kept between 25 and 250.
        const float accel = config && config->WinchPullAcceleration > 0.0f
                                ? config->WinchPullAcceleration
                                : Clamp((config ? config->WinchForce : rope.WinchForce) * 0.005f, 25.0f, 250.0f);
        // Largest change of the pull per second. At 240 a pull of 125 is reached after about 0.52
        // s, which spares the rope a jerk.
        const float smoothing =
            config && config->WinchPullAccelerationSmoothing > 0.0f ? config->WinchPullAccelerationSmoothing : 240.0f;
        CarView* anchorCar = TryGetCarViewForTransform(rope.FirstPointTransform.Get());

        if (!anchorCar) {
            RestoreDynamicTowNeutralState(rope);
            // Positive while the owner car moves towards the far point.
            const float v = Vector3::Dot(dir, ownerBody->Velocity());
            float target = 0.0f;
            // Pulls only when the rope is tight to within 3 cm and the car is still slower than
            // the pull speed. At a length of 10 m, a distance of 9.98 m pulls and 9.9 m does not;
            // the shortening limit takes up that slack first.
            if (dist - rope.CurrentLength > -0.03f)
                if (v < maxPull || (dist >= 0.95f * rope.CurrentLength && std::fabs(v) < 0.1f)) target = accel;
            // Also runs when the target is 0, so the pull fades out instead of stopping at once.
            rope.SmoothedPullAcceleration = Step(rope.SmoothedPullAcceleration, target, smoothing * deltaTime);
            // Multiplied by the mass, so a light and a heavy car gain speed alike. It acts at the
            // rope's point and not the centre, so it also turns the car towards the rope.
            if (rope.SmoothedPullAcceleration > 0.01f)
                ownerBody->AddForceAtPosition(dir * rope.SmoothedPullAcceleration * ownerBody->Mass(), P2,
                                              engine::ForceMode::Force);
            ownerBody->WakeUp();
            targetBody->WakeUp();
        } else {
            // Asked again on each pull, since the driver may have changed cars since the last one;
            // all roles below follow from it.
            const bool ownerIsPuller = IsOwnerPullerForConnection(&rope);
            ConfigureCarToCarJointMassBias(joint, ownerIsPuller);
            CarView* pullerCar = ownerIsPuller ? _ownerCar.Get() : anchorCar;
            CarView* pulledCar = ownerIsPuller ? anchorCar : _ownerCar.Get();
            Rigidbody* pullerBody = ownerIsPuller ? ownerBody : targetBody;
            Rigidbody* pulledBody = ownerIsPuller ? targetBody : ownerBody;
            const Vector3 pullerPoint = ownerIsPuller ? P2 : P1;
            const Vector3 pulledPoint = ownerIsPuller ? P1 : P2;
            // The pulled car must roll freely, or its own brakes would work against the rope.
            ApplyDynamicTowNeutralState(rope, pulledCar);
            const Vector3 d = pullerPoint - pulledPoint;
            // With both points in one place there is no direction to pull in.
            if (d.SqrMagnitude() < 1e-6f) return;
            const float mult = GetCarToCarPullMultiplier(ownerBody, targetBody);
            // How tight the rope is, from 0 at 8 cm of slack to 1 at 22 cm beyond its length.
            // Exactly at its length it is about 0.27, which gives 0.55 + 0.65 x 0.27, or 0.72 of
            // the acceleration; fully tight gives 1.2.
            const float t = engine::Mathf::Clamp01((dist - rope.CurrentLength + 0.08f) / 0.3f);
            const float target = t > 0.001f ? accel * mult * (0.55f + 0.65f * t) : 0.0f;
            rope.SmoothedPullAcceleration = Step(rope.SmoothedPullAcceleration, target, smoothing * deltaTime);
            if (rope.SmoothedPullAcceleration > 0.01f) {
                const Vector3 n = d.Normalized();
                const float v = Vector3::Dot(n, pulledBody->Velocity());
                const float m = pulledBody->Mass();
                pulledBody->AddForceAtPosition(n * rope.SmoothedPullAcceleration * m, pulledPoint, engine::ForceMode::Force);
                // The pulled car's speed limit, between 1.5 and 6 m/s. Above it a force works
                // against the pull: at a limit of 3 and a speed of 3.5 it slows the car by 5 m/s².
                const float S = Clamp(maxPull, 1.5f, 6.0f);
                if (v > S) pulledBody->AddForceAtPosition(-n * (v - S) * 10.0f * m, pulledPoint, engine::ForceMode::Force);
                // Extra help to get a standing car moving. With a limit of 3 it applies below 1.35
                // m/s: 0.45 of the pull at rest, falling evenly to nothing at 1.35.
                const float S2 = Clamp(0.45f * S, 0.7f, 2.5f);
                if (v < S2 && t > 0.15f)
                    pulledBody->AddForceAtPosition(
                        n * accel * mult * 0.45f * engine::Mathf::Clamp01((S2 - v) / std::max(S2, 0.01f)) * m, pulledPoint,
                        engine::ForceMode::Force);
            }
            // The last argument says whether the rope is taut, here from 95% of its length on.
            ApplyRolloverAssist(pulledCar, pulledBody, pulledPoint, dist >= 0.95f * rope.CurrentLength);
            PreventPullerDragDuringActivePull(pullerCar, pullerBody, pulledBody, pullerPoint, pulledPoint);
            ownerBody->WakeUp();
            targetBody->WakeUp();
        }
    }
    // Outside the force branch, so a sleeping body is woken for the shorter limit even when no
    // forces are used.
    if (rope.TargetRb) rope.TargetRb->WakeUp();
}

// The owner car pulls unless the driver sits in the hooked car. A rope to the surroundings also
// counts as pulled by the owner.
bool WinchController::IsOwnerPullerForConnection(const WinchConnection* rope) const {
    if (!rope || !rope->TargetCar) return true;
    const CarView* current = _gameWorld ? _gameWorld->currentCarView.Get() : nullptr;
    return !(current && current->isPlayerInside && current == rope->TargetCar.Get());
}

// The two scales change places with the puller. They stay on the joint after the pull, until
// LoosenRope or, on a tight rope, ApplyPassiveTension sets both back to 1.
void WinchController::ConfigureCarToCarJointMassBias(engine::TetherJoint* joint, bool ownerIsPuller) {
    if (!joint) return;
    if (ownerIsPuller)
        joint->SetMassScales(0.2f, 12.0f);
    else
        joint->SetMassScales(12.0f, 0.2f);
}

// Weakens the pull when the owner car is the lighter one: 1000 kg against 4000 kg gives the root
// of 0.25, so 0.5; against 10000 kg the floor of 0.35 applies. It is never above 1, and masses
// below 1 count as 1 to keep the division sound.
float WinchController::GetCarToCarPullMultiplier(const Rigidbody* ownerBody, const Rigidbody* targetBody) {
    if (!ownerBody || !targetBody) return 1.0f;
    const float r = std::max(ownerBody->Mass(), 1.0f) / std::max(targetBody->Mass(), 1.0f);
    if (r >= 1.0f) return 1.0f;
    return Clamp(std::sqrt(r), 0.35f, 1.0f);
}

// Helps a tipped car back onto its wheels while a taut rope pulls at its side.
void WinchController::ApplyRolloverAssist(CarView* car, Rigidbody* body, Vector3 point, bool taut) {
    const GameConfig* config = Config();
    if (!car || !body || !config || !config->WinchEnableRolloverAssist || !taut) return;
    const Transform& t = car->GetTransform();
    const float side = t.InverseTransformPoint(point).x;
    // The point must lie far enough to the left or right of the car's middle; a pull at the nose
    // or tail gets no help.
    if (std::fabs(side) < std::max(config->WinchRolloverSideLocalXThreshold, 0.01f)) return;
    // The dot product is 1 upright, 0 on the side and -1 on the roof, so a car still upright
    // enough is left alone.
    if (Vector3::Dot(t.Up(), Vector3::Up()) > config->WinchRolloverFlippedUpDotThreshold) return;
    // Turning about this axis brings the car's up direction to the world's by the shorter way. It
    // vanishes when the two are parallel, so a car lying exactly on its roof gets no torque
    // either.
    const Vector3 axis = Vector3::Cross(t.Up(), Vector3::Up());
    if (axis.Magnitude() < 0.001f) return;
    // Given as an acceleration, so the car's mass makes no difference.
    body->AddTorque(axis.Normalized() * config->WinchRolloverAssistTorque, engine::ForceMode::Acceleration);
}

// Keeps the pulling car from being dragged towards the car it pulls. Only the speed along the rope
// in that direction is touched; moving away or sideways is left alone.
void WinchController::PreventPullerDragDuringActivePull(CarView* pullerCar, Rigidbody* pullerBody,
                                                        Rigidbody* pulledBody, Vector3 pullerPoint, Vector3 pulledPoint) {
    if (!pullerBody || !pulledBody) return;
    bool notBraking = true;
    // A car without a controller counts as not braking.
    if (engine::vehicle::VehicleController* controller = ControllerOf(pullerCar))
        if (controller->input.Brakes() > 0.08f) notBraking = false;
    Vector3 dir = pulledPoint - pullerPoint;
    if (dir.SqrMagnitude() < 1e-6f) return;
    dir = dir.Normalized();
    const float v = Vector3::Dot(dir, pullerBody->Velocity());
    // A little creep is allowed, less of it while braking. Not braking at 0.5 m/s leaves an excess
    // of 0.34: it is taken off the velocity at once, and a force worth 22 x 0.34, about 7.5 m/s²,
    // holds against it.
    const float allowance = notBraking ? 0.16f : 0.06f;
    if (v <= allowance) return;
    const float excess = v - allowance;
    pullerBody->SetVelocity(pullerBody->Velocity() - dir * excess);
    pullerBody->AddForceAtPosition(-dir * excess * (notBraking ? 22.0f : 30.0f) * pullerBody->Mass(), pullerPoint,
                                   engine::ForceMode::Force);
}

// Pays rope out up to MaxLength. No force acts here; the joint simply allows more distance.
void WinchController::LoosenRope(WinchConnection& rope, float deltaTime) {
    engine::TetherJoint* joint = rope.Joint;
    if (!joint) return;
    // Paying out is not towing, so a car held for a pull gets its controls back, and the pull
    // starts from zero next time.
    RestoreDynamicTowNeutralState(rope);
    rope.SmoothedPullAcceleration = 0.0f;
    if (rope.TargetCar) joint->SetMassScales(1.0f, 1.0f);
    const GameConfig* config = Config();
    const float speed = config ? config->WinchSpeed : FallbackWinchSpeed;
    rope.CurrentLength = std::min(rope.CurrentLength + speed * deltaTime, rope.MaxLength);
    joint->SetLength(rope.CurrentLength);
    // The cable loop (UpdateWinchCableAudio) is the pay-out's sound; nothing
    // is logged or started per frame here.
}

// Runs while neither input is held and keeps a tight rope under light tension. A slack rope is
// left to hang.
void WinchController::ApplyPassiveTension(WinchConnection& rope, float /*deltaTime*/) {
    const GameConfig* config = Config();
    if (!config) return;
    RestoreDynamicTowNeutralState(rope);
    engine::TetherJoint* joint = rope.Joint;
    Rigidbody* ownerBody = BodyOf(_ownerCar.Get());
    Rigidbody* targetBody = rope.TargetRb.Get();
    if (!joint || !ownerBody || !targetBody || !rope.SecondPoint || !rope.FirstPointTransform) return;
    const Vector3 P2 = rope.SecondPoint->GetTransform().Position();
    const Vector3 P1 = rope.FirstPointTransform->Position();
    const Vector3 dir = (P1 - P2).Normalized();
    // Guards the division that follows.
    if (rope.CurrentLength <= 0.01f) return;
    const float ratio = Vector3::Distance(P1, P2) / rope.CurrentLength;
    // The start of the tension is kept between 0.95 and 1.1 of the rope's length, whatever is
    // configured.
    if (ratio < Clamp(config->WinchPassiveTensionTightnessStart, 0.95f, 1.1f)) return;
    const float accel = config->WinchPassiveTensionAcceleration > 0.0f ? config->WinchPassiveTensionAcceleration
                                                                      : std::max(15.0f, 0.5f * config->WinchPullAcceleration);
    if (!TryGetCarViewForTransform(rope.FirstPointTransform.Get())) {
        // Half strength up to the rope's length, then more with the stretch: a ratio of 1.1 gives
        // 0.6, and from 2 on it stays at 1.5.
        const float factor = ratio < 1.0f ? 0.5f : std::min(ratio - 1.0f, 1.0f) + 0.5f;
        ownerBody->AddForceAtPosition(dir * accel * factor * ownerBody->Mass(), P2, engine::ForceMode::Force);
    } else {
        // Between two cars no force is added; the limit is set to the current length and the bias
        // of the last pull is taken off.
        joint->SetLength(std::max(rope.CurrentLength, rope.MinLength));
        joint->SetMassScales(1.0f, 1.0f);
    }
    ownerBody->WakeUp();
    targetBody->WakeUp();
}

// Lets the owner car roll while it winches itself towards a fixed point, and undoes the brake
// settings when that ends. Called with the current wish every frame, so it has to bear being
// repeated.
void WinchController::UpdateOwnerWheelRollAssist(bool enable) {
    engine::vehicle::VehicleController* controller = ControllerOf(_ownerCar.Get());
    if (!controller) return;
    engine::vehicle::Brakes& brakes = controller->brakes;
    if (enable) {
        // Kept once per assist only. On the second frame the brakes already hold the assist's own
        // values, and keeping those would lose the real ones.
        if (!_ownerRollAssistApplied) {
            _ownerPrevBrakeWhileIdle = brakes.brakeWhileIdle;
            _ownerPrevBrakeOffThrottleIntensity = brakes.brakeOffThrottleIntensity;
            _ownerRollAssistApplied = true;
        }
        brakes.brakeOffThrottleIntensity = 0.0f;
        brakes.brakeWhileIdle = false;
        engine::vehicle::InputHandler& input = controller->input;
        input.SetHandbrake(0.0f);
        // Clears a brake input under 0.01; a driver who really brakes keeps the brakes.
        if (input.Brakes() < 0.01f) input.SetBrakes(0.0f);
        const GameConfig* config = Config();
        if (!config || config->WinchEnableCrawlAssist) {
            // A small throttle that helps the winch along, at most 0.4 and 0.16 without a
            // configuration. It only raises the input: 0.05 becomes 0.16, 0.5 stays, and braking
            // switches it off.
            const float crawl = config ? Clamp(config->WinchCrawlAssistThrottle, 0.0f, 0.4f) : 0.16f;
            if (input.Brakes() < 0.01f && input.Throttle() < crawl) input.SetThrottle(crawl);
        }
    } else if (_ownerRollAssistApplied) {
        brakes.brakeWhileIdle = _ownerPrevBrakeWhileIdle;
        brakes.brakeOffThrottleIntensity = _ownerPrevBrakeOffThrottleIntensity;
        _ownerRollAssistApplied = false;
    }
}

// Starts and stops the cable loop on a change only, with the flag remembering whether it runs, so
// a call per frame does not start it over.
void WinchController::UpdateWinchCableAudio(bool shouldPlay) {
    const GameConfig* config = Config();
    if (!config || !config->audioConfig || !_gameWorld || !_gameWorld->audioManager) return;
    const std::string& id = config->audioConfig->sfxCableUnwind;
    if (id.empty()) return;
    // The cable loop is a sound: the sounds switch governs it.
    if (!_gameWorld->soundsEnabled) {
        // Switched off in mid-loop, the sound is stopped and the flag cleared, so it can start
        // again once the switch is back on.
        if (_isWinchCableAudioPlaying) {
            _gameWorld->audioManager->Stop(id);
            _isWinchCableAudioPlaying = false;
        }
        return;
    }
    if (shouldPlay && !_isWinchCableAudioPlaying) {
        _gameWorld->audioManager->Play(id);
        _isWinchCableAudioPlaying = true;
    } else if (!shouldPlay && _isWinchCableAudioPlaying) {
        _gameWorld->audioManager->Stop(id);
        _isWinchCableAudioPlaying = false;
    }
}

// ------------------------------------------------------------------ neutral states

void WinchController::ApplyTargetCarWinchedState(WinchConnection& rope) {
    // The hold for the whole life of the rope: the hooked car's controls are neutral from the
    // moment it is attached. Ropes to the surroundings have no car and are skipped.
    CarView* car = rope.TargetCar.Get();
    if (!car || car == _ownerCar.Get()) return;
    engine::vehicle::VehicleController* controller = ControllerOf(car);
    if (!controller) return;
    HoldInNeutral(*controller, TargetHeld(rope));
    rope.RegisterTargetBrakeRelease(&controller->brakes);
}

void WinchController::RestoreTargetCarWinchedState(WinchConnection& rope) {
    CarView* car = rope.TargetCar.Get();
    if (!car || car == _ownerCar.Get()) return;
    engine::vehicle::VehicleController* controller = ControllerOf(car);
    if (!controller) return;
    // The zero-torque modifier goes before the brake inputs come back, so they take effect again.
    rope.UnregisterTargetBrakeRelease(&controller->brakes);
    RestoreHeld(*controller, TargetHeld(rope));
}

void WinchController::ApplyDynamicTowNeutralState(WinchConnection& rope, CarView* car) {
    // Called on each frame of a pull. Holding the same car again would keep the neutral values as
    // its drive state and lose the real ones.
    if (rope.DynamicTowCar.Get() == car && car) return;
    // There is one set of fields per rope, so when the pulled car changes the former one is
    // restored before they are used again.
    RestoreDynamicTowNeutralState(rope);
    engine::vehicle::VehicleController* controller = ControllerOf(car);
    if (!controller) return;
    rope.DynamicTowCar = car;
    HoldInNeutral(*controller, DynamicHeld(rope));
    rope.RegisterDynamicBrakeRelease(&controller->brakes);
}

void WinchController::RestoreDynamicTowNeutralState(WinchConnection& rope) {
    // Does nothing when no car is held, which lets callers run it every frame. If the held car has
    // gone, just the reference is cleared.
    CarView* car = rope.DynamicTowCar.Get();
    if (engine::vehicle::VehicleController* controller = ControllerOf(car)) {
        rope.UnregisterDynamicBrakeRelease(&controller->brakes);
        RestoreHeld(*controller, DynamicHeld(rope));
    }
    rope.DynamicTowCar = nullptr;
}

// ------------------------------------------------------------------ connection

void WinchConnection::RegisterTargetBrakeRelease(engine::vehicle::Brakes* brakes) {
    // A second registration would overwrite the token, and the first modifier could no longer be
    // removed.
    if (!brakes || _winchBrakeModifierRegistered) return;
    _winchBrakeToken = brakes->AddTorqueModifier([] { return 0.0f; });
    _winchBrakeModifierRegistered = true;
}

void WinchConnection::UnregisterTargetBrakeRelease(engine::vehicle::Brakes* brakes) {
    // Removes only what this rope registered; the cleared flag allows it to be registered again
    // later.
    if (!brakes || !_winchBrakeModifierRegistered) return;
    brakes->RemoveTorqueModifier(_winchBrakeToken);
    _winchBrakeModifierRegistered = false;
}

// Has a flag and token of its own, because both releases can sit on the same brakes when the
// hooked car is also the towed one. Removing this one after a pull leaves the other in force.
void WinchConnection::RegisterDynamicBrakeRelease(engine::vehicle::Brakes* brakes) {
    if (!brakes || _dynamicBrakeModifierRegistered) return;
    _dynamicBrakeToken = brakes->AddTorqueModifier([] { return 0.0f; });
    _dynamicBrakeModifierRegistered = true;
}

// Without brakes the flag stays set, so the modifier still counts as registered.
void WinchConnection::UnregisterDynamicBrakeRelease(engine::vehicle::Brakes* brakes) {
    if (!brakes || !_dynamicBrakeModifierRegistered) return;
    brakes->RemoveTorqueModifier(_dynamicBrakeToken);
    _dynamicBrakeModifierRegistered = false;
}

} // namespace game
