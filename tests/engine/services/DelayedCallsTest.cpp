/*
 * Checks that queued callbacks run after the number of frames they asked for, each RunDue call
 * standing for one frame.
 */
#include "engine/services/DelayedCalls.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

TEST(DelayedCalls, RunAfterTheirFramesInQueueOrderAndNeverOnTheFrameThatQueuedThem) {
    DelayedCalls calls;
    std::string ran;
    calls.After(2, [&] { ran += "b"; });
    calls.After(0, [&] { ran += "a"; });  // as 1: the next frame
    calls.After(2, [&] {
        ran += "c";
        // Queued while the second RunDue is running, so it waits for the third.
        calls.After(1, [&] { ran += "d"; });
    });

    calls.RunDue();
    EXPECT_EQ(ran, "a");
    calls.RunDue();
    EXPECT_EQ(ran, "abc");
    calls.RunDue();
    EXPECT_EQ(ran, "abcd");
    calls.RunDue();
    EXPECT_EQ(ran, "abcd");
}
