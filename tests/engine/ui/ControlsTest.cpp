/*
 * Exercises the UI controls from the outside: each test builds a small canvas, adds a control
 * component, then sets values in code or acts through a simulated pointer and the input state.
 * Results are read back from the control, its events and the rectangles it moves. Each test makes
 * its own EngineHarness before any object, and stepping it lets queued input and layout take
 * effect. Positions are screen pixels with y running upwards, and elements are placed from the
 * centre, (640, 360).
 */
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/UiTestSupport.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using engine::test::Pointer;
using engine::test::UiBuilder;

TEST(Controls, ASliderKeepsItsValueInRangeAndFollowsThePointer) {
    test::EngineHarness harness;
    Canvas* canvas = UiBuilder::MakeCanvas();
    Image* track = UiBuilder::MakeImage(*canvas, "Fuel", {}, {400, 40});
    auto* slider = track->GetGameObject().AddComponent<Slider>();
    RectTransform* fill = UiBuilder::MakeElement(*track, "Fill", {}, {});
    // Stretched over the track; the slider then shows its value by moving the right anchor, so 20
    // of 80 puts it at 0.25.
    fill->SetAnchors({0, 0}, {1, 1});
    slider->SetFillRect(fill);
    std::vector<float> changes;
    slider->OnValueChanged().Subscribe([&](float v) { changes.push_back(v); });

    slider->SetMaxValue(80.0f);
    slider->SetValue(20.0f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);
    // Clamped to 80 and reported once. Setting 80 again changes nothing and raises no event, and
    // the silent setter below raises none either.
    slider->SetValue(500.0f);
    slider->SetValue(80.0f);
    slider->SetValueWithoutNotify(10.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    slider->SetWholeNumbers(true);
    // Whole numbers round before the event, so listeners receive 33 and not 33.4.
    slider->SetValue(33.4f);
    EXPECT_EQ(changes, (std::vector<float>{20.0f, 80.0f, 33.0f}));

    // A press at three quarters of the track, then a drag to its end and past it.
    Pointer finger{harness};
    // The track is 400 wide around 640, so it spans 440 to 840. This press lies 100 from its left
    // end: 100 / 400 * 80 = 20.
    finger.Down({540, 360});
    EXPECT_FLOAT_EQ(slider->Value(), 20.0f);
    // Beyond the right end at 840, so the value stops at the maximum.
    finger.MoveTo({1000, 360});
    EXPECT_FLOAT_EQ(slider->Value(), 80.0f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1.0f);
    finger.Up();
    slider->SetInteractable(false);
    // The left end would give 0 if the slider still reacted; 80 shows that the tap was ignored.
    finger.Tap({440, 360});
    EXPECT_FLOAT_EQ(slider->Value(), 80.0f);
}

TEST(Controls, ADropdownChoosesAmongItsOptions) {
    test::EngineHarness harness;
    Canvas* canvas = UiBuilder::MakeCanvas();
    Image* box = UiBuilder::MakeImage(*canvas, "Filter", {0, 200}, {300, 50});
    auto* dropdown = box->GetGameObject().AddComponent<Dropdown>();
    auto* caption = UiBuilder::MakeElement(*box, "Caption", {}, {300, 50})->GetGameObject().AddComponent<Label>();
    // The caption covers the whole box, so it is taken out of hit testing to let the tap land on
    // the box. The row's label gets the same treatment.
    caption->SetRaycastTarget(false);
    dropdown->SetCaptionText(caption);
    RectTransform* list = UiBuilder::MakeElement(*canvas, "List", {0, 0}, {300, 300});
    auto* layout = list->GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetChildForceExpandHeight(false);
    Image* row = UiBuilder::MakeImage(*list, "Row", {}, {300, 60});
    UiBuilder::MakeElement(*row, "Text", {}, {300, 60})->GetGameObject().AddComponent<Label>()->SetRaycastTarget(false);
    // The list starts hidden; opening the dropdown activates it and closing it hides it again.
    list->GetGameObject().SetActive(false);
    dropdown->SetTemplate(list, &row->GetRectTransform());

    dropdown->SetOptions({"Clear", "Closest", "Most reward"});
    std::vector<int> changes;
    dropdown->OnValueChanged().Subscribe([&](int v) { changes.push_back(v); });
    // Updates the caption but raises no event, which is why the log checked below starts with 2.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->Text(), "Closest");
    // Values outside the options are clamped to the nearest one: 7 becomes 2, the last of three,
    // and -1 becomes 0.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 2);
    dropdown->SetValue(-1);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));

    // A click opens the list, rows top to bottom; a row's click chooses it and closes the list.
    Pointer finger{harness};
    finger.Tap({640, 560});
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_TRUE(list->GetGameObject().ActiveSelf());
    // The rows appear when the list opens, but they have their final rectangles only after a frame
    // has laid them out.
    harness.Step();
    // Row objects are named by index and option text, which is how the test finds the third one.
    Transform* third = list->GetTransform().Find("Item 2: Most reward");
    ASSERT_NE(third, nullptr);
    const Rect rowRect = third->GetGameObject().GetComponent<RectTransform>()->ScreenRect();
    // The list spans y 210 to 510 and is filled from the top by rows 60 high: 450, 390, then 330
    // for the third row's lower edge. Its left edge is 640 - 150 = 490.
    EXPECT_EQ(rowRect, Rect(490, 330, 300, 60));
    finger.Tap(rowRect.Center());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->Text(), "Most reward");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_FALSE(list->GetGameObject().ActiveSelf());
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 2}));

    // With no options left the value falls back to 0 and the caption is emptied.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->Text(), "");
}

TEST(Controls, AnInputFieldTakesTypedTextAndEndsItsEdit) {
    test::EngineHarness harness;
    Canvas* canvas = UiBuilder::MakeCanvas();
    Image* box = UiBuilder::MakeImage(*canvas, "Mass", {}, {300, 50});
    auto* field = box->GetGameObject().AddComponent<InputField>();
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    // Clamps like a typed number field would: the replacement raises the event again.
    field->OnValueChanged().Subscribe([&](const std::string& text) {
        // Logged before the replacement, so the typed text comes ahead of the text that replaces
        // it. The nested event carries three characters, which fails the length test and ends the
        // recursion.
        changes.push_back(text);
        if (text.size() > 3) field->SetText("999");
    });
    field->OnEndEdit().Subscribe([&](const std::string& text) { ends.push_back(text); });

    Pointer finger{harness};
    finger.Tap({640, 360});
    EXPECT_TRUE(field->IsFocused());
    // Text goes into the input state and reaches the focused field on the next step.
    Input::State().AddText("12");
    harness.Step();
    Input::State().AddText("34");
    harness.Step();
    EXPECT_EQ(field->Text(), "999");
    Input::State().SetKey(Key::Backspace, true);
    harness.Step();
    // Backspace is released before the next step so that it cannot delete again; Return then ends
    // the edit with 99.
    Input::State().SetKey(Key::Backspace, false);
    Input::State().SetKey(Key::Return, true);
    harness.Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"12", "1234", "999", "99"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"99"}));

    // Typing needs focus; a press elsewhere ends the edit.
    Input::State().AddText("x");
    harness.Step();
    EXPECT_EQ(field->Text(), "99");
    finger.Tap({640, 360});
    // Far outside the 300 by 50 box, so focus is lost and the end event fires a second time, even
    // though nothing was typed.
    finger.Tap({10, 10});
    EXPECT_EQ(ends.size(), 2u);
    field->SetCharacterLimit(3);
    // The limit counts characters, not bytes: the kept text has three characters but takes four
    // bytes in UTF-8. The cast is needed where u8 literals are made of char8_t, as in C++20.
    field->SetTextWithoutNotify(reinterpret_cast<const char*>(u8"añoxyz"));
    EXPECT_EQ(field->Text(), reinterpret_cast<const char*>(u8"año"));
    EXPECT_EQ(changes.size(), 4u);
}

TEST(Controls, AScrollViewDragsWithInertiaWhileThePauseHoldsGameTime) {
    test::EngineHarness harness(1.0 / 60.0);
    // Game time stands still for the whole test, so any gliding after the release must run on
    // unscaled time.
    Time::SetTimeScale(0.0f);
    Canvas* canvas = UiBuilder::MakeCanvas();
    Image* view = UiBuilder::MakeImage(*canvas, "Viewport", {}, {400, 400});
    view->GetGameObject().AddComponent<RectMask>();
    auto* scroll = view->GetGameObject().AddComponent<ScrollView>();
    Image* content = UiBuilder::MakeImage(*view, "Map", {}, {2000, 2000});
    scroll->SetContent(&content->GetRectTransform());
    scroll->SetMovementType(ScrollMovement::Clamped);

    Pointer finger{harness};
    finger.Down({640, 360});
    // Six moves of 20 pixels each take the pointer from 640 to 520.
    for (int i = 1; i <= 6; ++i) finger.MoveTo({640.0f - 20.0f * i, 360});
    // The drag counts from the press: 120 to the left.
    EXPECT_NEAR(content->GetRectTransform().AnchoredPosition().x, -120.0f, 1e-3f);
    finger.Up();
    EXPECT_LT(scroll->Velocity().x, -100.0f);
    const float released = content->GetRectTransform().AnchoredPosition().x;
    // No pointer is down during these steps, so further movement to the left comes from the
    // velocity kept at release.
    harness.Step(10);
    const float glided = content->GetRectTransform().AnchoredPosition().x;
    EXPECT_LT(glided, released);
    // Drops the remaining velocity; ten more steps must leave the content exactly where it was.
    scroll->StopMovement();
    harness.Step(10);
    EXPECT_FLOAT_EQ(content->GetRectTransform().AnchoredPosition().x, glided);

    // Clamped: the content's edge stops at the viewport's edge (800 = (2000 - 400) / 2).
    finger.Down({640, 360});
    finger.MoveTo({650, 360});
    finger.MoveTo({1600, 360});
    finger.Up();
    // Gives leftover velocity time to act, which must not carry the content past its edge. The
    // drag was level, so y stays at 0.
    harness.Step(30);
    EXPECT_NEAR(content->GetRectTransform().AnchoredPosition().x, 800.0f, 1e-3f);
    EXPECT_FLOAT_EQ(content->GetRectTransform().AnchoredPosition().y, 0.0f);
}

TEST(Controls, SafeAreaFollowsTheScreen) {
    test::EngineHarness harness;
    Canvas* canvas = UiBuilder::MakeCanvas();
    RectTransform* safe = UiBuilder::MakeElement(*canvas, "Safe", {}, {});
    safe->GetGameObject().AddComponent<SafeArea>();
    // The element was made with no size, so covering the full screen is the component's doing.
    EXPECT_EQ(safe->ScreenRect(), Rect(0, 0, 1280, 720));
    harness.GetRuntime().GetDevice().Display().SetSafeArea({80, 0, 1120, 700});
    // A changed safe area is picked up during a frame, so a step must pass before the rectangle is
    // read.
    harness.Step();
    EXPECT_EQ(safe->ScreenRect(), Rect(80, 0, 1120, 700));
}
