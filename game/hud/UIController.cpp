/*
 * Wires the HUD's buttons, popups and event handlers once, then drives its refreshes from one
 * frame counter and releases the subscriptions at the end. Initialize has to run before the
 * controls respond, and Execute does no work while there is no world. The level readout is
 * rewritten only when its remembered values differ, so a language change refreshes it by
 * invalidating those values. Panels and their parts may be null, and the setup steps skip what is
 * absent. Tokens gathered in Initialize are handed back in Dispose by position, which ties the two
 * methods together.
 */
#include "game/hud/UIController.h"
#include "game/ui/OverlayIconsComponents.h"
#include "game/orders/ObjectiveIconsController.h"

#include "engine/device/Preferences.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/interaction/CarInteractionOverlayController.h"
#include "game/orders/OrdersDataModel.h"
#include "game/services/AudioManager.h"
#include "game/services/RLM.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/FPSModeUIComponents.h"
#include "game/ui/TakeOrderPanelUIComponents.h"
#include "game/tutorial/TutorialScenario.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

// NaN is unequal to every number and to itself, so an equality test against these three starting
// values cannot mistake a first reading for an unchanged one.
UIController::UIController(DashboardUIComponents* ui_, FPSModeUIComponents* fpsMode, TakeOrderPanelUIComponents* takeOrder)
    : _lastFuelAmount(std::numeric_limits<float>::quiet_NaN()),
      _lastFuelConsumption(std::numeric_limits<float>::quiet_NaN()),
      _lastMaxFuelAmount(std::numeric_limits<float>::quiet_NaN()) {
    IsEnabled = true;
    UpdateInterval = 0.0f;
    ui = ui_;
    fpsModeUIComponents = fpsMode;
    takeOrderPanelUIComponents = takeOrder;
    gameWorld = GameWorld::Self;
    // Execute and Dispose use the tutorial object without a null test, so it has to be made here
    // whatever panels were passed in. The objective icons differ: they exist only when the overlay
    // does, and UpdateObjectiveIcons checks for that.
    _tutorial = std::make_unique<TutorialScenario>(*this);
    if (ui && ui->overlayIconsComponents)
        _objectiveIconsController =
            std::make_unique<ObjectiveIconsController>(ui->overlayIconsComponents->icons, gameWorld);
}

// Defined here rather than in the header because the unique_ptr members point to types the header
// only forward-declares. Destroying them needs the full definitions included above.
UIController::~UIController() = default;

// The world stored at construction wins. The global one is the fallback for a controller made
// before any world existed, so the result can still be null and callers test it.
GameWorld* UIController::World() const { return gameWorld ? gameWorld : GameWorld::Self; }

CarView* UIController::CurrentCar() const {
    const GameWorld* world = World();
    return world ? world->currentCarView.Get() : nullptr;
}

// ------------------------------------------------------------------ initialise

void UIController::Initialize() {
    // A second call would attach every button handler and world event again, making each press act
    // twice. The flag is set only at the end, once all steps have run.
    if (_isUIInitialized) return;
    InitInCarUI();
    InitFPSMode();
    InitMenu();
    InitPopup();
    InitMapPanel();
    InitCarInteractionPanel();
    InitServicePanels();
    // The debug tools stay hidden in every build that ships.
    DisableDebugUiForReleaseBuild();
    // Subscribing does not itself touch the labels, so the explicit call after it applies the font
    // of the language already in use.
    SubscribeLanguageFontUpdates();
    ApplyLanguageFontToAllTexts();
    SetUiHiddenRestoreIconVisible(false);

    if (GameWorld* world = World()) {
        if (world->dataModelOrders) {
            // The model is held as a shared pointer, so it outlives the world's own reference and
            // Dispose can still unsubscribe from the very object that issued the tokens.
            _subscribedOrders = world->dataModelOrders;
            _orderPickedUpToken = _subscribedOrders->OnOrderPickedUp.Subscribe(
                [this](std::shared_ptr<Order> order) { ShowOrderPickedUpPopup(order); });
            _newOrderToken = _subscribedOrders->OnNewOrderGenerated.Subscribe(
                [this](std::shared_ptr<Order> order) { ShowNewOrderPopup(order); });
        }
        _subscribedWorld = world;
        // The order of these four subscriptions is a contract: Dispose returns the tokens by
        // index, 0 to 3. Adding or moving one means changing the indices and the count tested
        // there.
        _worldTokens.push_back(world->OnPlayerLeveledUp.Subscribe([this](int32_t level) { ShowLevelUpPopup(level); }));
        _worldTokens.push_back(world->OnZoneUnlocked.Subscribe([this](UnlockableZoneView*) { ShowZoneUnlockedPopup(""); }));
        _worldTokens.push_back(world->OnTrunkOrderAttemptedWithoutTrunk.Subscribe([this] { ShowNoTrunkOrderPopup(); }));
        _worldTokens.push_back(world->OnTakeOrderBlockedAlreadyHaveOrder.Subscribe([this] { ShowCompleteCurrentOrderPopup(); }));
    }

    InitOrderPanels();

    // Set before the event fires, so a listener that asks IsUIInitialized gets true.
    _isUIInitialized = true;
    OnUIInitialized.Invoke();
}

void UIController::InitInCarUI() {
    if (!ui) return;
    DashboardUIComponents& h = *ui;
    if (h.btn_toggleEngine) {
        h.btn_toggleEngine->AddOnDown(this, &UIController::StartEngineButtonHold);
        h.btn_toggleEngine->AddOnUp(this, &UIController::StopEngineButtonHold);
    }
    if (h.btn_exitVehicle) h.btn_exitVehicle->GetGameObject().SetActive(true);
    if (takeOrderPanelUIComponents && takeOrderPanelUIComponents->btn_closePage) {
        // The take-order panel comes with the order panels.
    }
    if (h.btn_ToggleAWD) {
        if (auto* image = h.btn_ToggleAWD->GetComponent<engine::Image>()) image->SetColor(engine::Color::White());
        h.btn_ToggleAWD->AddOnUp(this, &UIController::ToggleAWD);
    }
    if (h.btn_ToggleDifferential) h.btn_ToggleDifferential->AddOnUp(this, &UIController::ToggleDifferential);
    if (h.btn_ChangeCamera) h.btn_ChangeCamera->AddOnUp(this, &UIController::ChangeCamera);
    if (h.btn_toggleTowing) h.btn_toggleTowing->AddOnUp(this, &UIController::ToggleTowing);
    if (h.btn_ShortenRope) {
        h.btn_ShortenRope->AddOnDown(this, &UIController::StartRopePulling);
        // Both rope buttons carry two press handlers, one for the rope itself and one for the
        // highlight of the button's parent. This lambda reads the button through ui at the time of
        // the press, not through the local reference h, which is gone by then.
        h.btn_ShortenRope->AddOnDown(ButtonCallback([this] { TrySetRopeParentPingPong(ui->btn_ShortenRope.Get(), true); }));
        h.btn_ShortenRope->AddOnUp(this, &UIController::StopRopePulling);
    }
    if (h.btn_ExtendRope) {
        h.btn_ExtendRope->AddOnDown(this, &UIController::StartRopeExtension);
        h.btn_ExtendRope->AddOnDown(ButtonCallback([this] { TrySetRopeParentPingPong(ui->btn_ExtendRope.Get(), true); }));
        h.btn_ExtendRope->AddOnUp(this, &UIController::StopRopeExtension);
    }
    // The exit button shows once the player sits in a car (the input step).
    if (h.btn_exitVehicle) h.btn_exitVehicle->GetGameObject().SetActive(false);
    if (h.btn_toggleEngine && h.btn_toggleEngine->GetTransform().Parent())
        h.btn_toggleEngine->GetTransform().Parent()->GetGameObject().SetActive(true);
    if (h.mobileDrag) h.mobileDrag->SetActive(true);

    // Without a world the maximum falls back to 0, so the label reads "/0L" until something sets
    // it again.
    const GameWorld* world = World();
    const float maxFuel = world ? world->maxFuelAmount : 0.0f;
    if (h.txt_FuelMax) h.txt_FuelMax->SetText(engine::TextFormat::Format("/{0}L", maxFuel));
    if (h.slider_Fuel) h.slider_Fuel->SetMaxValue(maxFuel);

    if (GearboxPanelComponents* gearbox = h.gearboxPanelComponents.Get()) {
        // The position in this array is the mode number sent to SetGearboxModeFromButton, so
        // reverse sends 2 and high gear sends 4. Reordering the entries would change what the
        // buttons do. A missing button is skipped without shifting the numbers of the others.
        MyButton* modes[] = {gearbox->btn_autoGearbox.Get(), gearbox->btn_netural.Get(), gearbox->btn_reverse.Get(),
                             gearbox->btn_manual.Get(), gearbox->btn_highGear.Get()};
        for (int32_t mode = 0; mode < 5; ++mode)
            if (modes[mode]) modes[mode]->AddOnUp(this, &UIController::SetGearboxModeFromButton, mode);
        if (gearbox->btn_GearUp) gearbox->btn_GearUp->AddOnUp(this, &UIController::ManualGearUp);
        if (gearbox->btn_GearDown) gearbox->btn_GearDown->AddOnUp(this, &UIController::ManualGearDown);
    }
    if (h.btn_Throttle) {
        // Press and release share one setter with different bound values. The release binding is
        // what brings the throttle back to 0, and the brake and handbrake below follow the same
        // pattern.
        h.btn_Throttle->AddOnDown(this, &UIController::SetThrottle, 1.0f);
        h.btn_Throttle->AddOnUp(this, &UIController::SetThrottle, 0.0f);
    }
    if (h.btn_Brake) {
        h.btn_Brake->AddOnDown(this, &UIController::SetBrake, 1.0f);
        h.btn_Brake->AddOnUp(this, &UIController::SetBrake, 0.0f);
    }
    if (h.btn_Handbrake) {
        h.btn_Handbrake->AddOnDown(this, &UIController::SetHandBrake, 1.0f);
        h.btn_Handbrake->AddOnUp(this, &UIController::SetHandBrake, 0.0f);
    }
    const GameConfig* config = world ? world->gameConfig.get() : nullptr;
    if (config) {
        if (h.btn_ToggleAWD && config->AWDSprite)
            if (auto* image = h.btn_ToggleAWD->GetComponent<engine::Image>()) image->SetSprite(config->AWDSprite);
        if (h.btn_ToggleDifferential && config->AllDifferentialsSprite)
            if (auto* image = h.btn_ToggleDifferential->GetComponent<engine::Image>())
                image->SetSprite(config->AllDifferentialsSprite);
    }
    // The popup's root is hidden at setup whether or not its buttons exist. Without a root the
    // whole block is skipped, so the close button stays unbound as well.
    if (TrialExpiredPopupComponents* popup = h.trialExpiredPopupComponents.Get(); popup && popup->root) {
        popup->root->SetActive(false);
        if (popup->btn_Close) popup->btn_Close->AddOnUp(this, &UIController::OnTrialExpiredClose, true);
    }
    if (TrialSwitchConfirmComponents* popup = h.trialSwitchConfirmComponents.Get(); popup && popup->root) {
        popup->root->SetActive(false);
        if (popup->btn_Confirm) popup->btn_Confirm->AddOnUp(this, &UIController::OnConfirmPopupYesClicked);
        if (popup->btn_Cancel) popup->btn_Cancel->AddOnUp(this, &UIController::OnConfirmPopupNoClicked);
    }
    if (TrialCarNoOrderPopupComponents* popup = h.trialCarNoOrderPopupComponents.Get(); popup && popup->root)
        popup->root->SetActive(false);
    InitSteeringMode();
}

void UIController::InitFPSMode() {
    if (!fpsModeUIComponents) return;
    fpsModeUIComponents->GetGameObject().SetActive(false);
    if (fpsModeUIComponents->btn_enterVehicle) fpsModeUIComponents->btn_enterVehicle->GetGameObject().SetActive(false);
    if (fpsModeUIComponents->btnInteractHeldItem)
        fpsModeUIComponents->btnInteractHeldItem->GetGameObject().SetActive(false);
}

// Uses the player's level as an index into the experience table and gives both sliders that entry
// as their maximum. The index is clamped: with 10 entries, level 3 reads entry 3 and level 12
// reads entry 9. A missing world, config, save or table leaves the maximum at 0.
void UIController::SetUnlockZoneSliderMaximums() {
    if (!ui) return;
    const GameWorld* world = World();
    float maximum = 0.0f;
    if (world && world->playerConfig && world->currentGameData) {
        const auto& table = world->playerConfig->ExperienceLevelTable;
        if (!table.empty()) {
            const int32_t level = world->currentGameData->CurrentPlayerLevel;
            const int32_t index = std::clamp(level, 0, static_cast<int32_t>(table.size()) - 1);
            maximum = static_cast<float>(table[static_cast<size_t>(index)]);
        }
    }
    if (ui->unlockZonePanelComponents && ui->unlockZonePanelComponents->slider_CurrentExperience)
        ui->unlockZonePanelComponents->slider_CurrentExperience->SetMaxValue(maximum);
    if (ui->slider_PlayerExperience) ui->slider_PlayerExperience->SetMaxValue(maximum);
}

void UIController::InitMenu() {
    if (!ui) return;
    BindPauseMenuButtons();
    // The unlock button starts out disabled, so it cannot be pressed before other code enables it.
    if (ui->unlockZonePanelComponents && ui->unlockZonePanelComponents->btn_UnlockZone)
        ui->unlockZonePanelComponents->btn_UnlockZone->SetInteractable(false);
    SetUnlockZoneSliderMaximums();
    BindPauseMenuSettings();
    LoadSettings();
    InitPauseMenuLocalization();
}

void UIController::InitPopup() {
    if (!ui) return;
    if (PopupComponents* popup = ui->popupComponents.Get()) {
        if (popup->cg) popup->cg->SetAlpha(0.0f);
        popup->GetGameObject().SetActive(false);
    }
    if (CompleteCurrentOrderPopupComponents* popup = ui->completeCurrentOrderPopupComponents.Get()) {
        // A popup without a separate root is hidden through its own object, so root is never null
        // below.
        engine::GameObject* root = popup->root ? popup->root.Get() : &popup->GetGameObject();
        root->SetActive(false);
        if (popup->btn_Close) {
            // Clearing first leaves exactly one close handler on the button, but it also drops any
            // handler that was attached earlier. Extra handlers have to be added after this step.
            popup->btn_Close->ClearSubscriptions();
            popup->btn_Close->AddOnUp(this, &UIController::CloseNoTrunkStylePopup);
        }
        if (popup->btn_CloseText) popup->btn_CloseText->SetText(RLM::Translate("ui_close"));
    }
}

// ------------------------------------------------------------------ frame

void UIController::Execute() {
    // Counted before the world test, so the counter also advances on frames without a world. The
    // even-frame and fifth-frame work below depends on it.
    frameCounter += 1;
    GameWorld* world = World();
    if (!world) return;
    ExecuteGlobalUiStateFrame();
    ExecuteGameplayUiFrame(*world);
    SavePendingVolumes(false);
    // Switched off as shipped: the guided drive runs only with --dev tutorial.
    if (_tutorial->IsTutorialActive()) _tutorial->ExecuteTutorialFrame(*world);
}

// Spreads the refreshes by cost of timing rather than running all of them each frame: frame 4 adds
// the player data and towing, frame 5 the order progress and rope buttons, and frame 10 both
// groups. A step placed in one of these blocks can show a value that is a few frames old.
void UIController::ExecuteGameplayUiFrame(GameWorld& /*world*/) {
    UpdateContextActions();
    UpdateOrdersUIIfDirty();
    UpdateInputs();
    UpdateFuel();
    UpdateVehicleDashboard();
    if (frameCounter % 2 == 0) {
        UpdatePlayerData();
        UpdateTowingUI();
    }
    if (frameCounter % 5 == 0) {
        UpdateOrderProgressIfDirty();
        UpdateRopeButtons();
    }
    UpdateObjectiveIcons();
    ExecuteCarAndServicesFrame();
}

void UIController::UpdateObjectiveIcons() {
    if (!_objectiveIconsController) return;
    const GameWorld* world = World();
    int32_t every = world && world->gameConfig ? world->gameConfig->objectiveIconConfig.updateEveryNFrames : 1;
    // Zero, one and negative settings all become 1, which also keeps the modulo below from
    // dividing by zero. A setting of 4 updates on frames 4, 8 and 12.
    if (every < 2) every = 1;
    if (frameCounter % every != 0) return;
    // While the car interaction overlay shows its icons, the markers keep their last state.
    if (_carInteractionOverlay && _carInteractionOverlay->HasAnyVisibleIcons()) return;
    _objectiveIconsController->UpdateIcons();
}

// Compares level, experience and needed experience with the last values shown, and rebuilds the
// texts only when one differs. With a table of 10 entries, level 3 reads entry 3, while level 12
// reads entry 9 and is shown as 10. Without a table the count is 0, so the level is shown as 0.
void UIController::UpdatePlayerData() {
    const GameWorld* world = World();
    if (!world || !world->currentGameData || !ui) return;
    const std::vector<int32_t>* table = world->playerConfig ? &world->playerConfig->ExperienceLevelTable : nullptr;
    const int32_t count = table ? static_cast<int32_t>(table->size()) : 0;
    const int32_t level = world->currentGameData->CurrentPlayerLevel;
    const int32_t experience = world->currentGameData->CurrentPlayerExperience;
    int32_t needed = 0;
    if (count > 0) needed = (*table)[static_cast<size_t>(std::clamp(std::min(level, count - 1), 0, count - 1))];
    const int32_t shownLevel = std::min(level, count);
    if (shownLevel != _lastPlayerUiLevel || experience != _lastPlayerUiExp || needed != _lastPlayerUiExpNeeded) {
        _lastPlayerUiLevel = shownLevel;
        _lastPlayerUiExp = experience;
        _lastPlayerUiExpNeeded = needed;
        if (ui->txt_PlayerCurrentLevel)
            ui->txt_PlayerCurrentLevel->SetText(engine::TextFormat::Format("{0}: {1}", RLM::Translate("ui_level"), shownLevel));
        if (ui->txt_PlayerExperienceCurrent) ui->txt_PlayerExperienceCurrent->SetText(std::to_string(experience));
        // From the level equal to the table size upwards there is no next step, so a dash replaces
        // the number, although needed still holds the last entry for the slider.
        if (ui->txt_PlayerExperienceNeeded)
            ui->txt_PlayerExperienceNeeded->SetText(level < count ? std::to_string(needed) : std::string("\u2014"));
        // A maximum of 1 stands in for zero or less, so the slider keeps a range above zero. On
        // the first pass this replaces the maximum set by SetUnlockZoneSliderMaximums, because the
        // remembered values start at NoValue.
        if (ui->slider_PlayerExperience) ui->slider_PlayerExperience->SetMaxValue(needed <= 0 ? 1.0f : static_cast<float>(needed));
    }
    // Runs on every pass, outside the change test, and after the maximum so that the value is set
    // against the new range.
    if (ui->slider_PlayerExperience) ui->slider_PlayerExperience->SetValue(static_cast<float>(experience));
}

// ------------------------------------------------------------------ sound and texts

void UIController::PlaySfx(const std::string& soundId) {
    // An empty id means no sound. The sound setting is read at each call, so switching sounds off
    // takes effect from the next effect on.
    if (soundId.empty()) return;
    const GameWorld* world = World();
    if (!world || !world->audioManager || !world->soundsEnabled) return;
    world->audioManager->PlayOneShot(soundId);
}

void UIController::LocalizeButtonText(MyButton* button, const std::string& key, const std::string& fallback) {
    if (!button) return;
    auto* label = button->GetComponentInChildren<engine::Label>(true);
    if (!label) return;
    const std::string text = RLM::Translate(key);
    // Getting the key itself back counts as a missing translation. If "ui_close" translates to
    // "ui_close", the button shows the fallback instead of the raw key.
    label->SetText(text == key ? fallback : text);
}

void UIController::SubscribeLanguageFontUpdates() {
    // Only one token is stored, so a second subscription would overwrite the first and leave it
    // impossible to release.
    if (_isLanguageFontSubscribed) return;
    _isLanguageFontSubscribed = true;
    _languageToken = RLM::OnUpdateAllTexts.Subscribe([this](int32_t index) { OnLanguageUpdated(index); });
}

void UIController::UnsubscribeLanguageFontUpdates() {
    if (!_isLanguageFontSubscribed) return;
    RLM::OnUpdateAllTexts.Unsubscribe(_languageToken);
    _isLanguageFontSubscribed = false;
}

void UIController::OnLanguageUpdated(int32_t /*languageIndex*/) {
    ApplyLanguageFontToAllTexts();
    UpdateSteeringModeToggleLabel();
    ApplyCarInteractionButtonLocalization();
    // NoValue is the lowest int32_t, which no ordinary level or experience equals. The next
    // UpdatePlayerData therefore sees a change and writes the level text again with the new
    // translation.
    _lastPlayerUiLevel = NoValue;
    _lastPlayerUiExp = NoValue;
    _lastPlayerUiExpNeeded = NoValue;
}

void UIController::CacheOriginalFontsFromRoot(engine::GameObject* root) {
    if (!root) return;
    for (engine::Label* label : root->GetComponentsInChildren<engine::Label>(true)) {
        // The first font recorded for a label is kept. Recording it again after a language font
        // was applied would store the replacement as the original, and the label could not return
        // to its own font.
        if (_originalFontsByText.count(label)) continue;
        _originalFontsByText[label] = label->Font();
        _labelsByPointer[label] = label;
    }
}

void UIController::CacheOriginalFontsIfNeeded() {
    // One successful scan is enough for the whole lifetime. Labels added to these panels
    // afterwards are not in the map, so the language switch passes them over unless
    // CacheOriginalFontsFromRoot is called for them.
    if (!_originalFontsByText.empty()) return;
    if (ui) CacheOriginalFontsFromRoot(&ui->GetGameObject());
    if (fpsModeUIComponents) CacheOriginalFontsFromRoot(&fpsModeUIComponents->GetGameObject());
    if (takeOrderPanelUIComponents) CacheOriginalFontsFromRoot(&takeOrderPanelUIComponents->GetGameObject());
}

void UIController::ApplyLanguageFontToAllTexts() {
    CacheOriginalFontsIfNeeded();
    const GameWorld* world = World();
    const GameConfig* config = world ? world->gameConfig.get() : nullptr;
    std::string replacement;
    if (config) {
        // Only these three language indices take a font from the config. For the others, or when
        // the config's entry is empty, the replacement stays empty and the loop below puts each
        // label's original font back.
        switch (RLM::LanguageIndex()) {
        case 5: replacement = config->koreanFont; break;
        case 8: replacement = config->hindiFont; break;
        case 13: replacement = config->urduFont; break;
        default: break;
        }
    }
    for (const auto& [key, font] : _originalFontsByText) {
        const auto found = _labelsByPointer.find(key);
        // The raw pointer is only a lookup key and is never followed. The label is reached through
        // its Ref, and an entry whose Ref yields null is skipped.
        engine::Label* label = found != _labelsByPointer.end() ? found->second.Get() : nullptr;
        if (!label) continue;
        label->SetFont(replacement.empty() ? font : replacement);
    }
}

// ------------------------------------------------------------------ dispose

void UIController::Dispose() {
    // Raised before anything is torn down, so that steps called from here on can tell that the HUD
    // is going away.
    _isDisposing = true;
    if (_uiHidden) _uiHidden = false;
    SetUiHiddenRestoreIconVisible(false);
    UnsubscribeLanguageFontUpdates();
    _engineFillTween.Kill(false);
    DisposeOrderPanels();
    if (GameWorld* world = World(); world && world->audioManager) world->audioManager->StopDynamicSfxClip();
    _engineStoppedByClickThisPress = false;
    popupSequence.Kill(false);
    _tutorial->Dispose();
    DisposeCarAndServices();
    // The pointer is compared with the current world before it is followed. If the world has been
    // replaced or cleared, its events are left alone and only the stored tokens are dropped.
    if (_subscribedWorld && _subscribedWorld == GameWorld::Self) {
        GameWorld& w = *_subscribedWorld;
        if (_worldTokens.size() == 4) {
            w.OnPlayerLeveledUp.Unsubscribe(_worldTokens[0]);
            w.OnZoneUnlocked.Unsubscribe(_worldTokens[1]);
            w.OnTrunkOrderAttemptedWithoutTrunk.Unsubscribe(_worldTokens[2]);
            w.OnTakeOrderBlockedAlreadyHaveOrder.Unsubscribe(_worldTokens[3]);
        }
    }
    // Emptying the tokens and the pointer makes a repeated Dispose skip this part instead of
    // unsubscribing twice.
    _worldTokens.clear();
    _subscribedWorld = nullptr;
    // Needs no comparison with the current world, since the shared pointer keeps the model alive.
    // It is released only after both tokens have been returned.
    if (_subscribedOrders) {
        _subscribedOrders->OnOrderPickedUp.Unsubscribe(_orderPickedUpToken);
        _subscribedOrders->OnNewOrderGenerated.Unsubscribe(_newOrderToken);
        _subscribedOrders.reset();
    }
    DisposePauseMenu();
    SaveAllVehicles();
}

} // namespace game
