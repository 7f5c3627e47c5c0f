#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/vehicle/TrailerHitch.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleSound.h"
#include "game/data/CarConfig.h"
#include "game/data/ECarID.h"
#include "game/debug/DebugVehicleSettingsData.h"
#include "game/mud/DecalView.h"
#include "game/mud/MudSettings.h"
#include "game/vehicles/CarCompanions.h"
#include "game/vehicles/CarCraneView.h"
#include "game/vehicles/CarPartOpenable.h"
#include "game/vehicles/CarSeat.h"
#include "game/vehicles/CarTrunkView.h"
#include "game/vehicles/HighlightEffect.h"
#include "game/vehicles/LineHelper.h"
#include "game/vehicles/TagEnterVehicleTrigger.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class CarTrunkController;
class GameWorld;
class GroundPaint;
struct GameConfig;
struct VehicleData;

// Where the paint colour goes: a renderer and the slot of its material list.
struct CarColorMeshData {
    engine::Ref<engine::MeshRenderer> renderer;
    int32_t materialIndex = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("renderer", renderer);
        v.Field("materialIndex", materialIndex);
    }
};

// A highlight of a car part with its times, seconds.
struct HighlightConfig {
    engine::Ref<HighlightEffect> effect;
    float appear = 0.2f;
    float stay = 1.0f;
    float disappear = 0.3f;

    template <class V>
    void Fields(V& v) {
        v.Field("effect", effect);
        v.Field("appear", appear);
        v.Field("stay", stay);
        v.Field("disappear", disappear);
    }
};

// One car in the world, at the root of its car scene, on top of the vehicle
// controller that drives it. It finds its configuration by id, switches the
// vehicle physics on only while somebody drives or winches the car (an
// unattended winched car rolls in neutral), turns the HUD's gearbox, drive and
// differential modes into transmission settings, mirrors the current car's
// fuel into the world state, paints the car, lights its parts and, destroyed
// outdoors, writes where it stands into the saved game.
class CarView : public engine::Component {
public:
    // Shortest real-time gap between two saves caused by destroyed cars.
    static constexpr float DirtinessSaveDebounceSeconds = 0.5f;
    // Metres from a seat at which the player is put down on leaving, and the
    // radius of the free-space test there.
    static constexpr float DistanceFromDoor = 3.0f;
    static constexpr float ExitCheckRadius = 1.0f;
    static constexpr float DecalUpdateInterval = 0.05f;
    static constexpr int32_t NeverApplied = INT_MIN;

    // Engine switch as the HUD's engine button toggles it.
    bool isEngineRunning = false;
    // The player drives this car.
    bool isPlayerInside = false;
    bool attachTrailerOnAwake = false;
    int32_t uniqueID = 0;
    // Which car this is; set by the spawner before Init.
    ECarID id = ECarID::LadaNiva;

    // --- authored ---
    engine::Ref<engine::vehicle::TrailerHitch> trailerHitchModule;
    // Authored guide line; nothing here drives it.
    engine::Ref<LineHelper> lineHelper;
    engine::AssetRef<engine::Material> colorMaterial;
    std::vector<CarColorMeshData> colorMeshes;
    // Doors and hood.
    std::vector<engine::Ref<CarPartOpenable>> doors;
    // Registers itself when it starts.
    engine::Ref<TagEnterVehicleTrigger> enterVehicleTrigger;
    // Winch attachment points.
    std::vector<engine::Ref<CarCraneView>> craneViews;
    // The first seat's camera point is the in-cabin view point.
    std::vector<CarSeat> seats;
    engine::Ref<engine::vehicle::VehicleController> carController;
    // The engine's voice (the vehicle controller's sound).
    engine::Ref<engine::vehicle::VehicleSound> engineSound;
    // Layers that count as mud or snow ground.
    uint32_t mudLayer = 0;
    // The cargo bed, on cars that have one.
    engine::Ref<CarTrunkView> trunkView;
    // Dirt decals on the body.
    std::vector<engine::Ref<DecalView>> decals;
    // Tuning of the mud model.
    MudSettings mudSettings;
    HighlightConfig engineHighlightConfig;
    HighlightConfig frontDiffHighlightConfig;
    HighlightConfig rearDiffHighlightConfig;
    // The transfer case's low range over its high range: the final drive is
    // multiplied by this in the low-range gearbox mode.
    float lowRangeFactor = 1.7f;
    std::string debugExportJson;
    std::string debugImportJson;

    // --- run time ---
    int32_t currentDifferentialState = 0;
    int32_t currentDriveState = 0;
    bool isInitialized = false;
    // Found by id in Init; empty when the configuration has no record.
    std::optional<CarConfig> carConfig;
    GameWorld* gameWorld = nullptr;
    engine::vehicle::FuelModule* fuelModule = nullptr;
    // The companions this car owns; empty until their parts exist.
    std::unique_ptr<CarTrunkController> trunkController;
    std::unique_ptr<CarWinch> _winchController;
    std::unique_ptr<CarMudModel> _mudController;
    std::unique_ptr<CarDecals> _decalsController;

    template <class V>
    void Fields(V& v) {
        v.Field("isPlayerInside", isPlayerInside);
        v.Field("attachTrailerOnAwake", attachTrailerOnAwake);
        v.Field("id", id);
        v.Field("trailerHitchModule", trailerHitchModule);
        v.Field("colorMaterial", colorMaterial);
        v.Field("colorMeshes", colorMeshes);
        v.Field("lineHelper", lineHelper);
        v.Field("doors", doors);
        v.Field("enterVehicleTrigger", enterVehicleTrigger);
        v.Field("craneViews", craneViews);
        v.Field("seats", seats);
        v.Field("carController", carController);
        v.Field("engineSound", engineSound);
        v.Field("mudLayer", mudLayer);
        v.Field("trunkView", trunkView);
        v.Field("decals", decals);
        v.Field("mudSettings", mudSettings);
        v.Field("engineHighlightConfig", engineHighlightConfig);
        v.Field("frontDiffHighlightConfig", frontDiffHighlightConfig);
        v.Field("rearDiffHighlightConfig", rearDiffHighlightConfig);
        v.Field("lowRangeFactor", lowRangeFactor);
    }

    CarView();
    ~CarView() override;

    // The rigid body the car drives (the controller's, else the object's), or none.
    engine::Rigidbody* GetVehicleRigidbody() const;

    // Set-up after the car scene is loaded and id set. A second call on the
    // same car releases the first call's companions and listener first.
    void Init(bool setAsActiveCar);
    // Makes this car the current car: world state, dashboard, vehicle changer, cameras.
    void SetAsActiveCar();
    void SyncCarColor();
    // Authoring: collects every (mesh renderer, slot) under the car, inactive
    // ones included, whose shared material is colorMaterial.
    void GrabColorMeshes();
    engine::Color GetCarColor() const;
    bool IsCarDirty() const;
    void CleanCarFully();
    void FuelUpCarFully();
    void GetTeleportRigidbodies(std::vector<engine::Rigidbody*>& outList) const;
    GroundPaint* GetCurrentGroundPaint() const;
    float GetMudSink01() const;
    void LogSnowFoldingDiagnostic();
    bool HasWinch() const { return _winchController != nullptr; }
    CarWinch* GetWinchController() const { return _winchController.get(); }
    // No part in doors has finished opening and stays open (true for none).
    bool isAllDoorsClosed() const;
    void SyncSeatsCameraPos() {}

    // Drive mode 0 all-wheel, 1 front, 2 rear. The state stays where it is
    // when the car has no centre differential to apply it to.
    void SwitchToNextAWD();
    // Differential mode 0 none locked, 1 front, 2 rear, 3 all.
    void SwitchToNextDifferential();
    void AnimateDifferential();
    // Follows the HUD's gearbox selector while this is the current car.
    void UpdateGearbox();

    void HighlightEngine();
    void PlayHighlight(const HighlightConfig& cfg);
    void ShowHighlight(HighlightEffect* next, float fadeIn, float stay, float fadeOut);

    // An unattended winched car rolls in neutral; the saved inputs come back after.
    void ApplyOutsideNeutralFreeRollState();
    void RestoreOutsideNeutralFreeRollState();
    bool IsOutsideNeutralApplied() const { return _outsideNeutralApplied; }

    // Writes position, rotation, fuel and dirt into the saved record.
    void CapturePersistentStateToVehicleData(bool markAsOutside);
    // Saves unless a destroyed car saved less than the debounce time ago.
    // Returns whether it saved.
    bool TrySaveGameDataDebounced();
    void SaveDecalDirtinessToVehicleData();
    void ApplySavedDecalDirtiness();

    // Records of destroyed cars not yet on disk (the debounce holds them for
    // at most its window).
    static int PendingDestroyedSaveCount();
    // The world ends (its set-up is disposed): captures the record, marked
    // outside, once; the car's own destruction then leaves the save to the
    // host. False when nothing was captured (not outdoors, or already done).
    bool CaptureForWorldEnd();
    static void ResetSaveClock();

    // Authoring tools of one car's tuning (nothing in play calls them): the
    // record built from this car and applied to it, and its JSON through
    // debugExportJson / debugImportJson and the clipboard.
    std::optional<DebugVehicleSettingsData> BuildDebugVehicleSettingsDataFromThisCar();
    void ApplyDebugVehicleSettingsDataToThisCar(const DebugVehicleSettingsData* data);
    void ContextExportDebugVehicleSettingsToJson();
    void ContextImportDebugVehicleSettingsFromJson();

    // The gearbox state last applied (for tests and the debug panel).
    int32_t LastAppliedGearboxMode() const { return _lastAppliedGearboxMode; }
    float BaseFinalDriveRatio() const { return _baseFinalDriveRatio; }
    HighlightEffect* CurrentHighlight() const { return _currentHighlight.Get(); }
    int EngineStartListenerCount() const { return engineStartToken != 0 ? 1 : 0; }
    int HapticPulseCount() const { return hapticPulses; }

    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void UpdateVehicleControllerState();
    void UpdateFuel();
    void ApplySfxVolumeFromGameSettings();
    void ApplySavedDecalDirtColor(const VehicleData& vd);
    void OnEngineStartedPlayerHaptic();
    void ReleaseCompanions();
    void FadeInHighlight(HighlightEffect* h, float fadeIn, float stay, float fadeOut);
    void FadeOutHighlight(HighlightEffect* h, float fadeOut);
    bool IsWinched() const;

    engine::Ref<HighlightEffect> _currentHighlight;
    engine::Tween _currentSequence;
    int32_t _lastAppliedGearboxMode = NeverApplied;
    int32_t _lastAppliedGear = NeverApplied;
    float _baseFinalDriveRatio = -1.0f;
    bool _outsideNeutralApplied = false;
    bool _outsidePrevAutoSetInput = false;
    float _outsidePrevThrottle = 0.0f;
    float _outsidePrevBrakes = 0.0f;
    float _outsidePrevSteering = 0.0f;
    float _outsidePrevHandbrake = 0.0f;
    int32_t _outsidePrevShiftInto = 0;
    bool _outsidePrevBrakeWhileIdle = false;
    float _outsidePrevBrakeOffThrottleIntensity = 0.0f;
    std::optional<bool> _lastDesiredVehicleControllerEnabled;
    float _decalUpdateAccumulator = 0.0f;
    int32_t _mudPhysicsTickCounter = 0;

    engine::Ref<engine::vehicle::VehicleController> subscribedController;
    engine::EventToken engineStartToken = 0;
    int hapticPulses = 0;
    bool capturedForWorldEnd = false;
};

} // namespace game
