/*
 * Runs the real main loop with an input script while a probe pushes events into SDL's own queue,
 * and checks that one frame sees both. The probe writes what it finds into a Seen owned by the
 * test, which reads it after the loop has returned. The script's quit is what ends the run.
 */
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/FrameSystem.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace engine;

namespace {

struct Seen {
    int frames = 0;
    bool realKey = false;
    bool scriptedKey = false;
    int touches = 0;
    Vector2 mouse;
    int screenHeight = 0;
};

// Pushes real events at the end of frame 2 and looks at frame 3's input.
class Probe : public FrameSystem {
public:
    explicit Probe(Seen& seen_) : seen(seen_) {}

    void OnUiEvents() override {
        // The counter holds finished frames, so 2 here means that frame 3 is running.
        if (seen.frames != 2) return;
        seen.realKey = Input::GetKey(Key::A);
        seen.scriptedKey = Input::GetKey(Key::W);
        seen.touches = Input::TouchCount();
        seen.mouse = Input::MousePosition();
        seen.screenHeight = Screen::Height();
    }
    void OnEndOfFrame() override {
        if (++seen.frames != 2) return;
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.scancode = SDL_SCANCODE_A;
        SDL_PushEvent(&key);
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        // Gives the motion the id of the window the loop has opened, as a real one would carry.
        motion.motion.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        motion.motion.x = 10;
        motion.motion.y = 20;
        SDL_PushEvent(&motion);
    }

private:
    Seen& seen;
};

TEST(SdlInputWindow, ScriptedInputJoinsTheWindowsOwnAndQuitsTheRun) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    testsupport::TempFolder data;
    CommandLineOptions options;
    options.dataDir = data.Path();
    options.inputFile = data / "moves.txt";
    // W has no keyup and is still held in frame 3, where the tap's finger goes down. The unnamed
    // stream closes at the end of this statement, so the script is on disk before the run reads
    // it.
    std::ofstream(options.inputFile) << "2 keydown W\n3 tap 50% 50%\n5 quit\n";
    Seen seen;
    int exitCode = MainLoop::Run(options, [&](Runtime& runtime) { runtime.AddSystem<Probe>(seen); });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(seen.frames, 5);
    EXPECT_TRUE(seen.realKey);
    EXPECT_TRUE(seen.scriptedKey);
    EXPECT_EQ(seen.touches, 1);
    // The pushed y of 20 becomes height - 1 - 20 from the bottom.
    EXPECT_EQ(seen.mouse, Vector2(10.0f, static_cast<float>(seen.screenHeight - 21)));
}

} // namespace
