// The winch's selection states and the targets it offers, on foot and in the
// cab, on cars of the generated scenes standing on flat ground.
#include "WinchTestSupport.h"

#include "engine/time/Time.h"

using namespace winchtest;

namespace {

// The yard the tests share: the owner's car at the origin, a second car 8 m along X and a tree 8 m
// along Z. The winch's events write into this object through the captured this, so a Yard must
// stay where it was built and must not be copied or moved while the winch is alive.
struct Yard : WinchWorld {
    CarView* owner = nullptr;
    CarView* other = nullptr;
    engine::GameObject* tree = nullptr;
    int pushes = 0;
    std::vector<engine::Transform*> lastTargets;
    int cancels = 0;
    Yard() {
        MakeFlatGround();
        owner = Car("LadaNiva", {0, 0.6f, 0}, false);
        other = Car("MTZ80", {8.0f, 0.8f, 0}, false);
        tree = Tree({0, 0, 8.0f});
        // Both cars are placed above the ground. Half a second lets them drop onto their wheels
        // before the player is positioned relative to the owner's point.
        w.Run(0.5);
        winch()->SetOnFootPlayer(&Player());
        // The target list arrives by reference, so it is copied for a test to read later. The
        // count rises with each update, whatever the list holds, which is what the refresh test
        // measures.
        winch()->OnTargetsUpdated.Subscribe([this](WinchState, const std::vector<engine::Transform*>& targets) {
            ++pushes;
            lastTargets = targets;
        });
        winch()->OnSelectionCancelled.Subscribe([this] { ++cancels; });
        // The offset (1, 0, 1) puts the player about 1.41 m from the owner's point, near enough to
        // take the hook. Carry depends on this starting place.
        Player().MoveTo(Point(owner)->Position() + engine::Vector3{1.0f, 0, 1.0f});
    }
    WinchController* winch() { return Winch(owner); }
    // Takes the hook by the same two steps a player would. It checks nothing itself: with the
    // player out of reach the state would not become CarryingWinch, so a test that moves the
    // player first must bring him back.
    void Carry() {
        winch()->StartOnFootPickupSelection();
        winch()->OnIconClicked(Point(owner));
    }
};

} // namespace

TEST(WinchSelection, OnFootTheHookIsTakenCarriedAndAttachedWithinReach) {
    Yard s;
    int picked = 0, attached = 0;
    s.winch()->OnWinchPickedUp.Subscribe([&] { ++picked; });
    s.winch()->OnRopeAttached.Subscribe([&] { ++attached; });
    engine::GameObject* hook = s.owner->craneViews.front()->crane.Get();
    ASSERT_NE(hook, nullptr);

    // Another car's point while picking up changes nothing.
    s.winch()->StartOnFootPickupSelection();
    EXPECT_EQ(s.winch()->CurrentState(), WinchState::OnFootSelectingPickup);
    s.winch()->OnIconClicked(WinchWorld::Point(s.other));
    EXPECT_EQ(s.winch()->CurrentState(), WinchState::OnFootSelectingPickup);
    // Out of reach: refused.
    s.Player().MoveTo(WinchWorld::Point(s.owner)->Position() + engine::Vector3{0, 0, 4.1f});
    // The direct call is used because it reports the refusal in its return value. The same point
    // is accepted below from 1 m away, so distance alone decides.
    EXPECT_FALSE(s.winch()->TryPickupFromOwnerPoint(WinchWorld::Point(s.owner)));
    s.Player().MoveTo(WinchWorld::Point(s.owner)->Position() + engine::Vector3{0, 0, 1.0f});
    s.winch()->OnIconClicked(WinchWorld::Point(s.owner));
    EXPECT_EQ(s.winch()->CurrentState(), WinchState::CarryingWinch);
    EXPECT_TRUE(s.winch()->IsCarryingWinchInHands());
    EXPECT_TRUE(s.Player().carrying);
    EXPECT_EQ(picked, 1);
    EXPECT_TRUE(hook->ActiveSelf());
    EXPECT_EQ(hook->GetTransform().Parent(), s.Player().HandAnchor());

    // The owner's own point while attaching changes nothing; a tree 4.1 m
    // away is refused; within reach the rope is made there.
    s.winch()->StartOnFootAttachSelection();
    s.winch()->OnIconClicked(WinchWorld::Point(s.owner));
    EXPECT_EQ(s.winch()->CurrentState(), WinchState::OnFootSelectingAttach);
    s.Player().MoveTo(s.tree->GetTransform().Position() + engine::Vector3{0, 0, -4.1f});
    s.winch()->OnIconClicked(&s.tree->GetTransform());
    // The player was set relative to the tree's own position, which is 1 m above the ground, so
    // the heights match and the distance is exactly the 4.1 m of the offset. From the ground it
    // would have come out longer.
    EXPECT_FALSE(s.winch()->HasActiveConnections());
    s.Player().MoveTo(s.tree->GetTransform().Position() + engine::Vector3{0, 0, -1.5f});
    s.winch()->OnIconClicked(&s.tree->GetTransform());
    EXPECT_EQ(s.winch()->CurrentState(), WinchState::Active);
    EXPECT_EQ(attached, 1);
    EXPECT_FALSE(s.Player().carrying);
    EXPECT_EQ(hook->GetTransform().Parent(), &s.tree->GetTransform());
    EXPECT_TRUE(s.owner->craneViews.front()->rope->ActiveSelf());
    float length = 0;
    // The connection is looked up by its far end, the tree. No frame has run since the rope was
    // made, so its length must still be the straight distance between the two ends.
    EXPECT_TRUE(s.winch()->TryGetConnectionLength(&s.tree->GetTransform(), length));
    EXPECT_NEAR(length, engine::Vector3::Distance(s.tree->GetTransform().Position(), WinchWorld::Point(s.owner)->Position()), 0.01f);

    // A child of the attached far point detaches that rope; the hook goes home.
    engine::GameObject* knot = engine::GameObject::Create("Knot");
    // The knot is not itself an attached point, so the winch has to climb from the tapped
    // transform to its parent to find the rope.
    knot->GetTransform().SetParent(&s.tree->GetTransform(), false);
    EXPECT_TRUE(s.winch()->TryDetachOnFoot(&knot->GetTransform()));
    EXPECT_EQ(s.winch()->CurrentState(), WinchState::Inactive);
    EXPECT_FALSE(s.winch()->HasActiveConnections());
    EXPECT_FALSE(hook->ActiveSelf());
    EXPECT_EQ(hook->GetTransform().Parent(), WinchWorld::Point(s.owner));
    EXPECT_FALSE(s.owner->craneViews.front()->rope->ActiveSelf());
}

TEST(WinchSelection, InTheCabTheFarPointComesFirstThenTheOwnersPoint) {
    Yard s;
    // The yard's cars were set up without a driver. Setting the flag afterwards puts the player in
    // the seat without starting the engine, which selecting does not need.
    s.owner->isPlayerInside = true;
    s.winch()->StartSelection();
    EXPECT_EQ(s.winch()->CurrentState(), WinchState::SelectingFirstPoint);
    // An own point is no far point.
    s.winch()->OnIconClicked(WinchWorld::Point(s.owner));
    EXPECT_EQ(s.winch()->CurrentState(), WinchState::SelectingFirstPoint);
    s.winch()->OnIconClicked(&s.tree->GetTransform());
    EXPECT_EQ(s.winch()->CurrentState(), WinchState::SelectingSecondPoint);
    EXPECT_EQ(s.winch()->FirstPoint(), &s.tree->GetTransform());
    // Offered now: the far point and the owner's points.
    ASSERT_EQ(s.lastTargets.size(), 2u);
    // The second tap closes the connection. The list checked just before it came through the
    // update event, so the tap on the tree must also have pushed the new choice and not merely
    // changed the state.
    s.winch()->OnIconClicked(WinchWorld::Point(s.owner));
    EXPECT_EQ(s.winch()->CurrentState(), WinchState::Active);
    // In Active a tap on the owner's point takes the rope off.
    s.winch()->OnIconClicked(WinchWorld::Point(s.owner));
    EXPECT_EQ(s.winch()->CurrentState(), WinchState::Inactive);
    EXPECT_FALSE(s.winch()->HasActiveConnections());
}

TEST(WinchSelection, CancelReturnsTheHookAndRaisesOnlyWhenSelecting) {
    Yard s;
    for (WinchState quiet : {WinchState::Inactive}) {
        ASSERT_EQ(s.winch()->CurrentState(), quiet);
        s.winch()->CancelSelection();
        EXPECT_EQ(s.cancels, 0);
    }
    s.Carry();
    ASSERT_EQ(s.winch()->CurrentState(), WinchState::CarryingWinch);
    s.winch()->CancelSelection();
    EXPECT_EQ(s.winch()->CurrentState(), WinchState::Inactive);
    // One event for one cancelled carry. The hook has to be really home after it, because the same
    // test takes it from the owner's point again below.
    EXPECT_EQ(s.cancels, 1);
    EXPECT_FALSE(s.Player().carrying);
    EXPECT_FALSE(s.owner->craneViews.front()->crane->ActiveSelf());
    // Active: nothing to cancel.
    s.Carry();
    // Here the tree is tapped straight from CarryingWinch, without StartOnFootAttachSelection, and
    // that is enough to attach within reach.
    s.Player().MoveTo(s.tree->GetTransform().Position() + engine::Vector3{0, 0, -1.0f});
    s.winch()->OnIconClicked(&s.tree->GetTransform());
    ASSERT_EQ(s.winch()->CurrentState(), WinchState::Active);
    s.winch()->CancelSelection();
    EXPECT_EQ(s.cancels, 1);
}

TEST(WinchSelection, WalkingOutOfRangeCancelsTheAttachChoiceButNotTheCarrying) {
    Yard s;
    s.Carry();
    s.Player().MoveTo({0, 1, -40.0f});
    s.w.harness.Step(2);
    EXPECT_EQ(s.winch()->CurrentState(), WinchState::CarryingWinch);
    s.winch()->StartOnFootAttachSelection();
    s.w.harness.Step(2);
    // Cancelling the attach choice ends the whole sequence: the state drops to Inactive rather
    // than back to CarryingWinch, and the hook is hidden as well.
    EXPECT_EQ(s.winch()->CurrentState(), WinchState::Inactive);
    EXPECT_EQ(s.cancels, 1);
    EXPECT_FALSE(s.owner->craneViews.front()->crane->ActiveSelf());
}

TEST(WinchSelection, TargetsComeNearestFirstAndAreRefreshedEveryFifteenHundredths) {
    Yard s;
    engine::GameObject* nearTree = WinchWorld::Tree({2.0f, 0, 3.0f}, "NearTree");
    // Two colliders on one anchor object make one target.
    nearTree->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    s.w.harness.Step(1);
    s.Carry();
    s.winch()->StartOnFootAttachSelection();
    const std::vector<engine::Transform*> targets = s.winch()->GetCurrentTargets();
    // At least the near tree, the far tree and the other car's point have to be offered. With
    // fewer, the order check below would prove little.
    ASSERT_GE(targets.size(), 3u);
    const engine::Vector3 p = s.Player().Position();
    for (size_t i = 1; i < targets.size(); ++i)
        EXPECT_LE(engine::Vector3::SqrDistance(targets[i - 1]->Position(), p), engine::Vector3::SqrDistance(targets[i]->Position(), p));
    EXPECT_EQ(std::count(targets.begin(), targets.end(), &nearTree->GetTransform()), 1);
    // The owner's points are not offered for attaching.
    EXPECT_EQ(std::count(targets.begin(), targets.end(), WinchWorld::Point(s.owner)), 0);

    // 0.15 s of game time between refreshes: at 50 frames a second, one
    // every eighth frame.
    s.pushes = 0;
    // Seven frames of 0.02 s make 0.14 s, still short of 0.15 s; the eighth makes 0.16 s and
    // triggers a refresh. 80 frames therefore give 80 / 8 = 10 updates, counted from the reset
    // just above.
    s.w.harness.Step(80);
    EXPECT_EQ(s.pushes, 10);
}

TEST(WinchSelection, TheInCabSearchSkipsACarInsideTheInnerRadius) {
    Yard s;
    CarView* close = s.Car("MTZ80", {-1.0f, 0.8f, 0}, false);
    s.owner->isPlayerInside = true;
    s.winch()->StartSelection();
    const std::vector<engine::Transform*> targets = s.winch()->GetCurrentTargets();
    // The close car is the same model as the other one, 1 m from the owner instead of 8 m, so only
    // the distance can explain why one is left out. The counts of 1 also rule out double entries.
    EXPECT_EQ(std::count(targets.begin(), targets.end(), WinchWorld::Point(close)), 0);
    EXPECT_EQ(std::count(targets.begin(), targets.end(), WinchWorld::Point(s.other)), 1);
    EXPECT_EQ(std::count(targets.begin(), targets.end(), &s.tree->GetTransform()), 1);
}

TEST(WinchSelection, WhoMayOperateAndWhatAPauseResets) {
    Yard s;
    s.Carry();
    s.Player().MoveTo(WinchWorld::Point(s.other)->Position() + engine::Vector3{1.0f, 0, 0});
    // Tapping the other car's point with the hook in hand ties the two cars together, so this rope
    // has a possible driver at each end.
    s.winch()->OnIconClicked(WinchWorld::Point(s.other));
    ASSERT_TRUE(s.winch()->HasActiveConnections());
    s.world->PlayerInputs.tryRopePulling = true;
    s.world->PlayerInputs.tryRopeExtension = true;

    // Nobody in either car: nothing moves.
    s.w.harness.Step(1);
    EXPECT_FALSE(s.winch()->isPulling);
    // The driver of the hooked car can pull; pull wins over release.
    s.other->isPlayerInside = true;
    // Both the seat flag and the world's current car are switched to the hooked car. The two
    // inputs stay held through the whole test, so from here only the seating changes the outcome.
    s.world->currentCarView = s.other;
    s.w.harness.Step(1);
    EXPECT_TRUE(s.winch()->isPulling);
    EXPECT_TRUE(s.winch()->Connections().front()->IsPulling);
    // The driver of an unrelated car cannot.
    s.other->isPlayerInside = false;
    CarView* third = s.Car("NissanPatrolY60", {-20.0f, 0.6f, 0}, true);
    s.world->currentCarView = third;
    s.w.harness.Step(1);
    EXPECT_FALSE(s.winch()->isPulling);

    // Time scale 0: the flags and the smoothed pull reset.
    s.owner->isPlayerInside = true;
    // The current car is still the unrelated one, yet the winch pulls: a player in the owner's
    // seat is enough. Running three frames gives the smoothed pull some time to build before it is
    // checked for zero.
    s.w.harness.Step(3);
    EXPECT_TRUE(s.winch()->isPulling);
    engine::Time::SetTimeScale(0.0f);
    s.w.harness.Step(1);
    EXPECT_FALSE(s.winch()->isPulling);
    EXPECT_FALSE(s.winch()->Connections().front()->IsPulling);
    EXPECT_EQ(s.winch()->Connections().front()->SmoothedPullAcceleration, 0.0f);
    EXPECT_FALSE(s.winch()->IsWinchCableAudioPlaying());
    // The time scale is set through a static call and would outlast this yard's winch, so it is
    // put back. The checks since it was changed are EXPECTs, which carry on after a failure and
    // still reach this line.
    engine::Time::SetTimeScale(1.0f);
    s.world->PlayerInputs.tryRopePulling = s.world->PlayerInputs.tryRopeExtension = false;
}
