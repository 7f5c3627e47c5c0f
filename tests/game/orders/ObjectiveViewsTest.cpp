/*
 * Runs objective views through a simulated world and checks how their state follows what happens
 * to the cargo. Init ties a trunk view to the bed of the car that is current at that moment, and
 * from then on its own item going in or out moves it between Loaded and None. The last two tests
 * cover the height check that brings back fallen objectives and the towing view, whose state is
 * changed by direct attach and detach calls.
 */
#include "game/orders/OrdersFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using game::test::OrdersWorld;

namespace game {
namespace {

// Builds the cargo but leaves Init to the caller, so the id is in place before the view starts
// listening. Gravity is off so that stepping the harness does not move the body by itself.
TrunkObjectiveView* Cargo(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<Rigidbody>()->SetUseGravity(false);
    object->AddComponent<BoxCollider>();
    auto* view = object->AddComponent<TrunkObjectiveView>();
    object->AddComponent<PickableObject>()->sizeInHands = {1, 1, 1};
    view->ObjectiveId = name;
    return view;
}

TEST(TrunkObjectiveView, FollowsOnlyItsOwnItemInTheBed) {
    OrdersWorld w;
    TrunkObjectiveView* mine = Cargo("mine");
    mine->Init();
    // Init is skipped on purpose here: the test needs the item, not a second listening view.
    PickableObject* stranger = Cargo("stranger")->GetComponent<PickableObject>();
    CarTrunkController& bed = *w.car->trunkController;

    // Someone else's item going in or out says nothing about this objective.
    ASSERT_TRUE(bed.AddItemDirectlyToTrunk(stranger));
    EXPECT_EQ(mine->state, ObjectiveState::None);
    ASSERT_TRUE(bed.AddItemDirectlyToTrunk(mine->GetComponent<PickableObject>()));
    EXPECT_EQ(mine->state, ObjectiveState::Loaded);
    bed.RemoveItemFromTrunk(stranger);
    EXPECT_EQ(mine->state, ObjectiveState::Loaded);
    // Taken out (thrown away): back to be picked up.
    bed.RemoveItemFromTrunk(mine->GetComponent<PickableObject>());
    EXPECT_EQ(mine->state, ObjectiveState::None);
    // Turned in: nothing changes it any more.
    mine->state = ObjectiveState::TurnedIn;
    bed.AddItemDirectlyToTrunk(mine->GetComponent<PickableObject>());
    EXPECT_EQ(mine->state, ObjectiveState::TurnedIn);
}

TEST(TrunkObjectiveView, KeepsTheBedOfThePlacingCarAndWarnsWithoutOne) {
    OrdersWorld w;
    TrunkObjectiveView* view = Cargo("cargo");
    view->Init();
    CarView* first = w.car;
    // Another car becomes current; the objective still follows the first bed.
    w.world->currentCarView = GameObject::Create("Other")->AddComponent<CarView>();
    ASSERT_TRUE(first->trunkController->AddItemDirectlyToTrunk(view->GetComponent<PickableObject>()));
    EXPECT_EQ(view->state, ObjectiveState::Loaded);
    // Destroyed: it leaves the bed's listeners.
    Object::Destroy(&view->GetGameObject());
    // The step lets the destruction finish. A listener left on the bed would then be called on a
    // dead view when the next item goes in.
    w.harness.Step();
    PickableObject* other = Cargo("other")->GetComponent<PickableObject>();
    EXPECT_TRUE(first->trunkController->AddItemDirectlyToTrunk(other));

    int noBed = 0;
    w.world->OnTrunkOrderAttemptedWithoutTrunk.Subscribe([&] { ++noBed; });
    TrunkObjectiveView* homeless = Cargo("homeless");
    homeless->Init();
    EXPECT_EQ(noBed, 1);
    EXPECT_EQ(homeless->state, ObjectiveState::None);
}

TEST(OrderObjectiveView, AnObjectiveThatFellThroughIsPutBackAbove) {
    OrdersWorld w;
    TrunkObjectiveView* low = Cargo("low");
    TrunkObjectiveView* fallen = Cargo("fallen");
    low->Init();
    fallen->Init();
    // Brackets the threshold: -49.9 stays where it is, while exactly -50.0 counts as fallen and
    // returns to about 5 with x kept at 3. The speed of -20 means the reset has to cope with a
    // body that is still falling.
    low->GetTransform().SetPosition({-30, -49.9f, 4});
    fallen->GetTransform().SetPosition({3, -50.0f, 4});
    fallen->GetComponent<Rigidbody>()->SetVelocity({0, -20, 0});
    LogCapture log;
    w.harness.Step();
    EXPECT_NEAR(low->GetTransform().Position().y, -49.9f, 1e-3f);
    const Vector3 p = fallen->GetTransform().Position();
    EXPECT_NEAR(p.y, 5.0f, 0.1f);
    EXPECT_NEAR(p.x, 3.0f, 1e-3f);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[OrderObjectiveView] fallen fell below safe threshold. Resetting position."));
}

TEST(TowingObjectiveView, LoadedWhenAttachedAndStaysSoWhenDetached) {
    OrdersWorld w;
    GameObject* object = GameObject::Create("Wreck");
    object->AddComponent<Rigidbody>()->SetUseGravity(false);
    auto* view = object->AddComponent<TowingObjectiveView>();
    view->Init();
    view->OnAttached();
    EXPECT_EQ(view->state, ObjectiveState::Loaded);
    // Unlike cargo taken out of a bed, a detached wreck does not go back to None.
    view->OnDetached();
    EXPECT_EQ(view->state, ObjectiveState::Loaded);
}

} // namespace
} // namespace game
