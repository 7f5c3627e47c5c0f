#include "SoakDirector.h"

#include "HeapUsage.h"

#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/script/InputScript.h"
#include "engine/log/Log.h"
#include "engine/object/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LocalAdService.h"
#include "engine/ui/ElementGroup.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/hud/UIController.h"
#include "game/menu/MainMenuController.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/world/LoadingManager.h"

#include <algorithm>

namespace soak {

namespace {

// Where the random sections play: clear of every control (docs/hud-controls.md,
// docs/garage-controls.md), so they look, zoom and orbit and press nothing.
// The world: right of the steering wheel, left of the pedals and the
// leave-the-car button, above the gearbox row, below the top buttons.
// Clear of the zone's context button too (take an order, unload), right of it.
constexpr ScreenArea kWorldArea{0.28f, 0.66f, 0.20f, 0.84f};
// The garage's showroom stand: between the previous and next car buttons,
// above the drive button, below the top row.
constexpr ScreenArea kShowroomArea{0.48f, 0.90f, 0.32f, 0.82f};
// The map's picture in the middle of the screen, clear of its close button.
constexpr ScreenArea kMapArea{0.22f, 0.78f, 0.05f, 0.95f};

constexpr const char* kTapGarage = "tap 22.4% 45.8%";
constexpr const char* kTapDrive = "tap 85.9% 10.2%";
constexpr const char* kTapPause = "tap 94.8% 90.7%";
constexpr const char* kTapMap = "tap 87.5% 90.7%";
constexpr const char* kTapCloseMap = "tap 95.4% 91.9%";
constexpr const char* kTapBackToGarage = "tap 50% 19.6%";
// In a run that starts in the world, the HUD is up on frame 296 and the order
// script's first command comes on frame 320: it comes as long after here.
constexpr int64_t kOrderScriptLead = 24;

bool ActiveScene(const char* name) { return engine::SceneManager::GetActiveScene().Name() == name; }

bool LoadingScreenGone() {
    game::GameWorld* world = game::GameWorld::Self;
    return world && (!world->LoadingManager || world->LoadingManager->IsHidden());
}

game::MainMenuController* Menu() {
    return ActiveScene("Menu") ? engine::Object::FindObjectOfType<game::MainMenuController>() : nullptr;
}

bool MenuSettled() {
    game::MainMenuController* menu = Menu();
    return menu && !menu->isTransitioning && LoadingScreenGone();
}

bool GarageOpen() {
    game::MainMenuController* menu = Menu();
    if (!menu || menu->isTransitioning || !LoadingScreenGone()) return false;
    engine::ElementGroup* garage = menu->garageCanvas.Get();
    return garage && garage->GetGameObject().ActiveInHierarchy() && garage->Alpha() >= 0.99f && garage->Interactable();
}

bool MapOpen() {
    game::GameWorld* world = game::GameWorld::Self;
    game::GameManager* host = world ? world->CurrentGameManager.Get() : nullptr;
    return host && host->uiController && host->uiController->IsMapPanelOpen();
}

bool PauseMenuOpen() {
    game::GameWorld* world = game::GameWorld::Self;
    game::GameManager* host = world ? world->CurrentGameManager.Get() : nullptr;
    return host && host->uiController && host->uiController->IsMenuOpen();
}

bool WorldReady() {
    game::GameWorld* world = game::GameWorld::Self;
    if (!world || !ActiveScene("GameWorld") || world->currentGameState != game::eGameState::Outdoors) return false;
    auto* dashboard = engine::Object::FindObjectOfType<game::DashboardUIComponents>();
    return dashboard && dashboard->FadeInPlayed() && LoadingScreenGone();
}

bool AdvertOnScreen() {
    engine::LocalAdService* ads = engine::LocalAdService::Current();
    return ads && ads->Advert();
}

// The last frame a script's input acts on.
int64_t LastFrameOf(const engine::InputScript& script) {
    int64_t last = 0;
    for (const engine::ScriptCommand& command : script.Commands())
        last = std::max(last, command.frame + command.LastStep());
    return last;
}

} // namespace

SoakDirector::SoakDirector(SoakOptions options_, bool& finished_)
    : options(options_), gestures(options_.seed), finished(finished_) {
    engine::Log::Info("soak: " + std::to_string(options.rounds) + " rounds from seed " + std::to_string(options.seed) +
                      ", memory as " + HeapCounterName());
    round = 1;
    steps = RoundSteps();
}

std::string SoakDirector::GesturesThen(const ScreenArea& area, const std::string& after, int64_t first, bool pinches) {
    int64_t last = first;
    std::string script = gestures.Script(area, options.gestures, first, engine::Screen::Width(), last, pinches);
    if (!after.empty()) script += std::to_string(last + 5) + " " + after + "\n";
    return script;
}

bool SoakDirector::OrderPaidOut() const {
    game::GameWorld* world = game::GameWorld::Self;
    if (!world || !world->currentGameData || !startingGame) return false;
    const game::GameData& now = *world->currentGameData;
    return now.CurrentPlayerLevel > startingGame->CurrentPlayerLevel ||
           (now.CurrentPlayerLevel == startingGame->CurrentPlayerLevel &&
            now.CurrentPlayerExperience > startingGame->CurrentPlayerExperience);
}

std::vector<SoakDirector::Step> SoakDirector::RoundSteps() {
    std::vector<Step> round;
    // The menu as it comes up: at the start of the game on its main page, back
    // from the world with the garage open. After the last round only the
    // sample is taken.
    round.push_back({"menu", MenuSettled, "the menu", 15,
                     [this] {
                         menuSamples.Add(this->round == 1 ? "the start" : "after round " + std::to_string(this->round - 1),
                                         HeapBytesInUse());
                         if (this->round > options.rounds) {
                             Finish();
                             return;
                         }
                         // Nothing keeps a pointer into the saved game from
                         // frame to frame: it is put back in place.
                         game::GameData& saved = *game::GameWorld::Self->currentGameData;
                         if (startingGame)
                             saved = *startingGame;
                         else
                             startingGame = saved;
                     },
                     [] { return GarageOpen() ? std::string() : std::string("1 ") + kTapGarage + "\n"; }});
    round.push_back({"garage", GarageOpen, "the garage", 5, {}, [this] { return GesturesThen(kShowroomArea, kTapDrive); }});
    round.push_back({"world", WorldReady, "the world's HUD", 30,
                     [this] { worldSamples.Add("round " + std::to_string(this->round), HeapBytesInUse()); },
                     [this] { return GesturesThen(kWorldArea, ""); }});
    if (options.orderScript) {
        Step order{"order", WorldReady, "the world's HUD", 1, {}, {}};
        order.given = &*options.orderScript;
        order.lead = kOrderScriptLead;
        order.playsAgain = false;
        round.push_back(order);
        round.push_back({"after the order", [this] { return WorldReady() && (OrderPaidOut() || lastStepCut); },
                         "the order's reward", 1,
                         [this] {
                             if (lastStepCut)
                                 engine::Log::Info("soak: round " + std::to_string(this->round) +
                                                   ": an advert came over the order script; its reward is not awaited");
                         },
                         [this] { return GesturesThen(kWorldArea, ""); }});
    }
    // The map, opened from the HUD, panned, and closed. Not zoomed: the UI
    // draws a label's glyphs at its size on screen and its glyph atlas keeps
    // every size it drew, without end (engine/render/text/GlyphAtlas), so each
    // new zoom of the map's names and distances adds to the heap for good,
    // about a 2 MiB page every other round.
    round.push_back({"map", WorldReady, "the world's HUD", 10, {},
                     [] { return MapOpen() ? std::string() : std::string("1 ") + kTapMap + "\n"; }});
    round.push_back({"on the map", MapOpen, "the map to open", 15, {},
                     [this] { return GesturesThen(kMapArea, kTapCloseMap, 1, false); }});
    // The pause menu opens over the world; its garage button leaves.
    round.push_back({"leave", [] { return WorldReady() && !MapOpen(); }, "the map to close", 10, {},
                     [] {
                         return PauseMenuOpen() ? std::string("1 ") + kTapBackToGarage + "\n"
                                                : std::string("1 ") + kTapPause + "\n41 " + kTapBackToGarage + "\n";
                     }});
    return round;
}

void SoakDirector::OnFrameBegin() {
    if (done) return;
    ++frame;
    const bool advert = AdvertOnScreen();
    if (player) {
        advertCame = advertCame || advert;
        player->PlayFrame();
        if (player->Frame() >= playerLastFrame) {
            player.reset();
            if (!advertCame) NextStep();
        }
        return;
    }
    const Step& step = steps[stepIndex];
    if (advertCame) {
        // The step played under an advert: again once it is gone, if it still can.
        if (advert) return;
        advertCame = false;
        if (step.playsAgain && step.ready()) {
            StartStep(step, true);
            return;
        }
        NextStep();
        lastStepCut = !step.playsAgain;
        return;
    }
    if (advert || !step.ready()) {
        readyFrames = 0;
        if (frame - waitingSince > options.stepTimeoutFrames)
            Fail("round " + std::to_string(round) + ": the step \"" + step.name + "\" waited " +
                 std::to_string(options.stepTimeoutFrames) + " frames for " + step.waitsFor + " in vain");
        return;
    }
    if (++readyFrames < step.settleFrames) return;
    StartStep(step, false);
}

void SoakDirector::StartStep(const Step& step, bool again) {
    if (!again && step.begin) step.begin();
    lastStepCut = false;
    if (done) return;
    engine::Log::Info("soak: round " + std::to_string(round) + ": " + step.name + (again ? " again, after an advert" : "") +
                      " at frame " + std::to_string(frame));
    if (step.given) {
        const auto& commands = step.given->Commands();
        playerLastFrame = LastFrameOf(*step.given);
        player.emplace(*step.given);
        // Frames before its first command play nothing: passed at once.
        const int64_t skip = commands.empty() ? 0 : std::max<int64_t>(0, commands.front().frame - step.lead);
        for (int64_t i = 0; i < skip; ++i) player->PlayFrame();
        player->PlayFrame();
        return;
    }
    const std::string text = step.script ? step.script() : std::string();
    if (text.empty()) {
        NextStep();
        return;
    }
    engine::Result<engine::InputScript> script = engine::InputScript::Parse(text, "soak " + step.name);
    if (!script) {
        Fail(script.Error());
        return;
    }
    playerLastFrame = LastFrameOf(script.Value());
    player.emplace(std::move(script).Value());
    player->PlayFrame();
}

void SoakDirector::NextStep() {
    if (done) return;
    readyFrames = 0;
    waitingSince = frame;
    if (++stepIndex < steps.size()) return;
    stepIndex = 0;
    ++round;
}

void SoakDirector::Fail(const std::string& message) {
    engine::Log::Error("soak: " + message);
    done = true;
    engine::Application::Quit(FailedExitCode);
}

void SoakDirector::Finish() {
    done = true;
    bool grew = false;
    // Both lists skip as many samples as there are warm-up rounds: the menu's
    // first is the start of the game, before any round, and its sample after
    // round N has as many rounds behind it as the world's sample of round N + 1.
    for (const HeapSamples* samples : {&menuSamples, &worldSamples}) {
        engine::Log::Info("soak: memory " + samples->List());
        std::string growth = samples->Growth(static_cast<size_t>(options.warmupRounds), options.allowanceBytes);
        if (!growth.empty()) {
            engine::Log::Error("soak: " + growth);
            grew = true;
        }
    }
    engine::Log::Info("soak: " + std::to_string(options.rounds) + " rounds played in " + std::to_string(frame) + " frames");
    finished = true;
    engine::Application::Quit(grew ? FailedExitCode : 0);
}

} // namespace soak
