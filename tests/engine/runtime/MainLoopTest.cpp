/*
 * Runs the whole main loop headless for a few frames, with a temporary data folder, and checks how
 * it ends. The callback passed to Run subscribes to the quit event, and the test's local variables
 * record what the subscriber saw.
 */
#include "engine/device/Application.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(MainLoop, TellsSubscribersWhenTheProgramEnds) {
    testsupport::TempFolder data;
    CommandLineOptions options;
    options.headless = true;
    options.frames = 5;
    options.dataDir = data.Path();
    int calls = 0;
    // Starts at -1 so that a subscriber never called differs from one called at frame 0.
    int64_t framesSeen = -1;
    int exitCode = MainLoop::Run(options, [&](Runtime&) {
        Application::Quitting().Subscribe([&] {
            ++calls;
            framesSeen = Time::FrameCount();  // the runtime is still there
        });
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(framesSeen, 5);
}

TEST(MainLoop, ReturnsTheExitCodeAQuitAskedFor) {
    testsupport::TempFolder data;
    CommandLineOptions options;
    options.headless = true;
    options.frames = 5;
    options.dataDir = data.Path();
    int frames = -1;
    const int exitCode = MainLoop::Run(options, [&](Runtime&) {
        // Quitting inside the callback does not end it at once: the subscription made further down
        // is still notified.
        Application::Quit(3);
        // A later plain quit does not hide the failure.
        Application::Quit();
        Application::Quitting().Subscribe([&] { frames = static_cast<int>(Time::FrameCount()); });
    });
    EXPECT_EQ(exitCode, 3);
    // The quit came before the first frame, so none of the five requested is counted.
    EXPECT_EQ(frames, 0);
}
