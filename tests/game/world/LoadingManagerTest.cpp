/*
 * Drives the loading screen through the engine harness: fading in, loading a scene, hiding again,
 * falling back when a load fails, choosing pictures and showing the streamer's status. Most tests
 * build a Screen, which wires a manager, its label and optionally a panel, and then move time on
 * with Step or StepSeconds before looking at alpha, input blocking, the active scene or the text.
 * The status tests push keys through a ChunkStreamingSystem and read the translated label. The
 * last test does the same for ChunkLoadingStatusUI, which works without the manager.
 */
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameWorld.h"
#include "game/services/RLM.h"
#include "game/world/ChunkLoadingStatusUI.h"
#include "game/world/ChunkStreamingSystem.h"
#include "game/world/LoadingManager.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <map>
#include <set>
#include <string>

using namespace engine;
using namespace game;

namespace {

// A loading screen with a panel, a picture and a status line, and a target scene.
struct Screen {
    // Lives as long as the Screen, so each test, and each run inside a table of cases, starts with
    // its own engine. The pointers below are not owned here.
    test::EngineHarness harness;
    LoadingManager* loading = nullptr;
    // Stays null when the Screen is built without a panel, so tests built that way must not touch
    // it.
    ElementGroup* panel = nullptr;
    Label* status = nullptr;

    // The root is inactive while its components are added and wired, so the manager first becomes
    // active with its label and panel already set. The closing step gives it a frame to start in.
    explicit Screen(bool withPanel = true) {
        RLM::Init(ELanguage::English);
        harness.DefineScene("Target", [](Scene) { GameObject::Create("Arrived"); });
        GameObject* root = GameObject::Create("Loading");
        // The manager has to outlive the load it starts: the tests go on using these pointers
        // after Target has replaced the old scene.
        Object::KeepAcrossSceneLoads(root);
        root->SetActive(false);
        loading = root->AddComponent<LoadingManager>();
        GameObject* line = GameObject::Create("Status");
        line->GetTransform().SetParent(&root->GetTransform());
        status = line->AddComponent<Label>();
        // The language test expects this font back after a switch to Korean and back to English.
        status->SetFont("Bold");
        loading->chunkLoadingStatusText = status;
        if (withPanel) {
            panel = root->AddComponent<ElementGroup>();
            panel->SetAlpha(0.0f);
            panel->SetBlocksRaycasts(false);
            loading->loadingScreen = panel;
        }
        root->SetActive(true);
        harness.Step();
    }
    bool Arrived() const { return SceneManager::GetActiveScene().Name() == "Target"; }
};

} // namespace

// The time scale of 0 stops scaled time altogether, so each fade and wait below can only finish if
// it counts unscaled time.
TEST(LoadingManager, FadesInLoadsAndHidesOnUnscaledTime) {
    Screen screen;
    Time::SetTimeScale(0.0f);
    screen.loading->LoadScene("Target");
    EXPECT_TRUE(screen.panel->BlocksRaycasts()) << "input is blocked from the start";
    // Half of a one-second fade gives an alpha near 0.5; the tolerance allows for the fade moving
    // in whole frames.
    screen.harness.StepSeconds(0.5);
    EXPECT_NEAR(screen.panel->Alpha(), 0.5f, 0.04f);
    // Now 1.4 s after the call: the fade is complete but the scene must not have changed yet. The
    // next 0.2 s passes the 1.5 s mark.
    screen.harness.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(screen.panel->Alpha(), 1.0f);
    EXPECT_FALSE(screen.Arrived()) << "1.5 s after the call at the earliest";
    screen.harness.StepSeconds(0.2);
    EXPECT_TRUE(screen.Arrived());
    EXPECT_FLOAT_EQ(screen.panel->Alpha(), 1.0f);
    EXPECT_FALSE(screen.loading->IsHidden());

    // Hide starts a fade-out and does not hide at once. At 0.9 s the screen still counts as shown
    // and blocks input; at 1.1 s it is hidden.
    screen.loading->Hide();
    EXPECT_FALSE(screen.loading->IsHidden());
    screen.harness.StepSeconds(0.9);
    EXPECT_FALSE(screen.loading->IsHidden());
    EXPECT_TRUE(screen.panel->BlocksRaycasts());
    screen.harness.StepSeconds(0.2);
    EXPECT_TRUE(screen.loading->IsHidden());
    EXPECT_FLOAT_EQ(screen.panel->Alpha(), 0.0f);
    EXPECT_FALSE(screen.panel->Interactable());

    // Show has no fade: the alpha is 1 with no step in between.
    screen.loading->Show();
    EXPECT_FLOAT_EQ(screen.panel->Alpha(), 1.0f);
    EXPECT_FALSE(screen.loading->IsHidden());
}

TEST(LoadingManager, ANewFadeStopsTheOneRunning) {
    Screen screen;
    screen.loading->Show();
    // Hiding, then loading halfway through: the fade-out's last step must not
    // let taps through to the old scene while the fade-in runs.
    screen.loading->Hide();
    screen.harness.StepSeconds(0.5);
    screen.loading->LoadScene("Target");
    // Looks at every frame, because input let through for a moment in the middle would not show in
    // a check made only at the end.
    for (int frame = 0; frame < 30; ++frame) {
        screen.harness.Step();
        ASSERT_TRUE(screen.panel->BlocksRaycasts()) << frame;
        ASSERT_TRUE(screen.panel->Interactable()) << frame;
    }
    screen.harness.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(screen.panel->Alpha(), 1.0f);
    EXPECT_TRUE(screen.Arrived());

    // Shown at once during a fade-out: it stays shown.
    screen.loading->Hide();
    screen.harness.StepSeconds(0.5);
    screen.loading->Show();
    // About half a second of the fade-out was left when Show was called, so a full second would
    // run past its end if it were still going.
    screen.harness.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(screen.panel->Alpha(), 1.0f);
    EXPECT_TRUE(screen.panel->BlocksRaycasts());
}

TEST(LoadingManager, ASceneThatCannotLoadGoesBackToTheMenuAndABrokenMenuQuitsWithAnError) {
    struct Case {
        const char* what;
        const char* scene;
        // Selects the Menu scene that gets defined and also the expected outcome: a quit with the
        // failure exit code, or arrival in the menu with no quit.
        bool menuBroken;
        // The message of the failure that decides the outcome. When both GameWorld and Menu are
        // broken, that is the one about Menu.
        const char* error;
    };
    const Case cases[] = {
        {"a world that does not parse", "GameWorld", false,
         "The scene \"GameWorld\" could not be loaded; going back to \"Menu\""},
        {"a world that cannot start loading", "Stuck", false,
         "The scene \"Stuck\" could not be loaded; going back to \"Menu\""},
        {"a missing scene", "Nowhere", false, "The scene \"Nowhere\" could not be loaded; going back to \"Menu\""},
        {"a broken world and menu", "GameWorld", true,
         "The scene \"Menu\" could not be loaded; the game cannot go on and quits"},
        {"a broken menu", "Menu", true, "The scene \"Menu\" could not be loaded; the game cannot go on and quits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fallback must not depend on the fade, so each case runs with a panel and without
        // one.
        for (const bool panel : {true, false}) {
            Screen screen(panel);
            // The text breaks off inside an object, so it cannot be parsed.
            SceneManager::DefineSceneJson("GameWorld", "{ \"objects\": [ {");
            SceneManager::DefineScene("Stuck", [](Scene) {});
            // Stuck is a properly defined scene; the fault set here is what keeps it from starting
            // to load. Nowhere, in contrast, is never defined.
            SceneManager::SetLoadFault("Stuck", SceneLoadFault::FailToStart);
            // The broken menu is valid JSON, unlike the text of GameWorld, but it is an array
            // where a scene is an object.
            if (c.menuBroken)
                SceneManager::DefineSceneJson("Menu", "[1, 2]");
            else
                SceneManager::DefineScene("Menu", [](Scene) { GameObject::Create("MenuRoot"); });
            // Made anew for each run, so an error logged by an earlier case cannot satisfy this
            // one.
            LogCapture capture;
            screen.loading->LoadScene(c.scene);
            // Long enough for the 1.5 s before a load with a panel, plus the second load that goes
            // back to the menu.
            screen.harness.StepSeconds(2.0);
            EXPECT_TRUE(capture.Has(LogLevel::Error, c.error));
            EXPECT_EQ(Application::QuitRequested(), c.menuBroken);
            EXPECT_EQ(Application::QuitExitCode(), c.menuBroken ? LoadingManager::FailedLoadExitCode : 0);
            if (!c.menuBroken) {
                EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
            }
        }
    }
}

// With no panel there is nothing to fade, so one step is enough to arrive. Hide and Show must cope
// with the null panel, and IsHidden stays true even after Show.
TEST(LoadingManager, WithoutAPanelLoadsAtOnceAndCountsAsHidden) {
    Screen screen(false);
    EXPECT_TRUE(screen.loading->IsHidden());
    screen.loading->LoadScene("Target");
    screen.harness.Step();
    EXPECT_TRUE(screen.Arrived());
    screen.loading->Hide();
    screen.loading->Show();
    EXPECT_TRUE(screen.loading->IsHidden());
}

TEST(LoadingManager, PicksARandomPictureForEachLoad) {
    Screen screen;
    auto* picture = GameObject::Create("Picture")->AddComponent<Image>();
    screen.loading->foreground = &picture->GetGameObject();
    for (const char* name : {"a", "b", "c"})
        screen.loading->loadingBackground.push_back(AssetRef<Sprite>(name, std::make_shared<Sprite>()));
    // Uniform: each of three pictures about a third of 900 picks.
    screen.loading->SeedPictures(12345);
    std::map<std::string, int> seen;
    for (int i = 0; i < 900; ++i) {
        screen.loading->ShowRandomForeground();
        ++seen[picture->SpriteName()];
    }
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [name, count] : seen) {
        EXPECT_GT(count, 240) << name;
        EXPECT_LT(count, 360) << name;
    }
    // Each new manager (each start of the game) seeds its own generator, so
    // the first picture is not always the same one: 30 fresh managers all
    // opening on one picture has a chance of 3 in 3^30.
    std::set<std::string> first;
    // All the managers draw into the same Image, so its sprite name after each call is the first
    // pick of the manager just made.
    for (int i = 0; i < 30; ++i) {
        auto* fresh = GameObject::Create("Fresh")->AddComponent<LoadingManager>();
        fresh->foreground = &picture->GetGameObject();
        fresh->loadingBackground = screen.loading->loadingBackground;
        fresh->ShowRandomForeground();
        first.insert(picture->SpriteName());
    }
    EXPECT_GT(first.size(), 1u);
}

TEST(LoadingManager, TheStatusLineFollowsTheStreamerAndTheLanguage) {
    Screen screen;
    auto config = std::make_shared<GameConfig>();
    config->koreanFont = "Korean";
    GameWorld::GetOrMake()->gameConfig = config;
    EXPECT_EQ(screen.status->Text(), "");

    // A streamer made later is found by the waiting routine.
    auto* streamer = GameObject::Create("Streamer")->AddComponent<ChunkStreamingSystem>();
    // Sent before the manager has found the streamer. The text must still appear, so the manager
    // has to take over the current status when it subscribes and not just wait for the next
    // change.
    streamer->NotifyLoadingStatusChanged("loading_dirt");
    screen.harness.Step(2);
    EXPECT_EQ(screen.status->Text(), "Loading mud...");
    // The manager is subscribed by now, so the text changes within the call, without a step.
    streamer->NotifyLoadingStatusChanged("loading_trees");
    EXPECT_EQ(screen.status->Text(), "Loading trees...");

    // A language change must translate the current key again and swap the font, although the
    // streamer sends nothing new.
    RLM::ChangeLanguageAndNotify(static_cast<int32_t>(ELanguage::Korean));
    EXPECT_EQ(screen.status->Font(), "Korean");
    EXPECT_NE(screen.status->Text(), "Loading trees...");
    RLM::ChangeLanguageAndNotify(static_cast<int32_t>(ELanguage::English));
    EXPECT_EQ(screen.status->Font(), "Bold");
    EXPECT_EQ(screen.status->Text(), "Loading trees...");

    // A key without a translation shows itself; no key shows nothing.
    streamer->NotifyLoadingStatusChanged("loading_something_new");
    EXPECT_EQ(screen.status->Text(), "loading_something_new");
    streamer->NotifyLoadingStatusChanged("");
    EXPECT_EQ(screen.status->Text(), "");

    // Subscribed once, also after a scene load and after being switched off and on.
    screen.loading->GetGameObject().SetActive(false);
    screen.loading->GetGameObject().SetActive(true);
    screen.harness.LoadScene("Target", LoadSceneMode::Additive);
    EXPECT_EQ(streamer->OnLoadingStatusChanged.Count(), 1u);
    screen.loading->GetGameObject().SetActive(false);
    EXPECT_EQ(streamer->OnLoadingStatusChanged.Count(), 0u);
    streamer->NotifyLoadingStatusChanged("loading_dirt");
    EXPECT_EQ(screen.status->Text(), "");
}

TEST(LoadingManager, ABusyStreamerWithoutAKeyShowsTheTerrainStep) {
    Screen screen;
    GameWorld* world = GameWorld::GetOrMake();
    world->gameConfig = std::make_shared<GameConfig>();
    world->gameConfig->chunkStreamingChunksPerRow = 1;
    world->gameConfig->chunkStreamingInitialChunkIndex = 0;
    world->currentGameData = std::make_shared<GameData>();
    SceneManager::DefineScene("C0", [](Scene) {});
    // The high cost keeps the chunk's load unfinished over the five steps below, which is what
    // keeps the streamer busy.
    SceneManager::SetLoadCost("C0", 1000);
    auto* streamer = GameObject::Create("Streamer")->AddComponent<ChunkStreamingSystem>();
    streamer->chunkSceneNames = {"C0"};
    streamer->chunkCenters = {Vector3()};
    screen.harness.Step();
    streamer->Init();
    screen.harness.Step(5);
    // The text below depends on this: an empty key from an idle streamer leaves the line empty, as
    // the previous test shows.
    ASSERT_TRUE(streamer->IsChunkStreamingBusy());
    streamer->NotifyLoadingStatusChanged("");
    EXPECT_EQ(screen.status->Text(), "Loading terrain...");
}

TEST(ChunkLoadingStatusUI, ShowsTheStatusOfItsStreamer) {
    test::EngineHarness harness;
    RLM::Init(ELanguage::English);
    auto* streamer = GameObject::Create("Streamer")->AddComponent<ChunkStreamingSystem>();
    streamer->NotifyLoadingStatusChanged("loading_environment");
    GameObject* line = GameObject::Create("Line");
    // Inactive until the label is assigned, because the component shows the current status as soon
    // as it is switched on, without a step.
    line->SetActive(false);
    auto* status = line->AddComponent<ChunkLoadingStatusUI>();
    status->statusText = line->AddComponent<Label>();
    line->SetActive(true);
    EXPECT_EQ(status->statusText->Text(), "Loading surroundings...");
    streamer->NotifyLoadingStatusChanged("unloading_chunk");
    EXPECT_EQ(status->statusText->Text(), "Unloading area...");
    // Switching off unsubscribes but leaves the last text standing, so the empty key sent next
    // changes nothing.
    line->SetActive(false);
    streamer->NotifyLoadingStatusChanged("");
    EXPECT_EQ(status->statusText->Text(), "Unloading area...");
    EXPECT_EQ(streamer->OnLoadingStatusChanged.Count(), 0u);
}
