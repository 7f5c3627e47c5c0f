/*
 * Runs the menu scene from its first frame to the hand-over to the world. Start wires the buttons,
 * requests the showroom car and hides the loading screen; Update writes deferred saves and
 * refreshes the ad button; OnDestroy drops the event subscriptions it holds tokens for. Page
 * changes are tween sequences behind the isTransitioning latch, so a second press during a change
 * does nothing. Choices live in world->currentGameData: rapid changes set saveDirty, while one-off
 * actions call SaveGame directly. world is filled part way through Start, so the helpers here
 * accept a null one.
 */
#include "game/menu/MainMenuController.h"

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameWorld.h"
#include "game/data/AudioConfig.h"
#include "game/data/SaveSystem.h"
#include "game/data/SettingsTable.h"
#include "game/services/AudioManager.h"
#include "game/services/RLM.h"
#include "game/world/LoadingManager.h"

#include <algorithm>
#include <sstream>

namespace game {

namespace {

// As the log prints a number of seconds: 15, 2.5.
std::string ShortNumber(float value) {
    std::ostringstream out;
    // Default stream formatting drops trailing zeros, so 15.0f prints as 15; std::to_string would
    // give 15.000000.
    out << value;
    return out.str();
}

const AudioConfig* AudioOf(const GameWorld* world) {
    // Null covers a missing world, game config or audio config alike, so callers need one test on
    // the result before they read a sound id.
    if (!world || !world->gameConfig) return nullptr;
    return world->gameConfig->audioConfig.Get();
}

} // namespace

CarSelectMenuComponents* MainMenuController::CarSelect() const {
    // Returns null while the menu has no components assigned; the garage methods test the result
    // and leave quietly.
    return menuComponents ? menuComponents->carSelectMenuComponents.Get() : nullptr;
}

const CarConfig* MainMenuController::SelectedCarConfig() const {
    if (!world || !world->gameConfig || !world->currentGameData) return nullptr;
    const auto& cars = world->gameConfig->cars;
    const int i = world->currentGameData->SelectedVehicleIndex;
    // The saved index may not fit the configured list. With five cars, 0 to 4 give a config, while
    // -1 and 5 give null. The pointer refers into the config's own vector, so it holds only as
    // long as that vector is not changed.
    if (i < 0 || i >= static_cast<int>(cars.size())) return nullptr;
    return &cars[static_cast<size_t>(i)];
}

VehicleData* MainMenuController::SelectedCarData() const {
    const CarConfig* config = SelectedCarConfig();
    // The record is looked up by CarID, not by list position, so progress stays with its car if
    // the config list is reordered. The result can be null, and callers test it.
    return config ? GameWorld::GetVehicleDataFromID(static_cast<int32_t>(config->CarID)) : nullptr;
}

engine::Label* MainMenuController::FirstLabel(engine::Component* under) const {
    return under ? under->GetComponentInChildren<engine::Label>(true) : nullptr;
}

void MainMenuController::SaveGame() {
    // The flag and the time are set here as well as in SaveIfDirty, so a direct save also covers
    // pending changes and restarts the half-second interval that Update measures.
    saveDirty = false;
    lastSaveTime = engine::Time::RealtimeSinceStartup();
    if (world && world->currentGameData) SaveSystem::Save(*world->currentGameData);
}

// --- start-up ---

void MainMenuController::Start() {
    // Subscribed before world is fetched. That works because SyncStats finds no selected car while
    // world is null, and SyncUI is run only once a car stands in the showroom.
    languageToken = RLM::OnUpdateAllTexts.Subscribe([this](int32_t index) {
        OnLanguageUpdated(index);
        // Texts the garage writes itself follow the new language at once.
        SyncStats();
        if (spawnedVehicle) SyncUI();
    });

    ShowMainMenu();
    ConfigureSettingsPanelForSharedPauseMenu();

    // From here on Start uses world without testing it, so GetOrMake has to return an object. Code
    // that needs the config or the save must come after this line.
    world = GameWorld::GetOrMake();
    // A window closed from the menu keeps the last choices.
    quitToken = engine::Application::Quitting().Subscribe([this] { SaveIfDirty(); });
    if (world->LoadingManager) {
        world->LoadingManager->GetGameObject().SetActive(true);
        // A delay of zero or less turns the fail-safe off. It is started this early so that it
        // covers the rest of the set-up too.
        if (loadingScreenFailSafeSeconds > 0.0f) StartCoroutine(LoadingScreenFailSafe());
    } else {
        engine::Log::Warning("[MainMenu] Init: GameWorld has no LoadingManager; loading screen cannot be controlled from menu.");
    }

    MainMenuUIComponents* ui = menuComponents.Get();
    CarSelectMenuComponents* select = CarSelect();
    if (ui) {
        AddPressAnimation(ui->btn_OpenGarage.Get());
        AddPressAnimation(ui->btn_Settings.Get());
    }
    if (select) {
        AddPressAnimation(select->btnExitGarage.Get());
        AddPressAnimation(select->btnBackToMainMenu.Get());
        AddPressAnimation(select->btnNextVehicle.Get());
        AddPressAnimation(select->btnPreviousVehicle.Get());
        AddPressAnimation(select->btnRecoverVehicle.Get());
    }
    if (animatedBackground) {
        engine::RectTransform& rect = *animatedBackground;
        const engine::Vector2 start = rect.AnchoredPosition();
        // Moves the background between its starting height and y = 15 without end, keeping x. The
        // 15 is a position, not an offset: from -15 it travels 30 units. The tween is kept in a
        // field because it never finishes and OnDestroy has to kill it.
        backgroundTween = engine::UiTweens::AnchoredPosition(rect, {start.x, 15.0f}, 3.0f)
                              .SetEase(engine::Ease::InOutSine)
                              .SetLoops(-1, engine::LoopType::Yoyo)
                              .SetTarget(animatedBackground);
    }

    if (ui) {
        if (ui->btn_Telegram) ui->btn_Telegram->AddOnUp(this, &MainMenuController::OpenURL);
        if (ui->btn_Settings) {
            // Cleared before adding, so the panel toggle is not registered twice; two toggles on
            // one press would cancel each other out.
            ui->btn_Settings->ClearSubscriptions();
            ui->btn_Settings->AddOnUp(this, &MainMenuController::ToggleSettingsPanel);
        }
        if (ui->btn_Exit) {
            ui->btn_Exit->AddOnUp(this, &MainMenuController::ExitGame);
        }
        if (ui->btn_TogglePostProcessing) {
            ui->btn_TogglePostProcessing->ClearSubscriptions();
            ui->btn_TogglePostProcessing->AddOnUp(this, &MainMenuController::TogglePostProcessing);
            AddPressAnimation(ui->btn_TogglePostProcessing.Get());
        }
        BindSharedPauseMenuSettingsControls();
        if (ui->btn_Settings) {
            // Bound again after the shared settings controls, so that whatever that binding did to
            // this button, the press ends with a single toggle handler.
            ui->btn_Settings->ClearSubscriptions();
            ui->btn_Settings->AddOnUp(this, &MainMenuController::ToggleSettingsPanel);
        }
        if (ui->btn_OpenGarage) ui->btn_OpenGarage->AddOnUp(this, &MainMenuController::OpenGarageWithTutorialGate);
    }
    if (select) {
        // This is the starting handler only. SyncUI later replaces it with UnlockCar or EnterGame,
        // depending on the car on show.
        if (select->btnExitGarage) select->btnExitGarage->AddOnUp(this, &MainMenuController::EnterGame);
        if (select->btnBackToMainMenu) select->btnBackToMainMenu->AddOnUp(this, &MainMenuController::OpenMainMenu);
        if (select->btnNextVehicle) select->btnNextVehicle->AddOnUp(this, &MainMenuController::NextVehicle);
        if (select->btnPreviousVehicle) select->btnPreviousVehicle->AddOnUp(this, &MainMenuController::PreviousVehicle);
        if (select->btn_OpenDescription) select->btn_OpenDescription->AddOnUp(this, &MainMenuController::OpenSubMenuDescription);
        if (select->btn_OpenColorSelect) select->btn_OpenColorSelect->AddOnUp(this, &MainMenuController::OpenSubMenuColorSelect);
        if (select->btn_OpenUpgrades) select->btn_OpenUpgrades->AddOnUp(this, &MainMenuController::OpenSubMenuUpgrades);
        // The confirm popup reuses the trial popup's components, so here btn_WatchAd is the button
        // that confirms the recovery and no ad is involved.
        if (TrialExpiredPopupComponents* popup = select->popupRecoverCarConfirm.Get()) {
            if (popup->btn_Close) popup->btn_Close->AddOnUp(this, &MainMenuController::HideRecoverVehiclePopup);
            if (popup->btn_WatchAd) popup->btn_WatchAd->AddOnUp(this, &MainMenuController::RecoverVehicle);
        }
        HideRecoverVehiclePopup();
        if (select->btnRecoverVehicle) {
            select->btnRecoverVehicle->ClearSubscriptions();
            // Kept active but scaled to zero, so the button takes up no visible space. SyncUI puts
            // it back into the same state at each refresh.
            select->btnRecoverVehicle->GetGameObject().SetActive(true);
            select->btnRecoverVehicle->GetTransform().SetLocalScale({0, 0, 0});
        }
        select->GetGameObject().SetActive(false);
        if (select->pnlCarState) select->pnlCarState->SetActive(false);
    }

    // Only starts the spawn; the car appears some frames later, and ShowVehicleRoutine then
    // refreshes the panel itself. The steps below must not count on spawnedVehicle.
    if (spawnCar) ShowVehicle();

    SetUpGrid();
    SyncSubMenu();

    if (select && select->colorPicker) {
        // The token is kept because SetPickerColorSilently has to unsubscribe and subscribe again
        // around its own colour changes. colorSubscribed records whether the token is valid.
        colorToken = select->colorPicker->OnColorChanged().Subscribe([this](engine::Color c) { OnColorChanged(c); });
        colorSubscribed = true;
        InitColorPickerModeToggle();
    }
    if (select && select->btn_ResetCarColor) {
        select->btn_ResetCarColor->AddOnUp(this, &MainMenuController::ResetCarColor);
        AddPressAnimation(select->btn_ResetCarColor.Get());
    }
    if (select && select->btnWatchAd) {
        select->btnWatchAd->ClearSubscriptions();
        select->btnWatchAd->GetGameObject().SetActive(true);
        select->btnWatchAd->GetTransform().SetLocalScale({1, 1, 1});
        select->btnWatchAd->AddOnUp(this, &MainMenuController::TryUnlockCarWithAd);
    }

    InitLocalizationPage();

    // The link button stops advertising its reward when it was already claimed, or when the
    // configured reward is below 1 and there is nothing to give.
    if (world->currentGameData && world->gameConfig &&
        (world->currentGameData->HasClaimedTelegramReward || world->gameConfig->telegramExperienceReward < 1))
        DisableTelegramRewardVisuals();

    // The state left by the previous scene is read here and overwritten on the next line. Swapped,
    // the test would never succeed and a player coming back for the garage would land on the main
    // page.
    if (world->currentGameState == eGameState::Garage && IsTutorialPassed()) OpenGarage();
    world->currentGameState = eGameState::Menu;
    UpdateCarSelectExperienceDisplay();

    // The loading screen goes only after the pages, grid and buttons are set up, so the player
    // does not see them half prepared.
    if (world->LoadingManager)
        world->LoadingManager->Hide();
    else
        engine::Log::Warning("[MainMenu] Init complete but no LoadingManager found; loading screen may remain visible.");

    StartMenuMusic();
    ApplyLanguageFont();
    ApplyColorPickerMode();
    LoadPostProcessingSetting();
    LoadSharedPauseMenuSettingsValues();
}

void MainMenuController::MarkSaveDirty() { saveDirty = true; }

void MainMenuController::SaveIfDirty() {
    if (!saveDirty) return;
    // The early return keeps an unchanged game from being written, so this can be called freely
    // from Update, from OnDestroy and on quitting.
    saveDirty = false;
    lastSaveTime = engine::Time::RealtimeSinceStartup();
    SaveGame();
}

void MainMenuController::Update() {
    // A drag of the paint picker changes the colour every frame: write it
    // a few times a second, not every step.
    if (saveDirty && engine::Time::RealtimeSinceStartup() - lastSaveTime >= SaveInterval) SaveIfDirty();
    // The ad button is polled only while SyncUI has offered a test drive, as ad readiness and the
    // network can change without any event reaching this class.
    if (!_watchAdTrialOfferActive) return;
    // Unscaled time keeps the one-second refresh going even when the time scale is zero.
    _watchAdSyncTimer += engine::Time::UnscaledDeltaTime();
    if (_watchAdSyncTimer >= 1.0f) {
        _watchAdSyncTimer = 0.0f;
        SyncWatchAdButton();
    }
}

void MainMenuController::OnDestroy() {
    // Comes first, so a colour or selection changed within the last half second is written before
    // the menu is gone.
    SaveIfDirty();
    // Zero means Start never got as far as subscribing to the quit event.
    if (quitToken) engine::Application::Quitting().Unsubscribe(quitToken);
    RLM::OnUpdateAllTexts.Unsubscribe(languageToken);
    if (delayedMenuMusicRoutine) StopCoroutine(delayedMenuMusicRoutine);
    if (colorSubscribed) {
        // Uses the current token, which may be a later one than Start received, since each silent
        // colour change renews it.
        if (CarSelectMenuComponents* select = CarSelect(); select && select->colorPicker)
            select->colorPicker->OnColorChanged().Unsubscribe(colorToken);
        colorSubscribed = false;
    }
    backgroundTween.Kill();
}

engine::Routine MainMenuController::LoadingScreenFailSafe() {
    // Real seconds are used so the fail-safe still fires when game time is slowed or stopped.
    co_await engine::Wait::RealSeconds(loadingScreenFailSafeSeconds);
    if (world && world->LoadingManager) {
        // Hidden already (the usual case): hide again quietly; the warning is
        // for a loading screen that really stuck.
        if (world->LoadingManager->IsHidden()) {
            world->LoadingManager->Hide();
            co_return;
        }
        engine::Log::Warning("[MainMenu] Loading screen still active after " + ShortNumber(loadingScreenFailSafeSeconds) +
                             "s. Forcing Hide() as fail-safe.");
        world->LoadingManager->Hide();
    }
}

// --- pages ---

void MainMenuController::ShowMainMenu() {
    if (!menuComponents) return;
    // Shows the main page and hides settings at once, without the slide; the garage canvas is not
    // touched.
    if (menuComponents->mainMenuPage) menuComponents->mainMenuPage->SetActive(true);
    if (menuComponents->settingsPage) menuComponents->settingsPage->SetActive(false);
}

namespace {

void SetInput(engine::ElementGroup* group, bool on) {
    if (!group) return;
    // Both flags go together: a page that is not interactable but still blocks raycasts would
    // swallow presses meant for the page behind it.
    group->SetInteractable(on);
    group->SetBlocksRaycasts(on);
}

engine::RectTransform* RectOf(engine::ElementGroup* group) {
    // Null for a page without a rect transform; callers then leave out the movement.
    return group ? group->GetComponent<engine::RectTransform>() : nullptr;
}

// One half of a page transition: the page's alpha and its height together.
engine::Sequence& AppendSlide(engine::Sequence& sequence, engine::ElementGroup& page, float alpha, float height, float seconds) {
    // The fade is appended and the movement joined to it, so both run over the same seconds. A
    // second call on the same sequence starts after the first has ended, which makes the pages
    // change one after the other.
    sequence.Append(engine::UiTweens::Fade(page, alpha, seconds));
    if (engine::RectTransform* rect = RectOf(&page))
        sequence.Join(engine::UiTweens::AnchoredPosition(*rect, {rect->AnchoredPosition().x, height}, seconds));
    return sequence;
}

} // namespace

void MainMenuController::OpenGarage() {
    // Presses during a change are dropped, not queued. The latch is released in OnComplete, so the
    // sequence has to run to its end.
    if (isTransitioning) return;
    isTransitioning = true;
    engine::ElementGroup* garage = garageCanvas.Get();
    engine::ElementGroup* main = mainMenuCanvas.Get();
    if (garage) {
        // The garage is made active but transparent and 120 units low before the sequence is
        // built, ready to rise to 0. With the default 0.28 seconds per half, the whole change
        // takes 0.56 seconds.
        garage->GetGameObject().SetActive(true);
        garage->SetAlpha(0.0f);
        if (engine::RectTransform* rect = RectOf(garage)) rect->SetAnchoredPosition({0, -120});
    }
    // Input on the outgoing page ends at once, while the incoming one gets it only in OnComplete,
    // so neither reacts during the slide.
    SetInput(main, false);
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    if (main) AppendSlide(sequence, *main, 0.0f, 120.0f, mobileTransitionTime);
    // Runs between the two halves, when the main page is fully transparent, so switching it off is
    // not seen. The members are read again here, as the callback runs later.
    sequence.AppendCallback([this] {
        if (mainMenuCanvas) mainMenuCanvas->GetGameObject().SetActive(false);
        if (menuBackground) menuBackground->SetActive(false);
    });
    if (garage) AppendSlide(sequence, *garage, 1.0f, 0.0f, mobileTransitionTime);
    sequence.OnComplete([this] {
        SetInput(garageCanvas.Get(), true);
        SetInput(mainMenuCanvas.Get(), false);
        isTransitioning = false;
        UpdateCarSelectExperienceDisplay();
        // SyncStats does nothing while its panel is inactive, so the refresh made when the car
        // spawned behind the main page may have been skipped. This call fills the panel now that
        // the garage is open.
        SyncStats();
        SyncUI();
    });
    sequence.SetTarget(this);
}

void MainMenuController::OpenMainMenu() {
    if (isTransitioning) return;
    isTransitioning = true;
    engine::ElementGroup* garage = garageCanvas.Get();
    engine::ElementGroup* main = mainMenuCanvas.Get();
    if (main) {
        main->GetGameObject().SetActive(true);
        main->SetAlpha(0.0f);
        if (engine::RectTransform* rect = RectOf(main)) rect->SetAnchoredPosition({0, 120});
    }
    // The mirror of OpenGarage: the garage sinks to -120 and the main page comes down from 120.
    // The background returns before the slide starts, so it is in place while the garage fades
    // out.
    if (menuBackground) menuBackground->SetActive(true);
    SetInput(garage, false);
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    if (garage) AppendSlide(sequence, *garage, 0.0f, -120.0f, mobileTransitionTime);
    sequence.AppendCallback([this] {
        if (garageCanvas) garageCanvas->GetGameObject().SetActive(false);
    });
    if (main) AppendSlide(sequence, *main, 1.0f, 0.0f, mobileTransitionTime);
    sequence.OnComplete([this] {
        SetInput(mainMenuCanvas.Get(), true);
        SetInput(garageCanvas.Get(), false);
        isTransitioning = false;
    });
    sequence.SetTarget(this);
}

bool MainMenuController::IsTutorialPassed() const {
    // A missing world or save counts as not passed, which sends the player to the tutorial.
    return world && world->currentGameData && world->currentGameData->TutorialPassed;
}

void MainMenuController::OpenGarageWithTutorialGate() {
    if (IsTutorialPassed())
        OpenGarage();
    else
        StartTutorialFromMainMenu();
}

void MainMenuController::StartTutorialFromMainMenu() {
    if (isTransitioning) return;
    isTransitioning = true;
    if (world) {
        // The state is set before the save and the scene load, so both happen with the game marked
        // as being in the menu.
        world->currentGameState = eGameState::Menu;
        SaveGame();
    }
    if (uiAudioSource && enterGameClip) uiAudioSource->PlayOneShot(enterGameClip.Shared());
    if (world && world->LoadingManager) world->LoadingManager->LoadScene("GameWorld");
}

void MainMenuController::EnterGame() {
    // Does not look at the car's lock: SyncUI decides when the button leads here, and the ad
    // callback calls it after granting a trial. The latch stays set because this path ends in a
    // scene load.
    if (isTransitioning) return;
    isTransitioning = true;
    StartCoroutine(EnterGameRoutine());
}

engine::Routine MainMenuController::EnterGameRoutine() {
    if (engine::ElementGroup* garage = garageCanvas.Get()) {
        SetInput(garage, false);
        engine::UiTweens::Fade(*garage, 0.0f, 0.3f).SetTarget(garageCanvas);
        // The wait repeats the 0.3 seconds of the fade above, which is not awaited itself; change
        // the two together.
        co_await engine::Wait::Seconds(0.3);
    }
    if (uiAudioSource && enterGameClip) uiAudioSource->PlayOneShot(enterGameClip.Shared());
    const AudioConfig* audio = AudioOf(world);
    if (world && world->audioManager && audio) {
        if (!audio->sfxStartGame.empty() && world->soundsEnabled) world->audioManager->PlayOneShot(audio->sfxStartGame);
        if (world->musicEnabled && !audio->mainMenuMusicSoundId.empty()) {
            // A configured duration of zero or less falls back to 1.5 seconds; 0.8 is used as it
            // stands.
            const float fade = audio->mainMenuMusicFadeOutDuration > 0.0f ? audio->mainMenuMusicFadeOutDuration : 1.5f;
            world->audioManager->FadeOutAndStop(audio->mainMenuMusicSoundId, fade);
        }
    }
    // Gives the start clip its full length before loading begins, or half a second when no clip is
    // assigned.
    co_await engine::Wait::Seconds(enterGameClip ? enterGameClip->Length() : 0.5);
    LoadGameScene();
}

void MainMenuController::LoadGameScene() {
    // Removes the showroom car by unloading the scene its object sits in, as ShowVehicleRoutine
    // does, but without waiting, because the world is loaded next.
    if (spawnedVehicle) engine::SceneManager::UnloadSceneAsync(spawnedVehicle->GetGameObject().GetScene());
    SaveGame();
    if (world && world->LoadingManager)
        world->LoadingManager->LoadScene("GameWorld");
    else
        engine::SceneManager::LoadScene("GameWorld");
}

void MainMenuController::ExitGame() {
    if (const AudioConfig* audio = AudioOf(world)) PlayMenuSfx(audio->sfxSettingsToggle);
    // The selection, the paint and the settings are on disk before the
    // program goes, whatever the player did last.
    SaveGame();
    SettingsTable::Save();
    engine::Application::Quit();
}

void MainMenuController::StartLocation(const std::string& id) {
    // The target is stored before the load is requested, so it is already in the settings table
    // when the new scene starts.
    SetTargetLocation(id);
    if (world && world->LoadingManager) world->LoadingManager->LoadScene("GameWorld");
}

void MainMenuController::SetTargetLocation(const std::string& id) { SettingsTable::SetString("TargetLocation", id, ""); }

// --- sounds ---

void MainMenuController::PlayMenuSfx(const std::string& soundId) {
    // Drops the sound silently when it has no id, a service is missing or the player has switched
    // sounds off, so callers pass the configured id without checks.
    if (soundId.empty() || !world || !world->audioManager || !AudioOf(world) || !world->soundsEnabled) return;
    world->audioManager->PlayOneShot(soundId);
}

void MainMenuController::StartMenuMusic() {
    // Stops a start that is still waiting, so calling this twice cannot leave two routines that
    // both begin the music.
    if (delayedMenuMusicRoutine) {
        StopCoroutine(delayedMenuMusicRoutine);
        delayedMenuMusicRoutine = {};
    }
    const AudioConfig* audio = AudioOf(world);
    if (!world || !world->audioManager || !audio || !world->musicEnabled || audio->mainMenuMusicSoundId.empty()) return;
    delayedMenuMusicRoutine = StartCoroutine(DelayedMenuMusic(std::max(0.0f, audio->mainMenuMusicStartDelay)));
}

engine::Routine MainMenuController::DelayedMenuMusic(float delay) {
    if (delay > 0.0f) co_await engine::Wait::RealSeconds(delay);
    const AudioConfig* audio = AudioOf(world);
    // Everything is tested again because the player may have switched music off during the delay.
    // The IsPlaying test keeps a track that already plays from being started over.
    if (world && world->audioManager && audio && world->musicEnabled && !audio->mainMenuMusicSoundId.empty() &&
        !world->audioManager->IsPlaying(audio->mainMenuMusicSoundId))
        world->audioManager->PlayWithFadeIn(audio->mainMenuMusicSoundId, std::max(0.0f, audio->menuMusicFadeInDuration));
    delayedMenuMusicRoutine = {};
}

// --- press animation ---

void MainMenuController::AddPressAnimation(MyButton* button) {
    if (button) AddPressAnimation(&button->GetTransform());
}

void MainMenuController::AddPressAnimation(engine::Transform* transform) {
    if (!transform) return;
    // Needs an engine::Button on the same object, otherwise nothing is added. Call it once per
    // button: each call adds a subscription, and a second one would play the click twice.
    engine::Button* button = transform->GetGameObject().GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<engine::Transform> target = transform;
    button->OnClick().Subscribe([this, target] {
        // The handler may run long after this method, so it holds a reference to the transform and
        // tests it at each click.
        if (!target) return;
        AnimateButtonPress(target.Get());
        if (uiAudioSource && buttonClickClip) uiAudioSource->PlayOneShot(buttonClickClip.Shared());
    });
}

void MainMenuController::AnimateButtonPress(engine::Transform* transform) {
    if (!transform) return;
    // Ends the tween still running on this transform first, so quick presses do not stack their
    // punches. It is found by target, which is why the new tween sets one.
    engine::Tweens::Kill(transform, true);
    engine::TransformTweens::PunchScale(*transform, {0.08f, 0.08f, 0.08f}, 0.2f, 8, 0.6f).SetTarget(engine::Ref<engine::Transform>(transform));
}

} // namespace game
