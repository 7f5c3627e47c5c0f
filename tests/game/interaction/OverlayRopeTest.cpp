// The overlay over a real winch: the hook's point, the anchors, the crosses
// over an attached rope with its length, and detaching from a cross.
#include "engine/ui/PointerEventData.h"
#include "game/interaction/CarInteractionOverlayController.h"

#include "../winch/WinchTestSupport.h"
#include "OverlayScene.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace winchtest;
using Mode = game::CarInteractionOverlayController::OverlayMode;

namespace {

// Metres with one decimal: "12.5m".
bool IsLengthText(const std::string& text) {
    // The size check ties the dot to the end of the text. In "12.5m" the dot is at index 2 and the
    // size is 5, so exactly one decimal and the unit follow it. ".5m", "12.55m" and "12.5 m" are
    // all refused.
    const size_t point = text.find('.');
    if (point == std::string::npos || point == 0 || text.size() != point + 3 || text.back() != 'm') return false;
    // The casts matter because isdigit is undefined for a negative char.
    for (size_t i = 0; i < point; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return std::isdigit(static_cast<unsigned char>(text[point + 1])) != 0;
}

// Puts the overlay scene on top of the winch world, with the car at the origin and one tree 7 m
// ahead. There are two players here, the winch world's and the scene's, and they must be kept at
// the same place.
struct RopeYard : WinchWorld {
    CarView* owner = nullptr;
    engine::GameObject* tree = nullptr;
    overlaytest::OverlayScene scene;

    RopeYard() {
        MakeFlatGround();
        owner = Car("LadaNiva", {0, 0.6f, 0}, false);
        tree = Tree({0, 0, 7.0f});
        world->currentCarView = owner;
        w.Run(0.5);
        Winch(owner)->SetOnFootPlayer(&Player());
        Player().MoveTo(Point(owner)->Position() + engine::Vector3{1.0f, 0, 1.0f});
        scene.Build(world->gameConfig, 8);
        // This first frame lets the scene's player start and hide itself. ShowPlayer has to come
        // after it, and only then is the player placed beside the winch.
        w.harness.Step();
        scene.ShowPlayer();
        scene.player->GetTransform().SetPosition(Player().Position());
    }
    game::CarInteractionOverlayController& overlay() { return *scene.overlay; }

    // The pool icon showing that target, or none.
    game::OrderObjectiveOverlayIcon* IconFor(const engine::Transform* target) {
        // Target i is shown by pool icon i. The bound of 8 is the pool size passed to Build, so
        // targets beyond the pool count as having no icon.
        const auto& targets = overlay().Targets();
        for (size_t i = 0; i < targets.size() && i < 8; ++i)
            if (targets[i].Get() == target) return scene.Icon(i);
        return nullptr;
    }
    void Tap(const engine::Transform* target) {
        game::OrderObjectiveOverlayIcon* icon = IconFor(target);
        // A failed ASSERT returns from Tap only, so the calling test still runs on after it.
        ASSERT_NE(icon, nullptr);
        engine::PointerEventData data;
        icon->button->OnPointerDown(data);
        icon->button->OnPointerUp(data);
    }
    // The overlay's icons are refreshed by hand after each world step, so they show the state that
    // step produced.
    void Beat(int frames) {
        for (int i = 0; i < frames; ++i) {
            w.harness.Step();
            overlay().UpdateIcons();
        }
    }
    // Moves both players together. Moving just one would leave the winch and the overlay scene
    // with different player positions.
    void WalkTo(engine::Vector3 p) {
        Player().MoveTo(p);
        scene.player->GetTransform().SetPosition(p);
    }
};

} // namespace

TEST(OverlayRope, OnFootTheHookIsTakenToATreeAndTheRopesCrossDetachesIt) {
    RopeYard y;
    std::vector<std::string> events;
    y.overlay().OnWinchPickedUp.Subscribe([&] { events.push_back("picked"); });
    y.overlay().OnWinchFirstEndAnchoredOnOwnerCar.Subscribe([&] { events.push_back("anchored"); });
    y.overlay().OnRopeAttachedComplete.Subscribe([&] { events.push_back("attached"); });
    y.overlay().OnSelectionEnded.Subscribe([&] { events.push_back("ended"); });

    y.overlay().StartRopeAttachmentSelectionForCar(y.owner);
    ASSERT_EQ(y.overlay().CurrentMode(), Mode::RopeAttachment);
    y.Beat(2);
    ASSERT_NE(y.IconFor(WinchWorld::Point(y.owner)), nullptr) << "the hook's point is offered";
    EXPECT_EQ(y.IconFor(WinchWorld::Point(y.owner))->icon->GetSprite().Name(), "overlay/winch_point");

    y.Tap(WinchWorld::Point(y.owner));
    EXPECT_EQ(y.Winch(y.owner)->CurrentState(), WinchState::CarryingWinch);
    // One tap on the hook's point does two things in this order: it picks up the winch and anchors
    // its first end on the owner's car.
    EXPECT_EQ(events, (std::vector<std::string>{"picked", "anchored"}));

    // The anchor is offered while carrying; out of reach its icon takes no tap.
    y.Beat(10);
    // Five metres short of the tree, which is too far for a tap. The later stand, 1.5 m away, is
    // near enough.
    y.WalkTo(y.tree->GetTransform().Position() + engine::Vector3{0, -1.0f, -5.0f});
    y.Beat(10);
    game::OrderObjectiveOverlayIcon* treeIcon = y.IconFor(&y.tree->GetTransform());
    ASSERT_NE(treeIcon, nullptr);
    EXPECT_FALSE(treeIcon->button->Interactable());
    y.WalkTo(y.tree->GetTransform().Position() + engine::Vector3{0, -1.0f, -1.5f});
    y.Beat(10);
    // Drops the pick-up events so that the next comparison sees just what the tap on the tree
    // raises.
    events.clear();
    y.Tap(&y.tree->GetTransform());
    ASSERT_TRUE(y.Winch(y.owner)->HasActiveConnections());
    EXPECT_EQ(events, (std::vector<std::string>{"attached", "ended"}));
    EXPECT_EQ(y.overlay().CurrentMode(), Mode::None);

    // A cross over the rope's first point, labelled with its length.
    engine::Transform* first = y.Winch(y.owner)->GetConnections().front().first;
    // The selection has ended by now, so the cross has to appear without any mode being active.
    y.Beat(2);
    game::OrderObjectiveOverlayIcon* cross = y.IconFor(first);
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->icon->GetSprite().Name(), "overlay/cross");
    EXPECT_TRUE(cross->text->GetGameObject().ActiveSelf());
    EXPECT_TRUE(IsLengthText(cross->text->Text())) << cross->text->Text();

    // Closing on foot keeps the crosses; sitting in the car hides them.
    y.overlay().HideOverlay();
    EXPECT_TRUE(cross->GetGameObject().ActiveSelf());
    // HideOverlay gives a different result for the same rope depending on this flag, so it is set
    // back before the detaching part.
    y.owner->isPlayerInside = true;
    y.overlay().HideOverlay();
    EXPECT_FALSE(cross->GetGameObject().ActiveSelf());
    y.owner->isPlayerInside = false;

    // The cross detaches at the next processing step, within reach only.
    y.overlay().ResyncPersistentWinchConnections();
    // About 0.7 m from the rope's first point, measured on the ground.
    y.WalkTo(first->Position() + engine::Vector3{0.5f, -1.0f, 0.5f});
    y.Beat(2);
    // The tap leaves the rope attached until the world is stepped, so the check right after it
    // must come before the next Beat.
    y.Tap(first);
    EXPECT_TRUE(y.Winch(y.owner)->HasActiveConnections()) << "deferred to the step";
    y.Beat(2);
    EXPECT_FALSE(y.Winch(y.owner)->HasActiveConnections());
}
