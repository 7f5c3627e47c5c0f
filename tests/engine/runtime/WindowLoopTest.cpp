#include "engine/device/sdl/SdlWindow.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/FrameSystem.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

// Posts the quit event a closed window or a termination signal would, then
// counts the frames until the loop stops.
class QuitAfter : public FrameSystem {
public:
    QuitAfter(int frames_, int& seen_) : frames(frames_), seen(seen_) {}
    void OnEndOfFrame() override {
        if (++seen == frames) SdlWindow::PostQuit();
    }

private:
    int frames;
    int& seen;
};

TEST(WindowLoop, AQuitEventClosesTheWindowAndEndsTheLoop) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    testsupport::TempFolder data;
    CommandLineOptions options;
    options.dataDir = data.Path();
    int frames = 0;
    int exitCode = MainLoop::Run(options, [&](Runtime& runtime) { runtime.AddSystem<QuitAfter>(3, frames); });
    EXPECT_EQ(exitCode, 0);
    // The event posted at the end of frame 3 is seen at the start of frame 4.
    EXPECT_EQ(frames, 4);
}

} // namespace
