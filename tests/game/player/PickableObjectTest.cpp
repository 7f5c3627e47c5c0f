/*
 * Exercises the round trip of a PickableObject between the world and a hand. PickUp parents the
 * crate to the hand, makes its body kinematic, applies the in-hand size and turns its solid
 * colliders into triggers; Throw undoes all of that and pushes the body with an impulse. The
 * restore depends on state kept from before the pickup, so the tests compare scale and trigger
 * flags on both sides of it.
 */
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/GameTypes.h"
#include "game/player/PickableObject.h"
#include "support/EngineHarness.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace game;
using testsupport::ExpectNear;

namespace {

// A crate of 20 kg with a solid box and an authored trigger on a child.
struct Crate {
    Crate() {
        object = GameObject::Create("Crate");
        object->GetTransform().SetPosition({0, 1, 0});
        object->GetTransform().SetLocalScale({2, 2, 2});
        body = object->AddComponent<Rigidbody>();
        body->SetMass(20.0f);
        body->SetUseGravity(false);
        solid = object->AddComponent<BoxCollider>();
        GameObject* child = GameObject::Create("Sensor");
        child->GetTransform().SetParent(&object->GetTransform(), false);
        sensor = child->AddComponent<SphereCollider>();
        sensor->SetTrigger(true);
        // Added last on purpose: the component works on the colliders that exist when it is
        // created, so the box and the child's sensor must already be there.
        pickable = object->AddComponent<PickableObject>();
    }
    GameObject* object = nullptr;
    Rigidbody* body = nullptr;
    BoxCollider* solid = nullptr;
    SphereCollider* sensor = nullptr;
    PickableObject* pickable = nullptr;
};

} // namespace

TEST(PickableObject, HeldInTheHandThenThrownBackToItsOwnSizeAndColliders) {
    test::EngineHarness harness;
    RegisterGameTypes();
    Crate crate;
    GameObject* hand = GameObject::Create("HoldPoint");
    hand->GetTransform().SetPosition({5, 2, 0});
    int picked = 0;
    crate.pickable->OnPickedUp.Subscribe([&](PickableObject* p) {
        // Subscribers run before the object changes hands.
        EXPECT_FALSE(p->isHeld);
        EXPECT_FALSE(crate.body->IsKinematic());
        ++picked;
    });
    harness.Step();

    // The hand stands at (5, 2, 0) and the crate at (0, 1, 0), so the position check shows that
    // the crate snaps to the hand instead of keeping its offset.
    crate.pickable->PickUp(&hand->GetTransform());
    EXPECT_EQ(picked, 1);
    EXPECT_TRUE(crate.pickable->isHeld);
    EXPECT_TRUE(crate.body->IsKinematic());
    EXPECT_EQ(crate.object->GetTransform().Parent(), &hand->GetTransform());
    ExpectNear(crate.object->GetTransform().Position(), {5, 2, 0});
    // The class default in-hand size is zero: the object vanishes in the hand.
    ExpectNear(crate.object->GetTransform().LocalScale(), {0, 0, 0});
    EXPECT_TRUE(crate.solid->IsTrigger());
    EXPECT_TRUE(crate.sensor->IsTrigger());

    // With the 20 kg body, an impulse of 40 along z gives 40 / 20 = 2 m/s. The crate leaves from
    // where the hand held it, not from where it was picked up.
    crate.pickable->Throw({0, 0, 40});
    EXPECT_FALSE(crate.pickable->isHeld);
    EXPECT_EQ(crate.object->GetTransform().Parent(), nullptr);
    ExpectNear(crate.object->GetTransform().Position(), {5, 2, 0});
    ExpectNear(crate.object->GetTransform().LocalScale(), {2, 2, 2});
    EXPECT_FALSE(crate.solid->IsTrigger()) << "solid again";
    EXPECT_TRUE(crate.sensor->IsTrigger()) << "an authored trigger stays one";
    harness.Step();
    // An impulse: a velocity change of force / mass.
    EXPECT_NEAR(crate.body->Velocity().z, 2.0f, 1e-3f);
}

TEST(PickableObject, ColliderAddedAfterCreationIsNotSwitched) {
    test::EngineHarness harness;
    RegisterGameTypes();
    Crate crate;
    crate.pickable->sizeInHands = {1, 1, 1};
    // No frame is stepped between this line and PickUp, so the result shows that the collider set
    // is already fixed once the PickableObject has been added.
    auto* late = crate.object->AddComponent<SphereCollider>();
    GameObject* hand = GameObject::Create("HoldPoint");
    crate.pickable->PickUp(&hand->GetTransform());
    EXPECT_TRUE(crate.solid->IsTrigger());
    EXPECT_FALSE(late->IsTrigger());
    ExpectNear(crate.object->GetTransform().LocalScale(), {1, 1, 1});
}
