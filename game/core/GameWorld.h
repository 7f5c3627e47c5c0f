#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/core/PlayerInputs.h"
#include "game/core/eGameState.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/data/HoodCameraSetup.h"
#include "game/data/PlayerConfig.h"
#include "game/vehicles/CarView.h"

#include <memory>
#include <vector>

namespace game {

class AudioManager;
class CarCraneView;
class GameManager;
class InteractionZone;
class InterstitialAds;
class LoadingManager;
class OrdersDataModel;
class PlayerController;
class TakeOrderZoneView;
class TurnInOrderZoneView;
class UnlockableZoneView;

// The one process-wide state of the game: the saved game in use, the
// configuration records, the long-lived services, the cars and zones of the
// world scene, the player's input and the world events. Made by the first
// GetOrMake and reached through Self; references to scene objects read as
// empty once their scene is gone.
class GameWorld {
public:
    // None before the first GetOrMake.
    static GameWorld* Self;
    static GameWorld* GetOrMake();

    eGameState currentGameState = eGameState::Loading;
    std::shared_ptr<GameData> currentGameData;
    engine::Ref<game::LoadingManager> LoadingManager;
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<InterstitialAds> interstitialAds;
    std::shared_ptr<GameConfig> gameConfig;
    std::shared_ptr<PlayerConfig> playerConfig;
    std::shared_ptr<AudioManager> audioManager;
    // The car the player drives or last drove.
    engine::Ref<CarView> currentCarView;
    engine::Ref<CarView> TutorialWinchRecoveryTargetCar;
    engine::Ref<CarView> TutorialWinchRescueOwnerVehicle;
    engine::Ref<CarView> tutorialInitialCar;
    engine::Ref<CarView> tutorialRescueCar;
    // Every car spawned in this process, in spawn order; cars of an unloaded
    // world scene stay as empty references, which every walker skips.
    std::vector<engine::Ref<CarView>> allCarViews;
    std::vector<engine::Ref<CarCraneView>> environmentCranePoints;
    std::shared_ptr<OrdersDataModel> dataModelOrders;
    engine::Ref<GameManager> CurrentGameManager;
    engine::Ref<PlayerController> Player;
    game::PlayerInputs PlayerInputs;
    engine::Ref<engine::Transform> currentCameraTransform;
    bool IsInitialCarSpawnComplete = false;
    std::vector<engine::Ref<InteractionZone>> allZones;
    std::vector<engine::Ref<TakeOrderZoneView>> takeOrderZones;
    std::vector<engine::Ref<TurnInOrderZoneView>> turnInOrderZones;
    std::vector<engine::Ref<UnlockableZoneView>> unlockableZones;
    float droneSpeedBoost = 1.0f;
    // Litres, litres and litres per minute of the current car.
    float currentFuelAmount = 0.0f;
    float maxFuelAmount = 0.0f;
    float currentFuelConsumptionSpeed = 0.0f;
    bool isRopeBeingPulled = false;
    int32_t currentGearboxMode = 0;
    int32_t currentGear = 0;
    bool soundsEnabled = true;
    bool musicEnabled = true;
    bool vibrationDisabled = false;
    bool DebugForceDisableCarViewExecute = false;
    bool DebugForceDisableVehicleController = false;
    bool DebugForceDisableParticles = false;
    bool DebugForceDisableShadows = false;
    bool DebugForceDisableTerrainDetails = false;
    bool DebugForceDisableTerrainTrees = false;
    bool DebugForceLowPhysicsSolver = false;
    bool DebugForceDisableOverlayIcons = false;
    float volumeEnvironment = 0.5f;
    float volumeMusic = 0.5f;
    float volumeSFX = 0.5f;
    engine::Ref<UnlockableZoneView> currentUnlockableZoneView;
    std::shared_ptr<HoodCameraSetup> hoodCameraSetup;

    // Subscribers are called in subscription order; keep the token to unsubscribe.
    engine::Event<int32_t> OnPlayerLeveledUp;
    engine::Event<UnlockableZoneView*> OnZoneUnlocked;
    engine::Event<int32_t> OnGraphicsQualityChanged;
    engine::Event<engine::Vector2> OnPointerClick;
    engine::Event<engine::Vector2> OnDragInputStarted;
    engine::Event<> OnDragInputStopped;
    engine::Event<engine::Vector2> OnRotationInputReceived;
    engine::Event<> OnTrunkOrderAttemptedWithoutTrunk;
    engine::Event<> OnTakeOrderBlockedAlreadyHaveOrder;

    // Look input accumulated during the current drag.
    engine::Vector2 CameraInput() const { return cameraInput; }
    float lookSensitivityX = 0.15f;
    float lookSensitivityY = 0.12f;
    // The view's current far distance.
    float renderDistance = 0.0f;
    // The last scaled look delta.
    engine::Vector2 CameraInputDelta() const { return cameraInputDelta; }

    void PlayerLeveledUp(int32_t level);
    void NotifyZoneUnlocked(UnlockableZoneView* zone);
    void NotifyTrunkOrderAttemptedWithoutTrunk();
    void NotifyTakeOrderBlockedAlreadyHaveOrder();
    void OnQualityChanged(int32_t level);
    void StartDrag(engine::Vector2 screenPosition);
    void PointerClick(engine::Vector2 screenPosition);

    // A drag delta in screen points: raises OnRotationInputReceived with it,
    // then adds the delta scaled by screen density and look sensitivity (with
    // a small vertical dead zone) to CameraInput.
    void RecieveDragInput(float dx, float dy);
    // Ends a drag look: raises OnDragInputStopped and zeroes both look vectors.
    void StopDragInput();

    // The first record of Self's saved game with that car id, or none.
    static VehicleData* GetVehicleDataFromID(int32_t carId);
    // The current car is on a test drive.
    bool IsCurrentCarTrial() const;
    // The current car's test drive has started and its time is up.
    bool IsCurrentCarTrialExpired() const;
    // Every saved car left outside, in list order.
    std::vector<VehicleData*> GetAllOutsideVehicles() const;

    // Winch questions about a car, over every car's winch that has active
    // connections; false for no car.
    bool HasActiveWinchInvolvingCar(const CarView* car) const;
    bool HasActiveWinchTargetingCar(const CarView* car) const;
    void GetActiveWinchExtractionMode(const CarView* car, bool& carToCarPull, bool& environmentPull) const;

    // "Now" on the clock of test-drive expiries: UTC seconds of the device's
    // wall clock, so an expiry holds across restarts.
    static double GetTrialClockNow();

private:
    engine::Vector2 cameraInput;
    engine::Vector2 cameraInputDelta;
};

} // namespace game
