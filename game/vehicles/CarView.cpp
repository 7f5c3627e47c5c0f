/*
 * Runs one car in the scene, tying its vehicle controller to the helpers for cargo, winch, mud and
 * decals and to the shared world state. Init comes first: it builds the helpers, loads config and
 * saved values into the controller and listens for the engine start. After that Update drives the
 * winch, the controller switch, the fuel display, the gearbox, cargo and decals, while FixedUpdate
 * feeds the mud model and towing requests. Fuel, pose and dirt flow back into the vehicle's record
 * on capture, and OnDestroy captures and then saves through a debounce.
 */
#include "game/vehicles/CarView.h"

#include "game/vehicles/CarTrunkController.h"
#include "game/vehicles/CarTrunkView.h"

#include "engine/device/Vibration.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/mud/DecalsController.h"
#include "game/mud/MudController.h"
#include "game/winch/WinchController.h"

#include <algorithm>
#include <cctype>

namespace game {

using engine::vehicle::DifferentialType;
using engine::vehicle::ShiftType;
using engine::vehicle::VehicleController;

namespace {

// Real time of the last save caused by a destroyed car, shared by all cars.
double lastDirtinessSaveRealtime = -999.0;
// Destroyed cars whose records wait for the save after the last of them.
int pendingDestroyedSaves = 0;
// True while a delayed flush is queued, so cars destroyed close together share one call instead of
// queuing one each.
bool flushScheduled = false;

constexpr float AllLockedStiffness = 0.7f;

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, and a plain char may hold those for non-ASCII names.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool Contains(const std::string& lowered, const char* word) { return lowered.find(word) != std::string::npos; }

// Treats a nearly zero alpha as an alpha nobody set: (0.2, 0.4, 0.6, 0) becomes (0.2, 0.4, 0.6,
// 1), while an alpha of 0.5 passes unchanged.
engine::Color OpaqueColor(engine::Color color) {
    if (color.a < 0.01f) color.a = 1.0f;
    return color;
}

void SaveNow() {
    GameWorld* world = GameWorld::Self;
    // Leaving here touches neither the clock nor the count, so waiting records still count as
    // unsaved.
    if (!world || !world->currentGameData) return;
    lastDirtinessSaveRealtime = engine::Time::RealtimeSinceStartup();
    // One save writes the whole game data, so it covers each record that was waiting.
    pendingDestroyedSaves = 0;
    SaveSystem::Save(*world->currentGameData);
}

} // namespace

CarView::CarView() = default;
// Destroying an object held by std::unique_ptr needs its complete type, and the controller headers
// are included here.
CarView::~CarView() = default;

// Prefers the body the controller works with; the car's own component is the fallback when there
// is no controller or it has no body.
engine::Rigidbody* CarView::GetVehicleRigidbody() const {
    if (carController)
        if (engine::Rigidbody* body = carController->GetRigidbody()) return body;
    return GetComponent<engine::Rigidbody>();
}

// ------------------------------------------------------------------ set-up

void CarView::ReleaseCompanions() {
    if (trunkController) trunkController->Dispose();
    trunkController.reset();
    _winchController.reset();
    _mudController.reset();
    _decalsController.reset();
    // The controller is remembered apart from carController so that the token goes back to the
    // engine that issued it, even if carController has been reassigned since. A token of 0 means
    // no subscription.
    if (subscribedController && engineStartToken != 0)
        subscribedController->Engine().onStart.Unsubscribe(engineStartToken);
    subscribedController = nullptr;
    engineStartToken = 0;
}

void CarView::Init(bool setAsActiveCar) {
    // A second Init replaces the first one's companions and listener rather
    // than adding to them.
    ReleaseCompanions();

    gameWorld = GameWorld::GetOrMake();
    // Cleared before the search, so a car whose id is not in the config ends up with no config
    // rather than the one from an earlier Init.
    carConfig.reset();
    if (gameWorld && gameWorld->gameConfig)
        for (const CarConfig& config : gameWorld->gameConfig->cars)
            if (config.CarID == id) {
                carConfig = config;
                break;
            }

    // The companions: the cargo bed where the car has one, the winch where it
    // has attachment points, the mud model and the dirt decals.
    if (trunkView) {
        trunkController = std::make_unique<CarTrunkController>(trunkView.Get());
        trunkController->Initialize();
    }
    _mudController = std::make_unique<MudController>(carController.Get(), &GetTransform(), mudLayer, mudSettings, decals);
    _decalsController = std::make_unique<DecalsController>(decals);
    if (!craneViews.empty()) _winchController = std::make_unique<WinchController>(this, craneViews, gameWorld);

    // Points at the controller's own module, not a copy, so writes through it act on the car
    // directly. It must not be used once that controller is gone.
    fuelModule = carController ? &carController->fuel : nullptr;
    if (engineSound) engineSound->playStartSound = false;

    if (setAsActiveCar) SetAsActiveCar();
    SyncCarColor();

    if (fuelModule) {
        engine::vehicle::FuelModule& fuel = *fuelModule;
        VehicleData* vd = GameWorld::GetVehicleDataFromID(static_cast<int32_t>(id));
        if (carConfig) {
            // A capacity of zero or less in the config keeps the controller's own tank size,
            // whereas the other three values are copied as they are. This has to precede the
            // amounts below, which are all measured against the capacity.
            if (carConfig->fuelTankCapacityLiters > 0.0f) fuel.capacity = carConfig->fuelTankCapacityLiters;
            fuel.efficiency = carConfig->fuelEfficiency;
            fuel.idleConsumption = carConfig->idleFuelConsumption;
            fuel.consumptionMultiplier = carConfig->fuelConsumptionMultiplier;
        }
        if (vd) {
            // The saved amount may come from a bigger tank: 80 litres saved for a tank that now
            // holds 60 loads as 60.
            fuel.amount = std::clamp(vd->fuelAmount, 0.0f, fuel.capacity);
            const double now = GameWorld::GetTrialClockNow();
            if (vd->isTrialByAd && vd->trialExpiryTime > 0.0 && vd->trialExpiryTime > now) {
                // A running trial guarantees at least a quarter tank. With a capacity of 60 and a
                // starting percent of 0.1 the share becomes 0.25 and the minimum 15, so a saved 4
                // is raised to 15 in both the car and its record. An expired trial keeps the saved
                // amount.
                const float share = carConfig ? engine::Mathf::Clamp01(std::max(carConfig->startingFuelPercent, 0.25f)) : 0.25f;
                const float minimum = share * fuel.capacity;
                if (fuel.amount < minimum) fuel.amount = vd->fuelAmount = minimum;
            }
        } else {
            // Without a record the tank starts at the configured share, or full when there is no
            // config either.
            fuel.amount = (carConfig ? engine::Mathf::Clamp01(carConfig->startingFuelPercent) : 1.0f) * fuel.capacity;
        }
    }

    // Needs the decals controller built above; before that it would return without restoring
    // anything.
    ApplySavedDecalDirtiness();

    if (carController) {
        subscribedController = carController;
        // The listener holds a plain pointer to this car, which is why both ReleaseCompanions and
        // OnDestroy have to unsubscribe it.
        engineStartToken = carController->Engine().onStart.Subscribe([this] { OnEngineStartedPlayerHaptic(); });
    }
    ApplySfxVolumeFromGameSettings();
    isInitialized = true;
}

void CarView::SetAsActiveCar() {
    GameWorld* world = GameWorld::GetOrMake();
    world->currentCarView = this;
    GameManager* host = world->CurrentGameManager.Get();
    if (host) {
        host->vehicleDashboard.SetVehicle(carController.Get());
        host->vehicleChanger.Enter(carController.Get());
        FrostkarrCameraView* view = host->frostkarrCameraView.Get();
        if (view) {
            if (view->cam_rig) view->cam_rig->target = &GetTransform();
            if (view->cam_rotation) view->cam_rotation->vehicle = &GetTransform();
            view->GetGameObject().SetActive(true);
            view->ResetInitialState();
        }
        if (FirstPersonCameraView* cabin = host->firstPersonCameraView.Get()) {
            cabin->GetGameObject().SetActive(false);
            // A car without seats clears the target, so the cabin camera does not go on following
            // a seat of the previous car.
            cabin->followTarget = !seats.empty() ? seats.front().cameraPoint : engine::Ref<engine::Transform>();
        }
        world->currentCameraTransform = view && view->camera ? &view->camera->GetTransform() : nullptr;
    }
    for (engine::Component* component : GetGameObject().GetComponents<engine::Component>())
        if (component != this || !IsEnabled()) component->SetEnabled(true);
}

void CarView::OnEngineStartedPlayerHaptic() {
    if (!isPlayerInside) return;
    if (GameWorld::Self && GameWorld::Self->vibrationDisabled) return;
    // Counts only pulses that are really sent; the returns above leave the number alone.
    ++hapticPulses;
    engine::Vibration::Pulse();
}

void CarView::ApplySfxVolumeFromGameSettings() {
    if (!gameWorld || !carController || !engineSound) return;
    // Switched-off sounds mute the engine through a zero volume. The setting is copied, not
    // watched, so a later change reaches the car only through another call.
    engineSound->masterVolume = gameWorld->soundsEnabled ? engine::Mathf::Clamp01(gameWorld->volumeSFX) : 0.0f;
}

// ------------------------------------------------------------------ paint

engine::Color CarView::GetCarColor() const {
    // Falls back in steps: the colour in the vehicle's record, then the config's default for this
    // id, then white.
    if (const VehicleData* vd = GameWorld::GetVehicleDataFromID(static_cast<int32_t>(id))) return vd->currentCarColor;
    const GameWorld* world = GameWorld::Self;
    if (world && world->gameConfig)
        for (const CarConfig& config : world->gameConfig->cars)
            if (config.CarID == id) return config.defalutColor;
    return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void CarView::SyncCarColor() {
    if (!gameWorld) gameWorld = GameWorld::GetOrMake();
    if (!gameWorld) return;
    const engine::Color color = OpaqueColor(GetCarColor());
    for (const CarColorMeshData& entry : colorMeshes) {
        // The collected entries can outlive a change to the mesh, so a missing renderer or a slot
        // beyond its current material count is skipped instead of indexed.
        if (!entry.renderer || entry.materialIndex < 0 || entry.materialIndex >= entry.renderer->MaterialCount()) continue;
        engine::Material* material = entry.renderer->GetMaterial(entry.materialIndex);
        if (!material) continue;
        material->SetMainColor(color);
        // Some shaders keep their paint in _BaseColor, so it is set as well wherever the material
        // has that property.
        if (material->HasProperty("_BaseColor")) material->SetColor("_BaseColor", color);
    }
}

void CarView::GrabColorMeshes() {
    colorMeshes.clear();
    if (!colorMaterial) {
        engine::Log::Warning("Color material is not assigned.");
        return;
    }
    // Matches by material identity, not by name, and one renderer can give several entries: with
    // the colour material in slots 0 and 2 it adds both.
    for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>(true))
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot)
            if (renderer->materials[static_cast<size_t>(slot)].Get() == colorMaterial.Get())
                colorMeshes.push_back({renderer, slot});
    engine::Log::Info("Collected " + std::to_string(colorMeshes.size()) + " color mesh entries.");
}

// ------------------------------------------------------------------ services

bool CarView::IsCarDirty() const {
    if (!_decalsController) return false;
    // One decal above 0.01 is enough to call the car dirty; the margin lets a tiny remainder of a
    // fade count as clean.
    for (int i = 0; i < _decalsController->DecalCount(); ++i)
        if (_decalsController->HasDecal(i) && _decalsController->Dirtiness(i) > 0.01f) return true;
    return false;
}

void CarView::CleanCarFully() {
    if (_mudController) _mudController->CleanCarFully();
    // Runs the decal step at once instead of waiting for the interval that Update collects.
    if (_decalsController) _decalsController->UpdateDecals(engine::Time::DeltaTime());
}

void CarView::FuelUpCarFully() {
    if (!carController || !fuelModule) return;
    fuelModule->amount = fuelModule->capacity;
    // Only a stopped engine gets the start request; for a running one the refill is all that
    // happens.
    if (!carController->Engine().IsRunning()) carController->input.engineStartStop = true;
}

void CarView::GetTeleportRigidbodies(std::vector<engine::Rigidbody*>& outList) const {
    // The caller's list is replaced, not extended. Its order is the car's body, then a hitched
    // trailer, then the cargo, and missing parts are left out.
    outList.clear();
    if (carController)
        if (engine::Rigidbody* body = carController->GetRigidbody()) outList.push_back(body);
    if (trailerHitchModule && trailerHitchModule->trailer) outList.push_back(trailerHitchModule->trailer.Get());
    if (trunkController) {
        // Collected in a list of its own and then appended, so the car and trailer bodies stay in
        // outList whatever the call does with its argument.
        std::vector<engine::Rigidbody*> cargo;
        trunkController->GetAttachedCargoRigidbodies(cargo);
        outList.insert(outList.end(), cargo.begin(), cargo.end());
    }
}

GroundPaint* CarView::GetCurrentGroundPaint() const { return _mudController ? _mudController->GetCurrentGroundPaint() : nullptr; }

float CarView::GetMudSink01() const { return _mudController ? _mudController->GetAccumulatedSink01() : 0.0f; }

void CarView::LogSnowFoldingDiagnostic() {
    if (_mudController) _mudController->LogSnowFoldingDiagnostic();
}

// ------------------------------------------------------------------ per frame

bool CarView::IsWinched() const { return gameWorld && gameWorld->HasActiveWinchInvolvingCar(this); }

void CarView::Update() {
    if (_winchController) _winchController->Execute(engine::Time::DeltaTime());
    UpdateVehicleControllerState();
    UpdateFuel();
    UpdateGearbox();
    if (trunkController) {
        trunkController->Execute();
        trunkController->UpdateTrunkShake(carController ? carController->Speed() : 0.0f);
    }
    if (_mudController) _mudController->UpdateSnowFolding();
    if (_decalsController) {
        _decalUpdateAccumulator += engine::Time::DeltaTime();
        if (_decalUpdateAccumulator >= DecalUpdateInterval) {
            // The fade moves by the time since its last run, not by this
            // frame's time alone, or it would run at a fraction of its speed.
            const float elapsed = _decalUpdateAccumulator;
            _decalUpdateAccumulator = 0.0f;
            _decalsController->UpdateDecals(elapsed);
        }
    }
}

// Decides whether the vehicle controller runs. With the player inside it is on with normal input;
// with nobody inside but a winch attached it is on in neutral, so the car can be pulled; otherwise
// it is off.
void CarView::UpdateVehicleControllerState() {
    if (!carController) return;
    const bool winched = IsWinched();
    bool wanted;
    if (isPlayerInside || winched) {
        if (winched && !isPlayerInside)
            ApplyOutsideNeutralFreeRollState();
        else
            RestoreOutsideNeutralFreeRollState();
        wanted = true;
    } else {
        // Restoring comes before switching off, so the controller is not left holding the neutral
        // values for the next driver.
        RestoreOutsideNeutralFreeRollState();
        wanted = false;
    }
    // The stored wish is empty until the first run, which forces one write. The last test catches
    // a controller switched by other code, such as the enabling loop in SetAsActiveCar.
    if (!_lastDesiredVehicleControllerEnabled || *_lastDesiredVehicleControllerEnabled != wanted ||
        carController->IsEnabled() != wanted) {
        carController->SetEnabled(wanted);
        _lastDesiredVehicleControllerEnabled = wanted;
    }
}

void CarView::ApplyOutsideNeutralFreeRollState() {
    if (!carController) return;
    engine::vehicle::InputHandler& input = carController->input;
    engine::vehicle::Brakes& brakes = carController->brakes;
    // This runs every frame while the empty car is winched, so the driver's values are kept on the
    // first call only. A second capture would store the zeros written below as the values to
    // restore.
    if (!_outsideNeutralApplied) {
        _outsidePrevAutoSetInput = input.automaticInput;
        _outsidePrevThrottle = input.Throttle();
        _outsidePrevBrakes = input.Brakes();
        _outsidePrevSteering = input.Steering();
        _outsidePrevHandbrake = input.Handbrake();
        _outsidePrevShiftInto = input.shiftInto;
        _outsidePrevBrakeWhileIdle = brakes.brakeWhileIdle;
        _outsidePrevBrakeOffThrottleIntensity = brakes.brakeOffThrottleIntensity;
        _outsideNeutralApplied = true;
    }
    // Written on every call, not just the first, so that a value changed between frames is neutral
    // again on the next one.
    input.automaticInput = false;
    input.SetThrottle(0.0f);
    input.SetBrakes(0.0f);
    input.SetSteering(0.0f);
    input.SetHandbrake(0.0f);
    input.shiftInto = 0;
    brakes.brakeWhileIdle = false;
    brakes.brakeOffThrottleIntensity = 0.0f;
}

void CarView::RestoreOutsideNeutralFreeRollState() {
    // The flag guards live input: without it, each frame with a driver inside would overwrite the
    // controls with old captured values.
    if (!_outsideNeutralApplied || !carController) return;
    engine::vehicle::InputHandler& input = carController->input;
    input.automaticInput = _outsidePrevAutoSetInput;
    input.SetThrottle(_outsidePrevThrottle);
    input.SetBrakes(_outsidePrevBrakes);
    input.SetSteering(_outsidePrevSteering);
    input.SetHandbrake(_outsidePrevHandbrake);
    input.shiftInto = _outsidePrevShiftInto;
    carController->brakes.brakeWhileIdle = _outsidePrevBrakeWhileIdle;
    carController->brakes.brakeOffThrottleIntensity = _outsidePrevBrakeOffThrottleIntensity;
    _outsideNeutralApplied = false;
}

void CarView::UpdateFuel() {
    // Only the current car may write these shared values; otherwise each car's Update would
    // overwrite the display with its own tank.
    if (!gameWorld || gameWorld->currentCarView.Get() != this || !fuelModule) return;
    gameWorld->maxFuelAmount = fuelModule->capacity;
    gameWorld->currentFuelAmount = fuelModule->amount;
    // Turns litres per second into litres per minute: 0.02 becomes 1.2.
    gameWorld->currentFuelConsumptionSpeed = fuelModule->LitresPerSecond() * 60.0f;
}

// ------------------------------------------------------------------ gearbox, drive, differentials

void CarView::UpdateGearbox() {
    if (!carController || !gameWorld || gameWorld->currentCarView.Get() != this) return;
    const int32_t mode = gameWorld->currentGearboxMode;
    const int32_t gear = gameWorld->currentGear;
    engine::vehicle::Transmission& transmission = carController->GetTransmission();
    // Captured once, before the low range multiplies the ratio. Reading it again later could take
    // an already multiplied ratio as the base and compound it.
    if (_baseFinalDriveRatio <= 0.0f) _baseFinalDriveRatio = transmission.finalDriveRatio;
    // Set before the early return, so it is renewed every frame even when mode and gear stay the
    // same.
    carController->input.swapInputInReverse = mode == 0;
    // Requests go out on a change only; repeating them would write shiftInto every frame.
    if (mode == _lastAppliedGearboxMode && gear == _lastAppliedGear) return;

    // Leaving the low range puts the normal ratio back. With a base of 4 and a factor of 2, mode 5
    // drives at 8 and any other mode returns to 4.
    if (_lastAppliedGearboxMode == 5 && mode != 5 && _baseFinalDriveRatio > 0.0f)
        transmission.finalDriveRatio = _baseFinalDriveRatio;

    const int entries = static_cast<int>(transmission.Gears().size());
    auto manual = [&](int request) {
        transmission.shiftType = ShiftType::Manual;
        carController->input.shiftInto = request;
    };
    switch (mode) {
    case 1: manual(0); break;
    case 2: manual(-1); break;
    // Keeps the request inside the gear list: with 6 entries a gear of 9 becomes 5 and a gear of
    // -2 becomes 0. The inner max keeps the upper bound from falling below the lower one when the
    // list is empty, which std::clamp does not allow.
    case 3: manual(std::clamp(gear, 0, std::max(entries - 1, 0))); break;
    case 4: manual(entries - 1); break;
    case 5:
        // Multiplies the stored base, not the current ratio, so a change of gear within mode 5
        // does not multiply twice.
        if (_baseFinalDriveRatio > 0.0f) transmission.finalDriveRatio = _baseFinalDriveRatio * lowRangeFactor;
        manual(entries < 2 ? entries - 1 : 1);
        break;
    // Mode 0 and any unknown number give automatic shifting.
    default: transmission.shiftType = ShiftType::Automatic; break;
    }
    _lastAppliedGearboxMode = mode;
    _lastAppliedGear = gear;
}

void CarView::SwitchToNextAWD() {
    // The state moves only when there is a centre differential to apply it
    // to: advancing it (and its icon) while nothing changes in the car would
    // show a failure as a success.
    if (!carController) return;
    std::vector<engine::vehicle::Differential>& list = carController->Differentials();
    if (list.empty()) return;
    engine::vehicle::Differential* center = nullptr;
    for (engine::vehicle::Differential& diff : list) {
        const std::string name = Lower(diff.name);
        if (Contains(name, "center") || Contains(name, "central")) {
            center = &diff;
            break;
        }
    }
    // When no name tells, the last of three or more differentials is taken as the centre one. A
    // car with two unnamed ones has none, and the call ends before the state moves.
    if (!center && list.size() >= 3) center = &list.back();
    if (!center) return;

    // Cycles 0, 1, 2 and back to 0.
    currentDriveState = (currentDriveState + 1) % 3;
    const std::string a = Lower(center->outputA.name);
    const std::string b = Lower(center->outputB.name);
    bool firstIsFront;
    // With a single named output, it counts as the front unless its name says rear.
    if (b.empty())
        firstIsFront = Contains(a, "front") || !Contains(a, "rear");
    else
        firstIsFront = (Contains(a, "front") && !Contains(b, "front")) || !Contains(a, "rear") || Contains(b, "rear");
    switch (currentDriveState) {
    // The split is mirrored when the outputs are wired the other way round. Outputs named "Front"
    // and "Rear" give 0 here and 1 in state 2; "Rear" and "Front" give 1 and then 0, so a state
    // favours the same axle in both layouts.
    case 1: center->torqueSplit = firstIsFront ? 0.0f : 1.0f; break;
    case 2: center->torqueSplit = firstIsFront ? 1.0f : 0.0f; break;
    default: center->torqueSplit = 0.5f; break;
    }
}

void CarView::SwitchToNextDifferential() {
    currentDifferentialState = (currentDifferentialState + 1) % 4;
    if (!carController) return;
    std::vector<engine::vehicle::Differential>& list = carController->Differentials();
    if (list.empty()) return;
    // Differentials are addressed by position, and absent ones stay null for the set helper to
    // skip. With two in the list, state 1 locks the first, makes the second limited slip and
    // ignores the third setting.
    engine::vehicle::Differential* first = list.size() > 0 ? &list[0] : nullptr;
    engine::vehicle::Differential* second = list.size() > 1 ? &list[1] : nullptr;
    engine::vehicle::Differential* third = list.size() > 2 ? &list[2] : nullptr;
    auto set = [](engine::vehicle::Differential* diff, DifferentialType type) {
        if (diff) diff->type = type;
    };
    switch (currentDifferentialState) {
    case 0:
        // Covers the whole list, while states 1 and 2 touch just the first three entries.
        for (engine::vehicle::Differential& diff : list) diff.type = DifferentialType::LimitedSlip;
        break;
    case 1:
        set(first, DifferentialType::Locked);
        set(second, DifferentialType::LimitedSlip);
        set(third, DifferentialType::Locked);
        break;
    case 2:
        set(first, DifferentialType::LimitedSlip);
        set(second, DifferentialType::Locked);
        set(third, DifferentialType::Locked);
        break;
    case 3:
        for (engine::vehicle::Differential& diff : list) {
            diff.type = DifferentialType::Locked;
            diff.stiffness = AllLockedStiffness;
        }
        // Replaces a split that SwitchToNextAWD may have set on the same differential.
        if (third) third->torqueSplit = 0.5f;
        break;
    default: break;
    }
    AnimateDifferential();
}

void CarView::AnimateDifferential() {
    switch (currentDifferentialState) {
    case 1: PlayHighlight(frontDiffHighlightConfig); break;
    case 2: PlayHighlight(rearDiffHighlightConfig); break;
    case 0:
    case 3:
        PlayHighlight(frontDiffHighlightConfig);
        PlayHighlight(rearDiffHighlightConfig);
        break;
    default: break;
    }
}

// ------------------------------------------------------------------ highlights

void CarView::HighlightEngine() { PlayHighlight(engineHighlightConfig); }

void CarView::PlayHighlight(const HighlightConfig& cfg) {
    ShowHighlight(cfg.effect.Get(), cfg.appear, cfg.stay, cfg.disappear);
}

void CarView::ShowHighlight(HighlightEffect* next, float fadeIn, float stay, float fadeOut) {
    if (!next) return;
    // Asking again for the effect already showing restarts it with a fresh stay time, without a
    // fade-out in between.
    if (next == _currentHighlight.Get()) {
        engine::Tweens::Kill(next);
        FadeInHighlight(next, fadeIn, stay, fadeOut);
        return;
    }
    // The old effect fades out while the new one fades in. Their delayed calls have different
    // targets, so killing one effect's calls leaves the other's running.
    if (HighlightEffect* current = _currentHighlight.Get()) FadeOutHighlight(current, fadeOut);
    FadeInHighlight(next, fadeIn, stay, fadeOut);
    _currentHighlight = next;
}

void CarView::FadeInHighlight(HighlightEffect* h, float fadeIn, float stay, float fadeOut) {
    // Drops calls still pending for this effect. If a 0.5 second fade-out began 0.2 seconds ago,
    // its call would otherwise disable the effect 0.3 seconds into the new showing.
    engine::Tweens::Kill(h);
    h->SetEnabled(true);
    h->innerGlow = 0.0f;
    h->fadeInTime = std::max(fadeIn, 0.0f);
    h->fadeOutTime = std::max(fadeOut, 0.0f);
    h->SetHighlighted(true);
    // The delayed call runs after this method has returned, so it holds references that it can
    // test before use instead of plain pointers.
    engine::Ref<HighlightEffect> effect = h;
    engine::Ref<CarView> self = this;
    _currentSequence = engine::Tweens::DelayedCall(std::max(stay, 0.0f), [self, effect, fadeOut] {
                           if (self && effect) self->FadeOutHighlight(effect.Get(), fadeOut);
                       });
    // The target is what lets Tweens::Kill find this call by its effect. Unscaled time keeps the
    // highlight ending on schedule when game time is slowed or stopped.
    _currentSequence.SetUnscaledTime().SetTarget(effect);
}

void CarView::FadeOutHighlight(HighlightEffect* h, float fadeOut) {
    engine::Tweens::Kill(h);
    h->innerGlow = 0.0f;
    h->fadeOutTime = std::max(fadeOut, 0.0f);
    h->SetHighlighted(false);
    engine::Ref<HighlightEffect> effect = h;
    engine::Ref<CarView> self = this;
    // The effect stays enabled until its fade is over and is switched off only then: after 0.5
    // seconds for a fade of 0.5, and after 0.01 for a fade of zero.
    _currentSequence = engine::Tweens::DelayedCall(std::max(h->fadeOutTime, 0.01f), [self, effect] {
                           if (!effect) return;
                           effect->innerGlow = 0.0f;
                           effect->SetEnabled(false);
                           // Another effect may have become the current one during the fade, so
                           // the entry is cleared only if it still names this one.
                           if (self && self->_currentHighlight.Get() == effect.Get()) self->_currentHighlight = nullptr;
                       });
    _currentSequence.SetUnscaledTime().SetTarget(effect);
}

// ------------------------------------------------------------------ fixed step

void CarView::FixedUpdate() {
    if (_mudController) {
        // Written on every step, so the extra resistance falls back to 1 by itself once no winch
        // targets the car.
        _mudController->SetWinchTargetResistanceMultiplier(gameWorld && gameWorld->HasActiveWinchTargetingCar(this) ? 1.35f
                                                                                                                    : 1.0f);
        // Both start as false, so without a world the mud model is told that no winch is pulling.
        bool carToCarPull = false, environmentPull = false;
        if (gameWorld) gameWorld->GetActiveWinchExtractionMode(this, carToCarPull, environmentPull);
        _mudController->SetWinchExtractionState(environmentPull, carToCarPull);
        GameManager* host = gameWorld ? gameWorld->CurrentGameManager.Get() : nullptr;
        if (gameWorld && gameWorld->currentCarView.Get() == this && host) {
            const GameManager::TutorialSinkAssist assist =
                host->GetTutorialSinkAssist(GetTransform().Position(), _mudController->GetAccumulatedSink01());
            // Limits what the tutorial can ask for: a multiplier of 12 becomes 10, and an extra
            // sink of -1 becomes 0.
            _mudController->SetTutorialSinkAssist(std::clamp(assist.sinkPerMeterMultiplier, 0.0f, 10.0f),
                                                  std::max(assist.extraSinkPerSecond, 0.0f));
        } else {
            // A multiplier of 1 and no extra sink end the assist as soon as the car is no longer
            // the current one.
            _mudController->SetTutorialSinkAssist(1.0f, 0.0f);
        }
        const bool matters = isPlayerInside || (gameWorld && (gameWorld->currentCarView.Get() == this ||
                                                              gameWorld->HasActiveWinchInvolvingCar(this) ||
                                                              gameWorld->HasActiveWinchTargetingCar(this)));
        if (matters) {
            _mudPhysicsTickCounter = 0;
            _mudController->PhysicsUpdate();
        } else {
            // A car that does not matter now runs its mud physics on every second step. The
            // counter restarts at 0 while it matters, so the first idle step is skipped and the
            // second one runs.
            if (_mudPhysicsTickCounter % 2 == 1) _mudController->PhysicsUpdate();
            ++_mudPhysicsTickCounter;
        }
    }

    // Only the car being driven takes a towing request: a parked car whose
    // step happens to run first must not swallow it.
    GameWorld* world = GameWorld::Self;
    if (world && carController && world->PlayerInputs.tryTowing) {
        const bool owner = isPlayerInside || world->currentCarView.Get() == this;
        if (owner) {
            carController->input.trailerAttachDetach = true;
            world->PlayerInputs.tryTowing = false;
        }
    }
}

// ------------------------------------------------------------------ saved state

void CarView::ApplySavedDecalDirtiness() {
    if (!gameWorld || !_decalsController) return;
    const VehicleData* vd = GameWorld::GetVehicleDataFromID(static_cast<int32_t>(id));
    if (!vd || vd->decalDirtiness.empty()) return;
    // The record and the car may disagree on the number of decals. With 6 saved values and 4
    // decals the last two values are ignored; with 3 saved values the fourth decal keeps its
    // state.
    const int count = std::min(_decalsController->DecalCount(), static_cast<int>(vd->decalDirtiness.size()));
    for (int i = 0; i < count; ++i)
        if (_decalsController->HasDecal(i))
            _decalsController->SetDirtiness(i, engine::Mathf::Clamp01(vd->decalDirtiness[static_cast<size_t>(i)]));
    ApplySavedDecalDirtColor(*vd);
}

void CarView::ApplySavedDecalDirtColor(const VehicleData& vd) {
    // Zero alpha marks a record without a saved colour, since the saving side stores a colour only
    // with a visible alpha.
    if (!_decalsController || vd.decalDirtColor.a <= 0.0f) return;
    const engine::Color color = OpaqueColor(vd.decalDirtColor);
    for (int i = 0; i < _decalsController->DecalCount(); ++i)
        if (_decalsController->HasDecal(i)) _decalsController->SetProjectorColor(i, color);
    // The mud model gets the same colour, so both controllers agree on it.
    if (_mudController) _mudController->SetDecalColor(color);
}

void CarView::SaveDecalDirtinessToVehicleData() {
    if (!gameWorld || !_decalsController) return;
    VehicleData* vd = GameWorld::GetVehicleDataFromID(static_cast<int32_t>(id));
    if (!vd) return;
    vd->decalDirtiness.clear();
    bool colorTaken = false;
    for (int i = 0; i < _decalsController->DecalCount(); ++i) {
        const bool present = _decalsController->HasDecal(i);
        // A missing decal still adds a zero, because the values are read back by index. Decals of
        // 0.4, missing and 0.9 are stored as 0.4, 0, 0.9; dropping the gap would move 0.9 to the
        // wrong decal.
        vd->decalDirtiness.push_back(present ? engine::Mathf::Clamp01(_decalsController->Dirtiness(i)) : 0.0f);
        if (present && !colorTaken) {
            const engine::Color color = _decalsController->ProjectorColor(i);
            // The first decal with a visible colour supplies it for the whole car. If none has
            // one, the colour already in the record stays.
            if (color.a > 0.0f) {
                vd->decalDirtColor = OpaqueColor(color);
                colorTaken = true;
            }
        }
    }
}

// Copies the car's state into its record in memory; writing to disk is left to the caller.
void CarView::CapturePersistentStateToVehicleData(bool markAsOutside) {
    if (!gameWorld) gameWorld = GameWorld::GetOrMake();
    if (!gameWorld || !gameWorld->currentGameData) return;
    VehicleData* vd = GameWorld::GetVehicleDataFromID(static_cast<int32_t>(id));
    if (!vd) return;
    vd->lastPosition = GetTransform().Position();
    vd->lastRotation = GetTransform().EulerAngles();
    // The flag is only ever raised here: passing false leaves an earlier true in place.
    if (markAsOutside) vd->isOutside = true;
    if (fuelModule) vd->fuelAmount = fuelModule->amount;
    SaveDecalDirtinessToVehicleData();
}

bool CarView::TrySaveGameDataDebounced() {
    if (!gameWorld || !gameWorld->currentGameData) return false;
    const double now = engine::Time::RealtimeSinceStartup();
    // The clock is common to all cars, so a save made for one car holds back the next car's too.
    // False means that nothing was written, either for this reason or for lack of game data.
    if (now - lastDirtinessSaveRealtime < DirtinessSaveDebounceSeconds) return false;
    SaveNow();
    return true;
}

int CarView::PendingDestroyedSaveCount() { return pendingDestroyedSaves; }

void CarView::ResetSaveClock() {
    lastDirtinessSaveRealtime = -999.0;
    // A flush already queued is not cancelled, but it saves nothing if the count is still zero
    // when it fires.
    pendingDestroyedSaves = 0;
    flushScheduled = false;
}

// Returns true only for the call that makes the capture. The flag it sets turns later calls away
// and tells OnDestroy to leave the record and the save alone.
bool CarView::CaptureForWorldEnd() {
    if (capturedForWorldEnd) return false;
    if (!gameWorld || gameWorld->currentGameState != eGameState::Outdoors) return false;
    CapturePersistentStateToVehicleData(true);
    capturedForWorldEnd = true;
    return true;
}

void CarView::OnDestroy() {
    if (subscribedController && engineStartToken != 0) subscribedController->Engine().onStart.Unsubscribe(engineStartToken);
    subscribedController = nullptr;
    engineStartToken = 0;

    // A car the world set-up captured as the world ended is already in the
    // record, and the host saves once after all of them.
    // The world state is gone when its runtime went first: only the live one is told.
    if (gameWorld != GameWorld::Self) gameWorld = nullptr;
    if (!capturedForWorldEnd && gameWorld && gameWorld->currentGameState == eGameState::Outdoors) {
        CapturePersistentStateToVehicleData(true);
        // Counted before the attempt, because a successful save resets the count. Counting
        // afterwards would leave a car waiting that is already on disk.
        ++pendingDestroyedSaves;
        // With three cars destroyed in a row and no recent save, the first is saved at once, the
        // second queues the flush, and the third finds it queued and only raises the count. The
        // flush then writes both in one save.
        if (!TrySaveGameDataDebounced() && !flushScheduled) {
            // Within the debounce window the record waits in memory; it goes
            // to disk once the window is over rather than with whatever save
            // happens to come next.
            flushScheduled = true;
            const double wait =
                DirtinessSaveDebounceSeconds - (engine::Time::RealtimeSinceStartup() - lastDirtinessSaveRealtime);
            // The call captures nothing, because this car will be gone when it fires; it works on
            // the shared variables alone. The lower bound of 0.01 covers a window that has already
            // run out, and unscaled time matches the real-time clock of the debounce.
            engine::Tweens::DelayedCall(static_cast<float>(std::max(wait, 0.01)), [] {
                flushScheduled = false;
                // Any save made in the meantime has reset the count, so the flush does not write
                // the same records twice.
                if (pendingDestroyedSaves > 0) SaveNow();
            }).SetUnscaledTime();
        }
    }
    if (trunkController) trunkController->Dispose();
    trunkController.reset();
    // The winch takes its ropes down with their restores while the other
    // cars and the physics world are still there.
    _winchController.reset();
}

bool CarView::isAllDoorsClosed() const {
    // Empty entries are passed over, and a car without doors counts as closed.
    for (const engine::Ref<CarPartOpenable>& door : doors)
        if (door && door->IsOpen) return false;
    return true;
}

} // namespace game
