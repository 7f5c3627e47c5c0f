// The garage half of the menu: the showroom car and its selection, the
// selected car's panel, stats, paint and the channel-link reward.
#include "engine/device/Application.h"
#include "engine/device/DeviceInfo.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameWorld.h"
#include "game/data/SettingsTable.h"
#include "game/menu/MainMenuController.h"
#include "game/services/RLM.h"
#include "game/ui/ColorPingPong.h"

#include <algorithm>
#include <memory>

namespace game {

namespace {

void SetActiveIfDiffers(engine::GameObject* object, bool on) {
    // Accepts null and skips an object already in the wanted state, so the sync methods can run
    // often without switching objects needlessly.
    if (object && object->ActiveSelf() != on) object->SetActive(on);
}

void SetImageColor(MyButton* button, engine::Color color) {
    if (!button) return;
    // Colours the image on the button's own object; a button without one is left as it is.
    if (engine::Image* image = button->GetComponent<engine::Image>()) image->SetColor(color);
}

void SetLabel(engine::Label* label, const std::string& text) {
    // Accepts a null label and skips unchanged text, so callers can pass the result of a lookup
    // directly and refresh as often as they like.
    if (label && label->Text() != text) label->SetText(text);
}

const std::vector<int32_t>* ExperienceTable(const GameWorld* world) {
    // Null means there is no player config. An existing but empty table is a separate case that
    // callers handle through its size.
    if (!world || !world->playerConfig) return nullptr;
    return &world->playerConfig->ExperienceLevelTable;
}

} // namespace

// --- selection and the showroom ---

void MainMenuController::SetUpGrid() {
    CarSelectMenuComponents* select = CarSelect();
    if (!select || !world || !world->gameConfig) return;
    // Every cell is hidden first and then one is shown per car. With six cars and eight cells, the
    // last two stay hidden; with more cars than cells, the surplus cars are reached through the
    // next and previous buttons.
    for (auto& cell : select->carSelectCarGridElements)
        if (cell) cell->GetGameObject().SetActive(false);
    const auto& cars = world->gameConfig->cars;
    for (size_t i = 0; i < cars.size() && i < select->carSelectCarGridElements.size(); ++i) {
        CarSelectCarGridElement* cell = select->carSelectCarGridElements[i].Get();
        if (!cell) continue;
        cell->GetGameObject().SetActive(true);
        const VehicleData* record = GameWorld::GetVehicleDataFromID(static_cast<int32_t>(cars[i].CarID));
        SetActiveIfDiffers(cell->lockIcon.Get(), record && !record->isUnlocked);
        if (cell->carTypeIcon) {
            for (const CarTypesConfig& type : world->gameConfig->carTypesConfig) {
                // The first entry of the matching type supplies the icon. Without a match the cell
                // keeps the sprite it already has.
                if (type.type != cars[i].CarType) continue;
                cell->carTypeIcon->SetSprite(type.icon);
                break;
            }
        }
        if (MyButton* button = cell->button.Get()) {
            // Cells are cleared before binding, so setting up the grid again cannot make one press
            // select twice. The bound index is the position in the config list, which is what
            // SelectedVehicleIndex stores.
            button->ClearSubscriptions();
            const int index = static_cast<int>(i);
            button->AddOnUp(this, &MainMenuController::SelectCar, index);
        }
    }
}

void MainMenuController::SelectCar(int index) {
    if (!world || !world->currentGameData) return;
    // The index is written before ShowVehicle, which reads the selection from the save data and
    // takes no argument. The range is checked there, not here.
    world->currentGameData->SelectedVehicleIndex = index;
    // Saving is deferred, because a player who flips through the cars quickly would otherwise
    // write the save at each step.
    MarkSaveDirty();
    ShowVehicle();
    if (world->gameConfig && world->gameConfig->audioConfig) PlayMenuSfx(world->gameConfig->audioConfig->sfxCarSelect);
}

void MainMenuController::SetGridLocks() {
    CarSelectMenuComponents* select = CarSelect();
    if (!select || !world || !world->gameConfig) return;
    // Refreshes only the lock icons, without hiding cells or binding buttons as SetUpGrid does.
    // SyncUI calls it so that a car just received loses its lock at once.
    const auto& cars = world->gameConfig->cars;
    for (size_t i = 0; i < cars.size() && i < select->carSelectCarGridElements.size(); ++i) {
        CarSelectCarGridElement* cell = select->carSelectCarGridElements[i].Get();
        if (!cell) continue;
        const VehicleData* record = GameWorld::GetVehicleDataFromID(static_cast<int32_t>(cars[i].CarID));
        SetActiveIfDiffers(cell->lockIcon.Get(), record && !record->isUnlocked);
    }
}

void MainMenuController::NextVehicle() {
    if (!world || !world->currentGameData || !world->gameConfig || world->gameConfig->cars.empty()) return;
    // A reference, so the assignment below changes the save data itself.
    int& index = world->currentGameData->SelectedVehicleIndex;
    // Wraps to the first car: with five cars, 4 goes to 0. A saved index past the end, such as 9,
    // also lands on 0.
    index = index + 1 >= static_cast<int>(world->gameConfig->cars.size()) ? 0 : index + 1;
    MarkSaveDirty();
    ShowVehicle();
    if (world->gameConfig->audioConfig) PlayMenuSfx(world->gameConfig->audioConfig->sfxCarSelect);
}

void MainMenuController::PreviousVehicle() {
    if (!world || !world->currentGameData || !world->gameConfig || world->gameConfig->cars.empty()) return;
    int& index = world->currentGameData->SelectedVehicleIndex;
    // Wraps the other way: with five cars, 0 goes to 4.
    index = index - 1 < 0 ? static_cast<int>(world->gameConfig->cars.size()) - 1 : index - 1;
    MarkSaveDirty();
    ShowVehicle();
    if (world->gameConfig->audioConfig) PlayMenuSfx(world->gameConfig->audioConfig->sfxCarSelect);
}

void MainMenuController::ShowVehicle() {
    if (!world || !world->currentGameData || !world->gameConfig) return;
    const int index = world->currentGameData->SelectedVehicleIndex;
    // Only one spawn runs at a time. A second routine started here would unload and spawn on the
    // same stand while the first is still waiting.
    if (isShowingVehicle) {
        // Shown once the spawn under way ends, so the last choice wins.
        pendingShowIndex = index;
        return;
    }
    const auto& cars = world->gameConfig->cars;
    // An index outside the list is logged and leaves the current car standing. This check is also
    // what lets the routine index the list directly.
    if (index < 0 || index >= static_cast<int>(cars.size())) {
        engine::Log::Error("ERROR WHEN SPAWNING A CAR!The selected car " + std::to_string(index) + " is not configured");
        return;
    }
    // The car is already on the stand, so only its panels are refreshed. Position and id must both
    // match, so a different car found at the same position is spawned anew.
    if (spawnedVehicle && lastShownVehicleIndex == index && spawnedVehicle->id == cars[static_cast<size_t>(index)].CarID) {
        SyncStats();
        SyncUI();
        return;
    }
    StartCoroutine(ShowVehicleRoutine(index));
}

engine::Routine MainMenuController::ShowVehicleRoutine(int index) {
    // Set before the first wait, so a selection made in the meantime is queued instead of starting
    // a second routine.
    isShowingVehicle = true;
    // Cleared however the request ends, also when the menu goes mid-spawn.
    struct ClearOnEnd {
        MainMenuController* owner;
        // Runs when the coroutine's frame is destroyed, so it also covers a routine that is
        // stopped at one of its waits.
        ~ClearOnEnd() { owner->isShowingVehicle = false; }
    } clear{this};

    if (spawnedVehicle) {
        // The old car leaves first and the routine waits for it, so two cars do not share the
        // spawn point. A null operation means there is nothing to wait for.
        std::shared_ptr<engine::AsyncOperation> unload =
            engine::SceneManager::UnloadSceneAsync(spawnedVehicle->GetGameObject().GetScene());
        if (unload) {
            while (!unload->IsDone()) co_await engine::Wait::NextFrame();
        }
        // Emptied after the unload, so paint and language updates do not reach a car that is gone
        // while the next one is on its way.
        spawnedVehicle = nullptr;
    }

    // Copied out before the spawn is awaited, so the id does not depend on a reference into the
    // list during the wait.
    const ECarID id = world->gameConfig->cars[static_cast<size_t>(index)].CarID;
    bool spawned = false;
    if (carSpawner) {
        const Pose pose = ResolveMainMenuSpawnPose();
        // The spawner reports through this shared object, which stays alive for both sides across
        // the wait. An empty car in it means the spawn failed.
        auto result = std::make_shared<CarSpawner::Result>();
        co_await carSpawner->SpawnCar(id, pose.position, pose.eulerDegrees, result);
        if (CarView* car = result->car.Get()) {
            if (engine::Rigidbody* body = car->GetVehicleRigidbody()) {
                // Hands the car over to physics and wakes the body, so that it settles on the
                // ground instead of hanging at its spawn height.
                body->SetKinematic(false);
                body->WakeUp();
            }
            // The car and its index are stored before the sync calls below, so these already see
            // the new car on the stand.
            spawnedVehicle = car;
            lastShownVehicleIndex = index;
            // Presses the trailer control for the player, so that a car marked this way attaches
            // its trailer without input.
            if (car->attachTrailerOnAwake && car->carController) car->carController->input.trailerAttachDetach = true;
            // The time scale is global and may have been changed elsewhere; at zero, the showroom
            // car would not move and scaled waits would not end.
            engine::Time::SetTimeScale(1.0f);
            SyncStats();
            SyncUI();
            spawned = true;
        }
    } else {
        engine::Log::Error("ERROR WHEN SPAWNING A CAR!The menu has no car spawner");
    }

    // Cleared by hand before the follow-up call. The guard above clears it only when the routine
    // ends, and until then ShowVehicle would just queue the request again.
    isShowingVehicle = false;
    const int pending = pendingShowIndex;
    pendingShowIndex = -1;
    // Compares the current selection with the car just spawned. If the player went from 2 to 3 and
    // on to 4 while 2 was spawning, 4 comes next and 3 is skipped; if he went to 3 and back to 2,
    // nothing is spawned again.
    if (spawned && pending >= 0 && world && world->currentGameData && world->currentGameData->SelectedVehicleIndex != index)
        ShowVehicle();
}

MainMenuController::Pose MainMenuController::ResolveMainMenuSpawnPose() const {
    Pose pose;
    // Without a spawn point the default pose is returned.
    if (!carSpawner || !carSpawner->playerSpawnPoint) return pose;
    const engine::Transform& point = *carSpawner->playerSpawnPoint;
    pose.position = point.Position();
    pose.eulerDegrees = point.EulerAngles();
    if (!world || !world->gameConfig) return pose;
    const GameConfig& config = *world->gameConfig;
    // The ray starts at the configured sky height, or at the spawn point if that is higher, so it
    // never starts below the point.
    const float top = std::max(pose.position.y, config.MainMenuSpawnRaycastSkyHeight);
    engine::PhysicsHit hit;
    const engine::Vector3 from{pose.position.x, top, pose.position.z};
    // The length reaches 2000 units below the spawn point. With the point at 10 and a sky height
    // of 500, the ray is 2490 long and ends at -1990. A hit puts the car at the ground plus the
    // configured offset; a miss keeps the point's own height. The rotation comes from the point in
    // both cases.
    if (engine::Physics::Raycast(from, {0, -1, 0}, hit, top - pose.position.y + 2000.0f, config.MainMenuSpawnRaycastLayer))
        pose.position = hit.point + engine::Vector3{0, config.MainMenuSpawnHeightOffset, 0};
    return pose;
}

void MainMenuController::OpenSubMenuDescription() {
    currentSubMenu = 0;
    SyncSubMenu();
}

void MainMenuController::OpenSubMenuColorSelect() {
    currentSubMenu = 1;
    SyncSubMenu();
}

void MainMenuController::OpenSubMenuUpgrades() {
    currentSubMenu = 2;
    SyncSubMenu();
}

void MainMenuController::SyncSubMenu() {
    CarSelectMenuComponents* select = CarSelect();
    if (!select) return;
    // Panels and tabs are listed in the order of the currentSubMenu values; a new page has to be
    // added to both arrays, to the range check and to the loop.
    engine::GameObject* panels[] = {select->obj_CarDescription.Get(), select->obj_ColorSelect.Get(), select->obj_UpgradesPanel.Get()};
    MyButton* tabs[] = {select->btn_OpenDescription.Get(), select->btn_OpenColorSelect.Get(), select->btn_OpenUpgrades.Get()};
    // Full size is restored first, as a panel may have been left part way through its opening
    // tween.
    for (engine::GameObject* panel : panels)
        if (panel) panel->GetTransform().SetLocalScale({1, 1, 1});
    // An unknown value leaves the open panel and the tab colours unchanged and also protects the
    // array access below.
    if (currentSubMenu < 0 || currentSubMenu > 2) return;
    for (int i = 0; i < 3; ++i) {
        const bool open = i == currentSubMenu;
        if (panels[i]) panels[i]->SetActive(open);
        // The open tab borrows the colour of the receive-car button; the others go back to white.
        SetImageColor(tabs[i], open ? select->unlockCarColor : engine::Color(1, 1, 1, 1));
    }
    if (engine::GameObject* panel = panels[currentSubMenu]) {
        engine::Transform& t = panel->GetTransform();
        // The old tween is ended before the scale is set; otherwise it would overwrite the 0.9
        // start in its next step. The panel then grows to full size with a slight overshoot.
        engine::Tweens::Kill(&t);
        t.SetLocalScale({0.9f, 0.9f, 0.9f});
        engine::TransformTweens::Scale(t, 1.0f, 0.2f).SetEase(engine::Ease::OutBack).SetTarget(engine::Ref<engine::Transform>(&t));
    }
}

void MainMenuController::UpdateCarSelectExperienceDisplay() {
    CarSelectMenuComponents* select = CarSelect();
    if (!world || !world->currentGameData || !select) return;
    const std::vector<int32_t>* table = ExperienceTable(world);
    const int n = table ? static_cast<int>(table->size()) : 0;
    const int level = world->currentGameData->CurrentPlayerLevel;
    const int experience = world->currentGameData->CurrentPlayerExperience;
    // The table's size is the highest level, so the label stops there: with three entries, level 5
    // is shown as 3. An empty or missing table shows 0 when the level is not negative.
    SetLabel(select->txt_currentLevel.Get(), std::to_string(std::min(level, n)));
    float fill = 1.0f;
    if (n > 0) {
        // Entry number level holds the points needed to leave that level. With the table 100, 250,
        // 600, level 1 and 50 points, the bar is 50 / 250 = 0.2. At level 3 the last entry is read
        // but the bar stays full. The clamp also sends a negative level to entry 0.
        const int needed = (*table)[static_cast<size_t>(std::clamp(std::min(level, n - 1), 0, n - 1))];
        if (needed > 0 && level < n) fill = std::clamp(static_cast<float>(experience) / static_cast<float>(needed), 0.0f, 1.0f);
    }
    if (select->img_ExperienceFill) select->img_ExperienceFill->SetFillAmount(fill);
}

// --- the selected car's panel ---

void MainMenuController::SyncUI() {
    // Comes before the checks below, so the level display is refreshed even when no valid car is
    // selected.
    UpdateCarSelectExperienceDisplay();
    CarSelectMenuComponents* select = CarSelect();
    const CarConfig* config = SelectedCarConfig();
    VehicleData* record = SelectedCarData();
    if (!select || !config || !world || !world->currentGameData) return;
    // Withdrawn at each refresh and set again only in the branch for a car above the player's
    // level, so Update stops polling once another car is chosen.
    _watchAdTrialOfferActive = false;

    const int selected = world->currentGameData->SelectedVehicleIndex;
    for (size_t i = 0; i < select->carSelectCarGridElements.size(); ++i) {
        CarSelectCarGridElement* cell = select->carSelectCarGridElements[i].Get();
        if (!cell) continue;
        engine::Transform& t = cell->GetTransform();
        // Ends the cell's earlier tween, so quick selections do not leave two of them pulling at
        // the same scale.
        engine::Tweens::Kill(&t);
        const engine::Ref<engine::Transform> ref(&t);
        if (static_cast<int>(i) == selected) {
            // The selected cell shrinks to 0.75 and then grows to 1.1. Starting from the size the
            // others rest at makes it pop even when it is selected again.
            engine::Sequence grow = engine::Tweens::CreateSequence();
            grow.Append(engine::TransformTweens::Scale(t, 0.75f, 0.2f).SetEase(engine::Ease::OutQuad));
            grow.Append(engine::TransformTweens::Scale(t, 1.1f, 0.25f).SetEase(engine::Ease::OutBack));
            // The whole sequence carries the target, so that the Kill above finds it at the next
            // refresh.
            grow.SetTarget(ref);
        } else {
            engine::TransformTweens::Scale(t, 0.75f, 0.2f).SetEase(engine::Ease::OutQuad).SetTarget(ref);
        }
    }

    // A car without a saved record counts as locked.
    const bool unlocked = record && record->isUnlocked;
    if (select->btn_ResetCarColor) select->btn_ResetCarColor->SetInteractable(unlocked);
    if (select->btnRecoverVehicle) {
        select->btnRecoverVehicle->GetGameObject().SetActive(true);
        select->btnRecoverVehicle->GetTransform().SetLocalScale({0, 0, 0});
    }
    HideRecoverVehiclePopup();

    MyButton* action = select->btnExitGarage.Get();
    MyButton* watchAd = select->btnWatchAd.Get();
    auto hideWatchAd = [&] {
        if (!watchAd) return;
        // Hidden by zero scale while staying active; SyncWatchAdButton sets the scale back to 1,
        // so it must not run after this for the same car.
        watchAd->GetGameObject().SetActive(true);
        watchAd->GetTransform().SetLocalScale({0, 0, 0});
    };
    if (unlocked) {
        hideWatchAd();
        SetActiveIfDiffers(select->pnlCarLocked.Get(), false);
        if (action) {
            action->SetInteractable(true);
            // The one button serves two purposes, so the handler of the previous car is removed
            // first. Left in place, a press would both receive a car and enter the world.
            action->ClearSubscriptions();
            action->AddOnUp(this, &MainMenuController::EnterGame);
            SetImageColor(action, select->exitGarageColor);
            // A car last left out in the world offers to continue; otherwise the button offers to
            // start.
            SetLabel(FirstLabel(action), RLM::Translate(record->isOutside ? "ui_continue" : "ui_start_game"));
        }
    } else {
        SetActiveIfDiffers(select->pnlCarLocked.Get(), true);
        // Gives the translated word for level followed by the number, for example Level 7.
        SetLabel(select->txtCarLocked.Get(), RLM::Translate("ui_level") + " " + std::to_string(config->RequiedLevel));
        // Below the required level the car can only be tried through an ad. With level 3 and a
        // requirement of 5 the main button is disabled; at exactly 5 the car can be received.
        if (world->currentGameData->CurrentPlayerLevel < config->RequiedLevel) {
            if (watchAd) watchAd->GetGameObject().SetActive(true);
            if (action) action->SetInteractable(false);
            // Set before the button is synced; from now on Update repeats that sync once a second.
            _watchAdTrialOfferActive = true;
            SyncWatchAdButton();
        } else {
            hideWatchAd();
            if (action) {
                action->SetInteractable(true);
                action->ClearSubscriptions();
                // The player has the level, so the same button now hands the car over. UnlockCar
                // ends in SyncUI, which then turns the button into the start button.
                action->AddOnUp(this, &MainMenuController::UnlockCar);
                SetImageColor(action, select->unlockCarColor);
                SetLabel(FirstLabel(action), RLM::Translate("ui_receive_car"));
            }
        }
    }

    SetGridLocks();
    SetActiveIfDiffers(select->pnlCarState.Get(), record && record->isOutside);
    SetLabel(select->txtCarDescription.Get(), RLM::Translate(config->desctiption));
    // Paint is closed for a locked car and for this one id, which OnColorChanged refuses as well.
    // Going back to page 0 matters because the paint page may still be open from the previous car.
    if (!unlocked || config->CarID == ECarID::Kirovec) {
        currentSubMenu = 0;
        SyncSubMenu();
        if (select->btn_OpenColorSelect) select->btn_OpenColorSelect->SetInteractable(false);
    } else if (select->btn_OpenColorSelect) {
        select->btn_OpenColorSelect->SetInteractable(true);
    }
    // Silent, because showing a saved colour is not a paint change; the normal event would write
    // the record again and mark the save dirty.
    if (record) SetPickerColorSilently(record->currentCarColor);
}

void MainMenuController::UnlockCar() {
    VehicleData* record = SelectedCarData();
    if (!record) return;
    // The level is not tested here; SyncUI binds this handler only once the requirement is met.
    record->isUnlocked = true;
    // A car owned for good is no longer on trial, so the trial marks are removed before the save.
    if (record->isTrialByAd) {
        record->trialExpiryTime = 0.0;
        record->isTrialByAd = false;
    }
    SaveGame();
    // Runs after the record has changed, so the lock icon, the paint tab and the main button all
    // follow the new state.
    SyncUI();
}

void MainMenuController::TryUnlockCarWithAd() {
    AdsManager* ads = AdsManager::Instance.Get();
    const CarConfig* config = SelectedCarConfig();
    VehicleData* record = SelectedCarData();
    if (!ads || !record || !config) {
        // A locked car must not reach the world without its test drive.
        engine::Log::Warning(std::string("[MainMenu] No test drive: ") +
                             (!ads ? "the advertising service is not running" : "the car has no saved record") +
                             "; staying in the garage.");
        // Refreshes the button, so its text matches the current ad and network state after the
        // refused press.
        SyncWatchAdButton();
        return;
    }
    // The id is captured instead of the record or the index, because the ad ends later and the
    // callback must credit the car it was started for.
    const ECarID id = config->CarID;
    ads->PlayReward(
        "trial_car",
        [this, id](int code) {
            // Other result codes leave the save unchanged and the player in the garage.
            if (code != AdsManager::CODE_SUCCESS) return;
            VehicleData* granted = GameWorld::GetVehicleDataFromID(static_cast<int32_t>(id));
            if (!granted) return;
            // Marks a trial and leaves isUnlocked alone, so the car still shows as locked when the
            // player returns.
            granted->isTrialByAd = true;
            granted->trialExpiryTime = 0.0;
            // Saved before entering, so the trial is on disk even if loading the world is
            // interrupted.
            SaveGame();
            EnterGame();
        },
        0);
}

void MainMenuController::SyncWatchAdButton() {
    CarSelectMenuComponents* select = CarSelect();
    if (!select || !select->btnWatchAd) return;
    AdsManager* ads = AdsManager::Instance.Get();
    // A missing ad service counts as not ready.
    const bool ready = ads && ads->IsRewardedAdReady();
    MyButton& button = *select->btnWatchAd;
    // Restores the size that SyncUI sets to zero for cars without an ad offer.
    button.GetTransform().SetLocalScale({1, 1, 1});
    button.SetInteractable(ready);
    // Three cases: an ad is ready, none is ready but there is a network, or there is no
    // connection. The last two both disable the button and differ only in the text.
    const char* key = ready ? "ui_test_drive"
                      : engine::DeviceInfo::Reachability() != engine::NetworkReachability::NotReachable ? "ui_ad_is_loading"
                                                                                                       : "ui_trial_ad_no_connection";
    SetLabel(FirstLabel(&button), RLM::Translate(key));
}

// --- stats ---

const char* MainMenuController::RankLetter(float stat) {
    struct Rank {
        float atLeast;
        const char* letter;
    };
    // The thresholds must stay in falling order, since the first one reached wins. 0.8 misses 1.0
    // and 0.875, reaches 0.75 and gives B+; exactly 0.875 gives A. The steps are eighths, which a
    // float holds exactly, so values on a border do not slip.
    static constexpr Rank ranks[] = {{1.0f, "A+"},  {0.875f, "A"}, {0.75f, "B+"}, {0.625f, "B"},
                                     {0.5f, "C+"},  {0.375f, "C"}, {0.25f, "D+"}, {0.125f, "D"}};
    for (const Rank& r : ranks)
        if (stat >= r.atLeast) return r.letter;
    // Reached by values below 0.125, negative ones included.
    return "F";
}

void MainMenuController::SyncRank(float stat, engine::Label* label) { SetLabel(label, RankLetter(stat)); }

const char* MainMenuController::CarTypeKey(int carType) {
    switch (static_cast<ECarType>(carType)) {
    case ECarType::Truck: return "ui_cartype_truck";
    case ECarType::Tractor: return "ui_cartype_tractor";
    case ECarType::SpectialMachinery: return "ui_cartype_machinery";
    // Takes in the remaining types and also numbers that match no type.
    default: return "ui_cartype_offroad";
    }
}

void MainMenuController::SyncStats() {
    CarSelectMenuComponents* select = CarSelect();
    CarSelectStatsPanel* panel = select ? select->carSelectStatsPanel.Get() : nullptr;
    // Skipped while the panel is not visible; OpenGarage calls this again when its slide is
    // complete.
    if (!panel || !panel->GetGameObject().ActiveInHierarchy()) return;
    const CarConfig* config = SelectedCarConfig();
    if (!config) return;
    SetLabel(panel->txtCarName.Get(), RLM::Translate(config->name));
    SetLabel(panel->txtCarType.Get(), RLM::Translate(CarTypeKey(static_cast<int>(config->CarType))));
    const std::pair<CarSelectDescriptionElement*, float> rows[] = {{panel->engineStrength.Get(), config->EngineStrength},
                                                                   {panel->fuelCapacity.Get(), config->FuelCapacity},
                                                                   {panel->durability.Get(), config->Durability}};
    for (const auto& [row, stat] : rows) {
        if (!row || !row->slider) continue;
        engine::Image& bar = *row->slider;
        // Ends the bar's running animation, so that the new one starts from the length now shown
        // and the two do not compete.
        engine::Tweens::Kill(&bar);
        // The bar is clamped while the letter below uses the raw stat: 1.2 gives a full bar and
        // A+.
        engine::UiTweens::FillAmount(bar, std::clamp(stat, 0.0f, 1.0f), statsAnimTime)
            .SetEase(engine::Ease::OutQuad)
            .SetTarget(row->slider);
    }
    // A separate loop, because the one above skips rows without a bar and those should still get
    // their letter.
    for (const auto& [row, stat] : rows)
        if (row) SyncRank(stat, row->txtRank.Get());
}

// --- paint ---

void MainMenuController::SetPickerColorSilently(engine::Color color) {
    CarSelectMenuComponents* select = CarSelect();
    if (!select || !select->colorPicker) return;
    engine::ColorPicker& picker = *select->colorPicker;
    // The handler is taken off for the duration of SetColor and put back afterwards. When nothing
    // is subscribed yet, the colour is simply set.
    if (colorSubscribed) picker.OnColorChanged().Unsubscribe(colorToken);
    picker.SetColor(color);
    // The new subscription has a new token, which must replace the old one or a later unsubscribe
    // would miss it.
    if (colorSubscribed) colorToken = picker.OnColorChanged().Subscribe([this](engine::Color c) { OnColorChanged(c); });
}

void MainMenuController::OnColorChanged(engine::Color color) {
    // Picker changes are ignored while the stand is empty or a car is being exchanged, as there is
    // no settled car to paint.
    if (!spawnedVehicle || isShowingVehicle) return;
    if (spawnedVehicle->id == ECarID::Kirovec) return;
    // Looked up by the car on the stand instead of the selection, so the colour goes to the car
    // the player sees.
    VehicleData* record = GameWorld::GetVehicleDataFromID(static_cast<int32_t>(spawnedVehicle->id));
    if (!record) return;
    // The record is written before the car is told to sync its colour, so the car and the save
    // data agree.
    record->currentCarColor = color;
    spawnedVehicle->SyncCarColor();
    MarkSaveDirty();
}

void MainMenuController::ResetCarColor() {
    if (!spawnedVehicle || !world || !world->gameConfig) return;
    // The colour and the record both belong to the car on the stand, which
    // can differ from the selection while another car is on its way.
    const ECarID shown = spawnedVehicle->id;
    const CarConfig* config = nullptr;
    for (const CarConfig& c : world->gameConfig->cars)
        if (c.CarID == shown) config = &c;
    VehicleData* record = GameWorld::GetVehicleDataFromID(static_cast<int32_t>(shown));
    // Nothing is changed unless both the default colour and the record are found.
    if (!config || !record) return;
    record->currentCarColor = config->defalutColor;
    spawnedVehicle->SyncCarColor();
    // The picker follows without raising its event, since the car and the record have already been
    // updated above.
    SetPickerColorSilently(config->defalutColor);
    if (CarSelectMenuComponents* select = CarSelect(); select && select->btn_ResetCarColor) {
        engine::Transform& t = select->btn_ResetCarColor->GetTransform();
        engine::TransformTweens::PunchScale(t, {0.1f, 0.1f, 0.1f}, 0.25f, 8, 0.6f).SetTarget(engine::Ref<engine::Transform>(&t));
    }
    // A single press, so it is saved at once, unlike the stream of changes while the picker is
    // dragged.
    SaveGame();
}

void MainMenuController::InitColorPickerModeToggle() {
    CarSelectMenuComponents* select = CarSelect();
    if (!select || !select->colorPicker) return;
    // A stored value above zero means HV; zero, a negative value or no entry gives HS. A damaged
    // number therefore still ends in one of the two modes.
    currentColorPickerMode = SettingsTable::GetInt(ColorPickerModePrefsKey, 0) > 0 ? ColorPickerModeHV : ColorPickerModeHS;
    if (MyButton* toggle = select->btn_ToggleColorPickerMode.Get()) {
        toggle->GetGameObject().SetActive(true);
        toggle->ClearSubscriptions();
        toggle->AddOnUp(this, &MainMenuController::ToggleColorPickerMode);
        AddPressAnimation(toggle);
    }
    ApplyColorPickerMode();
}

void MainMenuController::ToggleColorPickerMode() {
    currentColorPickerMode = currentColorPickerMode == ColorPickerModeHV ? ColorPickerModeHS : ColorPickerModeHV;
    // Stored and saved at the press, because the save of the game does not include the settings
    // table.
    SettingsTable::SetInt(ColorPickerModePrefsKey, currentColorPickerMode, 0);
    SettingsTable::Save();
    ApplyColorPickerMode();
}

void MainMenuController::ApplyColorPickerMode() {
    CarSelectMenuComponents* select = CarSelect();
    if (!select || !select->colorPicker) return;
    const bool hv = currentColorPickerMode == ColorPickerModeHV;
    select->colorPicker->SetMode(hv ? engine::ColorPickerMode::HueValue : engine::ColorPickerMode::HueSaturation);
    MyButton* toggle = select->btn_ToggleColorPickerMode.Get();
    if (!toggle) return;
    // The picker mode and the label text work without a config; only the colours are then left as
    // they are.
    const GameConfig* config = world ? world->gameConfig.get() : nullptr;
    if (engine::Image* image = toggle->GetComponent<engine::Image>(); image && config)
        image->SetColor(hv ? config->ColorPickerHvModeColor : config->ColorPickerHsModeColor);
    if (engine::Label* label = FirstLabel(toggle)) {
        SetLabel(label, hv ? "HV" : "HS");
        if (config) label->SetColor(hv ? config->ColorPickerHvModeFontColor : config->ColorPickerHsModeFontColor);
    }
}

// --- channel link and recover ---

void MainMenuController::OpenURL() {
    engine::Application::OpenURL(telegramURL);
    TryGiveTelegramReward();
}

void MainMenuController::TryGiveTelegramReward() {
    if (!world || !world->gameConfig || !world->currentGameData) return;
    GameData& data = *world->currentGameData;
    const int reward = world->gameConfig->telegramExperienceReward;
    // Given once per save. After that, or with a reward of zero, a press still opens the link and
    // only the visuals are updated.
    if (!data.HasClaimedTelegramReward && reward > 0) {
        data.CurrentPlayerExperience += reward;
        if (const std::vector<int32_t>* table = ExperienceTable(world)) {
            const int n = static_cast<int>(table->size());
            const int level = data.CurrentPlayerLevel;
            // The points can raise the level by one step. With a need of 100 at level 0, 80 points
            // plus a reward of 50 make 130, so the player reaches level 1 with 0 points; the
            // surplus is not carried over. At the highest level the points are added and the level
            // stays.
            if (level >= 0 && level < n && data.CurrentPlayerExperience >= (*table)[static_cast<size_t>(level)]) {
                data.CurrentPlayerExperience = 0;
                data.CurrentPlayerLevel = std::min(level + 1, n);
                world->PlayerLeveledUp(data.CurrentPlayerLevel);
            }
        }
        // Set before the save, so the claim and the points are written together.
        data.HasClaimedTelegramReward = true;
        SaveGame();
        UpdateCarSelectExperienceDisplay();
    }
    DisableTelegramRewardVisuals();
}

void MainMenuController::DisableTelegramRewardVisuals() {
    if (!menuComponents || !menuComponents->btn_Telegram) return;
    ColorPingPong* pulse = menuComponents->btn_Telegram->GetComponentInChildren<ColorPingPong>(true);
    if (!pulse) return;
    // The pulse is switched off before the colour is set; while running it could paint over the
    // fixed colour.
    pulse->SetEnabled(false);
    // Uses the image the pulse was given, or else the one on its own object.
    engine::Image* target = pulse->targetImage ? pulse->targetImage.Get() : pulse->GetComponent<engine::Image>();
    if (target) target->SetColor(pulse->colorB);
    if (engine::Label* label = pulse->GetComponentInChildren<engine::Label>(true)) label->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
}

void MainMenuController::ShowRecoverVehiclePopup() {
    CarSelectMenuComponents* select = CarSelect();
    // The popup and its root are assigned separately, so both are tested before use.
    if (select && select->popupRecoverCarConfirm && select->popupRecoverCarConfirm->root)
        select->popupRecoverCarConfirm->root->SetActive(true);
}

void MainMenuController::HideRecoverVehiclePopup() {
    CarSelectMenuComponents* select = CarSelect();
    if (select && select->popupRecoverCarConfirm && select->popupRecoverCarConfirm->root)
        select->popupRecoverCarConfirm->root->SetActive(false);
}

void MainMenuController::RecoverVehicle() {
    if (VehicleData* record = SelectedCarData()) {
        // Clears the mark that the car was left in the world together with its last place. The
        // sync below then offers to start instead of to continue.
        record->isOutside = false;
        record->lastPosition = {};
        record->lastRotation = {};
    }
    SyncUI();
    HideRecoverVehiclePopup();
}

} // namespace game
