/*
 * Hands hand-made SDL events straight to SdlInput::HandleEvent and checks what Input then reports.
 * An event takes effect at once, in the current frame, so expectations can follow it without a
 * step. harness.Step() moves on to the next frame, which drops what lasts a single frame, such as
 * presses, releases, typed text, wheel turns and ended touches, and keeps what is held.
 */
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInput.h"
#include "support/EngineHarness.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

// Events as SDL delivers them, without SDL running (no window: window
// coordinates are pixels).
SDL_Event KeyEvent(SDL_Scancode scancode, bool down, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = scancode;
    // SDL sends a held key as further SDL_KEYDOWN events, told from the first press only by this
    // field.
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// Positions are the window's, with y counted down from the top. The which argument names the
// mouse, and SDL_TOUCH_MOUSEID there marks motion that SDL derives from a finger.
SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event ButtonEvent(Uint8 button, bool down, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Wheel(float y, bool flipped = false) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // The whole-number field loses the fraction: for 1.5 it holds 1. A test with a fractional turn
    // therefore shows that the precise field is the one read.
    event.wheel.preciseY = y;
    event.wheel.y = static_cast<Sint32>(y);
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return event;
}

// SDL gives finger positions as fractions of the window from its top left, not as pixels. The
// default touch id only has to differ from SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

} // namespace

TEST(SdlInput, KeysPressOnTheirFirstFrameOnlyAndTextIsTyped) {
    test::EngineHarness harness;
    SdlInput input;
    input.HandleEvent(KeyEvent(SDL_SCANCODE_W, true));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // In UTF-8 this is three bytes and the terminator, well within the event's fixed text array.
    std::strcpy(text.text.text, "wé");
    input.HandleEvent(text);
    EXPECT_TRUE(Input::GetKeyDown(Key::W));
    EXPECT_EQ(Input::InputString(), "wé");
    // In the next frame the key is still held, but it no longer counts as just pressed and the
    // typed text is gone.
    harness.Step();
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_FALSE(Input::GetKeyDown(Key::W));
    EXPECT_EQ(Input::InputString(), "");

    // The system's repeats of a held key are no new presses.
    input.HandleEvent(KeyEvent(SDL_SCANCODE_W, true, true));
    EXPECT_FALSE(Input::GetKeyDown(Key::W));
    input.HandleEvent(KeyEvent(SDL_SCANCODE_W, false));
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_FALSE(Input::GetKey(Key::W));
    harness.Step();
    EXPECT_FALSE(Input::GetKeyUp(Key::W));

    // Losing the focus lets go of what is held.
    input.HandleEvent(KeyEvent(SDL_SCANCODE_LSHIFT, true));
    // The step makes the key one that is held from an earlier frame, not one just pressed, when
    // the focus goes.
    harness.Step();
    input.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(Input::GetKeyUp(Key::LeftShift));
    EXPECT_FALSE(Input::AnyKey());
}

TEST(SdlInput, KeysArePhysicalPositions) {
    struct Case {
        SDL_Scancode scancode;
        Key key;
    };
    // Letters, digits and function keys are checked at both ends of their runs, where a shifted
    // mapping would show. Zero has its own row because SDL places it after 9. Keypad 5 and F13
    // have no Key and must give None.
    const Case cases[] = {
        {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_1, Key::Alpha1},      {SDL_SCANCODE_9, Key::Alpha9},
        {SDL_SCANCODE_0, Key::Alpha0},      {SDL_SCANCODE_F1, Key::F1},
        {SDL_SCANCODE_F12, Key::F12},       {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_LEFT, Key::LeftArrow},
        {SDL_SCANCODE_UP, Key::UpArrow},    {SDL_SCANCODE_RSHIFT, Key::RightShift},
        {SDL_SCANCODE_LCTRL, Key::LeftControl}, {SDL_SCANCODE_RALT, Key::RightAlt},
        {SDL_SCANCODE_KP_5, Key::None},     {SDL_SCANCODE_F13, Key::None},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlInput::KeyFromScancode(c.scancode), c.key) << c.scancode;
}

TEST(SdlInput, MouseIsInPixelsFromTheBottomLeftAndItsAxesFollowMovement) {
    test::EngineHarness harness;  // a 1280 x 720 screen
    SdlInput input;
    // The first position is where the pointer is, not a movement from (0, 0).
    input.HandleEvent(Motion(100, 20));
    // Rows count down in the window but up on the screen, and the last row is 0: 720 - 1 - 20 =
    // 699.
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 699));
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    harness.Step();
    input.HandleEvent(Motion(110, 25));
    input.HandleEvent(Motion(130, 40));
    // The two motions of this frame add up: 130 - 100 = 30 pixels to the right at 0.1 a pixel is
    // 3, and 40 - 20 = 20 pixels down is -2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);  // down the window is down the screen
    harness.Step();

    // SDL numbers the middle button 2 and the right one 3, while Input has right as 1 and middle
    // as 2, so the order of the two is swapped on the way.
    input.HandleEvent(ButtonEvent(SDL_BUTTON_RIGHT, true, 130, 40));
    input.HandleEvent(ButtonEvent(SDL_BUTTON_MIDDLE, true, 130, 40));
    input.HandleEvent(Wheel(1.5f));
    input.HandleEvent(Wheel(1.0f, true));  // "natural" scrolling reports the other way round
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The flipped turn counts as -1, so the frame's sum is 1.5 - 1.0 = 0.5.
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 0.5f);
    harness.Step();
    input.HandleEvent(ButtonEvent(SDL_BUTTON_RIGHT, false, 130, 40));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    harness.Step();

    // What SDL makes up from a finger is not a second pointer.
    input.HandleEvent(Motion(600, 300, SDL_TOUCH_MOUSEID));
    input.HandleEvent(ButtonEvent(SDL_BUTTON_LEFT, true, 600, 300, SDL_TOUCH_MOUSEID));
    input.HandleEvent(Wheel(1.0f));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Still the place of the last real motion, 720 - 1 - 40 = 679 up, since the motion to 600, 300
    // was dropped.
    EXPECT_EQ(Input::MousePosition(), Vector2(130, 679));
    harness.Step();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));

    // Out of the window and back in elsewhere: a new position, no movement.
    input.HandleEvent(WindowEvent(SDL_WINDOWEVENT_LEAVE));
    // Counted as movement, the jump from 130 to 900 would read as 77 on the axis. Leaving the
    // window makes the next motion a first position again.
    input.HandleEvent(Motion(900, 500));
    EXPECT_EQ(Input::MousePosition(), Vector2(900, 219));
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST(SdlInput, FingersAreTouchesInScreenPixelsWithSmallIds) {
    test::EngineHarness harness;
    SdlInput input;
    // SDL's ids are large and arbitrary; the game gets 0, 1, ...
    input.HandleEvent(Finger(SDL_FINGERDOWN, 9000001, 0.25f, 0.25f));
    input.HandleEvent(Finger(SDL_FINGERDOWN, 9000002, 0.75f, 0.5f));
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // 0.25 * 1280 = 320, and 0.25 down from the top is 0.75 * 720 = 540 up. Unlike the mouse's,
    // this conversion takes off no extra pixel.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(320, 540));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(960, 360));
    EXPECT_TRUE(harness.GetRuntime().GetDevice().Facts().touchSupported);
    harness.Step();

    // The finger goes 0.05 of the width to the right, 64 pixels, and 0.05 of the height up, 36
    // pixels. These fractions are not exact in a float, hence the tolerance.
    input.HandleEvent(Finger(SDL_FINGERMOTION, 9000001, 0.3f, 0.2f));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_NEAR(Input::GetTouch(0).deltaPosition.x, 64.0f, 1e-3f);
    EXPECT_NEAR(Input::GetTouch(0).deltaPosition.y, 36.0f, 1e-3f);
    // A finger without an event in this frame is reported as resting; it does not stay at Began.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    harness.Step();

    // The first finger lifts; the next one down takes its id.
    input.HandleEvent(Finger(SDL_FINGERUP, 9000001, 0.3f, 0.2f));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch leaves the list only with the step, and its id is free from then on.
    harness.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    // The size follows the screen (the window reports resizes to it).
    harness.GetRuntime().GetDevice().Display().OnResize(640, 360);
    input.HandleEvent(Finger(SDL_FINGERDOWN, 9000003, 0.5f, 0.5f));
    ASSERT_EQ(Input::TouchCount(), 2);
    // List position and finger id are separate things: the finger that stayed down is now at index
    // 0 with id 1, and the new one at index 1 has id 0. Code that follows a finger must go by
    // fingerId.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(320, 180));

    // No touches made up from the mouse; losing the focus cancels the fingers,
    // and their later events are ignored.
    input.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
    EXPECT_EQ(Input::TouchCount(), 2);
    harness.Step();
    input.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    harness.Step();
    // The physical finger may still be on the glass after the cancel. Its id is no longer known,
    // so neither the motion nor the lift brings a touch back.
    input.HandleEvent(Finger(SDL_FINGERMOTION, 9000002, 0.9f, 0.9f));
    input.HandleEvent(Finger(SDL_FINGERUP, 9000002, 0.9f, 0.9f));
    EXPECT_EQ(Input::TouchCount(), 0);
}
