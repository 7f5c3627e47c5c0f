#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "game/vehicles/CarCompanions.h"
#include "game/winch/WinchConnection.h"
#include "game/winch/WinchState.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class TetherJoint;
} // namespace engine

namespace game {

class CarCraneView;
class CarView;
class GameWorld;
class WinchPlayer;
struct GameConfig;

// The winch of one car: the selection of where a rope goes (in the cab or on
// foot, carrying the hook), the car's ropes and what they do to the cars,
// and the targets offered while selecting. Made by the car when it has
// attachment points and run by it every frame; it goes with its car, taking
// its ropes down (and putting the hooked cars back as they were).
//
// Operations for the HUD and the overlay: the rope buttons are the world's
// PlayerInputs.tryRopePulling (pull in) and tryRopeExtension (pay out), held;
// neither held holds the rope. OnIconClicked / TryOnFootInteractFromRaycastHit
// pick up and attach, TryDetachOnFoot and DestroyConnection take a rope off,
// CancelSelection drops the hook.
class WinchController : public CarWinch {
public:
    static constexpr float TargetRefreshInterval = 0.15f;
    static constexpr int EnvironmentOverlapCapacity = 128;
    // Used when the configuration record is missing.
    static constexpr float FallbackMaxRopeLength = 50.0f;
    static constexpr float FallbackWinchSpeed = 3.0f;

    using ConnectionPair = std::pair<engine::Transform*, CarCraneView*>;

    WinchController(CarView* ownerCar, const std::vector<engine::Ref<CarCraneView>>& ownerPoints, GameWorld* gameWorld);
    ~WinchController() override;
    WinchController(const WinchController&) = delete;
    WinchController& operator=(const WinchController&) = delete;

    // --- state machine ---
    void Execute(float deltaTime) override;
    void StartSelection();
    void StartOnFootPickupSelection();
    void StartOnFootAttachSelection();
    bool TryPickupFromOwnerPoint(engine::Transform* ownerPoint);
    void OnIconClicked(engine::Transform* clickedTransform);
    bool TryOnFootInteractFromRaycastHit(const engine::RaycastHit& hit);
    bool TryDetachOnFoot(engine::Transform* point);
    void CancelSelection();
    void SetTutorialOnFootAttachTargetCar(CarView* targetCar);
    void ClearTutorialOnFootAttachTargetRestriction();

    WinchState CurrentState() const { return _currentState; }
    engine::Transform* FirstPoint() const { return _firstPoint.Get(); }
    CarCraneView* SecondPoint() const { return _secondPoint.Get(); }

    // --- targets and reach ---
    std::vector<engine::Transform*> GetCurrentTargets();
    bool IsTargetInOnFootInteractRange(const engine::Transform* target) const;
    void RefreshTargetsIfSelecting();
    engine::Vector3 GetInteractorPosition() const;
    float GetOnFootInteractDistance() const;
    float GetOnFootTargetDisplayDistance() const;
    bool IsOwnerInInteractionRing(engine::Vector3 position) const;
    static void AddEnvironmentAttachmentTargetsNonAlloc(std::vector<engine::Transform*>& targets, engine::Vector3 center,
                                                       float radius, float minRangeSq, float maxRangeSq, uint32_t mask);
    engine::Transform* GetFrontMostOwnerCraneTransform() const;
    static engine::Transform* GetFrontMostCraneTransformOnCar(const CarView* car);

    // --- ropes ---
    void DestroyConnection(engine::Transform* point);
    void PullRope(WinchConnection& rope, float deltaTime);
    void LoosenRope(WinchConnection& rope, float deltaTime);
    void ApplyPassiveTension(WinchConnection& rope, float deltaTime);
    bool IsOwnerPullerForConnection(const WinchConnection* rope) const;
    static void ConfigureCarToCarJointMassBias(engine::TetherJoint* joint, bool ownerIsPuller);
    static float GetCarToCarPullMultiplier(const engine::Rigidbody* ownerBody, const engine::Rigidbody* targetBody);

    // --- queries ---
    bool HasActiveConnections() const override { return !_connections.empty(); }
    bool IsCarryingWinchInHands() const { return _currentState == WinchState::CarryingWinch; }
    const std::vector<ConnectionPair>& GetConnections();
    bool TryGetConnectionLength(const engine::Transform* firstPoint, float& length) const;
    bool HasConnectionInvolving(const CarView* car) const override;
    bool IsTargetCarInAnyConnection(const CarView* car) const override;
    bool IsCarBeingActivelyPulledCarToCar(const CarView* car) const override;
    bool IsOwnerBeingActivelyPulledToEnvironment(const CarView* car) const override;
    // The ropes in creation order (tests, the debug panel).
    const std::vector<std::unique_ptr<WinchConnection>>& Connections() const { return _connections; }
    bool IsWinchCableAudioPlaying() const { return _isWinchCableAudioPlaying; }
    bool IsOwnerRollAssistApplied() const { return _ownerRollAssistApplied; }

    // The player on foot; none takes the world's (tests set their own).
    void SetOnFootPlayer(WinchPlayer* player) { _playerOverride = player; }

    engine::Event<WinchState, const std::vector<engine::Transform*>&> OnTargetsUpdated;
    engine::Event<> OnSelectionCancelled;
    engine::Event<> OnRopeAttached;
    engine::Event<> OnWinchPickedUp;
    engine::Event<> OnWinchDroppedOrRetracted;

    bool isPulling = false;
    bool isLoosening = false;

private:
    const GameConfig* Config() const;
    WinchPlayer* GetPlayer() const;
    bool IsOwnerPlayerInside() const;
    bool CanPlayerOperateThisWinch() const;
    bool IsEnvironmentAttachment(engine::Transform* t) const;
    bool LiesUnderCar(const engine::Transform* t, const CarView* car) const;
    CarView* TryGetCarViewForTransform(const engine::Transform* t) const;
    void SetState(WinchState state) { _currentState = state; }
    void UpdateTargets();
    void CancelSelectionIfOutOfRange();
    void RemoveDeadConnections();

    bool TryAttachFromCarriedWinch(engine::Transform* clickedTransform, CarCraneView* clickedCrane, bool envPoint);
    engine::Transform* GetPlayerHandAnchor() const;
    void SetupCarriedVisual();
    void ClearCarriedVisual();
    void RefreshPlayerCarryingWinchState();
    void StartDetachRetractVisual(CarCraneView* point, engine::Vector3 start);
    void UpdateDetachRetractVisual(float deltaTime);
    void FinishDetachRetractVisual();
    void ResetDetachedPointVisualToIdle(CarCraneView* point);

    bool CreateRope();
    void SetupVisual(WinchConnection& rope);
    void DestroyConnectionAt(size_t index);
    void ApplyRolloverAssist(CarView* car, engine::Rigidbody* body, engine::Vector3 point, bool taut);
    void PreventPullerDragDuringActivePull(CarView* pullerCar, engine::Rigidbody* pullerBody,
                                           engine::Rigidbody* pulledBody, engine::Vector3 pullerPoint,
                                           engine::Vector3 pulledPoint);
    void UpdateOwnerWheelRollAssist(bool enable);
    void UpdateWinchCableAudio(bool shouldPlay);
    void ApplyTargetCarWinchedState(WinchConnection& rope);
    void RestoreTargetCarWinchedState(WinchConnection& rope);
    void ApplyDynamicTowNeutralState(WinchConnection& rope, CarView* car);
    void RestoreDynamicTowNeutralState(WinchConnection& rope);
    void PlaySoundOnce(bool soundsSwitch, const std::string& id) const;

    std::vector<ConnectionPair> _connectionsSnapshot;
    engine::Ref<CarView> _ownerCar;
    const std::vector<engine::Ref<CarCraneView>>& _ownerPoints;
    GameWorld* _gameWorld;
    std::vector<std::unique_ptr<WinchConnection>> _connections;
    bool _ownerRollAssistApplied = false;
    bool _ownerPrevBrakeWhileIdle = false;
    float _ownerPrevBrakeOffThrottleIntensity = 0.0f;
    bool _isWinchCableAudioPlaying = false;
    engine::Ref<CarCraneView> _carriedOwnerPoint;
    float _retractUntilTime = -1.0f;
    engine::Ref<CarCraneView> _detachedCraneForRetract;
    engine::Ref<engine::Transform> _retractVisualAnchor;
    bool _tutorialRestrictOnFootAttachToCar = false;
    engine::Ref<CarView> _tutorialOnFootAttachTargetCar;
    float _lastTargetRefreshTime = -1.0f;
    WinchState _currentState = WinchState::Inactive;
    engine::Ref<engine::Transform> _firstPoint;
    engine::Ref<CarCraneView> _secondPoint;
    WinchPlayer* _playerOverride = nullptr;

    static std::array<engine::Collider*, EnvironmentOverlapCapacity> _envAttachmentOverlap;
};

} // namespace game
