/*
 * Builds small canvases, drives pointers over them and compares what the event system reports with
 * an exact, ordered list. The first test queries hits directly. The drag and release tests attach
 * a Recorder to chosen elements, so each delivered event becomes a line in a log shared by the
 * whole test, and the order across elements is checked too. The button test counts clicks instead.
 * Positions given to the builder are offsets from the parent's centre, while pointer positions are
 * pixels on a 1280 x 720 screen with its centre at (640, 360).
 */
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiTestSupport.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using engine::test::Pointer;
using engine::test::UiBuilder;

namespace {

// Writes "<name> <event>" for every event it takes.
class Recorder : public PointerHandler {
public:
    // Write dereferences this without a check, so it must be set before the first event arrives;
    // Record does that.
    std::vector<std::string>* log = nullptr;
    // An event kind left out of the mask is not taken here and can go to an ancestor that handles
    // it. The drag test relies on this to split a press and a drag between two elements.
    uint32_t mask = 0;

    uint32_t HandledPointerEvents() const override { return mask; }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Write("potential"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    // The cast drops any fraction and the y part is not recorded, so moves in these tests are
    // whole pixels along x.
    void OnDrag(PointerEventData& data) override { Write("drag " + std::to_string(static_cast<int>(data.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Write("end"); }

private:
    void Write(const std::string& what) { log->push_back(GetName() + " " + what); }
};

// The log is held by pointer, not copied, so it has to outlive the delivery of events. Several
// recorders may share one log.
Recorder* Record(Component& on, std::vector<std::string>& log, uint32_t mask) {
    auto* recorder = on.GetGameObject().AddComponent<Recorder>();
    recorder->log = &log;
    recorder->mask = mask;
    return recorder;
}

constexpr uint32_t kPress = PointerEventKind::Down | PointerEventKind::Up | PointerEventKind::Click;
constexpr uint32_t kDrag = PointerEventKind::InitializePotentialDrag | PointerEventKind::BeginDrag |
                           PointerEventKind::Drag | PointerEventKind::EndDrag;

std::vector<std::string> Names(const std::vector<UiHit>& hits) {
    std::vector<std::string> names;
    for (const UiHit& hit : hits) names.push_back(hit.graphic->GetName());
    return names;
}

} // namespace

TEST(EventSystem, HitsAreTopmostFirstAndGroupsThatDoNotBlockLetPointersThrough) {
    test::EngineHarness harness;
    Canvas* back = UiBuilder::MakeCanvas("Back");
    Image* backdrop = UiBuilder::MakeImage(*back, "Backdrop", {}, {1280, 720});
    Image* panel = UiBuilder::MakeImage(*backdrop, "Panel", {}, {400, 400});
    Image* icon = UiBuilder::MakeImage(*panel, "Icon", {}, {100, 100});
    UiBuilder::MakeImage(*panel, "Label", {}, {50, 50})->SetRaycastTarget(false);
    Canvas* front = UiBuilder::MakeCanvas("Front");
    // Front is above Back because of this order, so Overlay leads the hits although it belongs to
    // another tree.
    front->SetSortingOrder(5);
    Image* overlay = UiBuilder::MakeImage(*front, "Overlay", {}, {200, 200});
    harness.Step();

    const Vector2 centre{640, 360};
    // The vector is reused without clearing, so the later expectations also need RaycastAll to
    // replace the old contents.
    std::vector<UiHit> hits;
    EventSystem& events = Runtime::Current().Ui().Events();
    events.RaycastAll(centre, hits);
    // Label covers the centre as well but is missing, because it is not a raycast target.
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Overlay", "Icon", "Panel", "Backdrop"}));

    // A group that does not block lets the pointer through to what lies beneath;
    // a group inside it that ignores its parents blocks again.
    auto* passThrough = panel->GetGameObject().AddComponent<ElementGroup>();
    // The group also covers Icon below it, so Panel and Icon both drop out and only Backdrop is
    // left once Overlay lets go too.
    passThrough->SetBlocksRaycasts(false);
    overlay->GetGameObject().AddComponent<ElementGroup>()->SetBlocksRaycasts(false);
    events.RaycastAll(centre, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Backdrop"}));
    auto* own = icon->GetGameObject().AddComponent<ElementGroup>();
    own->SetIgnoreParentGroups(true);
    events.RaycastAll(centre, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Icon", "Backdrop"}));

    // Inactive objects, disabled graphics and parts clipped by a mask are not hit.
    own->SetEnabled(false);
    // Overlay's group stays enabled, which is why Overlay is still absent from the lists below.
    passThrough->SetEnabled(false);
    icon->GetGameObject().SetActive(false);
    events.RaycastAll(centre, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Panel", "Backdrop"}));
    // Centred at 640 + 300 = 940, it spans x 890 to 990, while Panel ends at 840. A child is hit
    // outside its parent's rectangle until a mask clips it.
    UiBuilder::MakeImage(*panel, "Outside", {300, 0}, {100, 100});
    events.RaycastAll({940, 360}, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Outside", "Backdrop"}));
    panel->GetGameObject().AddComponent<RectMask>();
    events.RaycastAll({940, 360}, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Backdrop"}));
    // Outside is clipped at this point, but Backdrop fills the screen and still counts as an
    // element under the pointer.
    EXPECT_TRUE(events.IsPointerOverElement(Vector2{940, 360}));
    back->GetGameObject().SetActive(false);
    // Overlay spans only x 540 to 740, so with the Back canvas inactive nothing lies under (10,
    // 10).
    EXPECT_FALSE(events.IsPointerOverElement(Vector2{10, 10}));
}

TEST(EventSystem, ADragPastTheThresholdDragsAndMakesNoClick) {
    test::EngineHarness harness;
    std::vector<std::string> log;
    Canvas* canvas = UiBuilder::MakeCanvas();
    Image* list = UiBuilder::MakeImage(*canvas, "List", {}, {600, 600});
    // List takes no hits itself; its drag events reach it through Row, which is hit but does not
    // handle drags.
    list->SetRaycastTarget(false);
    Record(*list, log, kDrag);
    Image* row = UiBuilder::MakeImage(*list, "Row", {}, {200, 50});
    Record(*row, log, kPress);
    Pointer finger{harness};

    // Under the threshold (10 pixels) a move stays a tap.
    finger.Down({640, 360});
    finger.MoveTo({646, 360});
    finger.Up();
    EXPECT_EQ(log, (std::vector<std::string>{"Row down", "List potential", "Row up", "Row click"}));

    log.clear();
    finger.Down({640, 360});
    finger.MoveTo({660, 360});
    finger.MoveTo({665, 360});
    finger.MoveTo({665, 360});
    finger.Up();
    // The first move is 20 pixels, over the threshold: the drag begins, Row gets its release at
    // once without a click, and the drag reports the full 20. The next move adds 5, the repeated
    // position adds no event, and lifting the finger brings only the end.
    EXPECT_EQ(log, (std::vector<std::string>{"Row down", "List potential", "List begin", "Row up", "List drag 20",
                                             "List drag 5", "List end"}));

    // A larger threshold needs a longer move.
    log.clear();
    Runtime::Current().Ui().Events().SetDragThreshold(50.0f);
    finger.Down({640, 360});
    finger.MoveTo({680, 360});
    finger.Up();
    // 40 pixels would have begun a drag before; under 50 it is still a click.
    EXPECT_EQ(log, (std::vector<std::string>{"Row down", "List potential", "Row up", "Row click"}));
}

TEST(EventSystem, TheReleaseGoesToThePressedElementAndEachPointerIsTrackedAlone) {
    test::EngineHarness harness;
    std::vector<std::string> log;
    Canvas* canvas = UiBuilder::MakeCanvas();
    Image* left = UiBuilder::MakeImage(*canvas, "Left", {-300, 0}, {100, 100});
    Image* right = UiBuilder::MakeImage(*canvas, "Right", {300, 0}, {100, 100});
    Record(*left, log, kPress);
    Record(*right, log, kPress);
    Pointer first{harness, 0};
    Pointer second{harness, 7};

    // Slid off and released elsewhere: the press's element gets the release, and no click.
    first.Down({340, 360});
    first.MoveTo({940, 360});
    first.Up();
    // The finger ends at the middle of Right, yet Right logs nothing, neither a press nor a
    // release.
    EXPECT_EQ(log, (std::vector<std::string>{"Left down", "Left up"}));

    // Two fingers at once, released in the other order.
    log.clear();
    first.Down({340, 360});
    second.Down({940, 360});
    first.Up();
    second.Up();
    EXPECT_EQ(log, (std::vector<std::string>{"Left down", "Right down", "Left up", "Left click", "Right up",
                                             "Right click"}));

    // A tap within one frame is not lost, and the mouse is a pointer of its own.
    log.clear();
    // The touch begins and ends before any frame is stepped, so both changes are seen by the same
    // step.
    Input::State().BeginTouch(3, {340, 360});
    Input::State().EndTouch(3);
    Input::State().SetMousePosition({940, 360});
    Input::State().SetMouseButton(0, true);
    harness.Step();
    Input::State().SetMouseButton(0, false);
    harness.Step();
    // The mouse goes before the touch in both frames. Left up follows Right up, which cannot come
    // before the second step, so the release of a one-frame tap is delivered a frame after its
    // press.
    EXPECT_EQ(log, (std::vector<std::string>{"Right down", "Left down", "Right up", "Right click", "Left up",
                                             "Left click"}));
}

TEST(EventSystem, AButtonClicksOnlyWhileInteractableAndAThrowingHandlerIsLogged) {
    test::EngineHarness harness;
    Canvas* canvas = UiBuilder::MakeCanvas();
    Image* image = UiBuilder::MakeImage(*canvas, "Ok", {}, {100, 50});
    auto* button = image->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->OnClick().Subscribe([&] { ++clicks; });
    Pointer finger{harness};
    finger.Tap({640, 360});
    EXPECT_EQ(clicks, 1);
    // No target was assigned; the button takes the graphic on its own object.
    EXPECT_EQ(button->TargetGraphic(), image);

    // Pressed tint while held; disabled tint when a group forbids interaction.
    finger.Down({640, 360});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->Tint(), button->PressedColor());
    finger.Up();
    EXPECT_EQ(clicks, 2);
    // The group sits on the canvas, so the button is blocked through an ancestor and not by a
    // setting of its own.
    auto* group = canvas->GetGameObject().AddComponent<ElementGroup>();
    group->SetInteractable(false);
    finger.Tap({640, 360});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(image->Tint(), button->DisabledColor());
    group->SetInteractable(true);

    // The counter stays subscribed beside the throwing handler. Clicks must reach 3 and then 4,
    // which shows that the exception neither escapes the tap nor stops later clicks.
    button->OnClick().Subscribe([] { throw std::runtime_error("boom"); });
    LogCapture log;
    finger.Tap({640, 360});
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(log.Has(LogLevel::Error, "boom"));
    finger.Tap({640, 360});
    EXPECT_EQ(clicks, 4);
}
