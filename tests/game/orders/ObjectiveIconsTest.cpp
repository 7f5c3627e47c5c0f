/*
 * Checks where objective markers go on the screen, how large they are and what distance they show.
 * The first two tests call the controller's static functions with plain numbers, so they need no
 * scene. The other two build a small world with a camera and a pool of markers, hand the pool to a
 * controller, drive its updates directly and then read the label text and active state back from
 * the markers.
 */
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/orders/ObjectiveIconsController.h"
#include "game/orders/OrderObjectiveOverlayIcon.h"
#include "game/orders/OrdersFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using game::test::OrdersWorld;

namespace game {
namespace {

TEST(ObjectiveIcons, OnScreenPointsStayAndOthersGoToTheEdgeCircle) {
    const Vector3 center{400, 300, 0};
    bool off = false;
    Vector3 p = ObjectiveIconsController::ScreenTarget({100, 200, 10}, 800, 600, center, 210, off);
    EXPECT_FALSE(off);
    EXPECT_EQ(p, Vector3(100, 200, 10));
    // Right of the screen: on the circle toward it.
    p = ObjectiveIconsController::ScreenTarget({1200, 300, 10}, 800, 600, center, 210, off);
    EXPECT_TRUE(off);
    // The circle's radius is 210 around x = 400, so a point straight to the right lands at 400 +
    // 210 = 610.
    EXPECT_NEAR(p.x, 610.0f, 1e-3f);
    EXPECT_NEAR(p.y, 300.0f, 1e-3f);
    // Behind the camera: pointed at from the opposite side.
    p = ObjectiveIconsController::ScreenTarget({600, 300, -5}, 800, 600, center, 210, off);
    EXPECT_TRUE(off);
    // The point lies 200 right of the centre but has a negative depth, so its direction is
    // flipped: 400 - 210 = 190.
    EXPECT_NEAR(p.x, 190.0f, 1e-3f);
    // Exactly at the centre behind: no direction, the centre itself.
    p = ObjectiveIconsController::ScreenTarget({400, 300, -5}, 800, 600, center, 210, off);
    EXPECT_EQ(p, Vector3(400, 300, 0));
}

TEST(ObjectiveIcons, MarkersShrinkWithDistance) {
    ObjectiveIconConfig config;
    EXPECT_FLOAT_EQ(ObjectiveIconsController::ScaleForDistance(0, config), 1.2f);
    // Halfway to 500 gives the mean of the two end scales, (1.2 + 0.5) / 2 = 0.85; past 500 the
    // scale stays at 0.5.
    EXPECT_FLOAT_EQ(ObjectiveIconsController::ScaleForDistance(250, config), 0.85f);
    EXPECT_FLOAT_EQ(ObjectiveIconsController::ScaleForDistance(500, config), 0.5f);
    EXPECT_FLOAT_EQ(ObjectiveIconsController::ScaleForDistance(5000, config), 0.5f);
}

struct IconWorld : OrdersWorld {
    Camera* camera = nullptr;
    std::vector<Ref<OrderObjectiveOverlayIcon>> markers;
    IconWorld() {
        world->gameConfig = std::make_shared<GameConfig>();
        GameObject* eye = GameObject::Create("Camera");
        camera = eye->AddComponent<Camera>();
        for (int i = 0; i < 3; ++i) {
            GameObject* m = GameObject::Create("Marker" + std::to_string(i));
            GameObject* label = GameObject::Create("Label");
            label->GetTransform().SetParent(&m->GetTransform(), false);
            auto* icon = m->AddComponent<OrderObjectiveOverlayIcon>();
            // The tests read the distance through this reference, so each marker gets a label of
            // its own.
            icon->text = label->AddComponent<Label>();
            markers.emplace_back(icon);
        }
    }
};

TEST(ObjectiveIcons, DistanceTextIsRewrittenOnlyForAnotherWholeMetre) {
    IconWorld w;
    ObjectiveIconsController icons(w.markers, w.world);
    OrderObjectiveOverlayIcon& m = *w.markers[0];
    std::vector<OrderObjectiveView*> none;
    icons.UpdateObjectiveIcons(*w.camera, {400, 300, 0}, 100, none, 0);
    w.camera->GetTransform().SetPosition({0, 0, 0});
    // With the camera at the origin and the target on the z axis, z is the distance itself.
    auto place = [&](float z) { icons.UpdateOverlay(m, *w.camera, {400, 300, 0}, 100, {0, 0, z}, 0); };
    place(12.9f);
    EXPECT_EQ(m.text->Text(), "12 m");
    // A sentinel written past the controller: it survives the next call only if that call leaves
    // the label alone. 12.9 and 12.1 both cut down to 12, while 11.9 gives 11 and forces a new
    // text.
    m.text->SetText("untouched");
    place(12.1f);
    EXPECT_EQ(m.text->Text(), "untouched");
    place(11.9f);
    EXPECT_EQ(m.text->Text(), "11 m");
}

TEST(ObjectiveIcons, OneMarkerPerObjectiveNotTurnedInPointingAtItsTarget) {
    IconWorld w;
    auto* yard = w.Zone<TurnInOrderZoneView>("Delivery_Zone1", {0, 0, 80});
    auto order = std::make_shared<Order>();
    order->SetTurnInOrderZone(yard);
    std::vector<OrderObjectiveView*> objectives;
    for (int i = 0; i < 3; ++i) {
        GameObject* o = GameObject::Create("Objective");
        o->GetTransform().SetPosition({static_cast<float>(i), 0, 20});
        auto* view = o->AddComponent<TrunkObjectiveView>();
        view->LinkedOrder = order;
        order->ObjectiveViews.emplace_back(view);
    }
    order->ObjectiveViews[1]->state = ObjectiveState::Loaded;
    order->ObjectiveViews[2]->state = ObjectiveState::TurnedIn;
    // The turned-in objective is dropped here, before the controller sees the list, so two
    // objectives meet three markers and the last marker has to be inactive.
    for (auto& v : order->ObjectiveViews)
        if (v->state != ObjectiveState::TurnedIn) objectives.push_back(v.Get());
    ObjectiveIconsController icons(w.markers, w.world);
    icons.UpdateObjectiveIcons(*w.camera, {400, 300, 0}, 100, objectives, 0);
    EXPECT_TRUE(w.markers[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(w.markers[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(w.markers[2]->GetGameObject().ActiveSelf());
    // The loaded one measures to the yard, the one on the ground to itself.
    EXPECT_EQ(w.markers[0]->text->Text(), "20 m");
    // Measured to itself, this objective at (1, 0, 20) would also read 20 m, so 80 shows that the
    // yard was the target.
    EXPECT_EQ(w.markers[1]->text->Text(), "80 m");
}

} // namespace
} // namespace game
