/*
 * Drives a MyButton with simulated fingers and compares the text log that its callbacks write. The
 * fixture builds a canvas, an image and the button, and subscribes a click entry beside the press
 * and release lists, so one vector shows the order of all three. The tests cover list identity,
 * changes during a dispatch, the ways a hold can end, and callbacks that throw or whose object is
 * gone.
 */
#include "engine/log/Log.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/UiTestSupport.h"
#include "game/ui/MyButton.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using engine::test::Pointer;
using engine::test::UiBuilder;
using game::ButtonCallback;
using game::MyButton;

namespace {

// Stands in for the object that a button operates. Each method appends a line, so order, repeats
// and arguments can be compared in one go.
struct Controls {
    std::vector<std::string> log;
    void Start() { log.push_back("start"); }
    void Stop() { log.push_back("stop"); }
    void Set(int value) { log.push_back("set " + std::to_string(value)); }
};

class MyButtonTest : public testing::Test {
protected:
    MyButtonTest() {
        Canvas* canvas = UiBuilder::MakeCanvas();
        Image* image = UiBuilder::MakeImage(*canvas, "Throttle", {}, {100, 100});
        button = image->GetGameObject().AddComponent<MyButton>();
        // This goes to the click event and not to the press or release lists, so the log also
        // shows when a click is missing.
        button->OnClick().Subscribe([this] { controls.log.push_back("click"); });
    }

    // Declared first, because members are built in this order: the finger takes the harness, and
    // the constructor body creates engine objects that need it.
    test::EngineHarness harness;
    MyButton* button = nullptr;
    Controls controls;
    Pointer finger{harness, 0};
    // A point on the button. (650, 370) also hits it, while (900, 100) is off it.
    static constexpr Vector2 kOn{640, 360};
};

} // namespace

TEST_F(MyButtonTest, PressAndReleaseRunTheirListsInOrderBeforeTheClick) {
    button->AddOnDown(&controls, &Controls::Start);
    button->AddOnDown(&controls, &Controls::Set, 1);
    button->AddOnUp(&controls, &Controls::Set, 0);
    button->AddOnUp(&controls, &Controls::Stop);

    finger.Down(kOn);
    EXPECT_TRUE(button->IsDown());
    EXPECT_EQ(button->LastEventData().pointerId, 0);
    // Sliding off the button does not end the hold; the release does, and its event data carries
    // the last position, x = 900.
    finger.MoveTo({900, 100});
    EXPECT_TRUE(button->IsDown());
    finger.Up();
    EXPECT_FALSE(button->IsDown());
    EXPECT_FLOAT_EQ(button->LastEventData().position.x, 900.0f);
    // Released off the button: the hold ends, and there is no click.
    EXPECT_EQ(controls.log, (std::vector<std::string>{"start", "set 1", "set 0", "stop"}));

    controls.log.clear();
    finger.Tap(kOn);
    EXPECT_EQ(controls.log, (std::vector<std::string>{"start", "set 1", "set 0", "stop", "click"}));
}

TEST_F(MyButtonTest, AMethodIsListedOnceAndClearingKeepsTheClick) {
    button->AddOnUp(&controls, &Controls::Stop);
    button->AddOnUp(&controls, &Controls::Stop);
    // The same method with another argument counts as already listed.
    button->AddOnUp(&controls, &Controls::Set, 1);
    // Dropped, because an entry is identified by its object and method. The first argument stays,
    // so the log reads "set 1" and never "set 2".
    button->AddOnUp(&controls, &Controls::Set, 2);
    // A callback built from a lambda has no object and method to compare. Adding this same
    // ButtonCallback twice lists it once, while the separately built one below counts as another
    // entry.
    const ButtonCallback plain([this] { controls.log.push_back("plain"); });
    button->AddOnUp(plain);
    button->AddOnUp(plain);
    button->AddOnUp(ButtonCallback([this] { controls.log.push_back("other"); }));
    finger.Tap(kOn);
    EXPECT_EQ(controls.log, (std::vector<std::string>{"stop", "set 1", "plain", "other", "click"}));

    controls.log.clear();
    // Removal matches in the same way as adding: the argument 7 is ignored and the entry added
    // with 1 goes.
    button->RemoveOnUp(ButtonCallback::Of(&controls, &Controls::Set, 7));
    button->RemoveOnUp(plain);
    // A newly built lambda callback equals no listed entry, so this removes nothing.
    button->RemoveOnUp(ButtonCallback([] {}));
    finger.Tap(kOn);
    EXPECT_EQ(controls.log, (std::vector<std::string>{"stop", "other", "click"}));

    controls.log.clear();
    button->ClearSubscriptions();
    finger.Tap(kOn);
    EXPECT_EQ(controls.log, (std::vector<std::string>{"click"}));
}

TEST_F(MyButtonTest, CallbacksThatChangeTheListsChangeOnlyLaterEvents) {
    const ButtonCallback late([this] { controls.log.push_back("late"); });
    const ButtonCallback added([this] { controls.log.push_back("added"); });
    // It captures late and added by reference, so both must outlive the last press.
    button->AddOnDown(ButtonCallback([&] {
        controls.log.push_back("first");
        button->RemoveOnDown(late);
        button->AddOnDown(added);
    }));
    button->AddOnDown(late);
    finger.Down(kOn);
    finger.Up();
    // The first press runs the list as it stood when the press began: late still runs though it
    // was just removed, and added does not run yet.
    EXPECT_EQ(controls.log, (std::vector<std::string>{"first", "late", "click"}));
    controls.log.clear();
    finger.Down(kOn);
    // On the second press the first callback removes and adds again. Neither has an effect, since
    // late is already gone and added is already listed.
    EXPECT_EQ(controls.log, (std::vector<std::string>{"first", "added"}));
    finger.Up();
}

TEST_F(MyButtonTest, OnlyTheOwnInteractableFlagGatesThePress) {
    button->AddOnDown(&controls, &Controls::Start);
    button->AddOnUp(&controls, &Controls::Stop);
    button->SetInteractable(false);
    finger.Tap(kOn);
    EXPECT_TRUE(controls.log.empty());
    EXPECT_FALSE(button->IsDown());

    // A group that forbids interaction does not stop the button's own lists.
    button->SetInteractable(true);
    auto* group = button->GetGameObject().AddComponent<ElementGroup>();
    group->SetInteractable(false);
    finger.Tap(kOn);
    // The group does suppress the click, which is why the log ends at "stop".
    EXPECT_EQ(controls.log, (std::vector<std::string>{"start", "stop"}));
}

TEST_F(MyButtonTest, AHoldEndsEvenWhenTheFlagIsClearedDuringIt) {
    button->AddOnDown(&controls, &Controls::Set, 1);
    button->AddOnUp(&controls, &Controls::Set, 0);
    finger.Down(kOn);
    button->SetInteractable(false);
    finger.Up();
    EXPECT_FALSE(button->IsDown());
    // "set 0" appears once, although both the cleared flag and the real release could have ended
    // the hold.
    EXPECT_EQ(controls.log, (std::vector<std::string>{"set 1", "set 0"}));
    // With no hold to end, a release on a non-interactable button does nothing.
    PointerEventData stray;
    // Called directly, past the toolkit, to reach the handler with no press before it.
    button->OnPointerUp(stray);
    EXPECT_EQ(controls.log.size(), 2u);
}

// The toolkit sends no release to a button that is gone or refuses input, so
// each of these ends the hold at once; the later release changes nothing, and
// once back the button holds and releases as before.
TEST_F(MyButtonTest, AHoldEndsWhenTheButtonIsDisabledHiddenOrMadeNonInteractable) {
    ASSERT_NE(button->GetTransform().Parent(), nullptr);
    GameObject* panel = &button->GetTransform().Parent()->GetGameObject();
    // One way to take the button away and give it back, so the same steps can run for the flag,
    // the component, the object and its parent.
    struct Case {
        const char* name;
        std::function<void(bool)> set;  // false: take the button away
    };
    const Case cases[] = {
        {"interactable cleared", [this](bool on) { button->SetInteractable(on); }},
        {"component disabled", [this](bool on) { button->SetEnabled(on); }},
        {"object deactivated", [this](bool on) { button->GetGameObject().SetActive(on); }},
        {"parent deactivated", [panel](bool on) { panel->SetActive(on); }},
    };
    button->AddOnDown(&controls, &Controls::Start);
    button->AddOnUp(&controls, &Controls::Stop);
    // The cases share one button and one set of subscriptions, so each must leave the button
    // usable for the next. The log is cleared per case to keep the counts independent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controls.log.clear();
        finger.Down(kOn);
        ASSERT_TRUE(button->IsDown());
        c.set(false);
        EXPECT_FALSE(button->IsDown());
        EXPECT_FALSE(button->IsPressed());
        // The release list runs inside c.set(false), before any frame passes or the finger lifts.
        EXPECT_EQ(controls.log, (std::vector<std::string>{"start", "stop"}));
        finger.Up();
        c.set(true);
        harness.Step();
        EXPECT_EQ(controls.log.size(), 2u) << "the late release and the return run nothing";

        // Taken away and back with no hold: nothing runs.
        c.set(false);
        c.set(true);
        EXPECT_EQ(controls.log.size(), 2u);
        finger.Tap(kOn);
        // The hold left two entries and the tap adds three, the last being the click, so the
        // button is fully back.
        EXPECT_EQ(controls.log, (std::vector<std::string>{"start", "stop", "start", "stop", "click"}));
    }
}

TEST_F(MyButtonTest, TwoFingersPressTwiceAndTheFirstReleaseEndsTheHold) {
    button->AddOnDown(&controls, &Controls::Start);
    button->AddOnUp(&controls, &Controls::Stop);
    Pointer second{harness, 1};
    finger.Down(kOn);
    second.Down({650, 370});
    finger.Up();
    EXPECT_FALSE(button->IsDown());
    second.Up();
    // IsDown is one flag and not a count of fingers: the first release clears it, yet the second
    // release still runs the release list and gives its own click.
    EXPECT_EQ(controls.log, (std::vector<std::string>{"start", "start", "stop", "click", "stop", "click"}));
}

TEST_F(MyButtonTest, AFailingCallbackEndsThatDispatchOnly) {
    // Listed first on purpose: the exception is logged and skips Start behind it, but the button
    // still counts as held and the release list runs normally.
    button->AddOnDown(ButtonCallback([] { throw std::runtime_error("engine stalled"); }));
    button->AddOnDown(&controls, &Controls::Start);
    button->AddOnUp(&controls, &Controls::Stop);
    LogCapture log;
    finger.Down(kOn);
    EXPECT_TRUE(log.Has(LogLevel::Error, "engine stalled"));
    EXPECT_TRUE(button->IsDown());
    finger.Up();
    EXPECT_EQ(controls.log, (std::vector<std::string>{"stop", "click"}));
}

TEST_F(MyButtonTest, ACallbackOnADestroyedObjectIsSkipped) {
    GameObject* other = GameObject::Create("Other");
    auto* otherButton = other->AddComponent<MyButton>();
    button->AddOnUp(otherButton, &MyButton::ClearSubscriptions);
    button->AddOnUp(&controls, &Controls::Stop);
    Object::Destroy(other);
    // The frame lets the destruction take effect before the tap. The entry bound to the destroyed
    // button is then passed over, and Stop after it still runs.
    harness.Step();
    finger.Tap(kOn);
    EXPECT_EQ(controls.log, (std::vector<std::string>{"stop", "click"}));
}
