/*
 * Plays short input scripts through the test harness, one frame at a time, and checks what the
 * input state, a button and a pointer handler make of them. The number that opens a script line is
 * the frame it starts on, counted from 1, and each PlayFrame call moves the player on by one. The
 * harness makes that call from its input hook, so a test builds its UI and installs the hook
 * before it steps. An expectation between steps reads the frame last played.
 */
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/script/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiTestSupport.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using engine::test::UiBuilder;

namespace {

// The harness plays the script at each frame's begin, as the app's system does.
std::unique_ptr<ScriptedInput> Drive(test::EngineHarness& harness, std::string_view text) {
    auto script = InputScript::Parse(text, "test");
    // ASSERT macros return without a value and cannot be used here, so the failure is recorded and
    // null tells the caller to stop. That is why callers assert the player before they step.
    if (!script) {
        ADD_FAILURE() << script.Error();
        return nullptr;
    }
    auto player = std::make_unique<ScriptedInput>(std::move(script).Value());
    // The hook holds a plain pointer: the caller owns the player and must keep it for as long as
    // the harness steps.
    harness.SetInputHook([p = player.get()] { p->PlayFrame(); });
    return player;
}

// Writes the pointer events it takes, drags with their horizontal step.
class GestureLog : public PointerHandler {
public:
    std::vector<std::string> events;

    uint32_t HandledPointerEvents() const override {
        return PointerEventKind::Down | PointerEventKind::Up | PointerEventKind::Click | PointerEventKind::BeginDrag |
               PointerEventKind::Drag | PointerEventKind::EndDrag;
    }
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    // The cast cuts off the fraction, so a step of 49.9 would be logged as "drag 49".
    void OnDrag(PointerEventData& data) override { events.push_back("drag " + std::to_string(static_cast<int>(data.delta.x))); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

} // namespace

TEST(ScriptedInput, ClicksAndTapsPressThenReleaseAButton) {
    test::EngineHarness harness;
    Canvas* canvas = UiBuilder::MakeCanvas();
    // The button lies over the middle of the 1280 x 720 screen, so 50% 50% and 640 360 both name
    // the same point on it.
    auto* button = UiBuilder::MakeImage(*canvas, "Ok", {}, {100, 50})->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->OnClick().Subscribe([&] { ++clicks; });
    auto player = Drive(harness, R"(
        2 click 50% 50%
        5 tap 640 360
        8 click 100 100    # beside the button
    )");
    ASSERT_TRUE(player);

    // The click's press falls on frame 2 and its release on frame 3, and the button counts the
    // click only on release.
    harness.Step(2);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(clicks, 0);
    harness.Step();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(clicks, 1);
    harness.Step(2);
    EXPECT_TRUE(button->IsPressed());  // the finger
    harness.Step();
    EXPECT_EQ(clicks, 2);
    // Frames 7 to 10 cover the press and release of the click at 100 100, which must not count.
    // The steps add up to 2 + 1 + 2 + 1 + 4 = 10, the frame checked below.
    harness.Step(4);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(player->Frame(), 10);
}

TEST(ScriptedInput, ADragPastTheThresholdBeginsDragsAndEnds) {
    test::EngineHarness harness;
    // Cleared first, so that the check at the end can pass only if playing the finger sets it
    // again.
    Device::Current().Facts().touchSupported = false;
    Canvas* canvas = UiBuilder::MakeCanvas();
    auto* area = UiBuilder::MakeImage(*canvas, "Area", {}, {1280, 720})->GetGameObject().AddComponent<GestureLog>();
    // 200 pixels in 4 steps make 50 a step: down at 400 on frame 1, then 450, 500, 550 and 600 on
    // frames 2 to 5, and up on frame 6. The first step already passes the threshold, so "begin"
    // and the first "drag 50" come together.
    auto player = Drive(harness, "1 drag 400 360 600 360 4\n");
    ASSERT_TRUE(player);
    harness.Step(6);
    // The area takes both press and drag: its release comes with the end, and no click.
    EXPECT_EQ(area->events, (std::vector<std::string>{"down", "begin", "drag 50", "drag 50", "drag 50", "drag 50",
                                                      "up", "end"}));
    // A lifted finger is still listed in the frame it ends, so it takes one more step for the
    // count to reach 0.
    harness.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    // A scripted finger makes a touch screen of the device, as a real one does.
    EXPECT_TRUE(Device::Current().Facts().touchSupported);
}

TEST(ScriptedInput, APinchMovesTwoFingersApartAboutItsCentre) {
    test::EngineHarness harness;
    auto script = InputScript::Parse("1 pinch 50% 50% 100 300 4\n2 tap 10 10\n", "test");
    ASSERT_TRUE(script) << script.Error();
    ScriptedInput player(std::move(script).Value());
    struct Seen {
        std::vector<int> ids;
        std::vector<TouchPhase> phases;
        float distance = 0.0f;
    };
    std::vector<Seen> frames;
    // The state is read right after PlayFrame in the same hook and copied, because the next frame
    // changes the touches.
    harness.SetInputHook([&] {
        player.PlayFrame();
        Seen seen;
        for (const Touch& touch : Input::State().Touches()) {
            seen.ids.push_back(touch.fingerId);
            seen.phases.push_back(touch.phase);
        }
        const auto& touches = Input::State().Touches();
        // The last frame has no touches at all. While the tap is down there are three, but the
        // pinch's two still come first.
        if (touches.size() >= 2) {
            seen.distance = Vector2::Distance(touches[0].position, touches[1].position);
            EXPECT_EQ((touches[0].position + touches[1].position) * 0.5f, Vector2(640, 360));
        }
        frames.push_back(seen);
    });
    // Frame 1 puts the fingers down, frames 2 to 5 move them, frame 6 lifts them and frame 7 is
    // empty. The index into frames is one less than the script's frame.
    harness.Step(7);
    ASSERT_EQ(frames.size(), 7u);
    using P = TouchPhase;
    // Scripted fingers are numbered from 10 while the window's start at 0, so a few of each can be
    // down without sharing an id.
    EXPECT_EQ(frames[0].ids, (std::vector<int>{10, 11}));
    EXPECT_EQ(frames[0].phases, (std::vector<P>{P::Began, P::Began}));
    EXPECT_FLOAT_EQ(frames[0].distance, 100.0f);
    // A tap meanwhile takes the next free finger.
    EXPECT_EQ(frames[1].ids, (std::vector<int>{10, 11, 12}));
    // From 100 to 300 in 4 steps is 50 a step: 150, 200, 250, 300.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(frames[i].phases[0], P::Moved) << i;
        EXPECT_FLOAT_EQ(frames[i].distance, 100.0f + 50.0f * static_cast<float>(i)) << i;
    }
    EXPECT_EQ(frames[5].phases, (std::vector<P>{P::Ended, P::Ended}));
    EXPECT_TRUE(frames[6].ids.empty());
}

TEST(ScriptedInput, KeysWheelMouseAndQuitPlayOnTheirFrames) {
    test::EngineHarness harness;
    // Resized before the script plays, so 25% 75% must come out as 0.25 * 640 = 160 and 0.75 * 360
    // = 270.
    harness.GetRuntime().GetDevice().Display().OnResize(640, 360);
    auto player = Drive(harness, R"(
        1 key W 2
        2 wheel -2
        2 move 25% 75%
        3 mousedown right
        3 keydown Space
        4 keyup Space
        4 mouseup right
        5 quit
    )");
    ASSERT_TRUE(player);
    struct Seen {
        bool w, wDown, wUp, space, right;
        float wheel;
    };
    std::vector<Seen> frames;
    Vector2 mouse;
    harness.SetInputHook([&] {
        player->PlayFrame();
        const InputState& in = Input::State();
        // The values must stay in the order of Seen's members, since they are matched by position.
        // Mouse button 1 is the right one.
        frames.push_back({in.GetKey(Key::W), in.GetKeyDown(Key::W), in.GetKeyUp(Key::W), in.GetKey(Key::Space),
                          in.GetMouseButton(1), in.MouseScrollDelta().y});
        if (player->Frame() == 2) mouse = in.MousePosition();
    });
    harness.Step(4);
    EXPECT_FALSE(Application::QuitRequested());
    harness.Step();
    EXPECT_TRUE(Application::QuitRequested());

    ASSERT_EQ(frames.size(), 5u);
    EXPECT_TRUE(frames[0].w && frames[0].wDown);
    EXPECT_TRUE(frames[1].w && !frames[1].wDown);
    EXPECT_TRUE(!frames[2].w && frames[2].wUp);  // held for two frames
    // A wheel turn lasts for its own frame and is back at 0 in the next.
    EXPECT_EQ(frames[1].wheel, -2.0f);
    EXPECT_EQ(frames[2].wheel, 0.0f);
    EXPECT_EQ(mouse, Vector2(160, 270));  // fractions of the screen as it is
    // keydown and mousedown hold until their own up line, whereas "key W 2" lets go by itself.
    EXPECT_TRUE(frames[2].space && frames[2].right);
    EXPECT_TRUE(!frames[3].space && !frames[3].right);
}
