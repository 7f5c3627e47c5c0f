/*
 * Holds the process-wide game state behind one static pointer and turns calls from input, UI and
 * world code into events. Drag input passes through here on its way to the camera: it is announced
 * raw, then scaled and summed into the look vectors. The remaining methods answer questions about
 * saved vehicles, test drives and winches by walking the current lists on each call, so no cached
 * answer can go stale.
 */
#include "game/core/GameWorld.h"

#include "engine/device/Device.h"
#include "engine/runtime/StaticReset.h"
#include "game/cameras/ScreenDensity.h"
#include "game/orders/OrdersDataModel.h"

#include <chrono>
#include <cmath>

namespace game {

// Stays null until GetOrMake runs, which is why GetVehicleDataFromID tests it before use.
GameWorld* GameWorld::Self = nullptr;

namespace {

// Drags slower than this vertically do not pitch the view.
constexpr float VerticalDeadZone = 0.3f;

} // namespace

GameWorld* GameWorld::GetOrMake() { return engine::StaticReset::GetOrMake<Self>(); }

void GameWorld::PlayerLeveledUp(int32_t level) { OnPlayerLeveledUp.Invoke(level); }

void GameWorld::NotifyZoneUnlocked(UnlockableZoneView* zone) {
    // Offers, markers and the map rebuild on the version change.
    if (dataModelOrders) dataModelOrders->NotifyZoneUnlocked();
    // Raised after the orders model has been told, so subscribers already meet its new state. It
    // is raised even when there is no orders model.
    OnZoneUnlocked.Invoke(zone);
}

void GameWorld::NotifyTrunkOrderAttemptedWithoutTrunk() { OnTrunkOrderAttemptedWithoutTrunk.Invoke(); }

void GameWorld::NotifyTakeOrderBlockedAlreadyHaveOrder() { OnTakeOrderBlockedAlreadyHaveOrder.Invoke(); }

void GameWorld::OnQualityChanged(int32_t level) { OnGraphicsQualityChanged.Invoke(level); }

void GameWorld::StartDrag(engine::Vector2 screenPosition) { OnDragInputStarted.Invoke(screenPosition); }

void GameWorld::PointerClick(engine::Vector2 screenPosition) { OnPointerClick.Invoke(screenPosition); }

void GameWorld::RecieveDragInput(float dx, float dy) {
    // Subscribers get the unscaled delta and run before the look vectors change, so CameraInput
    // still shows the previous sum to them.
    OnRotationInputReceived.Invoke(engine::Vector2(dx, dy));
    // A screen that reports no usable density counts as the reference one.
    const float scale = ScreenDensity::Scale();
    // The comparison is strict: a dy of exactly 0.3 still pitches the view.
    const float pitch = std::fabs(dy) < VerticalDeadZone ? 0.0f : dy;
    // At scale 1 and the default sensitivities, a drag of (10, 5) gives (1.5, 0.6), and (10, 0.2)
    // gives (1.5, 0).
    cameraInputDelta = engine::Vector2(scale * lookSensitivityX * dx, scale * lookSensitivityY * pitch);
    cameraInput = cameraInput + cameraInputDelta;
}

void GameWorld::StopDragInput() {
    // Raised before the reset, so subscribers can still read the final look values.
    OnDragInputStopped.Invoke();
    cameraInputDelta = engine::Vector2();
    cameraInput = engine::Vector2();
}

VehicleData* GameWorld::GetVehicleDataFromID(int32_t carId) {
    if (!Self || !Self->currentGameData) return nullptr;
    for (VehicleData& vehicle : Self->currentGameData->Vehicles)
        if (static_cast<int32_t>(vehicle.vehicleID) == carId) return &vehicle;
    return nullptr;
}

bool GameWorld::IsCurrentCarTrial() const {
    if (!currentCarView) return false;
    const VehicleData* record = GetVehicleDataFromID(static_cast<int32_t>(currentCarView->id));
    return record && record->isTrialByAd;
}

bool GameWorld::IsCurrentCarTrialExpired() const {
    if (!currentCarView) return false;
    const VehicleData* record = GetVehicleDataFromID(static_cast<int32_t>(currentCarView->id));
    // An expiry of zero or less means the test drive has not started, so it cannot have ended.
    if (!record || !record->isTrialByAd || record->trialExpiryTime <= 0.0) return false;
    return record->trialExpiryTime <= GetTrialClockNow();
}

// The pointers lead into the saved game's own records; do not keep them once that data is replaced
// or its list changes.
std::vector<VehicleData*> GameWorld::GetAllOutsideVehicles() const {
    std::vector<VehicleData*> outside;
    if (!currentGameData) return outside;
    for (VehicleData& vehicle : currentGameData->Vehicles)
        if (vehicle.isOutside) outside.push_back(&vehicle);
    return outside;
}

bool GameWorld::HasActiveWinchInvolvingCar(const CarView* car) const {
    if (!car) return false;
    for (const engine::Ref<CarView>& view : allCarViews) {
        const CarWinch* winch = view ? view->GetWinchController() : nullptr;
        if (winch && winch->HasActiveConnections() && winch->HasConnectionInvolving(car)) return true;
    }
    return false;
}

bool GameWorld::HasActiveWinchTargetingCar(const CarView* car) const {
    if (!car) return false;
    for (const engine::Ref<CarView>& view : allCarViews) {
        const CarWinch* winch = view ? view->GetWinchController() : nullptr;
        if (winch && winch->HasActiveConnections() && winch->IsTargetCarInAnyConnection(car)) return true;
    }
    return false;
}

void GameWorld::GetActiveWinchExtractionMode(const CarView* car, bool& carToCarPull, bool& environmentPull) const {
    // Both results are cleared before the null test, so the caller gets defined values even for no
    // car.
    carToCarPull = environmentPull = false;
    if (!car) return;
    for (const engine::Ref<CarView>& view : allCarViews) {
        const CarWinch* winch = view ? view->GetWinchController() : nullptr;
        if (!winch || !winch->HasActiveConnections()) continue;
        if (!carToCarPull && winch->IsCarBeingActivelyPulledCarToCar(car)) carToCarPull = true;
        if (!environmentPull && winch->IsOwnerBeingActivelyPulledToEnvironment(car)) environmentPull = true;
        // Each flag can only go from false to true, so once both are set no further winch can
        // change the answer.
        if (carToCarPull && environmentPull) return;
    }
}

double GameWorld::GetTrialClockNow() {
    // The device clock comes first; the system clock serves only when there is no current device.
    if (engine::Device* device = engine::Device::TryCurrent()) return device->UtcNow();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace game
