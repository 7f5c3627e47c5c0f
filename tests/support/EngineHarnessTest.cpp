/*
 * Checks a harness's whole life and its clock. The first test keeps the data folder's path past
 * the inner scope, so it can see what destroying the harness leaves behind. The second runs one
 * harness through the stepping calls in turn, and each frame count builds on the frames stepped
 * before it.
 */
#include "engine/object/GameObject.h"
#include "engine/runtime/StaticReset.h"
#include "engine/time/Time.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

int* g_instance = nullptr;
void ResetInstance() { g_instance = nullptr; }

TEST(EngineHarness, GivesEachTestAFreshDataFolderAndCleansUp) {
    std::filesystem::path dir;
    {
        test::EngineHarness harness;
        dir = harness.DataDir();
        EXPECT_TRUE(std::filesystem::is_directory(dir));
        EXPECT_EQ(harness.GetRuntime().DataDirectory(), dir);
        EXPECT_EQ(&Device::Current(), &harness.GetRuntime().GetDevice());
        static int instance = 1;
        // Set to non-null first, or the check after the scope would pass without any reset having
        // run.
        g_instance = &instance;
        StaticReset::Register(&ResetInstance);
    }
    EXPECT_FALSE(std::filesystem::exists(dir));
    EXPECT_EQ(g_instance, nullptr) << "static resets run when the runtime goes";
    EXPECT_EQ(Device::TryCurrent(), nullptr);
}

TEST(EngineHarness, StepsFramesSecondsAndConditions) {
    test::EngineHarness harness(0.1);
    harness.Step(3);
    EXPECT_EQ(Time::FrameCount(), 3);
    // One second at 0.1 a frame is ten frames: 3 + 10 = 13.
    harness.StepSeconds(1.0);
    EXPECT_EQ(Time::FrameCount(), 13);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.3, 1e-9);
    EXPECT_NEAR(Device::Current().Now(), 1.3, 1e-9) << "device time follows the virtual clock";
    EXPECT_TRUE(harness.StepUntil([] { return Time::FrameCount() == 20; }));
    // Seven frames led up to 20; this wait uses up its five and leaves 25.
    EXPECT_FALSE(harness.StepUntil([] { return false; }, 5));
    EXPECT_EQ(Time::FrameCount(), 25);

    int inputs = 0;
    harness.SetInputHook([&] { ++inputs; });
    harness.Step(2);
    EXPECT_EQ(inputs, 2);
}

} // namespace
