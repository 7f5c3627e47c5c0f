#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/data/ObjectiveIconConfig.h"
#include "game/winch/WinchState.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class CarInteractionComponents;
class CarView;
class ColorPingPong;
class GameConfig;
class GameWorld;
class OrderObjectiveOverlayIcon;
class OverlayIconsComponents;
class WinchController;

// Tappable screen icons over what the player can act on from a car or on
// foot: the other cars near the current car (fuel transfer, entering), the
// winch's attachment points and crosses over attached ropes; also the
// ignition hold progress over the engine icon and the fuel transfer panel.
// One per world scene, made and disposed by the HUD, which binds its buttons
// to the operations below and calls UpdateIcons on its interaction beat.
// The icons come from the holder's fixed pool: target i shows on pool icon i.
class CarInteractionOverlayController {
public:
    enum class OverlayMode : int32_t { None = 0, FuelTransfer = 1, CarEnter = 2, RopeAttachment = 3 };
    enum class TransferDirection : int32_t { None = 0, ToTarget = 1, ToSource = 2 };

    CarInteractionOverlayController(OverlayIconsComponents* overlayIcons, CarInteractionComponents* interactionUI,
                                    GameWorld* gameWorld);
    ~CarInteractionOverlayController();
    CarInteractionOverlayController(const CarInteractionOverlayController&) = delete;
    CarInteractionOverlayController& operator=(const CarInteractionOverlayController&) = delete;

    OverlayMode CurrentMode() const { return _currentMode; }
    bool EnableDebugLogs() const { return _enableDebugLogs; }

    engine::Event<OverlayMode> OnSelectionStarted;
    engine::Event<> OnSelectionEnded;
    engine::Event<CarView*> OnCarSelectedForFuelTransfer;
    engine::Event<CarView*> OnCarSelectedForEnter;
    engine::Event<> OnWinchPickedUp;
    engine::Event<> OnWinchFirstEndAnchoredOnOwnerCar;
    engine::Event<> OnRopeAttachedComplete;

    // --- selections (the HUD's overlay buttons) ---
    // Toggles: a second call closes the open selection of the same kind.
    void StartFuelTransferSelection();
    void StartCarEnterSelection();
    void StartRopeAttachmentSelection();
    void StartRopeAttachmentSelectionForCar(CarView* owner);
    // Closes any selection; on foot the crosses over ropes stay.
    void HideOverlay();
    // The processing step: placement, queued actions, ignition hold, rebuild, fuel.
    void UpdateIcons();
    // Rebuilds the crosses from every car's winch.
    void ResyncPersistentWinchConnections();
    bool HasAnyVisibleIcons() const;

    // --- ignition hold (the engine button's press and release) ---
    void StartEngineStartHoldOverlay(CarView* car, float holdSeconds);
    void StopEngineStartHoldOverlay();

    // --- fuel panel (its buttons' press and release) ---
    void OpenFuelTransferPanel(CarView* source, CarView* target);
    void CloseFuelTransferPanel();
    void StartTransferToTarget();
    void StartTransferToSource();
    void StopTransfer();

    // --- tutorial guides ---
    engine::Transform* GetFirstVisibleCarEnterIconTransform() const;
    engine::Transform* GetVisibleDetachIconTransformForCar(const CarView* car) const;
    engine::Transform* GetVisibleRopeIconTransformForTarget(const engine::Transform* target) const;
    bool SetRopeTargetPingPong(engine::Transform* target, bool enabled);
    bool SetRopeTargetsPingPong(const std::vector<engine::Transform*>& targets, bool enabled);
    void ClearRopeTargetPingPong();
    void SetForcedVisibleRopeTargets(const std::vector<engine::Transform*>& targets);
    void ClearForcedVisibleRopeTargets();

    bool TryInteractNearestWinchTarget();
    void Dispose();

    // Read by tests and the debug panel.
    const std::vector<engine::Ref<engine::Transform>>& Targets() const { return _targets; }
    TransferDirection CurrentTransferDirection() const { return _transferDirection; }
    bool IsTransferPanelOpen() const { return _isTransferActive; }
    bool IsEngineStartHoldActive() const { return _engineStartHoldActive; }
    WinchController* FollowedWinch() const { return Followed(); }
    // The icon placement's pure parts, for tests: the goal on the screen for
    // a projected point (x, y pixels, z depth), or false when it is hidden
    // (not finite, or behind the camera right on the centre).
    static bool ComputeIconGoal(engine::Vector3 screenPoint, float width, float height, float edgeRadiusFactor,
                                engine::Vector3& goal, bool& offscreen);
    static float ComputeIconScale(float distance, const ObjectiveIconConfig& config);

private:
    using Transforms = std::vector<engine::Transform*>;

    void DebugLog(const std::string& message) const;
    const GameConfig* Config() const;
    engine::Vector3 InteractorPosition() const;
    bool IsPlayerInside() const;
    bool IsOnFoot() const;
    bool TutorialFilterApplies() const;
    bool IsCarAttachmentPoint(const engine::Transform* target) const;
    bool IsUnderAnyCar(const engine::Transform* target) const;
    bool IsWinchIconActionBlockedByDistance(const engine::Transform* target) const;
    std::vector<CarView*> NearbyCars() const;
    OrderObjectiveOverlayIcon* PoolIcon(size_t index) const;
    size_t PoolSize() const;
    void DeactivateAllIcons();
    void ClearAllButtonSubscriptions();
    void SetIconColor(OrderObjectiveOverlayIcon& icon, const engine::Transform* target, engine::Color color);

    // Selections.
    void StartCarSelection(OverlayMode mode, const std::vector<CarView*>& cars,
                           const engine::AssetRef<engine::Sprite>& sprite, float lift);
    void OnIconClicked(engine::Transform* target);
    void OnCrossClicked(engine::Transform* target);
    void FollowWinch(WinchController* winch);
    void UnfollowWinchEvents();
    void HandleWinchTargetsUpdated(WinchState state, const Transforms& targets);
    void HandleRopeAttached();
    void HandleWinchPickedUp();
    void UpdateIconsState(const Transforms& targets, WinchState state);
    bool PassesTutorialFilters(const engine::Transform* target, bool useForcedFilter) const;
    bool ShowPersistentRopeConnections();
    void RefreshOverlayPersistent();
    void CollectConnectedPoints(WinchController* winch);
    bool IsConnectedPoint(const engine::Transform* target) const;
    bool IsSelectedPoint(const engine::Transform* target) const;
    // The followed winch while its car lives.
    WinchController* Followed() const;
    WinchController* FindWinchForConnectionPoint(const engine::Transform* point) const;
    const engine::AssetRef<engine::Sprite>* SpriteForWinchState(WinchState state) const;

    // Placement (icon positions, scale, fade, labels).
    void ChooseCamera();
    void PlaceIcons();
    void RefreshLengthLabel(OrderObjectiveOverlayIcon& icon, engine::Transform* target);
    void MoveScaleFade(OrderObjectiveOverlayIcon& icon, engine::Vector3 goal, float distance, bool offscreen);
    void ApplyFrontPointEmphasis(OrderObjectiveOverlayIcon& icon, engine::Transform* target);
    void UpdateEngineStartHold();
    void ApplyRopePingPongVisuals();
    ColorPingPong* EnsurePingPong(OrderObjectiveOverlayIcon& icon);

    // Fuel.
    void RefreshFuelTexts();
    void PumpFuelStep();
    void PlayTransferStartSound();
    static float FillFraction(const CarView* car);

    void RegisterTween(engine::Tween tween);

    bool _enableDebugLogs = false;
    OverlayMode _currentMode = OverlayMode::None;

    engine::Ref<OverlayIconsComponents> _overlayIcons;
    engine::Ref<CarInteractionComponents> _interactionUI;
    GameWorld* _gameWorld = nullptr;
    float _interactionRange = 10.0f;
    float _fuelTransferRate = 10.0f;
    ObjectiveIconConfig _iconConfig;
    ObjectiveIconConfig _winchIconConfigForNonCar;
    std::vector<engine::Ref<engine::Transform>> _targets;
    engine::Ref<engine::Camera> _currentCamera;
    int64_t _frameCounter = 0;
    bool _isTransferActive = false;
    engine::Ref<CarView> _transferSource;
    engine::Ref<CarView> _transferTarget;
    TransferDirection _transferDirection = TransferDirection::None;
    // Game time of the last pumping step (or of the start of the flow): each
    // step moves the fuel of the time since, whatever the beat of the steps.
    double _lastTransferStepTime = 0.0;
    WinchController* _winchController = nullptr;
    engine::Ref<CarView> _winchOwner;
    std::vector<engine::EventToken> _winchTokens;
    std::vector<engine::Ref<engine::Transform>> _connectedPoints;
    std::vector<engine::Ref<engine::Transform>> _selectedPoints;
    std::vector<engine::Ref<engine::Transform>> _forcedVisibleRopeTargets;
    std::vector<engine::Ref<engine::Transform>> _ropePingPongTargets;
    std::deque<std::function<void()>> _deferredActions;
    std::map<engine::GameObject*, bool> _selectionModeUiPreviousStates;
    bool _isSelectionModeUiHidden = false;
    std::vector<engine::Tween> _activeTweens;
    float _currentVerticalOffset = 0.0f;
    bool _needsOverlayRebuild = false;

    bool _engineStartHoldActive = false;
    engine::Ref<engine::Transform> _engineStartHoldTarget;
    float _engineStartHoldDuration = 0.0f;
    double _engineStartHoldStartTime = 0.0;
    bool _engineStartOverlayPrevInteractable = false;
    bool _engineStartOverlayPrevButtonEnabled = false;
    bool _engineStartOverlayPrevTextActive = false;
    float _engineStartOverlayPrevFillAmount = 0.0f;
    engine::Ref<engine::Image> _engineStartOverlayProgressImage;
    engine::AssetRef<engine::Sprite> _engineStartOverlayPrevSprite;
    engine::Color _engineStartOverlayPrevIconColor;
    engine::Color _engineStartOverlayPrevUndercoatColor;
    bool _engineStartOverlayPrevPingEnabled = false;
    bool _engineStartOverlayPrevPingIsOn = false;
    bool _engineStartOverlayHadPing = false;
    bool _isDisposing = false;
};

} // namespace game
