#pragma once

#include "HeapSamples.h"
#include "RandomGestures.h"

#include "engine/input/script/InputScript.h"
#include "engine/input/script/ScriptedInput.h"
#include "engine/time/FrameSystem.h"
#include "game/data/GameData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace soak {

struct SoakOptions {
    int rounds = 6;
    // The first rounds fill the caches that last the whole run (assets,
    // glyphs, pools); the memory check starts after them.
    int warmupRounds = 1;
    uint32_t seed = 1;
    // Gestures in each random section.
    int gestures = 12;
    // How far a later round's sample may lie above the first one after the
    // warm-up. A round of the world as it stands adds about 2 KiB to the heap
    // for good (an advert once about 10 KiB more), while a world scene that
    // is not freed keeps about 4 MiB and a car a few hundred KiB: half a MiB
    // passes the first many times over and catches the others within a few
    // rounds.
    size_t allowanceBytes = 512u << 10;
    // A step that does not come within this many frames fails the run.
    int64_t stepTimeoutFrames = 6000;
    // The example order script (docs/first-order.input), written for a run
    // that starts in the world (`--scene GameWorld`); none leaves it out.
    std::optional<engine::InputScript> orderScript;
};

// Plays whole rounds of the game from the frame loop: each round goes from
// the menu into the garage, drives into the world, plays the example order
// script there (it must pay out), opens the map, pans it, closes it, and leaves for the garage through the pause menu, with random taps,
// drags and pinches between. Before each round the saved game
// is put back as it was at the start, so every round plays the same order
// from the same pad. A step waits for the
// game to be where it starts (the menu settled, the garage open, the world's
// HUD faded in), then plays its input as a script. The heap is sampled at the
// same two points of every round (the menu settled, the HUD faded in); after
// the last round the run quits with 0 when no sample grew past the allowance,
// else with 1 after an error line. A step that never comes fails at once.
//
// A full-screen advert (the periodic interstitial) takes the input while it
// is up: no step starts under one, and a step it came over is played again
// once it is gone, when the game is still where that step starts (else what
// the step did got through before the advert came). The order script is not
// played again (its second play would start where the first left the car):
// an advert over it (one every 600 s of play, every nine rounds or so) keeps
// that round from waiting for the reward.
class SoakDirector : public engine::FrameSystem {
public:
    // `finished` is set once the last round was judged (the game may also
    // quit by itself, e.g. through the menu's exit button: that is no pass).
    SoakDirector(SoakOptions options, bool& finished);

    void OnFrameBegin() override;

    static constexpr int FailedExitCode = 1;

private:
    struct Step {
        std::string name;
        // Where the game must be for the step to start, and those words for
        // a step that does not come.
        std::function<bool()> ready;
        std::string waitsFor;
        // Frames the game must stay ready before the step starts.
        int settleFrames = 0;
        // Called once as the step first starts (samples, or what the game
        // does by itself); may be empty.
        std::function<void()> begin;
        // The step's input script (frames from 1), made each time it plays;
        // empty for none.
        std::function<std::string()> script;
        // Or a given script, played so that its first command comes on the
        // step's frame `lead`.
        const engine::InputScript* given = nullptr;
        int64_t lead = 1;
        // Played again when an advert came over it (see above); not for a
        // script whose second play would start from where the first left
        // the game.
        bool playsAgain = true;
    };

    std::vector<Step> RoundSteps();
    bool OrderPaidOut() const;
    void StartStep(const Step& step, bool again);
    void NextStep();
    void Fail(const std::string& message);
    void Finish();
    // The gestures of a random section over the area from frame `first`,
    // then `after` a few frames after them (a script line without its frame,
    // or empty).
    std::string GesturesThen(const ScreenArea& area, const std::string& after, int64_t first = 1, bool pinches = true);

    SoakOptions options;
    RandomGestures gestures;
    int round = 0;  // from 1
    std::vector<Step> steps;
    size_t stepIndex = 0;
    int64_t frame = 0;
    int64_t waitingSince = 0;
    int readyFrames = 0;
    std::optional<engine::ScriptedInput> player;
    int64_t playerLastFrame = 0;
    // An advert was on screen while the current step played.
    bool advertCame = false;
    // The step before came under an advert and was not played again.
    bool lastStepCut = false;
    // The saved game as the first round found it.
    std::optional<game::GameData> startingGame;
    HeapSamples menuSamples{"in the menu"};
    HeapSamples worldSamples{"in the world"};
    bool done = false;
    bool& finished;
};

} // namespace soak
