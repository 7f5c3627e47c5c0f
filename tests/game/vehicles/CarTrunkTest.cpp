/*
 * Checks how a car's cargo bed takes, holds, shakes and gives up objects. Cargo enters in two
 * ways: the view's OnItemDetected event starts a glide to the nearest free slot, while
 * AddItemDirectlyToTrunk places it at once in the first free one. In both cases the slot is
 * claimed immediately, but a glide is announced through OnItemAdded only when it ends. PickUp on
 * the object is what frees the slot again. Each test makes the engine harness and registers the
 * game types before it builds a Bed, and steps frames only where a glide or a shake has to
 * advance.
 */
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameTypes.h"
#include "game/player/PickableObject.h"
#include "game/vehicles/CarTrunkController.h"
#include "game/vehicles/CarTrunkView.h"
#include "support/EngineHarness.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;
using namespace game;
using testsupport::ExpectNear;

namespace {

// A bed with slots A, B, C two metres apart along x, and its controller.
struct Bed {
    // The two subscriptions capture this, so a Bed must not be copied or moved once built. With
    // slots at 0 the loop makes no children and the bed has no room at all.
    explicit Bed(int slots = 3) {
        GameObject* object = GameObject::Create("Bed");
        view = object->AddComponent<CarTrunkView>();
        for (int i = 0; i < slots; ++i) {
            GameObject* slot = GameObject::Create(std::string(1, static_cast<char>('A' + i)));
            slot->GetTransform().SetParent(&object->GetTransform(), false);
            slot->GetTransform().SetLocalPosition({2.0f * static_cast<float>(i), 0, 0});
        }
        // Called once the slot objects are children of the bed and before the controller is built.
        // The tests index cargoPositions in the order of creation: 0 is A, 2 is C.
        view->GetCargoPositions();
        controller = std::make_unique<CarTrunkController>(view);
        controller->Initialize();
        controller->OnItemAdded.Subscribe([this](PickableObject* p) { added.push_back(p); });
        controller->OnItemRemoved.Subscribe([this](PickableObject* p) { removed.push_back(p); });
    }
    // Gives -1 for an object that holds no slot. A gliding object already counts as being in the
    // slot it is heading for.
    int SlotOf(const PickableObject* p) const {
        for (int i = 0; i < controller->SlotCount(); ++i)
            if (controller->ObjectInSlot(i) == p) return i;
        return -1;
    }
    CarTrunkView* view = nullptr;
    std::unique_ptr<CarTrunkController> controller;
    std::vector<PickableObject*> added;
    std::vector<PickableObject*> removed;
};

// Gravity is off so that the cargo stays at its start position until the bed or a hand moves it,
// which keeps the distances to the slots exact.
PickableObject* MakeCargo(Vector3 at) {
    GameObject* object = GameObject::Create("Cargo");
    object->GetTransform().SetPosition(at);
    object->AddComponent<Rigidbody>()->SetUseGravity(false);
    object->AddComponent<BoxCollider>();
    auto* pickable = object->AddComponent<PickableObject>();
    pickable->sizeInHands = {1, 1, 1};
    return pickable;
}

} // namespace

TEST(CarTrunk, TwoObjectsLandingNearOneSlotGlideIntoDifferentSlots) {
    test::EngineHarness harness;
    RegisterGameTypes();
    Bed bed;
    // C is at x = 4 and B at x = 2. The first object is 0.2 from C along x and the second 0, so
    // the order of detection decides, not the distance.
    PickableObject* first = MakeCargo({4.2f, 1, 0});
    PickableObject* second = MakeCargo({4.0f, 1, 0}); // nearer to C than the first
    bed.view->OnItemDetected.Invoke(first);
    bed.view->OnItemDetected.Invoke(second);
    // C is taken as the first glide starts; the second goes to the next nearest.
    EXPECT_EQ(bed.SlotOf(first), 2);
    EXPECT_EQ(bed.SlotOf(second), 1);
    EXPECT_TRUE(first->rb->IsKinematic());
    EXPECT_TRUE(first->GetComponent<BoxCollider>()->IsTrigger());
    EXPECT_TRUE(bed.added.empty()) << "announced when the glide ends";
    // Detected again while gliding: ignored.
    bed.view->OnItemDetected.Invoke(first);
    // Long enough for a glide to finish; both objects have settled and been announced after it.
    harness.StepSeconds(0.6);
    ASSERT_EQ(bed.added.size(), 2u);
    EXPECT_EQ(bed.added[0], first);
    EXPECT_EQ(first->GetTransform().Parent(), bed.view->cargoPositions[2].Get());
    ExpectNear(first->GetTransform().LocalPosition(), {0, 0, 0});
    // Detected again once in its slot: still ignored.
    bed.view->OnItemDetected.Invoke(first);
    harness.StepSeconds(0.6);
    EXPECT_EQ(bed.added.size(), 2u);
    EXPECT_EQ(bed.controller->PickableObjects().size(), 2u);
    // B and C are taken, which leaves A.
    EXPECT_EQ(bed.controller->GetFirstFreeSlot(), bed.view->cargoPositions[0].Get());
}

TEST(CarTrunk, DirectPlacementTakesTheFirstFreeSlotAndRefusesWhenFullOrHeld) {
    test::EngineHarness harness;
    RegisterGameTypes();
    Bed bed(2);
    PickableObject* a = MakeCargo({9, 1, 0});
    PickableObject* b = MakeCargo({9, 1, 0});
    PickableObject* c = MakeCargo({9, 1, 0});
    // From x = 9, B at 2 is nearer than A at 0. B is claimed here although no frame has run, so
    // the direct placement of b below finds only A free.
    bed.view->OnItemDetected.Invoke(a); // glides into the nearest, B
    EXPECT_TRUE(bed.controller->AddItemDirectlyToTrunk(b));
    EXPECT_EQ(bed.SlotOf(b), 0);
    EXPECT_EQ(b->GetTransform().Parent(), bed.view->cargoPositions[0].Get());
    EXPECT_FALSE(bed.controller->AddItemDirectlyToTrunk(b)) << "already in the bed";
    EXPECT_FALSE(bed.controller->AddItemDirectlyToTrunk(c)) << "full";
    // A refused object must be left untouched: no new parent and a body that is still dynamic.
    EXPECT_EQ(c->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(c->rb->IsKinematic());
    // Only b is counted. Direct placement announces within the call, while the glide of a has had
    // no frame to end in.
    EXPECT_EQ(bed.added.size(), 1u);

    // This bed is empty, so the refusal below can come only from the object being held, not from a
    // lack of room.
    Bed other(2);
    GameObject* hand = GameObject::Create("Hand");
    c->PickUp(&hand->GetTransform());
    EXPECT_FALSE(other.controller->AddItemDirectlyToTrunk(c));
    other.view->OnItemDetected.Invoke(c);
    EXPECT_EQ(other.SlotOf(c), -1) << "held objects stay in the hands";
    EXPECT_EQ(c->GetTransform().Parent(), &hand->GetTransform());
}

TEST(CarTrunk, PickingUpFreesTheSlotAndAnnouncesItOnce) {
    test::EngineHarness harness;
    RegisterGameTypes();
    Bed bed;
    PickableObject* crate = MakeCargo({0, 1, 0});
    ASSERT_TRUE(bed.controller->AddItemDirectlyToTrunk(crate));
    GameObject* hand = GameObject::Create("Hand");
    crate->PickUp(&hand->GetTransform());
    EXPECT_EQ(bed.SlotOf(crate), -1);
    ASSERT_EQ(bed.removed.size(), 1u);
    EXPECT_TRUE(bed.controller->IsTrunkEmpty());
    EXPECT_EQ(crate->GetTransform().Parent(), &hand->GetTransform());
    // Let go and picked up again away from the bed: the bed must have dropped its interest in the
    // crate at the first pick-up, or it would announce a second removal.
    crate->Throw({});
    crate->PickUp(&hand->GetTransform());
    EXPECT_EQ(bed.removed.size(), 1u) << "the bed let go of it";

    // Taken out mid-glide: the glide stops and nothing was announced.
    PickableObject* gliding = MakeCargo({4, 1, 0});
    bed.view->OnItemDetected.Invoke(gliding);
    // One frame puts the object partway to C, so the pick-up interrupts a running glide.
    harness.Step();
    gliding->PickUp(&hand->GetTransform());
    harness.StepSeconds(0.6);
    EXPECT_EQ(gliding->GetTransform().Parent(), &hand->GetTransform());
    // A glide still running would have pulled the object away from the hand's origin during the
    // 0.6 seconds.
    ExpectNear(gliding->GetTransform().LocalPosition(), {0, 0, 0});
    EXPECT_EQ(bed.added.size(), 1u);
    EXPECT_EQ(bed.removed.size(), 1u);
    EXPECT_TRUE(bed.controller->IsTrunkEmpty());
}

TEST(CarTrunk, BedWithoutSlotsTakesNothing) {
    test::EngineHarness harness;
    RegisterGameTypes();
    Bed bed(0);
    PickableObject* crate = MakeCargo({0, 1, 0});
    bed.view->OnItemDetected.Invoke(crate);
    EXPECT_FALSE(bed.controller->AddItemDirectlyToTrunk(crate));
    EXPECT_TRUE(bed.controller->IsTrunkEmpty());
    EXPECT_EQ(bed.controller->GetFirstFreeSlot(), nullptr);
    // The detected crate was not prepared for a glide either, so its body stays dynamic.
    EXPECT_FALSE(crate->rb->IsKinematic());
}

TEST(CarTrunk, ShakeFollowsTheSpeedAndIsRebuiltOnlyOnAClearChange) {
    test::EngineHarness harness;
    RegisterGameTypes();
    Bed bed;
    PickableObject* crate = MakeCargo({0, 1, 0});
    ASSERT_TRUE(bed.controller->AddItemDirectlyToTrunk(crate));
    struct Case {
        float speed;
        float strength;
    };
    // Strength is 0.15 times the speed, held between 0.5 and 6: 3 gives 0.45 and is raised to 0.5,
    // 20 gives 3, and 100 gives 15 and is cut to 6.
    for (Case c : {Case{3.0f, 0.5f}, Case{20.0f, 3.0f}, Case{100.0f, 6.0f}}) {
        bed.controller->UpdateTrunkShake(c.speed);
        EXPECT_FLOAT_EQ(crate->trunkShakeIntensity, c.strength) << "speed " << c.speed;
        EXPECT_TRUE(crate->trunkShakeTween.IsPlaying());
    }
    // Brings the strength back to 3.0, the base for the comparisons below. A step of 0.2 keeps the
    // same tween, a step of 0.3 replaces it.
    bed.controller->UpdateTrunkShake(20.0f);
    const Tween built = crate->trunkShakeTween;
    bed.controller->UpdateTrunkShake(20.0f + 0.2f / 0.15f); // strength 3.2
    EXPECT_EQ(crate->trunkShakeTween, built);
    // Near standstill the tween is paused rather than ended, and crate keeps it.
    bed.controller->UpdateTrunkShake(0.05f);
    EXPECT_TRUE(built.IsActive());
    EXPECT_FALSE(built.IsPlaying()) << "paused while the car stands";
    bed.controller->UpdateTrunkShake(22.0f); // strength 3.3
    EXPECT_FALSE(crate->trunkShakeTween == built);
    EXPECT_FLOAT_EQ(crate->trunkShakeIntensity, 3.3f);
    EXPECT_TRUE(crate->trunkShakeTween.IsPlaying());
    // The crate swings about its slot.
    harness.StepSeconds(0.3);
    EXPECT_GT(Quaternion::Angle(crate->GetTransform().LocalRotation(), Quaternion::Identity()), 0.1f);
}
