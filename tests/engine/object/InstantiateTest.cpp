/*
 * Clones small object trees with Object::Instantiate and checks what the copies hold. Components
 * and the records inside them name their members in a Fields template, and cloning copies what is
 * named there. A reference to something inside the cloned tree is turned to its counterpart in the
 * copy; one that points outside stays as it is.
 */
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

// A plain record, not a component. Its own Fields lets cloning reach the reference within it, both
// behind a shared pointer and in a vector.
struct Wiring {
    Ref<Transform> target;
    int weight = 0;
    template <class V>
    void Fields(V& v) {
        v.Field("target", target);
        v.Field("weight", weight);
    }
};

class Winch : public Component {
public:
    float speed = 1.0f;
    Ref<Transform> hook;
    Ref<GameObject> anchor;
    std::vector<Ref<Winch>> partners;
    std::shared_ptr<Wiring> wiring;
    std::vector<Wiring> extras;
    // Left out of Fields, so a copy starts from this 0 even though the original holds 99.
    int notCopied = 0;
    int awakeCount = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("speed", speed);
        v.Field("hook", hook);
        v.Field("anchor", anchor);
        v.Field("partners", partners);
        v.Field("wiring", wiring);
        v.Field("extras", extras);
    }
    void Awake() override {
        // Every reference is in place before any Awake of the copy runs.
        awakeCount = hook ? 1 : -1;
    }
};

class Cloning : public ::testing::Test {
protected:
    test::EngineHarness harness;
};

TEST_F(Cloning, ReferencesInsideTheCopyPointAtTheCopiesOthersStay) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* car = GameObject::Create("car");
    GameObject* hook = GameObject::Create("hook");
    // As a child of the car the hook belongs to the cloned tree; "outside" has no such link.
    hook->GetTransform().SetParent(&car->GetTransform());
    car->GetTransform().SetPosition({3, 0, 0});
    Winch* winch = car->AddComponent<Winch>();
    Winch* second = hook->AddComponent<Winch>();
    winch->speed = 2.5f;
    winch->hook = &hook->GetTransform();
    winch->anchor = outside;
    // One partner sits on the child and the other is the component itself, which must become the
    // copy and not the original.
    winch->partners = {second, winch};
    winch->wiring = std::make_shared<Wiring>(Wiring{&hook->GetTransform(), 7});
    winch->extras = {Wiring{&car->GetTransform(), 1}, Wiring{&outside->GetTransform(), 2}};
    winch->notCopied = 99;
    second->hook = &car->GetTransform();

    // Cloning a component clones its whole GameObject with the children, and returns the
    // component's counterpart.
    Winch* copy = Object::Instantiate(*winch);
    ASSERT_NE(copy, nullptr);
    GameObject& copyCar = copy->GetGameObject();
    Transform* copyHook = copyCar.GetTransform().Find("hook");
    ASSERT_NE(copyHook, nullptr);
    Winch* copySecond = copyHook->GetGameObject().GetComponent<Winch>();

    // Only the root's name gets the suffix, which is why the child can be found as "hook" above.
    EXPECT_EQ(copyCar.GetName(), "car(Clone)");
    EXPECT_EQ(copyHook->GetGameObject().GetName(), "hook");
    EXPECT_FLOAT_EQ(copyCar.GetTransform().Position().x, 3.0f);
    EXPECT_FLOAT_EQ(copy->speed, 2.5f);
    EXPECT_EQ(copy->notCopied, 0);
    EXPECT_EQ(copy->hook.Get(), copyHook);
    EXPECT_EQ(copy->anchor.Get(), outside);
    EXPECT_EQ(copy->partners[0].Get(), copySecond);
    EXPECT_EQ(copy->partners[1].Get(), copy);
    ASSERT_TRUE(copy->wiring);
    EXPECT_NE(copy->wiring.get(), winch->wiring.get()) << "nested records are copied, not shared";
    EXPECT_EQ(copy->wiring->target.Get(), copyHook);
    EXPECT_EQ(copy->wiring->weight, 7);
    EXPECT_EQ(copy->extras[0].target.Get(), &copyCar.GetTransform());
    EXPECT_EQ(copy->extras[1].target.Get(), &outside->GetTransform());
    EXPECT_EQ(copySecond->hook.Get(), &copyCar.GetTransform());
    EXPECT_EQ(copy->awakeCount, 1);
    EXPECT_EQ(copySecond->awakeCount, 1);
    // The original is untouched.
    EXPECT_EQ(winch->hook.Get(), &hook->GetTransform());
}

TEST_F(Cloning, ParentPoseAndActiveStateOfTheCopy) {
    GameObject* holder = GameObject::Create("holder");
    holder->GetTransform().SetPosition({0, 10, 0});
    GameObject* original = GameObject::Create("template");
    original->GetTransform().SetLocalPosition({1, 0, 0});
    original->SetActive(false);
    Winch* winch = original->AddComponent<Winch>();
    winch->SetEnabled(false);

    // By default the local position is kept: (1, 0, 0) below a holder at height 10 ends up at
    // world height 10.
    GameObject* local = Object::Instantiate(*original, &holder->GetTransform());
    EXPECT_EQ(local->GetTransform().Parent(), &holder->GetTransform());
    EXPECT_FLOAT_EQ(local->GetTransform().Position().y, 10.0f);
    EXPECT_FALSE(local->ActiveSelf());
    EXPECT_FALSE(local->GetComponent<Winch>()->IsEnabled());
    EXPECT_EQ(local->GetComponent<Winch>()->awakeCount, 0) << "an inactive copy does not wake";

    // With true the world pose is kept instead, so the copy stays at (1, 0, 0) although its parent
    // is 10 higher.
    GameObject* world = Object::Instantiate(*original, &holder->GetTransform(), true);
    EXPECT_FLOAT_EQ(world->GetTransform().Position().y, 0.0f);
    EXPECT_FLOAT_EQ(world->GetTransform().Position().x, 1.0f);

    // The given pose replaces the original's, and without a parent argument the copy is a root.
    // The yaw of 90 turns forward to +x.
    GameObject* placed = Object::Instantiate(*original, Vector3{0, 0, 5}, Quaternion::Euler(0, 90, 0));
    EXPECT_FLOAT_EQ(placed->GetTransform().Position().z, 5.0f);
    EXPECT_NEAR(placed->GetTransform().Forward().x, 1.0f, 1e-5f);
    EXPECT_EQ(placed->GetTransform().Parent(), nullptr);
}

} // namespace
