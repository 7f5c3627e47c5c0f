// The menu built from its real scene and content: pages, the showroom and its
// selection, the selected car's panel, stats, paint and the channel reward.
#include "engine/asset/Assets.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceInfo.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Label.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameTypes.h"
#include "game/core/GameWorld.h"
#include "game/data/SaveSystem.h"
#include "game/data/SettingsTable.h"
#include "game/menu/MainMenuController.h"
#include "game/services/RLM.h"
#include "game/ui/ColorPingPong.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestSupport.h"
#include "support/EngineHarness.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using game::ECarID;
using game::GameWorld;
using game::MainMenuController;

namespace {

// The harness is the first member, so it is already running when the constructor body prepares the
// world and loads the scene, and it is destroyed last. The two pointers are plain views that stay
// null until the constructor and Load fill them.
struct MenuFixture {
    engine::test::EngineHarness harness;
    GameWorld* world = nullptr;
    MainMenuController* menu = nullptr;

    // Passing load = false splits preparation from loading, so a test can change the game state or
    // a stored setting that the menu reads at its start and then call Load itself.
    explicit MenuFixture(int selected = 0, bool load = true) {
        game::RegisterGameTypes();
        world = testsupport::PrepareMenuWorld(selected);
        // The state at load time decides the first page: Loading leads to the main page, while
        // Garage, set by a test before Load, opens the garage.
        world->currentGameState = game::eGameState::Loading;
        if (load) Load();
    }

    // Googletest's fatal assertions compile only in functions returning void, which a constructor
    // is not, so the checked steps stand here. A failure leaves Load, not the calling test.
    void Load() {
        ASSERT_TRUE(harness.LoadScene("Menu").IsValid());
        menu = engine::Object::FindObjectOfType<MainMenuController>();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(WaitForCar());
    }

    // Both conditions are needed: the flag alone says that no spawn is running, not that a car
    // stands there. The frame limit turns a spawn that doesn't end into a failed assertion instead
    // of a hang, which is why callers wrap this in ASSERT_TRUE.
    bool WaitForCar(int frames = 600) {
        return harness.StepUntil([&] { return !menu->isShowingVehicle && menu->spawnedVehicle; }, frames);
    }

    game::CarSelectMenuComponents& Select() { return *menu->CarSelect(); }
    // This returns the live record by reference, so a test that writes to it changes what the menu
    // sees at its next SyncUI.
    game::VehicleData& Record(ECarID id) { return *GameWorld::GetVehicleDataFromID(static_cast<int32_t>(id)); }
    std::string ActionLabel() { return Select().btnExitGarage->GetComponentInChildren<engine::Label>(true)->Text(); }
    std::string WatchAdLabel() { return Select().btnWatchAd->GetComponentInChildren<engine::Label>(true)->Text(); }
    // An id that the config lacks gives -1. Callers cast the result to size_t for indexing, so it
    // must be used with cars known to be in the content.
    int IndexOf(ECarID id) {
        const auto& cars = world->gameConfig->cars;
        for (size_t i = 0; i < cars.size(); ++i)
            if (cars[i].CarID == id) return static_cast<int>(i);
        return -1;
    }
    // The index is written directly and ShowVehicle called by hand, so any car can be reached
    // without stepping through its neighbours. The closing id check stops a wrong car from being
    // tested under the right name.
    void Show(ECarID id) {
        world->currentGameData->SelectedVehicleIndex = IndexOf(id);
        menu->ShowVehicle();
        ASSERT_TRUE(WaitForCar());
        ASSERT_EQ(menu->spawnedVehicle->id, id);
    }
    // The save is read again at each call, so comparisons against it test what was written and not
    // what the running world holds in memory.
    game::GameData Saved() { return game::SaveSystem::Load(world->gameConfig.get()); }
};

} // namespace

TEST(MainMenu, StartsOnTheMainPageWithTheSelectedCarOnTheStand) {
    // The capture is created before the fixture so that errors logged while the scene loads are
    // counted too.
    LogCapture log;
    MenuFixture f(0);
    EXPECT_EQ(f.world->currentGameState, game::eGameState::Menu);
    EXPECT_EQ(f.menu->spawnedVehicle->id, f.world->gameConfig->cars[0].CarID);
    EXPECT_EQ(f.menu->lastShownVehicleIndex, 0);
    EXPECT_TRUE(f.menu->mainMenuCanvas->GetGameObject().ActiveSelf());
    EXPECT_FALSE(f.menu->garageCanvas->GetGameObject().ActiveSelf());
    // The holder objects are inert; the car state panel is off.
    EXPECT_FALSE(f.Select().GetGameObject().ActiveSelf());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(MainMenu, TheGarageOpensOnceAndFillsTheStatsOfTheSelectedCar) {
    MenuFixture f(0);
    f.menu->OpenGarage();
    f.menu->OpenGarage(); // a second tap during the slide is ignored
    f.menu->OpenMainMenu();
    EXPECT_TRUE(f.menu->isTransitioning);
    // All three calls above fall inside one slide. Only the first may take effect, so once 1.2 s
    // have run the slide out, the page must be the garage and not the main menu asked for last.
    f.harness.StepSeconds(1.2);
    EXPECT_FALSE(f.menu->isTransitioning);
    EXPECT_TRUE(f.menu->garageCanvas->GetGameObject().ActiveSelf());
    EXPECT_FALSE(f.menu->mainMenuCanvas->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(f.menu->garageCanvas->Alpha(), 1.0f);

    game::CarSelectStatsPanel& stats = *f.Select().carSelectStatsPanel;
    const game::CarConfig& car = f.world->gameConfig->cars[0];
    EXPECT_EQ(stats.txtCarName->Text(), game::RLM::Translate(car.name));
    EXPECT_EQ(stats.txtCarType->Text(), game::RLM::Translate("ui_cartype_offroad"));
    EXPECT_EQ(stats.engineStrength->txtRank->Text(), MainMenuController::RankLetter(car.EngineStrength));
    // The bar holds 0 to 1 while a stat may lie outside that range, so a durability of 1.2 has to
    // show as a full bar.
    EXPECT_NEAR(stats.durability->slider->FillAmount(), std::clamp(car.Durability, 0.0f, 1.0f), 1e-4f);
}

TEST(MainMenu, RankLettersAndCarTypeKeys) {
    // The pairs sit on or near the limits: 0.5 is still C+ while 0.4999 is C, so a limit belongs
    // to the higher rank. Values above 1 stay A+ and negative ones end at F.
    const std::pair<float, const char*> ranks[] = {{1.2f, "A+"}, {1.0f, "A+"}, {0.9f, "A"}, {0.75f, "B+"},
                                                   {0.5f, "C+"}, {0.4999f, "C"}, {0.3f, "D+"}, {0.125f, "D"},
                                                   {0.1f, "F"},  {-1.0f, "F"}};
    for (const auto& [stat, letter] : ranks) EXPECT_STREQ(MainMenuController::RankLetter(stat), letter) << stat;
    EXPECT_STREQ(MainMenuController::CarTypeKey(1), "ui_cartype_truck");
    EXPECT_STREQ(MainMenuController::CarTypeKey(2), "ui_cartype_tractor");
    EXPECT_STREQ(MainMenuController::CarTypeKey(3), "ui_cartype_machinery");
    EXPECT_STREQ(MainMenuController::CarTypeKey(0), "ui_cartype_offroad");
    // A type without a key of its own, such as 9, falls back to the off-road key instead of giving
    // null.
    EXPECT_STREQ(MainMenuController::CarTypeKey(9), "ui_cartype_offroad");
}

TEST(MainMenu, StepsWrapAroundAndTheSelectionIsSavedWhenItChanges) {
    MenuFixture f(0);
    const int last = static_cast<int>(f.world->gameConfig->cars.size()) - 1;
    // Stepping back from index 0 must land on the last car, and the next step forward must return
    // to 0. This covers both ends of the list.
    f.menu->PreviousVehicle();
    EXPECT_EQ(f.world->currentGameData->SelectedVehicleIndex, last);
    ASSERT_TRUE(f.WaitForCar());
    EXPECT_EQ(f.menu->spawnedVehicle->id, f.world->gameConfig->cars[static_cast<size_t>(last)].CarID);
    f.menu->NextVehicle();
    EXPECT_EQ(f.world->currentGameData->SelectedVehicleIndex, 0);
    ASSERT_TRUE(f.WaitForCar());
    f.harness.StepSeconds(0.6);
    // On disk without entering the world.
    EXPECT_EQ(f.Saved().SelectedVehicleIndex, 0);
    // A saved 0 could also come from the starting selection. Moving on to 1 and reading it back
    // proves that a change really reaches the disk.
    f.menu->NextVehicle();
    f.harness.StepSeconds(0.6);
    EXPECT_EQ(f.Saved().SelectedVehicleIndex, 1);
}

TEST(MainMenu, AChoiceMadeDuringASpawnIsShownWhenTheSpawnEnds) {
    MenuFixture f(0);
    f.menu->NextVehicle(); // index 1 starts spawning
    ASSERT_TRUE(f.menu->isShowingVehicle);
    f.menu->NextVehicle(); // index 2 chosen while 1 is on its way
    // WaitForCar would not be enough here, because its conditions can also hold when car 1 has
    // just arrived. Asking for a last shown index of 2 waits for the choice made later.
    ASSERT_TRUE(f.harness.StepUntil([&] {
        return !f.menu->isShowingVehicle && f.menu->spawnedVehicle && f.menu->lastShownVehicleIndex == 2;
    }));
    EXPECT_EQ(f.menu->spawnedVehicle->id, f.world->gameConfig->cars[2].CarID);
    // Only the last car is left in the showroom.
    EXPECT_EQ(engine::Object::FindObjectsOfType<game::CarView>().size(), 1u);
}

TEST(MainMenu, TheActionButtonFollowsTheSelectedCarsState) {
    MenuFixture f(0);
    game::CarSelectMenuComponents& s = f.Select();
    // Unlocked: start, or continue when left outside.
    f.menu->SyncUI();
    EXPECT_TRUE(s.btnExitGarage->Interactable());
    EXPECT_EQ(f.ActionLabel(), game::RLM::Translate("ui_start_game"));
    EXPECT_FALSE(s.pnlCarLocked->ActiveSelf());
    // The record is changed behind the menu's back, so SyncUI has to be called before the label
    // can turn from start to continue.
    f.Record(f.menu->spawnedVehicle->id).isOutside = true;
    f.menu->SyncUI();
    EXPECT_EQ(f.ActionLabel(), game::RLM::Translate("ui_continue"));
    EXPECT_TRUE(s.pnlCarState->ActiveSelf());

    // Locked below its level: the test drive is offered instead.
    f.Show(ECarID::Kirovec);
    const game::CarConfig& kirovec = f.world->gameConfig->cars[static_cast<size_t>(f.IndexOf(ECarID::Kirovec))];
    // The locked case rests on this car needing a level. If the content dropped that, the checks
    // below would test nothing, so the test stops here.
    ASSERT_GT(kirovec.RequiedLevel, 0);
    EXPECT_FALSE(s.btnExitGarage->Interactable());
    EXPECT_TRUE(s.pnlCarLocked->ActiveSelf());
    EXPECT_EQ(s.txtCarLocked->Text(), game::RLM::Translate("ui_level") + " " + std::to_string(kirovec.RequiedLevel));
    // The offer is active although its button can't be pressed, since no ad is ready to play. The
    // two states are separate and are checked apart.
    EXPECT_TRUE(f.menu->_watchAdTrialOfferActive);
    EXPECT_FALSE(s.btnWatchAd->Interactable());
    // The label depends on whether the machine running the test has a network, so the expected
    // text is chosen by the same query instead of being fixed.
    const bool online = engine::DeviceInfo::Reachability() != engine::NetworkReachability::NotReachable;
    EXPECT_EQ(f.WatchAdLabel(), game::RLM::Translate(online ? "ui_ad_is_loading" : "ui_trial_ad_no_connection"));
    // Locked cars and the tractor keep the colour tab shut.
    EXPECT_FALSE(s.btn_OpenColorSelect->Interactable());
    EXPECT_EQ(f.menu->currentSubMenu, 0);

    // Level reached: receive it for good, which ends a running test drive.
    f.world->currentGameData->CurrentPlayerLevel = kirovec.RequiedLevel;
    game::VehicleData& record = f.Record(ECarID::Kirovec);
    // The level now equals the requirement exactly, which must be enough. The record is also
    // marked as a running test drive with a non-zero expiry, so that clearing it becomes visible.
    record.isTrialByAd = true;
    record.trialExpiryTime = 1234.0;
    f.menu->SyncUI();
    EXPECT_FALSE(f.menu->_watchAdTrialOfferActive);
    // Receiving the car takes precedence over the running test drive, even though isTrialByAd is
    // still set at this point.
    EXPECT_EQ(f.ActionLabel(), game::RLM::Translate("ui_receive_car"));
    f.menu->UnlockCar();
    EXPECT_TRUE(record.isUnlocked);
    EXPECT_FALSE(record.isTrialByAd);
    EXPECT_EQ(record.trialExpiryTime, 0.0);
    EXPECT_EQ(f.ActionLabel(), game::RLM::Translate("ui_start_game"));
    // No frame is stepped after UnlockCar, so finding the unlock on disk shows that the save is
    // written within that call.
    const game::GameData saved = f.Saved();
    EXPECT_TRUE(std::any_of(saved.Vehicles.begin(), saved.Vehicles.end(),
                            [](const game::VehicleData& v) { return v.vehicleID == ECarID::Kirovec && v.isUnlocked; }));
}

TEST(MainMenu, WithoutTheAdvertisingServiceALockedCarStaysInTheGarage) {
    LogCapture log;
    MenuFixture f(0);
    f.Show(ECarID::Kirovec);
    // The case depends on no ads manager existing. With one present, TryUnlockCarWithAd could take
    // another path.
    ASSERT_EQ(game::AdsManager::Instance.Get(), nullptr);
    f.menu->TryUnlockCarWithAd();
    // The wait gives a delayed scene change or transition time to show itself. Checking straight
    // after the call could pass too early.
    f.harness.StepSeconds(1.5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Menu");
    EXPECT_FALSE(f.menu->isTransitioning);
    EXPECT_FALSE(f.Record(ECarID::Kirovec).isTrialByAd);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[MainMenu] No test drive"));
}

TEST(MainMenu, PaintGoesToTheShownCarAndResetUsesThatCarsOwnDefault) {
    MenuFixture f(0);
    // This raw pointer is good only while that car is on the stand. The later Show replaces the
    // car, and the pointer isn't used after it.
    game::CarView* car = f.menu->spawnedVehicle.Get();
    const engine::Color red{0.9f, 0.1f, 0.1f, 1.0f};
    // Only the picker is touched, so the colour has to travel through its change callback to both
    // the saved record and the visible car.
    f.Select().colorPicker->SetColor(red);
    EXPECT_EQ(f.Record(car->id).currentCarColor, red);
    EXPECT_EQ(car->GetCarColor(), red);

    // Reset while the selection already points at another car: the shown
    // car gets its own default, and the other car's record is untouched.
    const ECarID shown = car->id;
    // The other car's colour is kept from before the reset, because the selection is about to
    // point at it and a reset by selection would overwrite it.
    const engine::Color otherBefore = f.Record(f.world->gameConfig->cars[1].CarID).currentCarColor;
    f.world->currentGameData->SelectedVehicleIndex = 1;
    f.menu->ResetCarColor();
    const game::CarConfig& config = f.world->gameConfig->cars[static_cast<size_t>(f.IndexOf(shown))];
    EXPECT_EQ(f.Record(shown).currentCarColor, config.defalutColor);
    EXPECT_EQ(f.Record(f.world->gameConfig->cars[1].CarID).currentCarColor, otherBefore);
    EXPECT_EQ(f.Select().colorPicker->GetColor(), config.defalutColor);

    // The tractor cannot be painted.
    f.Show(ECarID::Kirovec);
    const engine::Color before = f.Record(ECarID::Kirovec).currentCarColor;
    // The handler is called directly, past the picker and the shut tab, so the refusal has to come
    // from the handler itself.
    f.menu->OnColorChanged(red);
    EXPECT_EQ(f.Record(ECarID::Kirovec).currentCarColor, before);
}

TEST(MainMenu, APaintDragIsWrittenAFewTimesASecondAndBeforeQuitting) {
    MenuFixture f(0);
    game::CarView* car = f.menu->spawnedVehicle.Get();
    f.harness.StepSeconds(0.6);
    const engine::Color blue{0.1f, 0.2f, 0.9f, 1.0f};
    f.Select().colorPicker->SetColor(blue);
    // This looks the car up by id in a freshly loaded save. A car that isn't in the save gives a
    // default-constructed colour.
    auto savedColor = [&] {
        for (const game::VehicleData& v : f.Saved().Vehicles)
            if (v.vehicleID == car->id) return v.currentCarColor;
        return engine::Color{};
    };
    // No frame runs between SetColor and this read, so a write made on each change would already
    // show the blue here.
    EXPECT_NE(savedColor(), blue) << "no write on every drag step";
    // Leaving must flush the pending colour within the call. The quit is only requested, so the
    // test goes on and can read the file.
    f.menu->ExitGame();
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_EQ(savedColor(), blue);
}

TEST(MainMenu, ThePickerModeIsReadAndStoredInTheSettingsTable) {
    MenuFixture f(0, false);
    // The value goes in before Load because the menu picks its mode up when it starts. A stored 5
    // is taken as the HV mode.
    game::SettingsTable::SetInt(MainMenuController::ColorPickerModePrefsKey, 5, 0);
    f.Load();
    EXPECT_EQ(f.menu->currentColorPickerMode, MainMenuController::ColorPickerModeHV);
    EXPECT_EQ(f.Select().colorPicker->Mode(), engine::ColorPickerMode::HueValue);
    EXPECT_EQ(f.Select().btn_ToggleColorPickerMode->GetComponentInChildren<engine::Label>(true)->Text(), "HV");
    f.menu->ToggleColorPickerMode();
    // The fallback of -1 differs from the expected 0, so a missing entry can't pass for a stored
    // one.
    EXPECT_EQ(game::SettingsTable::GetInt(MainMenuController::ColorPickerModePrefsKey, -1), 0);
    EXPECT_EQ(f.Select().colorPicker->Mode(), engine::ColorPickerMode::HueSaturation);
}

TEST(MainMenu, TheChannelRewardIsGrantedOnceAndRaisesAtMostOneLevel) {
    MenuFixture f(0);
    game::GameData& data = *f.world->currentGameData;
    const std::vector<int32_t>& table = f.world->playerConfig->ExperienceLevelTable;
    // With more than two entries, level 2 is not yet the top level, so the first grant tests an
    // ordinary level-up.
    ASSERT_GT(table.size(), 2u);
    f.world->gameConfig->telegramExperienceReward = 50;
    data.CurrentPlayerLevel = 1;
    // The player is 20 short of level 2 and the reward is 50. The remaining 30 are dropped, so
    // experience ends at 0 and one level is the most a reward can give.
    data.CurrentPlayerExperience = table[1] - 20;
    std::vector<int32_t> levels;
    const auto token = f.world->OnPlayerLeveledUp.Subscribe([&](int32_t level) { levels.push_back(level); });
    f.menu->TryGiveTelegramReward();
    EXPECT_EQ(data.CurrentPlayerLevel, 2);
    EXPECT_EQ(data.CurrentPlayerExperience, 0);
    EXPECT_EQ(levels, std::vector<int32_t>{2});
    EXPECT_TRUE(f.Saved().HasClaimedTelegramReward);
    game::ColorPingPong* pulse = f.menu->menuComponents->btn_Telegram->GetComponent<game::ColorPingPong>();
    EXPECT_FALSE(pulse->IsEnabled());
    // The claim flag set by the first call makes this one do nothing: no experience is added and
    // no second event is raised.
    f.menu->TryGiveTelegramReward();
    EXPECT_EQ(data.CurrentPlayerExperience, 0);
    EXPECT_EQ(levels.size(), 1u);

    // At the top level the experience is added and no level gained.
    data.HasClaimedTelegramReward = false;
    // The table's length is also the highest level. With the claim flag cleared by hand the reward
    // is granted again, and 7 + 50 gives 57 without a level-up event.
    data.CurrentPlayerLevel = static_cast<int32_t>(table.size());
    data.CurrentPlayerExperience = 7;
    f.menu->TryGiveTelegramReward();
    EXPECT_EQ(data.CurrentPlayerExperience, 57);
    EXPECT_EQ(data.CurrentPlayerLevel, static_cast<int32_t>(table.size()));
    // The callback writes to a local vector that is destroyed before the fixture, so it has to be
    // detached while that vector still exists.
    f.world->OnPlayerLeveledUp.Unsubscribe(token);
}

TEST(MainMenu, TheLevelDisplayCapsAtTheTableLength) {
    MenuFixture f(0);
    game::GameData& data = *f.world->currentGameData;
    const int n = static_cast<int>(f.world->playerConfig->ExperienceLevelTable.size());
    data.CurrentPlayerLevel = n;
    data.CurrentPlayerExperience = 0;
    f.menu->UpdateCarSelectExperienceDisplay();
    EXPECT_EQ(f.Select().txt_currentLevel->Text(), std::to_string(n));
    // At the top level there is nothing left to fill, so the bar is full even with an experience
    // of 0.
    EXPECT_FLOAT_EQ(f.Select().img_ExperienceFill->FillAmount(), 1.0f);
    data.CurrentPlayerLevel = 1;
    // Integer division drops a half point when the threshold is odd: 101 would give 50 and a fill
    // of about 0.495. The tolerance below covers that.
    data.CurrentPlayerExperience = f.world->playerConfig->ExperienceLevelTable[1] / 2;
    f.menu->UpdateCarSelectExperienceDisplay();
    EXPECT_EQ(f.Select().txt_currentLevel->Text(), "1");
    EXPECT_NEAR(f.Select().img_ExperienceFill->FillAmount(), 0.5f, 0.02f);
}

TEST(MainMenu, ComingBackFromPlayToTheGarageOpensIt) {
    MenuFixture f(0, false);
    // Garage is set after the world is prepared, as the fixture first writes Loading. The menu
    // uses the request up and sets the state to Menu.
    f.world->currentGameState = game::eGameState::Garage;
    f.Load();
    EXPECT_EQ(f.world->currentGameState, game::eGameState::Menu);
    f.harness.StepSeconds(0.8);
    EXPECT_TRUE(f.menu->garageCanvas->GetGameObject().ActiveSelf());
    EXPECT_FALSE(f.menu->mainMenuCanvas->GetGameObject().ActiveSelf());
}

TEST(MainMenu, TheShowroomPoseCastsFromTheSkyOrFromAHigherSpawnPoint) {
    MenuFixture f(0);
    game::GameConfig& config = *f.world->gameConfig;
    engine::Transform& point = *f.menu->carSpawner->playerSpawnPoint;
    const engine::Vector3 saved = point.Position();
    // Under the sky height: cast from the sky, land on the stand.
    point.SetPosition({0, 0.6f, 0});
    // The expected height is the top of the stand at 0.14 plus the configured offset, whatever
    // height the spawn point itself has.
    MainMenuController::Pose pose = f.menu->ResolveMainMenuSpawnPose();
    EXPECT_NEAR(pose.position.y, 0.14f + config.MainMenuSpawnHeightOffset, 0.02f);
    // Above it: cast from its own height, still down to the stand.
    config.MainMenuSpawnRaycastSkyHeight = 1.0f;
    // With the sky lowered to 1, a point at 30 lies above it, and the result must still be the
    // stand's height.
    point.SetPosition({0, 30.0f, 0});
    pose = f.menu->ResolveMainMenuSpawnPose();
    EXPECT_NEAR(pose.position.y, 0.14f + config.MainMenuSpawnHeightOffset, 0.02f);
    // Nothing below: the point itself.
    point.SetPosition({500, 3.0f, 500});
    // Far from the stand the cast hits nothing, so the point's own height of 3 comes back and the
    // expected value has no offset added.
    pose = f.menu->ResolveMainMenuSpawnPose();
    EXPECT_NEAR(pose.position.y, 3.0f, 1e-4f);
    point.SetPosition(saved);
}


TEST(MainMenu, TheGaragesControlsAnswerATapOverTheHiddenRecoverButton) {
    MenuFixture f(0);
    f.menu->OpenGarage();
    f.harness.StepSeconds(1.2);
    engine::test::Pointer finger{f.harness};
    // The rectangle is read after the slide has ended, since the button moves with its page until
    // then.
    const engine::Rect next = f.Select().btnNextVehicle->GetComponent<engine::RectTransform>()->ScreenRect();
    // The tap goes through the pointer input instead of calling NextVehicle, so an object lying
    // over the button and taking the touch would make this fail.
    finger.Tap(next.Center());
    EXPECT_EQ(f.world->currentGameData->SelectedVehicleIndex, 1);
}
