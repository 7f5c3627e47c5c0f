// The pause menu of the world's HUD: opening and closing it (the game time
// stands still while it is open), its language page, and leaving the world
// for the garage with every car's state saved.
#include "game/hud/UIController.h"

#include "game/interaction/CarInteractionOverlayController.h"

#include "engine/device/Preferences.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/StoreSystems.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/GlobalGameInit.h"
#include "game/data/SaveSystem.h"
#include "game/menu/LocalizationPageComponents.h"
#include "game/services/AudioManager.h"
#include "game/ui/AdaptiveGridLayout.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/UIFadeUtil.h"
#include "game/vehicles/CarView.h"
#include "game/world/LoadingManager.h"

#include <cmath>

namespace game {

namespace {

constexpr float MenuFadeSeconds = 0.25f;
constexpr float LanguagePageFadeSeconds = 0.2f;

// The member pointer picks which id to read, so one helper serves all menu sounds. When the world,
// its config or the audio config is missing it hands back a static empty string, because the
// result is a reference and must outlive the call.
const std::string& AudioId(const GameWorld* world, std::string AudioConfig::*id) {
    static const std::string none;
    if (!world || !world->gameConfig || !world->gameConfig->audioConfig) return none;
    return (*world->gameConfig->audioConfig).*id;
}

} // namespace

// Both buttons run the same toggle, which decides from IsMenuOpen which way to go, so neither
// button carries a state of its own.
void UIController::BindPauseMenuButtons() {
    if (!ui) return;
    if (ui->btn_OpenMenu) ui->btn_OpenMenu->AddOnUp(this, &UIController::ToggleMenu);
    if (ui->btn_CloseMenu) ui->btn_CloseMenu->AddOnUp(this, &UIController::ToggleMenu);
    if (ui->btn_BackToGarage) ui->btn_BackToGarage->AddOnUp(this, &UIController::QuitToGarage);
}

// ------------------------------------------------------------------ open and close

bool UIController::IsMenuOpen() const {
    engine::GameObject* panel = ui ? ui->pauseMenuPanel.Get() : nullptr;
    if (!panel || !panel->ActiveSelf()) return false;
    // A panel still fading out after a close counts as closed, so a press
    // during that fade opens it again.
    const engine::ElementGroup* group = panel->GetComponent<engine::ElementGroup>();
    return !group || group->Interactable();
}

// Opening sets the time scale to 0 and closing sets it back to 1. In between, whatever moves on
// this page must run on unscaled time. Without a panel nothing happens, so the time scale cannot
// be left at 0 with no menu to close.
void UIController::ToggleMenu() {
    engine::GameObject* panel = ui ? ui->pauseMenuPanel.Get() : nullptr;
    if (!panel) return;
    GameWorld* world = World();
    engine::ElementGroup* group = panel->GetComponent<engine::ElementGroup>();
    if (!group) group = panel->AddComponent<engine::ElementGroup>();
    if (!IsMenuOpen()) {
        UIFadeUtil::Fade(group, true, MenuFadeSeconds);
        // The car interaction and its selection do not stay open under the menu.
        if (CarInteractionComponents* interaction = ui->pnl_CarInteraction.Get();
            interaction && interaction->GetGameObject().ActiveSelf())
            interaction->GetGameObject().SetActive(false);
        if (_carInteractionOverlay) _carInteractionOverlay->HideOverlay();
        PlaySfx(AudioId(world, &AudioConfig::sfxMenuOpen));
        engine::Time::SetTimeScale(0.0f);
        return;
    }
    UIFadeUtil::Fade(group, false, MenuFadeSeconds);
    PlaySfx(AudioId(world, &AudioConfig::sfxMenuClose));
    // The language page is closed together with the menu. If it was not showing, the call returns
    // early without a fade or a second sound.
    SetPauseLocalizationPanelOpen(false);
    if (world && world->currentGameData) {
        // The saved game is the source here: its volumes go to the world's copies, then to the
        // audio manager, then to the sliders, so all three agree when the game runs on.
        const GameData& data = *world->currentGameData;
        world->volumeEnvironment = data.VolumeEnvironment;
        world->volumeMusic = data.VolumeMusic;
        world->volumeSFX = data.VolumeSFX;
        world->vibrationDisabled = data.VibrationDisabled;
        if (world->audioManager) {
            world->audioManager->SetVolumeEnvironment(world->volumeEnvironment);
            world->audioManager->SetVolumeMusic(world->volumeMusic);
            world->audioManager->SetVolumeSFX(world->volumeSFX);
            world->audioManager->SetSfxEnabled(data.SoundsEnabled);
        }
        // Setting the sliders without notifying keeps OnVolumeEnvironmentChanged and its siblings
        // from running, which would mark the volumes as changed again just before the save below.
        if (ui->slider_VolumeEnvironment) ui->slider_VolumeEnvironment->SetValueWithoutNotify(world->volumeEnvironment);
        if (ui->slider_VolumeMusic) ui->slider_VolumeMusic->SetValueWithoutNotify(world->volumeMusic);
        if (ui->slider_VolumeSFX) ui->slider_VolumeSFX->SetValueWithoutNotify(world->volumeSFX);
    }
    // Forced, so a volume change still waiting for its interval is written now even if a finger is
    // down. With no change pending it writes nothing.
    SavePendingVolumes(true);
    // The steering mode, resolution and camera sensitivity live in the preference store.
    engine::Preferences::Save();
    engine::Time::SetTimeScale(1.0f);
}

// ------------------------------------------------------------------ language page

void UIController::InitPauseMenuLocalization() {
    LocalizationPageComponents* page = ui ? ui->localizationPageComponents.Get() : nullptr;
    if (!page) return;
    page->Init();
    // Both buttons share one toggle. Earlier subscriptions are cleared first, since a second run
    // of this method would otherwise make one press toggle twice, opening the page and closing it
    // at once.
    for (MyButton* button : {page->btn_openLocalizationsPage.Get(), page->btn_closeLocalizationsPage.Get()}) {
        if (!button) continue;
        button->ClearSubscriptions();
        button->AddOnUp(this, &UIController::TogglePauseLocalizationPanel);
    }
}

void UIController::TogglePauseLocalizationPanel() {
    LocalizationPageComponents* page = ui ? ui->localizationPageComponents.Get() : nullptr;
    if (!page || !page->localizationsPage) return;
    SetPauseLocalizationPanelOpen(!page->localizationsPage->ActiveSelf());
}

// Shows or hides the language page with a fade and, on opening, settles its layout. ToggleMenu
// calls it with false on every close, so a page that is already hidden must return before the fade
// and the sound.
void UIController::SetPauseLocalizationPanelOpen(bool open) {
    LocalizationPageComponents* holder = ui ? ui->localizationPageComponents.Get() : nullptr;
    engine::GameObject* page = holder ? holder->localizationsPage.Get() : nullptr;
    if (!page) return;
    if (!open && !page->ActiveSelf()) return;
    page->SetActive(true);
    engine::ElementGroup* group = page->GetComponent<engine::ElementGroup>();
    if (!group) group = page->AddComponent<engine::ElementGroup>();
    // An earlier fade still running on this group would pull the alpha against the new one, and
    // the end of an old fade-out could hide a page that has just been opened.
    engine::Tweens::Kill(group);
    group->SetAlpha(open ? 0.0f : 1.0f);
    // Input is switched at once and not when the fade ends, so a page on its way out takes no more
    // presses during its 0.2 seconds.
    group->SetInteractable(open);
    group->SetBlocksRaycasts(open);
    engine::Ref<engine::GameObject> pageRef(page);
    // Unscaled time is needed because the open menu holds the time scale at 0, where a scaled fade
    // would never advance. The page is deactivated at the end of a fade-out, through a Ref that is
    // tested first in case the object has gone by then.
    engine::UiTweens::Fade(*group, open ? 1.0f : 0.0f, LanguagePageFadeSeconds).SetUnscaledTime().OnComplete([pageRef, open] {
        if (!open && pageRef) pageRef->SetActive(false);
    });

    GameWorld* world = World();
    GameManager* host = world ? world->CurrentGameManager.Get() : nullptr;
    // At most one layout refresh is kept. A running one is stopped and its handle emptied before
    // another starts, and closing the page stops it too.
    if (_pauseLocalizationLayoutRefreshRoutine.IsRunning()) {
        if (host) host->StopCoroutine(_pauseLocalizationLayoutRefreshRoutine);
        _pauseLocalizationLayoutRefreshRoutine = {};
    }
    if (open) {
        // The routine needs an active host object to run on. Without one, a single pass is made on
        // the spot instead of three over several frames.
        if (host && host->GetGameObject().ActiveInHierarchy())
            _pauseLocalizationLayoutRefreshRoutine = host->StartCoroutine(RefreshPauseLocalizationLayoutRoutine(pageRef));
        else
            RefreshPauseLocalizationLayoutPass(*page);
    }
    PlaySfx(AudioId(world, &AudioConfig::sfxLocalizationToggle));
}

engine::Routine UIController::RefreshPauseLocalizationLayoutRoutine(engine::Ref<engine::GameObject> page) {
    // The grid's cells are measured only once their canvas has laid out, so
    // three passes on three frames settle it.
    for (int pass = 0; pass < 3; ++pass) {
        // The first pass runs without waiting, the second and third one frame apart. The wait
        // counts frames, not scaled seconds, so it goes on while the game stands still. The page
        // is tested again after each wait because it may have been destroyed meanwhile.
        if (pass > 0) co_await engine::Wait::NextFrame();
        if (!page) break;
        RefreshPauseLocalizationLayoutPass(*page);
    }
    _pauseLocalizationLayoutRefreshRoutine = {};
}

// The order matters: canvases first, then the layout groups, and the adaptive grids last, so that
// the grids work from sizes already rebuilt.
void UIController::RefreshPauseLocalizationLayoutPass(engine::GameObject& page) {
    if (engine::UiSystem* system = engine::SystemOf<engine::UiSystem>(page))
        for (engine::Canvas* canvas : system->Canvases()) canvas->UpdateLayout();
    ForceRebuildLayoutTree(page.GetComponent<engine::RectTransform>());
    RefreshAdaptiveGrids(&page.GetTransform());
}

void UIController::ForceRebuildLayoutTree(engine::RectTransform* root) {
    if (!root) return;
    engine::LayoutGroup::RebuildImmediate(*root);
    // The search also returns the root itself, which was rebuilt above and is skipped here.
    // Parents' sizes are thus settled at the root before its descendants are rebuilt.
    for (engine::RectTransform* rect : root->GetGameObject().GetComponentsInChildren<engine::RectTransform>(true))
        if (rect != root) engine::LayoutGroup::RebuildImmediate(*rect);
}

void UIController::RefreshAdaptiveGrids(engine::Transform* root) {
    if (!root) return;
    for (AdaptiveGridLayout* grid : root->GetGameObject().GetComponentsInChildren<AdaptiveGridLayout>(true)) grid->UpdateLayout();
}

// ------------------------------------------------------------------ leaving

void UIController::DisposePauseMenu() {
    SavePendingVolumes(true);
    if (_pauseLocalizationLayoutRefreshRoutine.IsRunning()) {
        GameWorld* world = World();
        if (GameManager* host = world ? world->CurrentGameManager.Get() : nullptr)
            host->StopCoroutine(_pauseLocalizationLayoutRefreshRoutine);
        _pauseLocalizationLayoutRefreshRoutine = {};
    }
    // The time scale is global and outlives this menu, so a menu disposed of while open must give
    // it back or the game would stay frozen.
    if (IsMenuOpen()) engine::Time::SetTimeScale(1.0f);
}

void UIController::QuitToGarage() {
    const GameWorld* world = World();
    // A missing world or saved game counts as a tutorial not passed, which leads to the menu state
    // instead of the garage.
    const bool tutorialPassed = world && world->currentGameData && world->currentGameData->TutorialPassed;
    LeaveWorld(tutorialPassed ? eGameState::Garage : eGameState::Menu);
}

void UIController::QuitToMainMenu() { LeaveWorld(eGameState::Menu); }

// Everything is stored before the scene load is asked for, which comes last. Both target states
// load the same menu scene; currentGameState, set first, carries the difference.
void UIController::LeaveWorld(eGameState state) {
    engine::Time::SetTimeScale(1.0f);
    GameWorld* world = GameWorld::GetOrMake();
    world->currentGameState = state;
    SavePendingVolumes(true);
    engine::Preferences::Save();
    SaveAllVehicles();
    if (world->audioManager) world->audioManager->StopAll();
    if (world->LoadingManager)
        world->LoadingManager->LoadScene(GlobalGameInit::MenuScene);
    else
        engine::Log::Error("[UIController] No loading manager to leave the world with");
}

void UIController::SaveAllVehicles() {
    GameWorld* world = World();
    if (!world) return;
    // A copy: saving touches nothing of the list, but the list is emptied below.
    const std::vector<engine::Ref<CarView>> cars = world->allCarViews;
    for (const engine::Ref<CarView>& car : cars)
        if (car) SaveVehicleData(*car);
    // The lists and the tutorial cars refer to views of the world being left, so they are emptied
    // once every car has been saved.
    world->allCarViews.clear();
    world->tutorialInitialCar = nullptr;
    world->tutorialRescueCar = nullptr;
    if (GlobalGameInit* init = engine::Object::FindObjectOfType<GlobalGameInit>(true)) init->vehicles.clear();
}

// Copies a car's state into the first record with its id. A car without a record is not added, and
// without a fuel module the record keeps its earlier fuel amount.
void UIController::SaveVehicleData(CarView& car) {
    GameWorld* world = World();
    if (!world || !world->currentGameData) return;
    for (VehicleData& record : world->currentGameData->Vehicles) {
        if (record.vehicleID != car.id) continue;
        const engine::Transform& transform = car.GetTransform();
        record.lastPosition = transform.Position();
        engine::Vector3 euler = transform.Rotation().EulerAngles();
        // Brings each angle into the range from 0 up to but not including 360. The inner fmod
        // keeps the sign, so -90 stays -90, becomes 270 after adding 360, and the outer fmod
        // leaves 270. An angle of 450 goes to 90, then 450, then 90.
        for (float* angle : {&euler.x, &euler.y, &euler.z}) *angle = std::fmod(std::fmod(*angle, 360.0f) + 360.0f, 360.0f);
        record.lastRotation = euler;
        record.isOutside = true;
        if (car.fuelModule) record.fuelAmount = car.fuelModule->amount;
        break;
    }
    // Once per car, found or not.
    SaveSystem::Save(*world->currentGameData);
}

} // namespace game
