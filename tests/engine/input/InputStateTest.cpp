/*
 * Feeds keys, mouse and touches into the input state and checks what is read before and after
 * EndFrame. EndFrame closes a frame: it clears one-frame presses and releases, moves touch phases
 * on and resets mouse movement, so whatever is fed between two calls belongs to one frame. The
 * last test does this through the engine harness and its input hook.
 */
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

TEST(InputState, PressesLastAFrameAndQuickTapsAreNotLost) {
    InputState input;
    input.SetKey(Key::Space, true);
    EXPECT_TRUE(input.GetKey(Key::Space));
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    input.EndFrame();
    EXPECT_TRUE(input.GetKey(Key::Space));
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    input.SetKey(Key::Space, false);
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::Space));
    input.EndFrame();
    EXPECT_FALSE(input.GetKeyUp(Key::Space));

    // Down and up before a frame reads them: this frame the press, the next the release.
    input.SetMouseButton(0, true);
    input.SetMouseButton(0, false);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    input.EndFrame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));

    input.BeginTouch(4, {10, 10});
    // The end is held back so that Began can be seen first. The next EndFrame shows Ended, and one
    // more removes the touch.
    input.EndTouch(4);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.EndFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.EndFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputState, TouchesMoveAndTheMouseGivesAxes) {
    InputState input;
    input.BeginTouch(1, {100, 100});
    input.EndFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.MoveTouch(1, {110, 95});
    input.MoveTouch(1, {120, 90});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // Moves within a frame add up: from (100, 100) to (120, 90) is (20, -10), not the last step of
    // (10, -5).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(20, -10));
    // A second finger, then the first lifts and a new one takes its id in the same frame.
    input.BeginTouch(2, {300, 300});
    input.EndFrame();
    input.EndTouch(1);
    // The ended touch keeps its place until the frame closes, so id 1 is in the list twice: Ended
    // at index 0 and Began at index 2.
    input.BeginTouch(1, {50, 50});
    ASSERT_EQ(input.TouchCount(), 3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(2).phase, TouchPhase::Began);
    input.ReleaseAll();
    input.EndFrame();
    // No finger may still count as resting after the release. An empty list passes as well.
    for (const Touch& touch : input.Touches()) EXPECT_NE(touch.phase, TouchPhase::Stationary);

    input.SetMousePosition({200, 100});
    // Makes (200, 100) the starting point, so the next position gives a movement of (30, -20). The
    // axes report a tenth of that, 3 and -2, while the wheel is not scaled.
    input.EndFrame();
    input.SetMousePosition({230, 80});
    input.AddMouseWheel({0, -1});
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -2.0f);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), -1.0f);
    LogCapture log;
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    // An unknown axis reads as 0, and asking twice still logs one warning.
    input.GetAxis("Horizontal");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Horizontal"), 1u);
    input.EndFrame();
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
}

namespace {
class KeyWatcher : public Component {
public:
    std::vector<bool> downs;
    void Update() override { downs.push_back(Input::GetKeyDown(Key::Return)); }
};
} // namespace

TEST(InputState, WhatTheInputHookFeedsIsReadThatFrameOnly) {
    test::EngineHarness harness;
    auto* watcher = GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
    harness.SetInputHook([] {
        // The hook runs before that frame's Update, so the press is seen in frame 2. The key is
        // not released, hence GetKey is still true at the end.
        if (Time::FrameCount() == 2) Input::State().SetKey(Key::Return, true);
    });
    harness.Step(3);
    EXPECT_EQ(watcher->downs, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Input::GetKey(Key::Return));
}
