#include "CameraRigFixture.h"

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/MobileInputAxisBridge.h"
#include "game/cameras/MobileUIDrag.h"

#include <gtest/gtest.h>

#include <vector>

using camtest::CameraRig;
using game::FrostkarrCameraView;
using game::MobileUIDrag;

namespace {

// The drag area on a screen canvas over the rig fixture, with a button-like
// image above it at the bottom left.
struct DragArea {
    CameraRig f;
    MobileUIDrag* area = nullptr;
    engine::Image* control = nullptr;
    std::vector<engine::Vector2> taps;
    float width = 0.0f;
    float height = 0.0f;

    DragArea() {
        engine::GameObject* canvas = engine::GameObject::Create("HUD canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* areaObject = engine::GameObject::Create("Camera drag area");
        areaObject->GetTransform().SetParent(&canvas->GetTransform(), false);
        areaObject->AddComponent<engine::RectTransform>();
        areaObject->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
        area = areaObject->AddComponent<MobileUIDrag>();
        engine::GameObject* button = engine::GameObject::Create("Pedal");
        button->GetTransform().SetParent(&canvas->GetTransform(), false);
        auto* rect = button->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({100, 100});
        control = button->AddComponent<engine::Image>();
        f.world->OnPointerClick.Subscribe([this](engine::Vector2 at) { taps.push_back(at); });
        f.harness.Step();
        width = static_cast<float>(engine::Screen::Width());
        height = static_cast<float>(engine::Screen::Height());
    }
    engine::Vector2 At(float u, float v) const { return {u * width, v * height}; }
    void Press(int finger, engine::Vector2 at) {
        engine::Input::State().BeginTouch(finger, at);
        f.harness.Step();
    }
    void Move(int finger, engine::Vector2 at) {
        engine::Input::State().MoveTouch(finger, at);
        f.harness.Step();
    }
    void Release(int finger) {
        engine::Input::State().EndTouch(finger);
        f.harness.Step();
    }
};

} // namespace

// With no area registered every point counts as inside, even off screen.
TEST(DragArea, NoAreaRegisteredTakesEveryPoint) {
    engine::test::EngineHarness harness;
    EXPECT_EQ(MobileUIDrag::CameraDragRect(), nullptr);
    EXPECT_TRUE(MobileUIDrag::AreScreenPointsInCameraArea({-500, -500}, {1e6f, 3}));
}

// The area covers its parent in the follow view and leaves the left third in
// the in-cabin view, within the frame the view switches; disabled, it is no
// longer the camera area.
TEST(DragArea, GivesUpTheLeftThirdInTheCabinView) {
    DragArea d;
    ASSERT_NE(MobileUIDrag::CameraDragRect(), nullptr);
    const auto inside = [&](float u) {
        return MobileUIDrag::AreScreenPointsInCameraArea(d.At(u, 0.5f), d.At(u, 0.5f));
    };
    EXPECT_TRUE(inside(0.3f));
    EXPECT_TRUE(inside(0.4f));
    d.f.cabin->GetGameObject().SetActive(true);
    EXPECT_TRUE(d.area->IsFirstPersonActive());
    d.f.harness.Step();
    EXPECT_FALSE(inside(0.3f));
    EXPECT_TRUE(inside(0.4f));
    EXPECT_FALSE(MobileUIDrag::AreScreenPointsInCameraArea(d.At(0.3f, 0.5f), d.At(0.6f, 0.5f)));
    d.f.cabin->GetGameObject().SetActive(false);
    d.f.harness.Step();
    EXPECT_TRUE(inside(0.3f));
    d.area->SetEnabled(false);
    EXPECT_EQ(MobileUIDrag::CameraDragRect(), nullptr);
}

// A drag on the area is look input and a drag start; a touch on another
// control is not a camera touch.
TEST(DragArea, DragStepsAreLookInput) {
    DragArea d;
    std::vector<engine::Vector2> raw;
    int starts = 0;
    d.f.world->OnRotationInputReceived.Subscribe([&](engine::Vector2 delta) { raw.push_back(delta); });
    d.f.world->OnDragInputStarted.Subscribe([&](engine::Vector2) { ++starts; });
    d.Press(1, d.At(0.5f, 0.5f));
    d.Move(1, d.At(0.5f, 0.5f) + engine::Vector2(30, 0));
    d.Move(1, d.At(0.5f, 0.5f) + engine::Vector2(50, 0));
    EXPECT_FALSE(raw.empty());
    EXPECT_EQ(starts, 2); // every step
    EXPECT_TRUE(d.area->isDragging);
    d.Release(1);
    EXPECT_TRUE(FrostkarrCameraView::IsCameraTouchStart(d.At(0.5f, 0.5f)));
    EXPECT_FALSE(FrostkarrCameraView::IsCameraTouchStart({50, 50}));
    EXPECT_TRUE(FrostkarrCameraView::IsTouchOverNonCameraUI({50, 50}));
    EXPECT_FALSE(FrostkarrCameraView::IsTouchOverNonCameraUI(d.At(0.5f, 0.5f)));
}

// Two fingers both in the area are a pinch: the area passes their steps on
// to nobody; with one of them outside it (the cabin view's left third), each
// step is delivered.
TEST(DragArea, TwoFingersInTheAreaAreNoLookInput) {
    for (bool oneOutside : {false, true}) {
        DragArea d;
        int steps = 0;
        d.f.world->OnRotationInputReceived.Subscribe([&](engine::Vector2) { ++steps; });
        d.f.controller->SetEnabled(false);
        // The view's own pinch would cancel the look first: leave it out.
        d.f.world->currentCarView = nullptr;
        d.f.cabin->GetGameObject().SetActive(true);
        d.f.harness.Step();
        d.Press(1, d.At(0.5f, 0.5f));
        d.Press(2, oneOutside ? d.At(0.2f, 0.5f) : d.At(0.7f, 0.5f));
        d.Move(1, d.At(0.5f, 0.5f) + engine::Vector2(30, 0));
        d.Move(1, d.At(0.5f, 0.5f) + engine::Vector2(60, 0));
        if (oneOutside)
            EXPECT_GT(steps, 0);
        else
            EXPECT_EQ(steps, 0);
    }
}

// The toolkit reports no click at the end of a drag; the tap after a drag
// still reaches the world (a new press clears the dragging flag), and a click
// that does end a drag delivers nothing.
TEST(DragArea, TheTapAfterADragIsNotSwallowed) {
    DragArea d;
    const engine::Vector2 centre = d.At(0.5f, 0.5f);
    d.Press(1, centre);
    d.Move(1, centre + engine::Vector2(40, 0));
    d.Release(1);
    EXPECT_TRUE(d.taps.empty());
    d.Press(2, centre);
    d.Release(2);
    ASSERT_EQ(d.taps.size(), 1u);
    EXPECT_EQ(d.taps[0], centre);

    // A toolkit that reports a click on release at the end of a drag: swallowed.
    engine::PointerEventData data;
    data.position = centre;
    data.delta = {5, 0};
    d.area->OnPointerDown(data);
    d.area->OnDrag(data);
    d.area->OnPointerClick(data);
    EXPECT_EQ(d.taps.size(), 1u);
    EXPECT_FALSE(d.area->isDragging);
    d.area->OnPointerClick(data);
    EXPECT_EQ(d.taps.size(), 2u);
}

// The axis bridge hands over the accumulated look: axis 0 x, 1 y, others 0.
TEST(DragArea, AxisBridgeReadsTheAccumulatedLook) {
    CameraRig f;
    auto* bridge = engine::GameObject::Create("Rig input")->AddComponent<game::MobileInputAxisBridge>();
    f.Drag(10.0f, 10.0f);
    EXPECT_NEAR(bridge->GetAxisValue(0), 1.5f, 1e-5f);
    EXPECT_NEAR(bridge->GetAxisValue(1), 1.2f, 1e-5f);
    EXPECT_EQ(bridge->GetAxisValue(2), 0.0f);
}
